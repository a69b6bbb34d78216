// 逐次响应: every step press waits for the tick, one of each kind per tick.
#include "run/press_queue.h"

#include <gtest/gtest.h>

#include <vector>

#include "run/keys.h"
#include "run_fixture.h"

namespace pelvoro {
namespace {

using testing::startedRun;
using testing::tickOnce;

Simulation eachPressCounts(Item item = Item::桩考, Mode mode = Mode::练习模式) {
  Simulation sim = startedRun(item, mode);
  sim.selection.keyMode = KeyMode::逐次响应;
  return sim;
}

TEST(PressQueue, PressesWithinOneTickLandOnePerTickInTheOrderPressed) {
  struct Case {
    const char* name;
    std::vector<int> keys;             // all pressed before the first tick
    std::vector<int> steeringInSteps;  // after ticks 1, 2, ...
    std::vector<int> speedInSteps;
  };
  // In the third case W, Left, Up, Left, S give: tick 1 the first steering and first speed press
  // (-1, +1), tick 2 the second of each (-2, +2), tick 3 only S is left (speed back to 1), tick 4
  // nothing.
  const Case cases[] = {
      {"three quick taps", {keys::Right, keys::Right, keys::Right}, {1, 2, 3, 3}, {0, 0, 0, 0}},
      {"back and forth", {keys::D, keys::D, keys::A, keys::D}, {1, 2, 1, 2, 2}, {0, 0, 0, 0, 0}},
      {"steering and speed side by side",
       {keys::W, keys::Left, keys::Up, keys::Left, keys::S},
       {-1, -2, -2, -2},
       {1, 2, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Simulation sim = eachPressCounts();
    for (int key : c.keys) handleRunKey(sim, key);
    EXPECT_EQ(sim.motion.steerAngle, 0) << "nothing lands before the tick";
    EXPECT_EQ(sim.motion.speed, 0);
    for (std::size_t t = 0; t < c.steeringInSteps.size(); ++t) {
      tickOnce(sim);
      EXPECT_NEAR(sim.motion.steerAngle, c.steeringInSteps[t] * sim.vehicle.steerStep, 1e-12) << "tick " << t + 1;
      EXPECT_NEAR(sim.motion.speed, c.speedInSteps[t] * sim.vehicle.speedStep, 1e-9) << "tick " << t + 1;
    }
    // Every queued press has been applied by the last tick, so the queue is empty.
    EXPECT_EQ(sim.run.pendingSteps.size(), 0u);
  }
}

TEST(PressQueue, AboutASecondOfPressesWaitsAndTheRestIsDropped) {
  Simulation sim = eachPressCounts();
  // Ten to the right, then ten to the left: the last four left presses find the queue full.
  for (int i = 0; i < 10; ++i) handleRunKey(sim, keys::D);
  for (int i = 0; i < 10; ++i) handleRunKey(sim, keys::A);
  EXPECT_EQ(sim.run.pendingSteps.size(), kPressQueueCapacity);
  for (std::size_t t = 0; t < kPressQueueCapacity; ++t) tickOnce(sim);
  // Six steps reach full lock (four right presses are spent against it), then six back.
  EXPECT_EQ(sim.motion.steerAngle, 0);

  // A bare PressQueue refuses a push once full by returning false, and takeFirst then finds no
  // steering entry, so the rejected press was not stored.
  PressQueue queue;
  for (std::size_t i = 0; i < kPressQueueCapacity; ++i) EXPECT_TRUE(queue.push({CommandKind::speedStep, +1}));
  EXPECT_FALSE(queue.push({CommandKind::steerStep, -1}));
  EXPECT_FALSE(queue.takeFirst(CommandKind::steerStep)) << "the dropped press left no trace";
}

TEST(PressQueue, BrakesAndTraceLinesActAtOnceAndStartAndReturnClearTheQueue) {
  Simulation sim = eachPressCounts(Item::桩考, Mode::练习模式);
  handleRunKey(sim, keys::W);
  // F and Digit1 act at once even in this mode; only steering and speed steps wait for the tick.
  handleRunKey(sim, keys::F);
  handleRunKey(sim, keys::Digit1);
  EXPECT_EQ(sim.run.brakePressCount, 1);
  EXPECT_TRUE(sim.selection.bodyTraceLine.checked);
  EXPECT_EQ(sim.run.judgeStage, -1) << "the speed press counts when it lands, not when it is pressed";
  tickOnce(sim);
  EXPECT_EQ(sim.run.judgeStage, 1) << "a start from standstill, counted at the tick";

  // The session is built with KeyMode::逐次响应 from the start rather than switched afterwards, so the
  // restart and return below use the same queue mode.
  Session session = sessionWith({findVehiclePreset("东南菱帅"), Item::桩考, Mode::练习模式, false, KeyMode::逐次响应});
  beginStart(session);
  startRun(session.sim, testing::defaultEnvironment());
  for (int key : {keys::D, keys::D, keys::W}) handleRunKey(session.sim, key);
  // Calling startRun again, as a restart after a fault does, discards the three queued presses.
  startRun(session.sim, testing::defaultEnvironment());  // a fault's automatic restart
  EXPECT_EQ(session.sim.run.pendingSteps.size(), 0u);
  for (int key : {keys::D, keys::D, keys::W}) handleRunKey(session.sim, key);
  // Returning to idle also discards whatever is still queued.
  returnToIdle(session);
  EXPECT_EQ(session.sim.run.pendingSteps.size(), 0u);
}

// In the default 经典 mode nothing is queued: the two extra presses in the tick are lost, and two
// ticks leave one steering step.
TEST(PressQueue, ClassicKeysStillLoseTheSecondPressOfATick) {
  Simulation sim = startedRun(Item::桩考, Mode::练习模式);
  ASSERT_EQ(sim.selection.keyMode, KeyMode::经典);
  for (int i = 0; i < 3; ++i) handleRunKey(sim, keys::Right);
  EXPECT_EQ(sim.run.pendingSteps.size(), 0u);
  tickOnce(sim);
  tickOnce(sim);
  EXPECT_DOUBLE_EQ(sim.motion.steerAngle, sim.vehicle.steerStep);
}

}  // namespace
}  // namespace pelvoro
