/*
 * Tests how demo records are written to, read back from and replayed out of shuffled text files,
 * one file per vehicle and exam item under a "演示" folder. Each test gets its own temporary program
 * folder from the fixture; the helpers build record sets and the exact bytes the program should
 * write, so tests can compare files byte for byte or plant damaged files. The failure tests check
 * the message and also that the old file's bytes and the folder listing are unchanged. Fork and
 * file-size limits stand in for a full disk and a killed save. The last tests cover which folder
 * is read and which is written.
 */
#include "demo/demo_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "demo/demo_record.h"
#include "demo/recording.h"
#include "demo/replay.h"
#include "demo/shuffle.h"

namespace pelvoro {
namespace {

namespace fs = std::filesystem;

// The third field is added to the file name as it stands, so an empty one gives the plain
// "vehicle_item.dem" name.
constexpr DemoChoice kWuling{"五菱桂花", "桩考", ""};      // 6 code points: seed 6
constexpr DemoChoice kDongnan{"东南菱帅", "侧方停车", ""};  // 8 code points
constexpr DemoChoice kSameLength{"东南菱帅", "桩考", ""};   // 6 again

std::string readBytes(const fs::path& file) {
  // Binary mode keeps CR LF as written, so tests can check the exact line ends the save produced.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, std::string_view bytes) {
  // Parent folders are made first, so a test can plant a file in the demo folder before any save
  // has created it; the ofstream truncates any earlier content.
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A path as UTF-8 text, in the form the platform writes it.
std::string utf8(const fs::path& path) {
  // u8string yields char8_t text; copying its bytes into a std::string lets results be compared
  // with ordinary UTF-8 literals.
  const std::u8string text = path.u8string();
  return {reinterpret_cast<const char*>(text.data()), text.size()};
}

std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  // Only bare file names are kept, so tests can assert that no temporary file is left beside the
  // demo file.
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(utf8(entry.path().filename()));
  return names;
}

// `count` plausible records, one tick apart.
DemoLines recordsOf(std::size_t count) {
  DemoLines lines;
  // The first value steps by one tick (0.06), the second cycles through 0 to 0.49, and the third,
  // the speed, stays -1.5; for i = 2 the values are 0.24, 0.02 and -1.5.
  for (std::size_t i = 0; i < count; ++i)
    lines[i] = formatDemoRecord(0.12 + 0.06 * static_cast<double>(i), 0.01 * static_cast<double>(i % 50), -1.5);
  return lines;
}

// A file's bytes as the program writes them: records shuffled with `seed`, each followed by `lineEnd`.
std::string fileOf(const std::vector<std::string>& records, std::size_t seed, std::string_view lineEnd = "\r\n") {
  std::string bytes;
  // Each record is shuffled on its own with the same seed, as a save does line by line.
  for (const std::string& record : records) bytes += shuffleText(record, seed).text + std::string(lineEnd);
  return bytes;
}

class DemoFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name plus a random number keeps runs of different tests, or repeated runs, from
    // sharing a folder.
    program = fs::temp_directory_path() /
              ("pelvoro-demo-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(std::random_device{}()));
    fs::create_directories(program);
  }
  void TearDown() override {
    std::error_code ignored;
    // Some tests remove write permission from the demo folder; without adding it back, remove_all
    // could not delete its entries. Errors are ignored because several tests never create that
    // folder.
    fs::permissions(demoFolder(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(program, ignored);
  }

  fs::path demoFolder() const { return program / u8"演示"; }
  fs::path fileFor(const DemoChoice& choice) const { return demoFilePath(program, choice); }

  fs::path program;  // the program's folder
};

TEST_F(DemoFile, NameAndMessage) {
  EXPECT_EQ(utf8(demoFilePath("prog", kWuling)), utf8(fs::path("prog") / u8"演示" / u8"五菱桂花_桩考.dem"));
  EXPECT_EQ(utf8(demoFilePath("prog", {"悍马H1", "通过单边桥", "_右"}).filename()), "悍马H1_通过单边桥_右.dem");
  EXPECT_EQ(invalidDemoFileMessage(fs::path(u8"东南菱帅_桩考.dem")), "\"东南菱帅_桩考.dem\"不是有效的演示文件!");
}

TEST_F(DemoFile, RecordSaveLoadReplay) {
  // A recorded run: changes at ticks 4, 9 and 30, success at tick 40.
  DemoBuffer recorded;
  double clock = 0, steer = 0, speed = 0;
  // The lambda reads clock by reference, so each call sees the clock of the current tick.
  const auto context = [&] { return DemoContext{clock, 60, 60, 30, 0.6, 300}; };
  for (int tick = 1; tick <= 40; ++tick) {
    clock += 0.06;
    if (tick == 4) speed = 15;
    if (tick == 9) steer = 0.0523598775598299;
    if (tick == 30) speed = -45.3;
    recordChanges(recorded, context(), steer, speed, DemoBrakes::released);
  }
  recordSuccess(recorded, context(), steer, speed, DemoBrakes::released);
  ASSERT_EQ(recorded.demoLineIndex, 3);
  ASSERT_NE(recorded.demoLines[3], "");  // the line of the success
  ASSERT_EQ(recorded.demoLines[4], "");

  const DemoSaveResult saved = saveDemoFile(program, kWuling, recorded.demoLines);
  ASSERT_TRUE(saved.saved) << saved.reason;
  EXPECT_EQ(saved.reason, "");

  // Four shuffled lines with CR LF, nothing else in the new folder.
  const std::string bytes = readBytes(fileFor(kWuling));
  std::vector<std::string> fileLines;
  // Splitting only at CR LF would drop a trailing fragment without one, which is why the byte
  // total is checked against the split lines afterwards.
  for (std::size_t from = 0, end; (end = bytes.find("\r\n", from)) != std::string::npos; from = end + 2)
    fileLines.push_back(bytes.substr(from, end - from));
  ASSERT_EQ(fileLines.size(), 4u);
  std::size_t lineBytes = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    lineBytes += fileLines[i].size() + 2;
    // A line equal to its record would mean it was not shuffled; undoing the shuffle with seed 6
    // must give the record back.
    EXPECT_NE(fileLines[i], recorded.demoLines[i]);
    EXPECT_EQ(unshuffleText(fileLines[i], 6).text, recorded.demoLines[i]);
  }
  EXPECT_EQ(bytes.size(), lineBytes);
  EXPECT_EQ(namesIn(demoFolder()), std::set<std::string>{"五菱桂花_桩考.dem"});

  const auto loaded = loadDemoFile(program, kWuling);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(*loaded, recorded.demoLines);

  // The replay applies the changes 2 ticks earlier (the first comes at the second tick) and the
  // success line at tick 38, then ends.
  DemoBuffer demo;
  demo.demoLines = *loaded;
  clock = 0, steer = 0, speed = 0;
  DemoBrakes brakes = DemoBrakes::released;
  std::vector<int> appliedAt;
  ReplayStep step = ReplayStep::Continue;
  for (int tick = 1; tick <= 40 && step == ReplayStep::Continue; ++tick) {
    clock += 0.06;
    const int before = demo.demoLineIndex;
    step = replayDemoLine(demo, context(), steer, speed, brakes);
    // A tick counts as applying a line when it advances the line index.
    if (demo.demoLineIndex > before) appliedAt.push_back(tick);
    // By tick 26 the changes replayed at ticks 2 and 7 are in force and the one at 28 is not yet.
    if (tick == 26) {
      EXPECT_EQ(steer, 0.0523598775598299);
      EXPECT_NEAR(speed, 15, 1e-12);
    }
  }
  // Each recorded tick minus 2: 4 gives 2, 9 gives 7, 30 gives 28, and the success at 40 gives 38.
  EXPECT_EQ(appliedAt, (std::vector<int>{2, 7, 28, 38}));
  EXPECT_EQ(step, ReplayStep::Ended);
  EXPECT_NEAR(speed, -45.3, 1e-12);
}

TEST_F(DemoFile, LineEnds) {
  const DemoLines three = recordsOf(3);
  const std::vector<std::string> records{three.begin(), three.begin() + 3};
  // The expected buffer holds the three records in its first slots and empty strings in all the
  // rest.
  DemoLines expected{};
  std::copy(records.begin(), records.end(), expected.begin());
  std::string noFinalEnd = fileOf(records, 6);
  // Cutting the last two bytes leaves the final record without a line end.
  noFinalEnd.resize(noFinalEnd.size() - 2);
  // CR LF, bare LF and a missing final line end must all load to the same buffer.
  for (const std::string& bytes : {fileOf(records, 6), fileOf(records, 6, "\n"), noFinalEnd}) {
    writeBytes(fileFor(kWuling), bytes);
    EXPECT_EQ(loadDemoFile(program, kWuling), expected);
  }
  // A blank line after the last is a line, and not a record.
  writeBytes(fileFor(kWuling), fileOf(records, 6) + "\r\n");
  EXPECT_FALSE(loadDemoFile(program, kWuling));
}

TEST_F(DemoFile, BadFilesAreRejected) {
  // As many records as the buffer holds; since the second value repeats every 50 records,
  // duplicate values are allowed.
  const DemoLines many = recordsOf(kDemoLineCount);
  std::vector<std::string> lines1001(many.begin(), many.end());
  std::vector<std::string> lines1002 = lines1001;
  lines1002.push_back(lines1001.back());
  writeBytes(fileFor(kWuling), fileOf(lines1001, 6));
  EXPECT_EQ(loadDemoFile(program, kWuling), many);  // the largest valid file

  // The most bytes a valid file can hold: 1001 records of 254 bytes, each with CR LF.
  // The speeds are padded with zeros, so that the records still replay.
  DemoLines longest = many;
  // The zeros go in before each record's last character, after the speed's digits, so the speed
  // still reads -1.5, as checked below, while each record reaches kMaxShuffleLength.
  for (std::string& record : longest) record.insert(record.size() - 1, kMaxShuffleLength - record.size(), '0');
  const std::string atTheLimit = fileOf({longest.begin(), longest.end()}, 6);
  ASSERT_EQ(atTheLimit.size(), kDemoLineCount * (kMaxShuffleLength + 2));
  ASSERT_EQ(demoLineSpeed(longest[0]), -1.5);
  writeBytes(fileFor(kWuling), atTheLimit);
  EXPECT_EQ(loadDemoFile(program, kWuling), longest);

  std::string binary;
  // 600 bytes stepping by 7 modulo 256, so NUL and other control bytes appear.
  for (int i = 0; i < 600; ++i) binary += static_cast<char>((i * 7) % 256);
  const std::string good = shuffleText(many[0], 6).text;
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"binary", binary},
      {"a megabyte in one line", std::string(1 << 20, 'a')},
      {"1002 lines", fileOf(lines1002, 6)},
      {"the most bytes a valid file holds, and one more", atTheLimit + "\n"},
      {"a blank line among records", good + "\r\n\r\n" + good + "\r\n"},
      {"a line of one character", good + "\r\nx\r\n"},
      {"a line of 255 characters", good + "\r\n" + std::string(255, 'x') + "\r\n"},
      {"a line without the keys", fileOf({"abc=0.12, def=0;"}, 6)},
      {"not shuffled", many[0] + "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(fileFor(kWuling), c.bytes);
    EXPECT_FALSE(loadDemoFile(program, kWuling));
  }

