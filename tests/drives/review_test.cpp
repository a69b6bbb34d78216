// The review of attempts on the scripted drives: every mistake replays as it
// was driven, the demonstration beside a practice run is the demonstration's
// own run, and the route's current step walks through the steps in order
// along every scripted pass.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "drive_files.h"
#include "review/demonstration.h"
#include "review/route.h"
#include "session/choices.h"

namespace pelvoro::drive {
namespace {

bool samePose(const MotionState& a, const MotionState& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::vector<DriveFile> drivesUnder(const std::string& folder) {
  std::vector<DriveFile> found;
  for (const DriveFile& f : driveFiles())
    if (f.name().rfind(folder + "/", 0) == 0) found.push_back(f);
  return found;
}

class MistakeReplay : public ::testing::TestWithParam<DriveFile> {};

// The attempt is recorded as the window records it; the same drive is then run
// again without a recording and the replay, played tick by tick beside it, must
// have the very same pose after every tick, and end with the same verdict.
TEST_P(MistakeReplay, ReproducesTheLiveRunTickByTick) {
  const ScriptedRun drive = readDrive(GetParam());
  ASSERT_EQ(drive.problem, "");
  Simulation recorded = simulationFor(drive.setup);
  ASSERT_EQ(startRun(recorded, startEnvironmentFor(drive.setup)), StartResult::Running);
  AttemptRecording recording;
  beginRecording(recording, recorded);
  const DriveOutcome outcome = runTicks(recorded, drive.keys.events, kDefaultMaxTicks, {}, &recording);
  ASSERT_TRUE(recording.ended);
  EXPECT_EQ(recording.lastTick, outcome.ticks);
  EXPECT_EQ(recording.verdict.text, drive.expected);

  Simulation live = simulationFor(drive.setup);
  startRun(live, startEnvironmentFor(drive.setup));
  ReplayCursor cursor = openReplay(recording);
  long differing = 0;
  runTicks(live, drive.keys.events, kDefaultMaxTicks, [&](long t, const TickResult&) {
    playReplay(cursor, recording);
    if (cursor.tick != t || !samePose(cursor.sim.motion, live.motion)) ++differing;
  });
  EXPECT_EQ(differing, 0) << "ticks whose replayed pose is not the live one";
  EXPECT_EQ(cursor.tick, outcome.ticks);
  const bool ruleBroken = outcome.verdict.kind == FaultKind::fault || outcome.verdict.kind == FaultKind::collision;
  EXPECT_EQ(faultAtCursor(cursor, recording) != nullptr, ruleBroken);
}

INSTANTIATE_TEST_SUITE_P(Mistakes, MistakeReplay, ::testing::ValuesIn(drivesUnder("mistakes")), testName);

// The demonstration an exam pass records, as the program would save it.
DemoLines demonstrationOf(const ScriptedRun& pass) {
  Simulation sim = simulationFor(pass.setup);
  startRun(sim, startEnvironmentFor(pass.setup));
  runTicks(sim, pass.keys.events, kDefaultMaxTicks);
  return sim.demo.demoLines;
}

class DemonstrationBeside : public ::testing::TestWithParam<DriveFile> {};

TEST_P(DemonstrationBeside, IsTheDemonstrationsOwnRunOnTheSameGround) {
  const ScriptedRun pass = readDrive(GetParam());
  ASSERT_EQ(pass.problem, "");
  const DemoLines lines = demonstrationOf(pass);

  // A practice run of the same choices, and its demonstration.
  DriveSetup practice = pass.setup;
  practice.mode = Mode::练习模式;
  Simulation sim = simulationFor(practice);
  const StartEnvironment env = startEnvironmentFor(practice);
  startRun(sim, env);
  std::optional<DemoGuide> guide = runDemonstration(sim.selection, env, lines);
  ASSERT_TRUE(guide);
  EXPECT_EQ(guide->run.start.view.currentScale, sim.view.currentScale);
  EXPECT_TRUE(samePose(guide->run.start.motion, sim.motion)) << "it starts where the practice run starts";

  // The demonstration alone, as demonstration mode replays it.
  DriveSetup demoSetup = pass.setup;
  demoSetup.mode = Mode::演示模式;
  StartEnvironment demoEnv = startEnvironmentFor(demoSetup);
  demoEnv.demoLines = &lines;
  Simulation demo = simulationFor(demoSetup);
  startRun(demo, demoEnv);
  long differing = 0;
  std::vector<RouteMarker> acted;
  MotionState before = demo.motion;
  const double halfStep = demo.vehicle.steerStep / 2;
  const auto fullLock = [&](double steer) { return std::abs(steer) >= demo.vehicle.maxSteerAngle - halfStep; };
  const auto rearAxle = [](RouteMarkerKind kind, const MotionState& m) {
    return RouteMarker{kind, {m.leftRearWheelX, m.leftRearWheelY}, {m.rightRearWheelX, m.rightRearWheelY}};
  };
  const DriveOutcome ran = runTicks(demo, {}, kDefaultMaxTicks, [&](long t, const TickResult&) {
    if (!samePose(demoPoseAt(*guide, t), demo.motion)) ++differing;
    const MotionState& now = demo.motion;
    if (fullLock(now.steerAngle) && !fullLock(before.steerAngle))
      acted.push_back(rearAxle(now.steerAngle < 0 ? RouteMarkerKind::fullLockLeft : RouteMarkerKind::fullLockRight, before));
    if (std::abs(now.speed) < demo.run.stoppedThreshold && std::abs(before.speed) >= demo.run.stoppedThreshold)
      acted.push_back(rearAxle(RouteMarkerKind::stop, before));
    before = now;
  });
  EXPECT_EQ(ran.verdict.text, "演示结束!");
  EXPECT_EQ(differing, 0) << "ticks where the outline is not the demonstration's pose";
  EXPECT_EQ(guide->run.lastTick, ran.ticks);
  EXPECT_TRUE(samePose(demoPoseAt(*guide, ran.ticks + 500), demo.motion)) << "after its end it stays where it ended";
  EXPECT_TRUE(samePose(demoPoseAt(*guide, 0), guide->run.start.motion)) << "and goes back when the clock does";

  ASSERT_EQ(guide->markers.size(), acted.size());
  for (std::size_t i = 0; i < acted.size(); ++i) {
    EXPECT_EQ(guide->markers[i].kind, acted[i].kind) << i;
    EXPECT_EQ(guide->markers[i].leftWheel.x, acted[i].leftWheel.x) << i;
    EXPECT_EQ(guide->markers[i].rightWheel.y, acted[i].rightWheel.y) << i;
  }
}

// One pass of each item and side: the demonstrations of the other models run alike.
std::vector<DriveFile> oneModelsPasses() {
  std::vector<DriveFile> found;
  for (const DriveFile& f : drivesUnder("pass"))
    if (f.header.at("vehicle") == "东南菱帅") found.push_back(f);
  return found;
}

INSTANTIATE_TEST_SUITE_P(Passes, DemonstrationBeside, ::testing::ValuesIn(oneModelsPasses()), testName);

TEST(DemonstrationBeside, NothingForFreePracticeOrLinesThatDoNotStart) {
  DriveSetup setup{findVehiclePreset("东南菱帅"), Item::自由练习, Mode::练习模式};
  Simulation sim = simulationFor(setup);
  EXPECT_FALSE(runDemonstration(sim.selection, startEnvironmentFor(setup), DemoLines{}));
}

class RouteAlongAPass : public ::testing::TestWithParam<DriveFile> {};

// Along a passing drive the current step never goes back, and it reaches the
// last step; the counted items start from their first step at the first move.
TEST_P(RouteAlongAPass, WalksThroughTheStepsInOrder) {
  const ScriptedRun pass = readDrive(GetParam());
  ASSERT_EQ(pass.problem, "");
  Simulation sim = simulationFor(pass.setup);
  startRun(sim, startEnvironmentFor(pass.setup));
  const std::size_t steps = routeSteps(pass.setup.item, pass.setup.startRight).size();
  std::size_t step = currentRouteStep(sim);
  EXPECT_EQ(step, 0u) << "at the start";
  long wentBack = 0;
  runTicks(sim, pass.keys.events, kDefaultMaxTicks, [&](long, const TickResult&) {
    const std::size_t now = currentRouteStep(sim);
    if (now < step) ++wentBack;
    step = now;
  });
  EXPECT_EQ(wentBack, 0);
  EXPECT_EQ(step, steps - 1) << "the pass ends in the last step";
}

INSTANTIATE_TEST_SUITE_P(Passes, RouteAlongAPass, ::testing::ValuesIn(drivesUnder("pass")), testName);

}  // namespace
}  // namespace pelvoro::drive
