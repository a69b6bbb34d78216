// The roll on the hill's ramp through the real keys and tick: how far a
// vehicle left standing rolls back over time, what holds it, and that a
// demonstration replays the parking brake and the foot brake's holds.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "model/geometry.h"
#include "model/kinematics.h"
#include "run/keys.h"
#include "run_fixture.h"

namespace pelvoro {
namespace {

using testing::defaultEnvironment;
using testing::startedRun;
using testing::tickOnce;

class Roll : public ::testing::Test {
 protected:
  Simulation sim = startedRun(Item::坡道定点停车和起步, Mode::练习模式);
  const HillGround& hill = sim.field.hill;

  // Standing still facing up the ramp with the rear axle at `y`.
  void standAt(double y) {
    MotionState& m = sim.motion;
    m.vehicleY = y;
    m.heading = THREE_HALF_PI;
    m.speed = 0;
    m.rollSpeed = 0;
    计算定位(m, sim.vehicle, 0, 0);
  }
  void standOnTheRamp() { standAt((hill.footY + hill.crestY) / 2); }
  double metresDown(double fromY) const { return (sim.motion.vehicleY - fromY) / sim.view.currentScale; }
  void press(int key) { handleRunKey(sim, key); }
};

TEST_F(Roll, BackDownTheRampAtEightTenthsOfAMetrePerSecondSquared) {
  standOnTheRamp();
  const double y = sim.motion.vehicleY;
  std::array<double, 16> down{};  // metres after each tick
  for (std::size_t tick = 1; tick < down.size(); ++tick) {
    tickOnce(sim);
    down[tick] = metresDown(y);
    const double t = 0.06 * static_cast<double>(tick);
    SCOPED_TRACE(t);
    EXPECT_NEAR(down[tick], 0.4 * t * t, 1e-9);
    EXPECT_EQ(sim.motion.speed, 0) << "the roll is not a commanded speed";
    EXPECT_NEAR(sim.motion.heading, THREE_HALF_PI, 1e-12) << "straight back";
  }
  // About 10 cm after half a second and 30 cm after 0.87 s: the ticks either side.
  EXPECT_LT(down[8], 0.1);
  EXPECT_GT(down[9], 0.1);
  EXPECT_LT(down[14], 0.3);
  EXPECT_GT(down[15], 0.3);
  EXPECT_TRUE(sim.demo.demoLines[0].empty()) << "nothing recorded: the driver changed nothing";
}

TEST_F(Roll, ParkingBrakeHoldsTheVehicleWhateverSpeedIsCommanded) {
  standOnTheRamp();
  press(keys::Space);
  const double y = sim.motion.vehicleY;
  for (int tick = 0; tick < 20; ++tick) tickOnce(sim);
  EXPECT_EQ(sim.motion.vehicleY, y);
  press(keys::W);  // engaged, still held
  for (int tick = 0; tick < 5; ++tick) tickOnce(sim);
  EXPECT_EQ(sim.motion.vehicleY, y);
  EXPECT_GT(sim.motion.speed, 0);
  press(keys::Space);  // released: it drives off up the ramp without rolling back
  tickOnce(sim);
  EXPECT_NEAR(metresDown(y), -sim.vehicle.speedStep * 0.06 / sim.view.currentScale, 1e-12);
}

TEST_F(Roll, ACommandedSpeedEndsTheRollAndApplies) {
  standOnTheRamp();
  for (int tick = 0; tick < 6; ++tick) tickOnce(sim);
  const double y = sim.motion.vehicleY;
  press(keys::W);
  tickOnce(sim);
  EXPECT_EQ(sim.motion.rollSpeed, 0);
  EXPECT_NEAR(sim.motion.vehicleY, y - sim.vehicle.speedStep * 0.06, 1e-9);
}

TEST_F(Roll, TheFootBrakeStopsTheRollWhichStartsAgainFromRest) {
  standOnTheRamp();
  for (int tick = 0; tick < 6; ++tick) tickOnce(sim);
  double y = sim.motion.vehicleY;
  press(keys::F);
  tickOnce(sim);
  EXPECT_EQ(sim.motion.vehicleY, y) << "held in the tick of the press";
  for (int tick = 1; tick <= 3; ++tick) tickOnce(sim);
  EXPECT_NEAR(metresDown(y), 0.4 * 0.18 * 0.18, 1e-9) << "three ticks from rest";
  // Held press after press, it does not roll at all.
  y = sim.motion.vehicleY;
  for (int tick = 0; tick < 10; ++tick) {
    press(keys::F);
    tickOnce(sim);
  }
  EXPECT_EQ(sim.motion.vehicleY, y);
}

TEST_F(Roll, OnlyWithTheRearAxleOnTheRamp) {
  for (const double y : {hill.footY + 1, hill.crestY - 1}) {
    standAt(y);
    tickOnce(sim);
    EXPECT_EQ(sim.motion.vehicleY, y);
  }
  Simulation flat = startedRun(Item::侧方停车, Mode::练习模式);
  const double y = flat.motion.vehicleY;
  for (int tick = 0; tick < 10; ++tick) tickOnce(flat);
  EXPECT_EQ(flat.motion.vehicleY, y);
}

TEST_F(Roll, ADemonstrationReplaysTheParkingBrakeAndTheFootBrakeHolds) {
  // Up the ramp and stop with the foot brake, roll, hold, roll, apply the parking
  // brake, engage, release it, drive on and stop with the parking brake.
  Simulation recorded = startedRun(Item::坡道定点停车和起步, Mode::练习模式);
  const auto at = [&](int ticks, int key = 0) {
    if (key != 0) handleRunKey(recorded, key);
    for (int i = 0; i < ticks; ++i) tickOnce(recorded);
  };
  handleRunKey(recorded, keys::W);
  tickOnce(recorded);
  at(1, keys::W);
  while (!recorded.field.hill.onRamp(recorded.motion.vehicleY)) tickOnce(recorded);
  at(20);
  handleRunKey(recorded, keys::F);
  at(1, keys::F);
  at(5);
  at(1, keys::F);
  at(4);
  at(3, keys::Space);
  at(2, keys::W);
  at(10, keys::Space);
  at(1, keys::Space);
  ASSERT_TRUE(recorded.motion.parkingBrake);

  StartEnvironment env = defaultEnvironment();
  env.demoLines = &recorded.demo.demoLines;
  Simulation replayed = startedRun(Item::坡道定点停车和起步, Mode::演示模式, "东南菱帅", false, env);
  TickResult result;
  for (int tick = 0; tick < 2000 && !result.ended; ++tick) result = tickOnce(replayed);
  EXPECT_EQ(result.verdict.text, "演示结束!");
  EXPECT_TRUE(replayed.motion.parkingBrake);
  const double micrometre = 1e-6 * recorded.view.currentScale;
  EXPECT_NEAR(replayed.motion.vehicleY, recorded.motion.vehicleY, micrometre);
  EXPECT_NEAR(replayed.motion.vehicleX, recorded.motion.vehicleX, micrometre);
}

}  // namespace
}  // namespace pelvoro