  fs::remove(fileFor(kWuling));
  EXPECT_FALSE(loadDemoFile(program, kWuling));  // missing
  // A folder at the file's path must fail to load just as a missing file does.
  fs::create_directory(fileFor(kWuling));
  EXPECT_FALSE(loadDemoFile(program, kWuling));  // a folder of that name
}

TEST_F(DemoFile, ANonNumericFieldLoadsButEndsTheReplay) {
  // A field of letters still has the shape of a record, so the load accepts it; only the replay,
  // parsing the value, reports it.
  writeBytes(fileFor(kWuling), fileOf({"abc=0.12, def=left, gh=0;"}, 6));
  const auto loaded = loadDemoFile(program, kWuling);
  ASSERT_TRUE(loaded);
  DemoBuffer demo;
  demo.demoLines = *loaded;
  double steer = 0, speed = 0;
  DemoBrakes brakes = DemoBrakes::released;
  EXPECT_EQ(replayDemoLine(demo, {0.12, 60, 60, 30, 0.6, 300}, steer, speed, brakes), ReplayStep::Malformed);
}

TEST_F(DemoFile, AMovedFileNeedsTheSameCaptionLength) {
  const DemoLines records = recordsOf(20);
  ASSERT_TRUE(saveDemoFile(program, kWuling, records).saved);
  // Copies of one file under other captions: the 8-code-point caption unshuffles with the wrong
  // seed, while the 6-code-point one reads the records exactly.
  fs::copy_file(fileFor(kWuling), fileFor(kDongnan));
  fs::copy_file(fileFor(kWuling), fileFor(kSameLength));
  EXPECT_FALSE(loadDemoFile(program, kDongnan));                // seed 8 scrambles the records
  EXPECT_EQ(loadDemoFile(program, kSameLength), records);       // seed 6 as for 五菱桂花 + 桩考
}

TEST_F(DemoFile, SavingReplacesTheOldFileCompletely) {
  // A long file is replaced by a short one; comparing exact bytes shows no tail of the old 300
  // records survives.
  ASSERT_TRUE(saveDemoFile(program, kWuling, recordsOf(300)).saved);
  const DemoLines shorter = recordsOf(2);
  ASSERT_TRUE(saveDemoFile(program, kWuling, shorter).saved);
  EXPECT_EQ(readBytes(fileFor(kWuling)), fileOf({shorter[0], shorter[1]}, 6));
  EXPECT_EQ(loadDemoFile(program, kWuling), shorter);
  EXPECT_EQ(namesIn(demoFolder()), std::set<std::string>{"五菱桂花_桩考.dem"});  // no temporary file left
}

TEST_F(DemoFile, AFailedSaveKeepsWhatWasThere) {
  ASSERT_TRUE(saveDemoFile(program, kWuling, recordsOf(5)).saved);
  const std::string old = readBytes(fileFor(kWuling));
  const std::set<std::string> oldNames = namesIn(demoFolder());

  DemoLines tooLong = recordsOf(5);
  // 255 characters is one past the most a line can be shuffled, so the save is refused before the
  // file is touched.
  tooLong[3] = std::string(255, 'x');
  DemoSaveResult r = saveDemoFile(program, kWuling, tooLong);
  EXPECT_FALSE(r.saved);
  EXPECT_EQ(r.reason, "需要加密的字符串太长！");

  // A buffer of empty lines holds no record, and the save is refused with its own message.
  r = saveDemoFile(program, kWuling, DemoLines{});
  EXPECT_FALSE(r.saved);
  EXPECT_EQ(r.reason, "没有可保存的演示记录!");

  // The file's name taken by a folder: the new file cannot replace it.
  fs::create_directories(fileFor(kSameLength) / "inside");
  r = saveDemoFile(program, kSameLength, recordsOf(5));
  EXPECT_FALSE(r.saved);
  EXPECT_NE(r.reason.find("无法替换演示文件"), std::string::npos) << r.reason;
  EXPECT_TRUE(fs::is_directory(fileFor(kSameLength) / "inside"));

  EXPECT_EQ(readBytes(fileFor(kWuling)), old);
  // Afterwards the folder holds just the old file and the blocking folder, with no temporary file.
  EXPECT_EQ(namesIn(demoFolder()), (std::set<std::string>{*oldNames.begin(), utf8(fileFor(kSameLength).filename())}));
}

TEST_F(DemoFile, AFolderThatCannotBeCreated) {
  // "演示" is a regular file: the old bytes stay.
  writeBytes(demoFolder(), "old bytes");
  DemoSaveResult r = saveDemoFile(program, kWuling, recordsOf(3));
  EXPECT_FALSE(r.saved);
  EXPECT_EQ(r.reason, "无法创建演示文件夹\"" + utf8(demoFolder()) + "\"：路径上有同名的文件!");
  EXPECT_EQ(readBytes(demoFolder()), "old bytes");
  EXPECT_EQ(namesIn(program), std::set<std::string>{"演示"});

  // The program's folder is a regular file.
  r = saveDemoFile(demoFolder(), kWuling, recordsOf(3));
  EXPECT_FALSE(r.saved);
  EXPECT_NE(r.reason.find("无法创建演示文件夹"), std::string::npos) << r.reason;
  EXPECT_EQ(readBytes(demoFolder()), "old bytes");
}

TEST_F(DemoFile, AReadOnlyFolder) {
  ASSERT_TRUE(saveDemoFile(program, kWuling, recordsOf(5)).saved);
  const std::string old = readBytes(fileFor(kWuling));
  fs::permissions(demoFolder(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  // If a file can still be created, the permissions do not apply to this user and the check below
  // would mean nothing.
  if (std::ofstream(demoFolder() / "probe")) GTEST_SKIP() << "permissions do not stop this user (root?)";

  const DemoSaveResult r = saveDemoFile(program, kWuling, recordsOf(9));
  EXPECT_FALSE(r.saved);
  EXPECT_NE(r.reason.find("没有写入权限"), std::string::npos) << r.reason;
  EXPECT_EQ(readBytes(fileFor(kWuling)), old);
  EXPECT_EQ(namesIn(demoFolder()), std::set<std::string>{"五菱桂花_桩考.dem"});
}

TEST_F(DemoFile, AWriteErrorLeavesTheOldFileAndNoTemporary) {
  // A file size limit makes the write fail halfway, as a full disk would, even for root.
  ASSERT_TRUE(saveDemoFile(program, kWuling, recordsOf(5)).saved);
  const std::string old = readBytes(fileFor(kWuling));

  rlimit normal{};
  // The normal limit is saved first so it can be put back.
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &normal), 0);
  rlimit small = normal;
  small.rlim_cur = 1024;  // bytes; the old file is smaller, the new one far larger
  // Ignoring SIGXFSZ turns a write past the limit into a write error instead of ending the
  // process.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const DemoSaveResult r = saveDemoFile(program, kWuling, recordsOf(kDemoLineCount));
  // Limit and handler are restored before any check, so a failing expectation cannot leave them in
  // force for later tests.
  setrlimit(RLIMIT_FSIZE, &normal);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(r.saved);
  EXPECT_NE(r.reason.find("无法写入演示文件"), std::string::npos) << r.reason;
  EXPECT_EQ(readBytes(fileFor(kWuling)), old);
  EXPECT_EQ(namesIn(demoFolder()), std::set<std::string>{"五菱桂花_桩考.dem"});
}

// A save killed before its rename (here by the file size limit's signal, as a
// power cut or a kill would stop it) leaves the old file whole; its temporary
// file goes at the next save.
TEST_F(DemoFile, ASaveKilledBeforeTheRenameLeavesTheOldFileAndTheNextSaveClearsUp) {
  ASSERT_TRUE(saveDemoFile(program, kWuling, recordsOf(5)).saved);
  const std::string old = readBytes(fileFor(kWuling));

  // The kill happens in a child so this test process survives; its pid is also in the temporary
  // file's name checked below.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // Core dumps are off so the killed child leaves no core file behind.
    const rlimit small{1024, 1024}, noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    // The default action for SIGXFSZ ends the child at its first write past 1024 bytes.
    std::signal(SIGXFSZ, SIG_DFL);
    setrlimit(RLIMIT_FSIZE, &small);
    saveDemoFile(program, kWuling, recordsOf(kDemoLineCount));
    _exit(0);  // not reached: the write past the limit ends the process
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;

  EXPECT_EQ(readBytes(fileFor(kWuling)), old);
  std::set<std::string> names = namesIn(demoFolder());
  ASSERT_EQ(names.size(), 2u);
  names.erase("五菱桂花_桩考.dem");
  const std::string stale = *names.begin();
  // rfind from position 0 is a prefix test: the temporary name starts with a dot, the final name,
  // and the child's pid.
  EXPECT_EQ(stale.rfind(".五菱桂花_桩考.dem." + std::to_string(child) + ".", 0), 0u) << stale;

  // Saving a different file in the same folder is enough to remove the stale temporary file.
  ASSERT_TRUE(saveDemoFile(program, kDongnan, recordsOf(3)).saved) << "a save of another file in the folder";
  EXPECT_EQ(namesIn(demoFolder()), (std::set<std::string>{"五菱桂花_桩考.dem", "东南菱帅_侧方停车.dem"}));
  EXPECT_EQ(readBytes(fileFor(kWuling)), old);
}

TEST_F(DemoFile, OnlyTemporaryFilesOfEndedSavesAreRemoved) {
  // A process that has ended, for the name of a save it left behind.
  const pid_t ended = fork();
  ASSERT_NE(ended, -1);
  if (ended == 0) _exit(0);
  ASSERT_EQ(waitpid(ended, nullptr, 0), ended);

  const struct {
    std::string name;
    bool removed;
  } cases[] = {
      {".东南菱帅_桩考.dem." + std::to_string(ended) + ".0a1b2c3d.tmp", true},
      {".东南菱帅_桩考.dem." + std::to_string(getpid()) + ".0a1b2c3d.tmp", true},  // this process saves one at a time
      {"东南菱帅_桩考.dem.tmp", true},                                               // as earlier versions named it
      {".东南菱帅_桩考.dem." + std::to_string(getppid()) + ".0a1b2c3d.tmp", false},  // still running
      {".notes.txt." + std::to_string(ended) + ".0a1b2c3d.tmp", false},
      {"notes.tmp", false},
      {".东南菱帅_桩考.dem.x1.0a1b2c3d.tmp", false},
  };
  // The name's UTF-8 bytes are turned into a u8string so the path is built from UTF-8 on every
  // platform.
  for (const auto& c : cases) writeBytes(demoFolder() / fs::path(std::u8string(c.name.begin(), c.name.end())), "x");
  // Each planted file is removed or kept according to its removed flag: the pid must name an ended
  // process or this one, and the name must follow the demo file's temporary pattern.
  ASSERT_TRUE(saveDemoFile(program, kWuling, recordsOf(3)).saved);
  const std::set<std::string> names = namesIn(demoFolder());
  for (const auto& c : cases) EXPECT_EQ(names.count(c.name), c.removed ? 0u : 1u) << c.name;
  EXPECT_EQ(names.count("五菱桂花_桩考.dem"), 1u);
}

TEST(DemoFolders, TheUserFolderFollowsTheXdgRules) {
  const struct {
    const char* xdgDataHome;
    const char* home;
    const char* user;
  } cases[] = {
      {"/data", "/home/li", "/data/pelvoro"},
      {"", "/home/li", "/home/li/.local/share/pelvoro"},
      {"data", "/home/li", "/home/li/.local/share/pelvoro"},  // a relative XDG_DATA_HOME is ignored
      {"", "", ""},
      {"", "home/li", ""},
  };
  for (const auto& c : cases) {
    // A usable XDG_DATA_HOME must be absolute; otherwise an absolute HOME gives .local/share under
    // it, and with neither the user folder is empty. The program folder passes through unchanged.
    const DemoFolders folders = demoFolders(c.xdgDataHome, c.home, "/opt/pelvoro");
    EXPECT_EQ(folders.user, fs::path(c.user)) << c.xdgDataHome << " | " << c.home;
    EXPECT_EQ(folders.program, fs::path("/opt/pelvoro"));
  }
}

TEST_F(DemoFile, TheUserFileIsReadFirstAndSavesGoOnlyToTheUserFolder) {
  const fs::path home = program / "home";
  // XDG_DATA_HOME is empty, so the user folder falls under the test's own home folder inside the
  // temporary folder.
  const DemoFolders folders = demoFolders("", home.native(), program);
  const fs::path userFile = demoFilePath(home / ".local/share/pelvoro", kWuling);
  ASSERT_EQ(demoFilePath(folders.user, kWuling), userFile);

  // With no file in either folder, the program's folder is named.
  EXPECT_EQ(demoReadFolder(folders, kWuling), program) << "neither has it: the program's is named";
  const DemoLines shipped = recordsOf(4);
  ASSERT_TRUE(saveDemoFile(program, kWuling, shipped).saved);
  const std::string shippedBytes = readBytes(fileFor(kWuling));
  // A file only in the program's folder is read from there.
  EXPECT_EQ(demoReadFolder(folders, kWuling), program);

  // The program's folder read-only, as installed: the save lands in the user's, made with its parents.
  fs::permissions(demoFolder(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  const DemoLines own = recordsOf(7);
  // The save given both folders writes the user's file, making its missing parent folders, and
  // leaves the program's copy as shipped.
  const DemoSaveResult saved = saveDemoFile(folders, kWuling, own);
  ASSERT_TRUE(saved.saved) << saved.reason;
  EXPECT_EQ(readBytes(fileFor(kWuling)), shippedBytes);
  // Once the user's file exists it is read first.
  EXPECT_EQ(demoReadFolder(folders, kWuling), folders.user);
  EXPECT_EQ(loadDemoFile(demoReadFolder(folders, kWuling), kWuling), own);
  EXPECT_EQ(demoReadFolder(folders, kDongnan), program) << "other choices still read the program's";

  // Without HOME there is no user folder; the save fails and names HOME rather than falling back
  // to the program's folder.
  const DemoSaveResult nowhere = saveDemoFile(demoFolders("", "", program), kDongnan, own);
  EXPECT_FALSE(nowhere.saved);
  EXPECT_NE(nowhere.reason.find("HOME"), std::string::npos) << nowhere.reason;
  EXPECT_FALSE(fs::exists(fileFor(kDongnan)));
}

}  // namespace
}  // namespace pelvoro
