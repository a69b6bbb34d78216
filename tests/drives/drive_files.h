// The scripted drives under this folder, read for the tests that run them.
#pragma once

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "drive.h"

namespace pelvoro::drive {

// A drive's header: "# key: value" lines before the first key.
struct DriveFile {
  std::filesystem::path path;
  std::map<std::string, std::string> header;

  // The path below this folder, as "pass/lingshuai_pole_test.keys".
  std::string name() const;
};

void PrintTo(const DriveFile& file, std::ostream* os);

// Every key file under this folder, in path order.
std::vector<DriveFile> driveFiles();
// One of them, by its name below this folder ("mistakes/leaves_the_ground.keys").
DriveFile driveFile(const std::string& name);

// "pass/lingshuai_pole_test.keys" -> "pass_lingshuai_pole_test".
std::string testName(const ::testing::TestParamInfo<DriveFile>& info);

// What a drive file describes: the run, its keys and the verdict expected.
struct ScriptedRun {
  DriveSetup setup;
  KeyScript keys;
  std::string expected;
  std::string problem;  // the header field or key line that is missing or wrong; "" when none
};

ScriptedRun readDrive(const DriveFile& file);

}  // namespace pelvoro::drive
