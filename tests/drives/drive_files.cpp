/*
 * Finds and reads the scripted drive files for the parameterised drive tests. readHeader collects
 * the "# key: value" lines that open a file. driveFiles and driveFile pair each path with that
 * header. readDrive turns the header into a DriveSetup and an expected verdict, stopping at the
 * first bad field, then parses the keys from a fresh stream.
 */
#include "drive_files.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace pelvoro::drive {

namespace fs = std::filesystem;

namespace {

// Reads while lines start with '#', so getline also consumes the first non-header line; the stream
// serves only the header afterwards. Lines without a colon are skipped, and a repeated key keeps
// its last value.
std::map<std::string, std::string> readHeader(std::istream& in) {
  std::map<std::string, std::string> header;
  std::string line;
  while (std::getline(in, line) && line.rfind('#', 0) == 0) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    const auto key = line.substr(1, colon - 1);
    const auto value = line.substr(colon + 1);
    const auto trim = [](const std::string& s) {
      const auto first = s.find_first_not_of(' ');
      const auto last = s.find_last_not_of(" \r");
      // Trailing '\r' is trimmed so CRLF files read the same: "# item: 桩考\r" gives key "item" and
      // value "桩考". A value of only spaces becomes empty.
      return first == std::string::npos ? std::string{} : s.substr(first, last - first + 1);
    };
    header[trim(key)] = trim(value);
  }
  return header;
}

}  // namespace

// The path relative to the drives folder, with forward slashes on every platform.
std::string DriveFile::name() const { return fs::relative(path, PELVORO_DRIVES_DIR).generic_string(); }

void PrintTo(const DriveFile& file, std::ostream* os) { *os << file.path.string(); }

std::vector<DriveFile> driveFiles() {
  std::vector<DriveFile> files;
  for (const auto& entry : fs::recursive_directory_iterator(PELVORO_DRIVES_DIR)) {
    if (entry.path().extension() != ".keys") continue;
    std::ifstream in(entry.path());
    files.push_back({entry.path(), readHeader(in)});
  }
  // Directory iteration order is unspecified, so sorting by path fixes the order and names of the
  // instantiated tests.
  std::sort(files.begin(), files.end(), [](const DriveFile& a, const DriveFile& b) { return a.path < b.path; });
  return files;
}

DriveFile driveFile(const std::string& name) {
  // Nothing checks that the file exists; a missing one yields an empty header, and readDrive then
  // fails on "vehicle".
  const fs::path path = fs::path(PELVORO_DRIVES_DIR) / name;
  std::ifstream in(path);
  return {path, readHeader(in)};
}

std::string testName(const ::testing::TestParamInfo<DriveFile>& info) {
  // The extension is dropped and every non-alphanumeric character becomes '_', because test names
  // may hold only letters, digits and underscores.
  std::string name = fs::path(info.param.name()).replace_extension().string();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

ScriptedRun readDrive(const DriveFile& file) {
  ScriptedRun drive;
  // A missing header field reads as empty, which the checks below treat as invalid.
  const auto field = [&](const std::string& key) {
    const auto it = file.header.find(key);
    return it == file.header.end() ? std::string{} : it->second;
  };
  // Records the field name and its value, then returns the partly filled drive.
  const auto fail = [&](const std::string& key) {
    drive.problem = key + ": " + field(key);
    return drive;
  };
  drive.setup.vehicle = findVehiclePreset(field("vehicle"));
  if (drive.setup.vehicle == nullptr) return fail("vehicle");
  const auto item = itemFromCaption(field("item"));
  if (!item) return fail("item");
  drive.setup.item = *item;
  const auto mode = modeFromCaption(field("mode"));
  // A demo-mode header is refused just like an unknown mode.
  if (!mode || *mode == Mode::演示模式) return fail("mode");
  drive.setup.mode = *mode;
  // start-right must be exactly "yes" or "no".
  if (field("start-right") != "yes" && field("start-right") != "no") return fail("start-right");
  drive.setup.startRight = field("start-right") == "yes";
  drive.expected = field("expect");
  if (drive.expected.empty()) return fail("expect");

  // The file is opened again so the key parser reads it from the top.
  std::ifstream in(file.path);
  drive.keys = parseKeyScript(in);
  // A parse error is reported as "line N: reason", and the keys parsed so far are still returned.
  if (const auto& error = drive.keys.error) drive.problem = "line " + std::to_string(error->line) + ": " + error->reason;
  return drive;
}

}  // namespace pelvoro::drive
