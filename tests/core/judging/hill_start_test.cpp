/*
 * Checks the judging of the hill start item pose by pose through the Exam fixture. The fixture
 * sets up the car facing up the ramp (heading THREE_HALF_PI, towards smaller y) relative to the
 * stop line and the right edge line, and then calls judge directly. The tests cover how closely
 * the car stops at the line and the edge, the parking brake, rolling back, the thirty-second
 * limit, tyres on the edge line and passing over the crest. Each stop resets judgeStage and the
 * hill progress, because the judging keeps state between calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "exam_fixture.h"
#include "model/geometry.h"
#include "model/kinematics.h"

namespace pelvoro {
namespace {

using testing::Exam;
using testing::textOf;

class HillStart : public ::testing::Test {
 protected:
  Exam e{Item::坡道定点停车和起步};
  const HillGround& h = e.field().hill;
  const VehicleParameters& v = e.g.vehicle;

  double m(double metres) const { return e.metres(metres); }

  // Facing up the ramp with the front of the body `shortOfLine` metres short
  // of the stop line (negative: past it) and the right side `fromEdge` metres
  // from the edge line; moving at `speedSteps` or rolling at `rollSteps`.
  void placeAt(double shortOfLine, double fromEdge = 0.2, double speedSteps = 0, double rollSteps = 0,
               bool parkingBrake = false) {
    // The right side of the body is half a width right of the rear axle, so x puts it `fromEdge`
    // metres left of the edge line; the front bumper is wheelbase + frontOverhang above the rear
    // axle, so y puts it `shortOfLine` metres below the stop line.
    e.place(h.rightEdgeX - m(fromEdge) - v.vehicleWidth / 2,
            h.stopLineY + m(shortOfLine) + v.wheelbase + v.frontOverhang, THREE_HALF_PI, speedSteps * v.speedStep);
    // Rolling is a separate field from speed, so a car can be placed with no speed given yet
    // moving backwards.
    e.motion().rollSpeed = rollSteps * v.speedStep;
    e.motion().parkingBrake = parkingBrake;
  }
  // A stop held by the parking brake, judged at once.
  Verdict stopAndHold(double shortOfLine, double fromEdge = 0.2) {
    // Resetting the counter and the hill progress makes each call a first stop, with no roll-back
    // or brake history from earlier cases.
    e.judgeStage = 0;
    e.sim.run.progress.hill = HillProgress{};
    placeAt(shortOfLine, fromEdge, 0, 0, true);
    return e.judge();
  }
};

TEST_F(HillStart, TheStopIsJudgedOnceHeldByTheParkingBrake) {
  struct Case {
    double shortOfLine, fromEdge;  // metres
    const char* expected;
    FaultWeight weight;
    double amount;  // metres
  };
  // Thresholds as the cases show them: within 0.1 m of the stop line no fault, up to 0.5 m a
  // 10-point fault, beyond that a fail; for the edge distance, over 0.3 m is 10 points and over
  // 0.5 m a fail.
  const Case cases[] = {
      {0, 0.2, "", FaultWeight::fail, 0},
      {0.09, 0.29, "", FaultWeight::fail, 0},
      {-0.09, 0.1, "", FaultWeight::fail, 0},
      {0.11, 0.2, "前保险杠未定于桩杆线上!", FaultWeight::minus10, 0.11},
      {-0.2, 0.2, "前保险杠未定于桩杆线上!", FaultWeight::minus10, 0.2},
      {0.49, 0.2, "前保险杠未定于桩杆线上!", FaultWeight::minus10, 0.49},
      {0.51, 0.2, "前保险杠距桩杆线超出50厘米!", FaultWeight::fail, 0.51},
      {-0.45, 0.2, "前保险杠未定于桩杆线上!", FaultWeight::minus10, 0.45},
      {0, 0.31, "车身距离路边缘线超出30厘米!", FaultWeight::minus10, 0.31},
      {0, 0.49, "车身距离路边缘线超出30厘米!", FaultWeight::minus10, 0.49},
      {0, 0.51, "车身距离路边缘线超出50厘米!", FaultWeight::fail, 0.51},
      // The faults that fail the attempt come first.
      {0.3, 0.6, "车身距离路边缘线超出50厘米!", FaultWeight::fail, 0.6},
      {0.6, 0.6, "前保险杠距桩杆线超出50厘米!", FaultWeight::fail, 0.6},
      {0.3, 0.4, "前保险杠未定于桩杆线上!", FaultWeight::minus10, 0.3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.shortOfLine) + " m short, " + std::to_string(c.fromEdge) + " m from the edge");
    const Verdict verdict = stopAndHold(c.shortOfLine, c.fromEdge);
    EXPECT_EQ(textOf(verdict), c.expected);
    // The stop is recorded whatever the verdict, so the stage reaches 1 even with a fault.
    EXPECT_EQ(e.judgeStage, 1);
    if (!verdict.fault) continue;
    EXPECT_EQ(verdict.fault->weight, c.weight);
    // Amounts are distances in metres, e.g. 0.11 for a bumper 0.11 m short of the line.
    EXPECT_NEAR(verdict.fault->amount->value, c.amount, 1e-9);
    EXPECT_EQ(verdict.fault->element.kind, ElementKind::line);
  }
}

TEST_F(HillStart, OnlyAStopOnTheRampCountsAndDrivingOnPastTheLineFails) {
  // Standing on the flat approach is no stop.
  e.place(h.rightEdgeX - m(0.2) - v.vehicleWidth / 2, h.footY + m(0.5), THREE_HALF_PI);
  EXPECT_EQ(e.judgeMessage(), "");
  EXPECT_LE(e.judgeStage, 0);
  // Moving at one step with the bumper 0.49 m past the line is still allowed; 0.51 m past is the
  // no-stop fault, measured at the front edge.
  placeAt(-0.49, 0.2, 1);
  EXPECT_EQ(e.judgeMessage(), "");
  placeAt(-0.51, 0.2, 1);
  const Verdict past = e.judge();
  EXPECT_EQ(textOf(past), "未定点停车!");
  EXPECT_EQ(past.fault->part, VehiclePart::frontEdge);
  EXPECT_NEAR(past.fault->amount->value, 0.51, 1e-9);
  EXPECT_EQ(past.fault->element.from.y, h.stopLineY);
}

TEST_F(HillStart, MovingOffWantsTheParkingBrakeAppliedAfterTheStop) {
  struct Case {
    const char* what;
    bool heldAtTheStop, heldLater;
    double rolledBack;  // metres, when it moves off by rolling; 0: it drives off forward
    const char* expected;
  };
  const Case cases[] = {
      {"held at the stop, then driven off", true, false, 0, ""},
      {"held after the stop, then driven off", false, true, 0, ""},
      {"driven off without it", false, false, 0, "停车后未拉紧驻车制动器!"},
      {"rolled back 0.09 m without it", false, false, 0.09, ""},
      {"rolled back 0.11 m without it", false, false, 0.11, "停车后未拉紧驻车制动器!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    e.judgeStage = 0;
    e.sim.run.progress.hill = HillProgress{};
    // When the brake is held depends on the case: at the stop, at a second judging after it, or
    // never.
    placeAt(0, 0.2, 0, 0, c.heldAtTheStop);
    ASSERT_EQ(e.judgeMessage(), "");
    ASSERT_EQ(e.judgeStage, 1);
    if (c.heldLater) {
      placeAt(0, 0.2, 0, 0, true);
      ASSERT_EQ(e.judgeMessage(), "");
    }
    if (c.rolledBack > 0)
      placeAt(c.rolledBack, 0.2, 0, -0.1);
    else
      placeAt(-0.03, 0.2, 1);
    const Verdict verdict = e.judge();
    EXPECT_EQ(textOf(verdict), c.expected);
    if (verdict.fault) {
      EXPECT_EQ(verdict.fault->weight, FaultWeight::minus10);
    }
    if (c.rolledBack == 0 && verdict.fault == std::nullopt) {
      // A clean forward drive-off moves the judging on to stage 2.
      EXPECT_EQ(e.judgeStage, 2);
    }
  }
}

TEST_F(HillStart, RollingBackAfterTheStop) {
  struct Case {
    const char* what;
    double largestRoll;  // metres rolled back before driving off
    const char* atTheLargest;
    const char* drivingOff;
    FaultWeight weight;
  };
  // Rolls up to 0.1 m pass; up to 0.3 m are allowed while rolling but cost 10 points on driving
  // off, with the largest roll as the amount; over 0.3 m fails at once while rolling.
  const Case cases[] = {
      {"0.09 m", 0.09, "", "", FaultWeight::fail},
      {"0.15 m", 0.15, "", "起步时车辆后溜!", FaultWeight::minus10},
      {"0.29 m", 0.29, "", "起步时车辆后溜!", FaultWeight::minus10},
      {"0.31 m", 0.31, "起步后溜车距离超过30厘米!", "", FaultWeight::fail},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(textOf(stopAndHold(0)), "");
    placeAt(c.largestRoll, 0.2, 0, -0.5);  // released, rolling back
    const Verdict rolled = e.judge();
    EXPECT_EQ(textOf(rolled), c.atTheLargest);
    if (rolled.fault) {
      EXPECT_EQ(rolled.fault->weight, c.weight);
      EXPECT_NEAR(rolled.fault->amount->value, c.largestRoll, 1e-9);
      continue;
    }
    // 0.03 m back up from the farthest point, so the verdict has to carry the largest roll, not
    // the current distance.
    placeAt(c.largestRoll - 0.03, 0.2, 1);  // speed given: up the ramp again
    const Verdict off = e.judge();
    EXPECT_EQ(textOf(off), c.drivingOff);
    if (off.fault) {
      EXPECT_EQ(off.fault->weight, c.weight);
      EXPECT_NEAR(off.fault->amount->value, c.largestRoll, 1e-9);
    } else {
      EXPECT_EQ(e.judgeStage, 2);
    }
  }
  // Driven off, it may still not roll back more than 0.3 m from where it stopped.
  placeAt(0.31, 0.2, 0, -0.5);
  EXPECT_EQ(e.judgeMessage(), "起步后溜车距离超过30厘米!");
}

TEST_F(HillStart, ThirtySecondsFromTheStopToDrivingOff) {
  e.sim.run.ticksRun = 100;  // the stop: standing still from tick 99 on
  ASSERT_EQ(textOf(stopAndHold(0)), "");
  // 500 ticks after tick 99 is 30.00 s, i.e. 0.06 s a tick; one tick more gives 501 × 0.06 = 30.06
  // s, the amount checked below.
  e.sim.run.ticksRun = 99 + 500;  // 30.00 s
  EXPECT_EQ(e.judgeMessage(), "");
  e.sim.run.ticksRun = 99 + 501;
  const Verdict late = e.judge();
  EXPECT_EQ(textOf(late), "起步时间超过30秒!");
  EXPECT_EQ(late.fault->weight, FaultWeight::fail);
  EXPECT_NEAR(late.fault->amount->value, 30.06, 1e-9);
  EXPECT_EQ(late.fault->amount->unit, AmountUnit::seconds);
}

TEST_F(HillStart, ATyreOnTheEdgeLineFailsAnyTime) {
  // Straight up the road: the right rear tread's outer edge is the furthest right
  // of a car's tyres, and the outer one of a truck's twin rear tyres.
  struct Case {
    const char* vehicle;
    double overLine;  // metres
    bool fault;
  };
  for (const Case c : {Case{"东南菱帅", 0.0005, true}, Case{"东南菱帅", -0.001, false}, Case{"五菱桂花", 0.0005, true},
                       Case{"五菱桂花", -0.001, false}}) {
    SCOPED_TRACE(std::string(c.vehicle) + " " + std::to_string(c.overLine));
    Exam exam{Item::坡道定点停车和起步, c.vehicle};
    const VehicleParameters& w = exam.g.vehicle;
    // The outside of the right rear tread is half the rear track plus half a tyre, or a whole tyre
    // when there are more than two rear tyres (twin tyres).
    const double treadOutside = w.rearTrack / 2 + (w.rearTyreCount > 2 ? w.tyreWidth : w.tyreWidth / 2);
    const HillGround& ground = exam.field().hill;
    // The rear axle is shifted so that tread edge is exactly `overLine` metres past the edge line,
    // 3 m up from the foot and moving, so no stop is involved.
    exam.place(ground.rightEdgeX + exam.metres(c.overLine) - treadOutside, ground.footY + exam.metres(3),
               THREE_HALF_PI, w.speedStep);
    const Verdict verdict = exam.judge();
    EXPECT_EQ(textOf(verdict), c.fault ? "车轮轧道路边缘线!" : "");
    if (!verdict.fault) continue;
    EXPECT_EQ(verdict.fault->part, VehiclePart::rightRearWheel);
    EXPECT_NEAR(verdict.fault->amount->value, c.overLine, 1e-9);
    EXPECT_EQ(verdict.fault->weight, FaultWeight::fail);
  }
}

TEST_F(HillStart, PassedWhenTheWholeBodyIsOverTheCrest) {
  ASSERT_EQ(textOf(stopAndHold(0)), "");
  placeAt(-0.03, 0.2, 1);
  ASSERT_EQ(e.judgeMessage(), "");
  ASSERT_EQ(e.judgeStage, 2);
  const double x = h.rightEdgeX - m(0.2) - v.vehicleWidth / 2;
  // The rear bumper is rearOverhang below the rear axle, so here it lies 0.01 m below the crest
  // line and the car has not yet passed.
  e.place(x, h.crestY - v.rearOverhang + m(0.01), THREE_HALF_PI, v.speedStep);  // the rear bumper just short of it
  EXPECT_EQ(e.judgeMessage(), "");
  e.place(x, h.crestY - v.rearOverhang - m(0.01), THREE_HALF_PI, v.speedStep);
  EXPECT_EQ(e.judgeMessage(), "祝贺你!");
}

}  // namespace
}  // namespace pelvoro
