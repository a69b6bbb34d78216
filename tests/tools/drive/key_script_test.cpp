/*
 * Tests the key-script format that drives scripted runs. It covers parsing a whole text into timed
 * key events, the streaming reader that takes one line per event, and the round trip between key
 * codes and their text names. It also checks how values are shortened when echoed in error
 * messages, and that a streamed drive matches one run from parsed events. The last test forks the
 * pelvoro-drive program and compares its peak resident memory for a small and a very large key
 * file.
 */
#include "key_script.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "drive.h"
#include "run/keys.h"

namespace pelvoro::drive {
namespace {

namespace fs = std::filesystem;

TEST(KeyScript, LinesBecomeEventsInFileOrder) {
  // Accepted here: a blank line, a CRLF ending, a tab separator, surrounding spaces, a numeric
  // code (68 reads as D), "02" as code 2, a last line with no newline, and a 5000-character
  // comment even though other lines over 1000 characters are refused.
  std::istringstream in("# vehicle: 东南菱帅\n\n1 W\r\n1\tA\n  2 Left  \n2 68\n3 02\n# " + std::string(5000, 'c') +
                        "\n9 Num5\n9 1");
  const KeyScript script = parseKeyScript(in);
  ASSERT_FALSE(script.error) << script.error->reason;
  // Ticks may repeat, and events keep file order.
  const std::vector<KeyEvent> expected{{1, keys::W}, {1, keys::A}, {2, keys::Left}, {2, keys::D},
                                       {3, 2},       {9, keys::Numpad5}, {9, keys::Digit1}};
  EXPECT_EQ(script.events, expected);
}

TEST(KeyScript, ABadLineIsRefusedWithItsNumber) {
  const struct {
    std::string script;
    long line;
    std::string reason;
  } cases[] = {
      {"1 W\nW 1\n", 2, "the tick must be a whole number of at least 1"},
      {"0 W\n", 1, "the tick must be a whole number of at least 1"},
      {"1\n", 1, "expected \"T KEY\""},
      {"1 W\n5 S\n3 A\n", 3, "tick 3 after tick 5: the ticks must not decrease"},
      {"1 13\n", 1, "Enter and Esc belong to the window, not to a drive"},
      {"1 27\n", 1, "Enter and Esc belong to the window, not to a drive"},
      {"1 Jump\n", 1, "unknown key \"Jump\""},
      {"1 255\n", 1, "unknown key \"255\""},
      {"1 " + std::string(500, 'x') + "\n", 1, "unknown key \"" + std::string(79, 'x') + "…\""},
      {"# fine\n1 W" + std::string(2000, ' ') + "\n", 2, "a line longer than 1000 characters"},
      {"1 W\n" + std::string(3000, ' ') + "\n", 2, "a line longer than 1000 characters"},
  };
  // Even when earlier lines are valid, as in the first case, a refused script yields no events.
  // Only the first bad line is reported, with its 1-based number.
  for (const auto& c : cases) {
    // Tracing only the first 40 characters keeps failures readable for the 3000-character cases.
    SCOPED_TRACE(c.script.substr(0, 40));
    std::istringstream in(c.script);
    const KeyScript script = parseKeyScript(in);
    ASSERT_TRUE(script.error);
    EXPECT_EQ(script.error->line, c.line);
    EXPECT_EQ(script.error->reason, c.reason);
    EXPECT_TRUE(script.events.empty());
  }
}

TEST(KeyScript, TheReaderTakesTheInputOnlyAsFarAsTheEventsNeeded) {
  std::istringstream in("1 W\n2 S\n3 A\n");
  KeyScriptReader reader(in);
  ASSERT_EQ(reader.next(), (KeyEvent{1, keys::W}));
  // 4 is the length of "1 W\n", so the reader consumed exactly one line.
  EXPECT_EQ(in.tellg(), 4) << "one line read";
  ASSERT_EQ(reader.next(), (KeyEvent{2, keys::S}));
  ASSERT_EQ(reader.next(), (KeyEvent{3, keys::A}));
  // A clean end of input gives nullopt with no error set.
  EXPECT_EQ(reader.next(), std::nullopt);
  EXPECT_FALSE(reader.error());
}

TEST(KeyScript, EveryKeyTextReadsBackAsItsCode) {
  // The round trip covers 13 and 27 too, so naming keys is separate from the parser's refusal of
  // Enter and Esc.
  for (int code = 1; code <= 254; ++code) EXPECT_EQ(keyCode(keyText(code)), code) << keyText(code);
  EXPECT_EQ(keyText(keys::Numpad5), "Num5");
  // Code 2 is written "02" because "2" names the digit key.
  EXPECT_EQ(keyText(2), "02") << "\"2\" is the key 2";
  EXPECT_EQ(keyText(200), "200");
}

TEST(KeyScript, EchoedValuesAreShortAndPlain) {
  const struct {
    std::string value, echo;
  } cases[] = {
      {"Jump", "Jump"},
      {std::string(80, 'a'), std::string(80, 'a')},
      {std::string(81, 'a'), std::string(79, 'a') + "…"},
      {std::string(10 << 20, 'a'), std::string(79, 'a') + "…"},
      {"上" + std::string(100, 'b'), "上" + std::string(78, 'b') + "…"},  // a character is never split
      {"a\x1b[31mb\n", "a?[31mb?"},
  };
  // Up to 80 characters are kept unchanged. Longer values become 79 characters plus an ellipsis.
  // Control characters such as ESC and newline become '?'.
  for (const auto& c : cases) EXPECT_EQ(echoed(c.value), c.echo) << c.value.substr(0, 20);
  std::string chinese;
  for (int i = 0; i < 100; ++i) chinese += "桩";
  // The limit counts characters, not bytes, so 79 multibyte characters survive whole.
  EXPECT_EQ(echoed(chinese).size(), 79 * std::string("桩").size() + std::string("…").size());
}

TEST(KeyScript, AStreamedDriveEqualsOneFromMemory) {
  const fs::path file = fs::path(PELVORO_DRIVES_DIR) / "pass" / "lingshuai_pole_test.keys";
  std::ifstream whole(file);
  const KeyScript script = parseKeyScript(whole);
  ASSERT_FALSE(script.error);
  DriveSetup setup;
  setup.vehicle = findVehiclePreset("东南菱帅");
  Simulation fromMemory = simulationFor(setup), streamed = simulationFor(setup);
  ASSERT_EQ(startRun(fromMemory, startEnvironmentFor(setup)), StartResult::Running);
  ASSERT_EQ(startRun(streamed, startEnvironmentFor(setup)), StartResult::Running);
  // Both runs start from the same setup with the same tick cap. Equal ticks, position and heading
  // show the reader yields the same event sequence as the parsed script.
  const DriveOutcome a = runTicks(fromMemory, script.events, 240000);
  std::ifstream in(file);
  KeyScriptReader reader(in);
  const DriveOutcome b = runTicks(streamed, reader, 240000);
  EXPECT_EQ(a.verdict.text, "祝贺你!");
  EXPECT_EQ(b.verdict.text, a.verdict.text);
  EXPECT_EQ(b.ticks, a.ticks);
  EXPECT_EQ(streamed.motion.vehicleX, fromMemory.motion.vehicleX);
  EXPECT_EQ(streamed.motion.heading, fromMemory.motion.heading);
}

// The peak resident memory of a pelvoro-drive run over `keys`, in kilobytes.
long peakMemoryOfADrive(const fs::path& keys) {
  const pid_t child = fork();
  if (child == 0) {
    // The drive's output goes to /dev/null so it does not mix into the test log.
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execl(PELVORO_DRIVE, "pelvoro-drive", "--vehicle", "东南菱帅", "--item", "桩考", "--max-ticks", "20", "--keys",
          keys.c_str(), static_cast<char*>(nullptr));
    // If exec fails, the child exits with 127, which the parent treats as a failed run.
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  // wait4 reports the usage of this child alone. Any failure to fork, wait or exit with 0 gives
  // -1.
  if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return -1;
  return usage.ru_maxrss;
}

// A key file is read as a stream: a file of a million key presses (4 MB; held
// whole as events and lines it took 45 MB more) needs no more memory than one of ten.
TEST(KeyScript, ADriveNeedsNoMoreMemoryForALargerKeyFile) {
  // The process id keeps concurrent test runs from sharing a folder.
  const fs::path folder = fs::temp_directory_path() / ("pelvoro-keys-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const auto write = [&](const char* name, int presses) {
    std::ofstream out(folder / name);
    // Every press falls on tick 1, so even with --max-ticks 20 the drive must read all lines. A
    // million lines of 4 bytes is about 4 MB.
    for (int i = 0; i < presses; ++i) out << "1 F\n";
    return folder / name;
  };
  const long small = peakMemoryOfADrive(write("small.keys", 10));
  const long large = peakMemoryOfADrive(write("large.keys", 1'000'000));
  fs::remove_all(folder);
  ASSERT_GT(small, 0);
  ASSERT_GT(large, 0);
  // The allowed growth, 4096 kB, is below the large file's size, so holding the file whole would
  // fail this.
  EXPECT_LT(large - small, 4 * 1024) << "kB: " << small << " for 10 presses, " << large << " for a million";
}

}  // namespace
}  // namespace pelvoro::drive
