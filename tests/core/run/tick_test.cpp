#include "run/tick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "field/radar.h"
#include "model/geometry.h"
#include "model/kinematics.h"
#include "run/keys.h"
#include "run_fixture.h"

namespace pelvoro {
namespace {

using testing::kScreenHeight;
using testing::kScreenWidth;
using testing::startedRun;
using testing::tickOnce;

TEST(Tick, AdvancesTheClockAndMovesWithTheCommandedSpeed) {
  Simulation sim = startedRun(Item::场地公路调头, Mode::练习模式);
  const double y = sim.motion.vehicleY;
  handleRunKey(sim, keys::W);
  const TickResult r = tickOnce(sim);
  EXPECT_FALSE(r.ended);
  EXPECT_TRUE(r.moved);
  EXPECT_DOUBLE_EQ(sim.run.elapsedSeconds, 0.06);
  EXPECT_NEAR(sim.motion.vehicleY, y - sim.vehicle.speedStep * 0.06, 1e-9);
  EXPECT_EQ(sim.run.speedKeyLatch, 0);  // reopened for the next tick
}

TEST(Tick, BrakeAtStandstillStaysStopped) {
  Simulation sim = startedRun(Item::桩考, Mode::练习模式);
  handleRunKey(sim, keys::F);
  tickOnce(sim);
  EXPECT_EQ(sim.motion.speed, 0);
  EXPECT_FALSE(std::signbit(sim.motion.speed));
}

TEST(Tick, PracticeIgnoresTheItemRulesUntilTheBodyLeavesTheGround) {
  // Straight ahead from the pole-test start runs through the end line and off the ground.
  Simulation sim = startedRun(Item::桩考, Mode::练习模式);
  handleRunKey(sim, keys::W);
  TickResult r;
  int ticks = 0;
  do {
    r = tickOnce(sim);
    ++ticks;
  } while (!r.ended && ticks < 10000);
  EXPECT_EQ(r.verdict.text, "车身出界!");
  EXPECT_EQ(r.verdict.kind, FaultKind::collision);
  EXPECT_LE(行车雷达(sim.motion, sim.view), 0);
  // Straight to the right: a front corner crossed the right edge, by no more than one tick's travel.
  EXPECT_TRUE(r.verdict.part == VehiclePart::leftFrontCorner || r.verdict.part == VehiclePart::rightFrontCorner);
  EXPECT_EQ(r.verdict.element.kind, ElementKind::groundEdge);
  EXPECT_EQ(r.verdict.element.from.x, sim.view.groundPaneRight);
  EXPECT_EQ(r.verdict.element.to.x, sim.view.groundPaneRight);
  ASSERT_TRUE(r.verdict.amount);
  EXPECT_GE(r.verdict.amount->value, 0);
  EXPECT_LE(r.verdict.amount->value, std::abs(sim.motion.stepDistance) / sim.view.currentScale);
}

TEST(Tick, ExamJudgesTheItem) {
  // Forward first in the pole test is the wrong direction.
  Simulation sim = startedRun(Item::桩考, Mode::考试模式);
  handleRunKey(sim, keys::W);
  const TickResult r = tickOnce(sim);
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.verdict.text, "行驶方向错误!");
  EXPECT_EQ(r.verdict.kind, FaultKind::fault);
  EXPECT_EQ(r.verdict.part, VehiclePart::body);
}

TEST(Tick, ACornerExactlyOnAnEdgeOfTheGroundEndsTheRun) {
  // Standing still in practice mode, so that no item rule ends the run first,
  // square to the pane, with the body's outermost corners on one side placed
  // exactly on that edge of the ground pane, or a hair inside it.
  struct Case {
    const char* edge;
    bool leftOrRight;
    bool farSide;  // right or bottom
  };
  const Case edges[] = {{"left", true, false}, {"right", true, true}, {"top", false, false}, {"bottom", false, true}};
  for (const Case& c : edges) {
    for (const double inside : {0.0, 1e-6}) {
      SCOPED_TRACE(std::string(c.edge) + (inside > 0 ? ", a hair inside" : ", on the edge"));
      Simulation sim = startedRun(Item::桩考, Mode::练习模式);
      MotionState& m = sim.motion;
      const ViewLayout& v = sim.view;
      const double edge = c.leftOrRight ? (c.farSide ? v.groundPaneRight : v.groundPaneLeft)
                                        : (c.farSide ? v.groundPaneBottom : v.groundPaneTop);
      const auto outermost = [&] {
        const double a = c.leftOrRight ? m.leftRearCornerX : m.leftRearCornerY;
        const double b = c.leftOrRight ? m.rightRearCornerX : m.rightRearCornerY;
        const double d = c.leftOrRight ? m.leftFrontCornerX : m.leftFrontCornerY;
        const double e = c.leftOrRight ? m.rightFrontCornerX : m.rightFrontCornerY;
        return c.farSide ? Max(a, b, d, e) : Min(a, b, d, e);
      };
      // Shifted until the rounding of the corner sums lands on the edge itself.
      m.heading = 0;
      m.vehicleX = (v.groundPaneLeft + v.groundPaneRight) / 2;
      m.vehicleY = (v.groundPaneTop + v.groundPaneBottom) / 2;
      double& position = c.leftOrRight ? m.vehicleX : m.vehicleY;
      计算定位(m, sim.vehicle, 0, 0);
      for (int shift = 0; shift < 10 && outermost() != edge; ++shift) {
        position += edge - outermost();
        计算定位(m, sim.vehicle, 0, 0);
      }
      ASSERT_EQ(outermost(), edge);
      position += c.farSide ? -inside : inside;
      计算定位(m, sim.vehicle, 0, 0);
      EXPECT_EQ(行车雷达(m, v) == 0, inside == 0);

      const TickResult r = tickOnce(sim);
      EXPECT_EQ(r.ended, inside == 0);
      EXPECT_EQ(r.verdict.text, inside == 0 ? "车身出界!" : "");
    }
  }
}

TEST(Tick, FourHoursEndTheRunWithTheModesTimeout) {
  for (Mode mode : {Mode::考试模式, Mode::练习模式}) {
    Simulation sim = startedRun(Item::桩考, mode);
    sim.run.ticksRun = 240000 - 1;  // four hours of 60 ms ticks, less one
    const TickResult r = tickOnce(sim);
    EXPECT_TRUE(r.ended);
    EXPECT_FALSE(r.moved);
    EXPECT_EQ(r.verdict.text, mode == Mode::考试模式 ? "考试超时!" : "练习超时!");
    EXPECT_EQ(r.verdict.kind, FaultKind::timeout);
  }
  EXPECT_EQ(timeoutMessage("演示模式"), "演示超时!");
}

TEST(Tick, TheClockCountsTicksExactly) {
  // Regression: summing 0.06 s per tick put the clock at 14399.99999997 s after
  // four hours, so the timeout came one tick late.
  Simulation sim = startedRun(Item::桩考, Mode::考试模式);
  TickResult r;
  for (long t = 1; t <= 240000 && !r.ended; ++t) r = tickOnce(sim);
  EXPECT_EQ(sim.run.ticksRun, 240000);
  EXPECT_EQ(sim.run.elapsedSeconds, 14400);
  EXPECT_EQ(r.verdict.text, "考试超时!");
}

TEST(Tick, ASmallerScreenEndsTheRun) {
  Simulation sim = startedRun(Item::桩考, Mode::练习模式);
  EXPECT_FALSE(tick(sim, kScreenWidth + 100, kScreenHeight).ended);  // larger is fine, and remembered
  const TickResult r = tick(sim, kScreenWidth, kScreenHeight);
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.verdict.text, "屏幕分辨率被改小!");
  EXPECT_EQ(r.verdict.kind, FaultKind::screen);
}

TEST(Tick, RecordsAChangeOncePerTickAndNothingWhenUnchanged) {
  Simulation sim = startedRun(Item::桩考, Mode::练习模式);
  tickOnce(sim);
  EXPECT_EQ(sim.demo.demoLineIndex, 0);
  handleRunKey(sim, keys::S);
  handleRunKey(sim, keys::D);
  tickOnce(sim);
  EXPECT_EQ(sim.demo.demoLineIndex, 1);
  EXPECT_DOUBLE_EQ(sim.demo.firstLineTime, 0.12);
  tickOnce(sim);
  EXPECT_EQ(sim.demo.demoLineIndex, 1);
  EXPECT_NE(sim.demo.demoLines[0], "");
  EXPECT_EQ(sim.demo.demoLines[1], "");
}

}  // namespace
}  // namespace pelvoro
