/*
 * Checks how driver input reaches a run: commandForKey turns a key code into a command,
 * applyCommand sets steering or speed from an analogue value, and handleRunKey applies key presses
 * to a Simulation made by startedRun, which tickOnce then advances. Key steps are limited to one
 * of each kind per tick, so tests call tickOnce between presses they want counted. A speed change
 * from standstill advances run.judgeStage, which starts at -1 and does not move for steering or
 * the parking brake. 演示模式 ignores keys and analogue commands alike, and only 练习模式 responds to the
 * trace-line keys.
 */
#include "run/driver_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "run/keys.h"
#include "run_fixture.h"

namespace pelvoro {
namespace {

using testing::startedRun;
using testing::tickOnce;

// Each row pairs a key with the command kind and direction it should decode to; for steering and
// speed the direction is a sign, for toggleTraceLine it carries 3 for Numpad3, and the brakes and
// parking brake use 0.
TEST(DriverCommands, KeysDecodeToCommands) {
  struct Case {
    int key;
    CommandKind kind;
    int direction;
  };
  const Case cases[] = {
      {keys::A, CommandKind::steerStep, -1},     {keys::Right, CommandKind::steerStep, +1},
      {keys::Up, CommandKind::speedStep, +1},    {keys::S, CommandKind::speedStep, -1},
      {keys::Numpad5, CommandKind::brake, 0},    {keys::Ctrl, CommandKind::brake, 0},
      {keys::Numpad3, CommandKind::toggleTraceLine, 3}, {keys::Space, CommandKind::parkingBrake, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const auto command = commandForKey(c.key);
    ASSERT_TRUE(command);
    EXPECT_EQ(command->kind, c.kind);
    EXPECT_EQ(command->direction, c.direction);
  }
  // The test expects Enter, Esc and the codes 0 and 90 to give an empty result, so a key outside
  // the driving set yields no command rather than a default one.
  for (int key : {keys::Enter, keys::Esc, 0, 90}) EXPECT_FALSE(commandForKey(key)) << key;
}

// The analogue angle is rounded to the nearest whole steerStep and clamped to plus or minus
// maxSteerAngle: 0.4 steps gives 0, 2.6 gives 3, -1.4 gives -1, and ten times the lock backwards
// gives exactly -lock.
TEST(DriverCommands, AnAnalogueSteeringAngleLandsOnAWholeStepWithinFullLock) {
  Simulation sim = startedRun(Item::桩考, Mode::练习模式);
  const double step = sim.vehicle.steerStep, lock = sim.vehicle.maxSteerAngle;
  struct Case {
    double wanted, expected;
  };
  const Case cases[] = {{0.4 * step, 0}, {2.6 * step, 3 * step}, {-1.4 * step, -step}, {-10 * lock, -lock}, {lock, lock}};
  for (const Case& c : cases) {
    // The command is {kind, direction, value}; analogue commands leave direction at 0 and pass the
    // wanted angle as the value.
    applyCommand(sim, {CommandKind::setSteering, 0, c.wanted});
    EXPECT_NEAR(sim.motion.steerAngle, c.expected, 1e-12) << c.wanted;
  }
  // No latch: a device sets the wheel as often as it is read.
  applyCommand(sim, {CommandKind::setSteering, 0, step});
  // Both commands arrive with no tickOnce between them, and the second still replaces the first,
  // unlike a second key step in the same tick.
  applyCommand(sim, {CommandKind::setSteering, 0, 2 * step});
  EXPECT_NEAR(sim.motion.steerAngle, 2 * step, 1e-12);
}

TEST(DriverCommands, AnAnalogueSpeedCountsAStartAsTheSpeedKeysDo) {
  Simulation sim = startedRun(Item::场地公路调头, Mode::考试模式);
  const double step = sim.vehicle.speedStep;
  applyCommand(sim, {CommandKind::setSpeed, 0, 0.2 * step});  // rounds to standstill: nothing started
  EXPECT_EQ(sim.run.judgeStage, -1);
  // 1.7 steps rounds up to 2, and since the vehicle stood still this is a start, taking judgeStage
  // from -1 to 1.
  applyCommand(sim, {CommandKind::setSpeed, 0, 1.7 * step});
  EXPECT_DOUBLE_EQ(sim.motion.speed, 2 * step);
  EXPECT_EQ(sim.run.judgeStage, 1);
  applyCommand(sim, {CommandKind::setSpeed, 0, 3 * step});  // already moving
  EXPECT_EQ(sim.run.judgeStage, 1);
  applyCommand(sim, {CommandKind::setSpeed, 0, 0});
  // -100 steps is clamped to -maxSpeed; because the 0 set just before left the vehicle at
  // standstill, this counts as a second start and judgeStage becomes 2.
  applyCommand(sim, {CommandKind::setSpeed, 0, -100 * step});  // from standstill, backwards, at most full speed
  EXPECT_EQ(sim.motion.speed, -sim.vehicle.maxSpeed);
  EXPECT_EQ(sim.run.judgeStage, 2);

  // A demonstration run drives itself, so both analogue commands leave speed and steering at zero.
  Simulation demo = startedRun(Item::桩考, Mode::演示模式);
  applyCommand(demo, {CommandKind::setSpeed, 0, step});
  applyCommand(demo, {CommandKind::setSteering, 0, demo.vehicle.steerStep});
  EXPECT_EQ(demo.motion.speed, 0);
  EXPECT_EQ(demo.motion.steerAngle, 0);
}

// Each tick allows one steering step however often the key repeats, and the angle stops at
// maxSteerAngle, which for this preset is six steerSteps, as the min(t + 1, 6) expectation shows.
TEST(DriverCommands, OneSteeringStepPerTickUpToFullLock) {
  Simulation sim = startedRun(Item::桩考, Mode::练习模式);
  for (int t = 0; t < 10; ++t) {
    for (int repeat = 0; repeat < 5; ++repeat) handleRunKey(sim, keys::Right);  // key repeat within one tick
    EXPECT_NEAR(sim.motion.steerAngle, std::min(t + 1, 6) * sim.vehicle.steerStep, 1e-12);
    tickOnce(sim);
  }
  EXPECT_EQ(sim.motion.steerAngle, sim.vehicle.maxSteerAngle);
}

// Three steps right and three back must land on exactly zero, checked with EXPECT_EQ and no
// tolerance, so stepping cannot leave a rounding residue at the centre.
TEST(DriverCommands, SteppingBackToTheCentreIsExactlyStraight) {
  Simulation sim = startedRun(Item::桩考, Mode::练习模式);
  for (int i = 0; i < 3; ++i) {
    handleRunKey(sim, keys::D);
    tickOnce(sim);
  }
  for (int i = 0; i < 3; ++i) {
    handleRunKey(sim, keys::A);
    tickOnce(sim);
  }
  EXPECT_EQ(sim.motion.steerAngle, 0);
  handleRunKey(sim, keys::Left);
  // The Left press comes after a tickOnce, so it is the first steering step of its tick and moves
  // one step past centre at once.
  EXPECT_NEAR(sim.motion.steerAngle, -sim.vehicle.steerStep, 1e-15);
}

// Each speed key acts at once but only once per tick, so S, S gives -step and not twice that.
TEST(DriverCommands, SpeedStepsReverseAndBrake) {
  Simulation sim = startedRun(Item::自由练习, Mode::练习模式);
  const double step = sim.vehicle.speedStep;
  handleRunKey(sim, keys::S);
  handleRunKey(sim, keys::S);  // same tick: ignored
  EXPECT_DOUBLE_EQ(sim.motion.speed, -step);
  tickOnce(sim);
  handleRunKey(sim, keys::W);  // a reverse speed is reduced first
  EXPECT_EQ(sim.motion.speed, 0);
  tickOnce(sim);
  for (int i = 0; i < 2; ++i) {
    handleRunKey(sim, keys::Up);
    tickOnce(sim);
  }
  EXPECT_DOUBLE_EQ(sim.motion.speed, 2 * step);
  // Three brake presses in one tick at two steps: stopped, never reversed.
  handleRunKey(sim, keys::F);
  handleRunKey(sim, keys::Ctrl);
  handleRunKey(sim, keys::Numpad5);
  // Brake presses are counted as they come in, three here; the tick applies them, stops at zero
  // instead of reversing, and resets the count to 0.
  EXPECT_EQ(sim.run.brakePressCount, 3);
  tickOnce(sim);
  EXPECT_EQ(sim.motion.speed, 0);
  EXPECT_EQ(sim.run.brakePressCount, 0);
  // Twenty ticks of W end at maxSpeed, so the speed steps are capped there.
  for (int i = 0; i < 20; ++i) {
    handleRunKey(sim, keys::W);
    tickOnce(sim);
  }
  EXPECT_EQ(sim.motion.speed, sim.vehicle.maxSpeed);
}

// In 考试模式 of 限速通过限宽门 one W press jumps straight to maxSpeed, while 练习模式 of the same item takes an
// ordinary step that stays below it.
TEST(DriverCommands, WidthGatesInTheExamReachTheLimitInOnePress) {
  Simulation sim = startedRun(Item::限速通过限宽门, Mode::考试模式);
  handleRunKey(sim, keys::W);
  EXPECT_EQ(sim.motion.speed, sim.vehicle.maxSpeed);
  Simulation practice = startedRun(Item::限速通过限宽门, Mode::练习模式);
  handleRunKey(practice, keys::W);
  EXPECT_LT(practice.motion.speed, practice.vehicle.maxSpeed);
}

// stageAfter is judgeStage after the first speed press. For 限速通过限宽门 only W starts the judging, S
// leaves it at 0, and for 直角转弯, 通过单边桥 and 通过连续障碍 the first press takes it from -1 to 0, not to 1.
TEST(DriverCommands, FirstSpeedKeyStartsTheJudgingAndStartsFromStandstillCount) {
  struct Case {
    Item item;
    int key;
    int stageAfter;
  };
  const Case cases[] = {
      {Item::桩考, keys::S, 1},           {Item::桩考, keys::W, 1},           {Item::侧方停车, keys::W, 1},
      {Item::场地公路调头, keys::Down, 1}, {Item::限速通过限宽门, keys::W, 1}, {Item::限速通过限宽门, keys::S, 0},
      {Item::直角转弯, keys::W, 0},       {Item::通过单边桥, keys::W, 0},     {Item::通过连续障碍, keys::W, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(caption(c.item)));
    Simulation sim = startedRun(c.item, Mode::考试模式);
    EXPECT_EQ(sim.run.judgeStage, -1);
    handleRunKey(sim, keys::A);  // steering does not start the judging
    EXPECT_EQ(sim.run.judgeStage, -1);
    handleRunKey(sim, c.key);
    EXPECT_EQ(sim.run.judgeStage, c.stageAfter);
  }
}

// W, tick, W reaches two speed steps while stage stays 1; two F presses in the next tick stop the
// vehicle, so the S after it is a start from standstill and opens stage 2.
TEST(DriverCommands, MovingOffAgainAfterAStopBeginsTheNextSegment) {
  Simulation sim = startedRun(Item::场地公路调头, Mode::考试模式);
  handleRunKey(sim, keys::W);
  tickOnce(sim);
  handleRunKey(sim, keys::W);  // moving: no new segment
  EXPECT_EQ(sim.run.judgeStage, 1);
  tickOnce(sim);
  handleRunKey(sim, keys::F);
  handleRunKey(sim, keys::F);
  tickOnce(sim);
  handleRunKey(sim, keys::S);  // from standstill
  EXPECT_EQ(sim.run.judgeStage, 2);
}

TEST(DriverCommands, SpaceAppliesAndReleasesTheParkingBrakeInEveryItemAndMode) {
  for (Item item : {Item::桩考, Item::侧方停车, Item::自由练习}) {
    for (Mode mode : {Mode::练习模式, Mode::考试模式}) {
      // Items for which hasGround is false are not run in 考试模式, so that pairing is skipped.
      if (!hasGround(item) && mode == Mode::考试模式) continue;
      SCOPED_TRACE(std::string(caption(item)) + " " + std::string(caption(mode)));
      Simulation sim = startedRun(item, mode);
      handleRunKey(sim, keys::Space);
      EXPECT_TRUE(sim.motion.parkingBrake);
      EXPECT_EQ(sim.run.judgeStage, -1) << "the parking brake is not a speed command";
      handleRunKey(sim, keys::Space);
      EXPECT_FALSE(sim.motion.parkingBrake);
    }
  }
}

// Movement, brake, Enter and Esc repeat while held; Space, Digit1 and Numpad3 switch something on
// or off, so they act once per press and holding them cannot flip the switch back and forth.
TEST(DriverCommands, HoldingAKeyRepeatsItsCommandUnlessItSwitchesSomething) {
  for (int key : {keys::W, keys::S, keys::A, keys::D, keys::F, keys::Enter, keys::Esc})
    EXPECT_TRUE(repeatsWhenHeld(key)) << key;
  for (int key : {keys::Space, keys::Digit1, keys::Numpad3}) EXPECT_FALSE(repeatsWhenHeld(key));
}

TEST(DriverCommands, PracticeToggleKeysAndDemonstrationIgnoresKeys) {
  Simulation practice = startedRun(Item::桩考, Mode::练习模式);
  // Digit1 and Numpad2 each toggle their line once, while Digit3 pressed twice turns the
  // rear-wheel line on and off again.
  handleRunKey(practice, keys::Digit1);
  handleRunKey(practice, keys::Numpad2);
  handleRunKey(practice, keys::Digit3);
  handleRunKey(practice, keys::Digit3);
  EXPECT_TRUE(practice.selection.bodyTraceLine.checked);
  EXPECT_TRUE(practice.selection.frontWheelTraceLine.checked);
  EXPECT_FALSE(practice.selection.rearWheelTraceLine.checked);

  // 考试模式 ignores the trace-line keys, so the body line stays unticked.
  Simulation exam = startedRun(Item::桩考, Mode::考试模式);
  handleRunKey(exam, keys::Digit1);
  EXPECT_FALSE(exam.selection.bodyTraceLine.checked);

  // In 演示模式 every key is ignored, Space included, so no brake count, judging stage, parking brake
  // or trace line changes.
  Simulation demo = startedRun(Item::桩考, Mode::演示模式);
  for (int key : {keys::W, keys::D, keys::F, keys::Digit1, keys::Space}) handleRunKey(demo, key);
  EXPECT_FALSE(demo.motion.parkingBrake);
  EXPECT_EQ(demo.motion.speed, 0);
  EXPECT_EQ(demo.motion.steerAngle, 0);
  EXPECT_EQ(demo.run.brakePressCount, 0);
  EXPECT_EQ(demo.run.judgeStage, -1);
  EXPECT_FALSE(demo.selection.bodyTraceLine.checked);
}

}  // namespace
}  // namespace pelvoro
