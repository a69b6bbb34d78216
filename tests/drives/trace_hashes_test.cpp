// The classic behaviour, pinned tick by tick: every scripted drive's --trace
// output, the lines exactly as pelvoro-drive prints them (the final line
// included, each with its line end), hashed and compared with the hashes kept
// in trace_hashes.txt. Any change of how the vehicle moves or is judged moves
// some of them. After a deliberate change,
//   pelvoro_drive_tests --update-trace-hashes
// rewrites the file, to be committed on its own with the reason.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "drive_files.h"
#include "report.h"

namespace pelvoro::drive {
namespace {

constexpr std::string_view kUpdateFlag = "--update-trace-hashes";
const std::filesystem::path kHashFile = std::filesystem::path(PELVORO_DRIVES_DIR) / "trace_hashes.txt";

constexpr std::string_view kHashFileHeader =
    "# The 64-bit FNV-1a hash of each scripted drive's output from pelvoro-drive\n"
    "# --trace: every trace line and the final line, each with its line end.\n"
    "# pelvoro_drive_tests fails when a drive's output no longer matches, which is\n"
    "# how a change of the classic behaviour shows. After a deliberate change,\n"
    "# regenerate this file with\n"
    "#   <build>/tests/drives/pelvoro_drive_tests --update-trace-hashes\n"
    "# and commit it on its own, saying why the drives moved.\n";

// 64-bit FNV-1a.
class Fnv1a {
 public:
  void add(std::string_view bytes) {
    for (const unsigned char byte : bytes) {
      value_ ^= byte;
      value_ *= 0x100000001b3;
    }
  }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325;
};

// The hash of what `pelvoro-drive --trace` prints for the drive: the same run,
// the same lines, in hex. Nothing when the run cannot start.
std::optional<std::string> traceHash(const ScriptedRun& drive) {
  Simulation sim = simulationFor(drive.setup);
  if (startRun(sim, startEnvironmentFor(drive.setup)) != StartResult::Running) return std::nullopt;
  Fnv1a hash;
  const auto addLine = [&](const std::string& line) {
    hash.add(line);
    hash.add("\n");
  };
  const DriveOutcome outcome = runTicks(sim, drive.keys.events, kDefaultMaxTicks,
                                        [&](long t, const TickResult& r) { addLine(traceLine(sim, t, r)); });
  addLine(finalLine(sim, outcome));
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash.value()));
  return text;
}

// The kept hashes by drive name; "# ..." lines and blank lines are comments.
std::map<std::string, std::string> keptHashes() {
  std::map<std::string, std::string> kept;
  std::ifstream in(kHashFile);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line.front() == '#') continue;
    std::istringstream fields(line);
    std::string name, hash;
    fields >> name >> hash;
    kept[name] = hash;
  }
  return kept;
}

constexpr std::string_view kHowToUpdate =
    "If the change is deliberate, run pelvoro_drive_tests --update-trace-hashes and commit "
    "tests/drives/trace_hashes.txt on its own, saying why.";

class TraceHash : public ::testing::TestWithParam<DriveFile> {};

TEST_P(TraceHash, MatchesTheKeptHash) {
  const DriveFile& file = GetParam();
  const ScriptedRun drive = readDrive(file);
  ASSERT_EQ(drive.problem, "");
  const auto kept = keptHashes();
  const auto entry = kept.find(file.name());
  ASSERT_NE(entry, kept.end()) << "no hash kept for " << file.name() << " in " << kHashFile << ". " << kHowToUpdate;
  const auto now = traceHash(drive);
  ASSERT_TRUE(now) << file.name() << " does not start";
  EXPECT_EQ(*now, entry->second) << "the --trace output of " << file.name() << " has changed. " << kHowToUpdate;
}

INSTANTIATE_TEST_SUITE_P(Drives, TraceHash, ::testing::ValuesIn(driveFiles()), testName);

TEST(TraceHashes, NoneKeptForADriveThatIsGone) {
  const auto kept = keptHashes();
  ASSERT_FALSE(kept.empty()) << "no hashes in " << kHashFile;
  for (const auto& [name, hash] : kept)
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(PELVORO_DRIVES_DIR) / name))
        << name << " has a hash but no key file. " << kHowToUpdate;
}

// Rewrites the hash file from the drives as they run now; names the drives whose hash changed.
int updateTraceHashes() {
  const auto kept = keptHashes();
  std::ostringstream content;
  content << kHashFileHeader;
  int changed = 0;
  for (const DriveFile& file : driveFiles()) {
    const ScriptedRun drive = readDrive(file);
    const auto hash = drive.problem.empty() ? traceHash(drive) : std::nullopt;
    if (!hash) {
      std::cerr << file.name() << ": " << (drive.problem.empty() ? "does not start" : drive.problem) << "\n";
      return 1;
    }
    content << file.name() << " " << *hash << "\n";
    const auto old = kept.find(file.name());
    if (old == kept.end() || old->second != *hash) {
      std::cout << "changed: " << file.name() << "\n";
      ++changed;
    }
  }
  std::ofstream out(kHashFile, std::ios::binary | std::ios::trunc);
  out << content.str();
  if (!out.flush()) {
    std::cerr << "cannot write " << kHashFile << "\n";
    return 1;
  }
  std::cout << kHashFile.string() << ": " << changed << " hashes changed\n";
  return 0;
}

}  // namespace
}  // namespace pelvoro::drive

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc == 2 && argv[1] == pelvoro::drive::kUpdateFlag) return pelvoro::drive::updateTraceHashes();
  return RUN_ALL_TESTS();
}
