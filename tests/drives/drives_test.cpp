// Runs every key file under this folder from Start to its verdict and checks
// the verdict named in its header, and its weight where the header names one;
// a pass must also end on the ground and, for the items that count their
// stages, in the last one.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "drive_files.h"
#include "field/radar.h"

namespace pelvoro::drive {
namespace {

// The stage a pass ends in, for the items whose counter has a last value.
std::optional<int> lastStage(Item item) {
  switch (item) {
    case Item::桩考: return 8;
    case Item::倒车入库: return 4;
    case Item::坡道定点停车和起步: return 2;
    case Item::侧方停车: return 2;
    case Item::通过连续障碍: return 6;
    case Item::通过单边桥: return 4;
    case Item::限速通过限宽门: return 7;
    case Item::场地公路调头: return 5;
    case Item::直角转弯:
    case Item::曲线行驶:
    case Item::自由练习: break;
  }
  return std::nullopt;
}

// The kind a verdict's text names by the words the texts share, as the end of a
// run once found it: the kinds the judges give must agree with their texts.
FaultKind kindNamedBy(const std::string& text) {
  const auto has = [&](const char* word) { return text.find(word) != std::string::npos; };
  if (has("祝贺")) return FaultKind::pass;
  if (has("碰杆") || has("出界")) return FaultKind::collision;
  if (has("超时")) return FaultKind::timeout;
  return FaultKind::fault;
}

// A fault's weight as a drive's header names it: "不合格", "-10" or "-5".
std::string headerWeight(FaultWeight weight) {
  return weight == FaultWeight::fail ? "不合格" : "-" + std::to_string(pointsLost(weight));
}

// The four-hour timeout comes at tick 240000; a little more room shows a drive that never ends.
constexpr long kMaxTicks = 240100;

class ScriptedDrive : public ::testing::TestWithParam<DriveFile> {};

TEST_P(ScriptedDrive, EndsWithItsExpectedVerdict) {
  const ScriptedRun drive = readDrive(GetParam());
  ASSERT_EQ(drive.problem, "");
  const DriveSetup& setup = drive.setup;
  const KeyScript& script = drive.keys;
  const std::string& expected = drive.expected;

  Simulation sim = simulationFor(setup);
  ASSERT_EQ(startRun(sim, startEnvironmentFor(setup)), StartResult::Running);
  const DriveOutcome outcome = runTicks(sim, script.events, kMaxTicks);
  ASSERT_TRUE(outcome.ended) << "still running after " << outcome.ticks << " ticks";
  EXPECT_EQ(outcome.verdict.text, expected) << "at tick " << outcome.ticks;
  EXPECT_EQ(outcome.verdict.kind, kindNamedBy(expected));
  if (const auto weight = GetParam().header.find("weight"); weight != GetParam().header.end()) {
    EXPECT_EQ(headerWeight(outcome.verdict.weight), weight->second);
  }
  if (outcome.verdict.kind == FaultKind::fault || outcome.verdict.kind == FaultKind::collision) {
    EXPECT_NE(outcome.verdict.part, VehiclePart::none) << "a fault says which part of the vehicle";
    if (outcome.verdict.amount) {
      EXPECT_GE(outcome.verdict.amount->value, 0);
    }
  }
  // Keys scripted after the verdict would mean the drive is not the one that was recorded.
  if (!script.events.empty()) {
    EXPECT_LE(script.events.back().tick, outcome.ticks);
  }

  if (expected == "祝贺你!") {
    EXPECT_GT(行车雷达(sim.motion, sim.view), 0) << "a pass must end with the body on the ground";
    if (const auto stage = lastStage(setup.item)) {
      EXPECT_EQ(sim.run.judgeStage, *stage);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Drives, ScriptedDrive, ::testing::ValuesIn(driveFiles()), testName);

}  // namespace
}  // namespace pelvoro::drive
