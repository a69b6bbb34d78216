/*
 * Checks how the reverse-into-garage item is judged by placing the vehicle of an Exam fixture at
 * chosen poses, stages and clock ticks and reading back the verdict or message. The fixture turns
 * the garage ground and the vehicle's dimensions into road, garage and body-middle coordinates, so
 * each case is written in field positions. The stage counts the steps: 0 before moving, 1
 * reversing in, 2 driving out past the other control line, 3 reversing in again and 4 driving out
 * past the first control line. Several tests copy the current motion into the progress's lastPose
 * before judging, so the previous pose equals the present one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "exam_fixture.h"
#include "model/geometry.h"
#include "model/kinematics.h"

namespace pelvoro {
namespace {

using testing::Exam;
using testing::PoseCase;
using testing::textOf;

// Shared setup: the exam for this item, its garage ground, its vehicle, and the middle points of
// the road and the garage.
class ReverseGarage : public ::testing::Test {
 protected:
  Exam e{Item::倒车入库};
  const ReverseGarageGround& g = e.field().reverseGarage;
  const VehicleParameters& v = e.g.vehicle;
  // Midway between the road's far line (roadTopY) and the garage's entrance line (garageTopY), the
  // y used for poses on the road.
  const double roadY = (g.roadTopY + g.garageTopY) / 2;
  const double garageX = (g.garageLeftX + g.garageRightX) / 2;
  const double garageY = (g.garageTopY + g.garageBottomY) / 2;
  // Headings are in radians and the field's y grows downwards, so facing up is 3π/2 and facing
  // down is π/2.
  static constexpr double up = THREE_HALF_PI, down = HALF_PI, left = PI, right = 0;

  // Converts metres with the exam's own scale; ground coordinates are already in those units, so
  // only offsets pass through m.
  double m(double metres) const { return e.metres(metres); }
  // The middle of the body of a vehicle facing along the road with its front axle at `x`.
  double middleX(double frontAxleX, double heading) const {
    const double ahead = (v.wheelbase + v.frontOverhang - v.rearOverhang) / 2;  // middle ahead of the rear axle
    // The front axle is one wheelbase ahead of the rear axle, so the middle lies (ahead −
    // wheelbase) from it along the heading. Example: wheelbase 2.5, front overhang 0.9 and rear
    // overhang 0.8 give ahead = 1.3, so facing right the middle is 1.2 behind the front axle. Only
    // x moves, so the heading must be left or right.
    return frontAxleX + (ahead - v.wheelbase) * std::cos(heading);
  }
  // Sets the stage directly and returns the message judged at the pose already placed.
  std::string judgeAt(int stage) {
    e.judgeStage = stage;
    return e.judgeMessage();
  }
};

// Each case is judged from its stage at a fixed pose; the expected message shows which rule is
// reported when several apply, and stageAfter whether the pose began a step.
TEST_F(ReverseGarage, RulesInTheirOrder) {
  // Every moving case moves the way its step goes, so that no step ends here.
  struct Case {
    PoseCase pose;
    int stageAfter;
  };
  // The front axle 0.5 m right of the right control line, facing right. From this pose, driving
  // forward breaks the route, and reversing begins step 1.
  const double nearRightLine = middleX(g.rightControlX + m(0.5), right);  // as at the start
  const Case cases[] = {
      {{"the start: forward first", 0, nearRightLine, roadY, right, 1, "不按规定路线、顺序行驶!"}, 0},
      {{"the start: standing", 0, nearRightLine, roadY, right, 0, ""}, 0},
      {{"the start: reversing begins step 1", 0, nearRightLine, roadY, right, -1, ""}, 1},
      {{"over the road's far line", 1, garageX + m(6), g.roadTopY + m(0.8), right, -1, "车身出线!"}, 1},
      {{"over the road's near line beside the garage", 1, g.garageRightX + m(3), g.garageTopY - m(0.8), right, -1,
        "车身出线!"},
       1},
      {{"over the garage's back line", 1, garageX, g.garageBottomY - m(2), up, -1, "车身出线!"}, 1},
      {{"over a side line of the garage", 2, garageX + m(0.4), garageY, up, 1, "车身出线!"}, 2},
      {{"in the garage", 1, garageX, garageY, up, -1, ""}, 1},
      {{"driven into the garage forward", 2, garageX, garageY, down, 1, "不按规定路线、顺序行驶!"}, 2},
      {{"reversing out of it the wrong way round", 1, garageX, garageY, down, -1, "不按规定路线、顺序行驶!"}, 1},
      {{"out towards the first control line, skipping two steps", 2, g.rightControlX + m(3), roadY, right, 1,
        "不按规定路线、顺序行驶!"},
       2},
      {{"out beyond the other control line", 2, g.leftControlX - m(3), roadY, left, 1, ""}, 2},
      {{"the last step beyond the first control line", 4, g.rightControlX + m(3), roadY, right, 1, "祝贺你!"}, 4},
      {{"the last step towards the wrong line", 4, g.leftControlX - m(3), roadY, left, 1, "不按规定路线、顺序行驶!"}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pose.what);
    // This is the exam's own judgeAt taking the whole pose case, not the fixture's judgeAt(int).
    EXPECT_EQ(e.judgeAt(c.pose), c.pose.expected);
    EXPECT_EQ(e.judgeStage, c.stageAfter);
  }
}

TEST_F(ReverseGarage, AnEdgeCuttingTheGaragesCornerCrossesTheLine) {
  // Facing up and a little to the right with the right side over the garage's
  // right entrance corner: every body corner is on the road or in the garage.
  const double heading = up + 0.15;
  const FieldPoint corner{g.garageRightX, g.garageTopY};
  // f is the unit vector along the heading and n = (sin, −cos) the unit vector square to it
  // towards the vehicle's left, so stepping from the corner along n puts the corner on the body's
  // right side.
  const double fx = std::cos(heading), fy = std::sin(heading), nx = std::sin(heading), ny = -std::cos(heading);
  for (const double inside : {0.02, -0.02}) {
    SCOPED_TRACE(inside);
    // The right side runs `inside` metres beyond the corner point, which lies halfway along it.
    const double side = v.vehicleWidth / 2 - m(inside);
    // The middle's distance ahead of the rear axle; stepping back by it from the corner puts the
    // corner halfway along the side.
    const double back = (v.wheelbase + v.frontOverhang - v.rearOverhang) / 2;
    // The position passed is the rear axle's middle, and the vehicle is moving backwards at one
    // speed step.
    e.place(corner.x + side * nx - back * fx, corner.y + side * ny - back * fy, heading, -v.speedStep);
    e.sim.run.progress.reverseGarage.lastPose = e.motion();
    const Verdict verdict = e.judge();
    // A negative `inside` keeps the whole edge short of the corner, so nothing is crossed.
    if (inside < 0) {
      EXPECT_FALSE(verdict.fault);
      continue;
    }
    ASSERT_TRUE(verdict.fault);
    EXPECT_EQ(verdict.fault->text, "车身出线!");
    EXPECT_EQ(verdict.fault->part, VehiclePart::rightEdge);
    EXPECT_EQ(verdict.fault->element.kind, ElementKind::point);
    // The amount is how far the edge runs past the corner point.
    EXPECT_NEAR(verdict.fault->amount->value, 0.02, 1e-9);
  }
}

// Each case first stands where a step ended and is judged once, which must leave the stage alone.
// It then moves off the other way from the same spot, and that turn round judges the ended step
// and sets nextStage.
TEST_F(ReverseGarage, EachStepEndsWhereTheVehicleTurnsRound) {
  struct Case {
    const char* what;
    int stage;
    double x, y, heading;  // where the step ended: the middle of the body
    double nextSpeedSteps;
    const char* expected;
    int nextStage;
    // −1 means the case does not check the wheel fault; 0 is a real value, since wheels exactly on
    // the line still count as short.
    double wheelsShort = -1;  // metres the front wheels were short of the control line, when that is the fault
  };
  const Case cases[] = {
      {"reversed wholly into the garage", 1, garageX, garageY, up, 1, "", 2},
      {"reversed with the front still on the road", 1, garageX, g.garageTopY + m(1.5), up, 1, "倒库不入!", 1},
      {"reversed along the road only", 1, g.garageRightX + m(4), roadY, right, 1, "倒库不入!", 1},
      {"the front wheels beyond the other control line", 2, middleX(g.leftControlX - m(0.2), left), roadY, left, -1,
       "", 3},
      {"the front wheels 0.3 m short of it", 2, middleX(g.leftControlX + m(0.3), left), roadY, left, -1,
       "倒车前两前轮未驶过控制线!", 2, 0.3},
      {"the front wheels on it", 2, middleX(g.leftControlX, left), roadY, left, -1, "倒车前两前轮未驶过控制线!", 2, 0},
      {"beyond the first control line instead", 2, g.rightControlX + m(1), roadY, right, -1,
       "不按规定路线、顺序行驶!", 2},
      {"reversed wholly into the garage again", 3, garageX, garageY, up, 1, "", 4},
      {"a reversal after the last step", 4, g.rightControlX - m(3), roadY, right, -1, "不按规定路线、顺序行驶!", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    e.judgeStage = c.stage;
    e.placeMiddle(c.x, c.y, c.heading);  // standing where the step ended
    e.judge();
    // Standing alone must not end a step.
    ASSERT_EQ(e.judgeStage, c.stage);
    // Same pose, now moving in the next step's direction, which is the turn round.
    e.placeMiddle(c.x, c.y, c.heading, c.nextSpeedSteps * v.speedStep);
    const Verdict verdict = e.judge();
    EXPECT_EQ(textOf(verdict), c.expected);
    EXPECT_EQ(e.judgeStage, c.nextStage);
    if (c.wheelsShort >= 0) {
      ASSERT_TRUE(verdict.fault);
      EXPECT_TRUE(verdict.fault->part == VehiclePart::leftFrontWheel ||
                  verdict.fault->part == VehiclePart::rightFrontWheel);
      // The fault is measured against the other control line, at leftControlX.
      EXPECT_EQ(verdict.fault->element.from.x, g.leftControlX);
      EXPECT_NEAR(verdict.fault->amount->value, c.wheelsShort, 1e-9);
    }
    if (std::string(c.expected) == "倒库不入!") {
      // Where it stood: a front corner outside the garage.
      ASSERT_TRUE(verdict.fault);
      EXPECT_TRUE(verdict.fault->part == VehiclePart::leftFrontCorner ||
                  verdict.fault->part == VehiclePart::rightFrontCorner);
      EXPECT_GT(verdict.fault->amount->value, 0);
    }
  }
}

// The third constructor argument is true. In this field, driving forward at the start beyond the
// left control line breaks the route. Step 2 must leave past the right control line, and step 4
// ends past the left one.
TEST_F(ReverseGarage, TheMirroredRouteLeadsOutToTheRightFirst) {
  Exam mirrored{Item::倒车入库, "东南菱帅", true};
  const ReverseGarageGround& r = mirrored.field().reverseGarage;
  // The middle of the road in the mirrored ground.
  const double y = (r.roadTopY + r.garageTopY) / 2;
  const struct {
    int stage;
    double frontAxleX, heading, speedSteps;
    const char* expected;
  } cases[] = {
      {0, r.leftControlX - m(0.5), left, 1, "不按规定路线、顺序行驶!"},
      {2, r.rightControlX + m(1), right, 1, ""},
      {2, r.leftControlX - m(1), left, 1, "不按规定路线、顺序行驶!"},
      {4, r.leftControlX - m(1), left, 1, "祝贺你!"},
      {4, r.rightControlX + m(1), right, 1, "不按规定路线、顺序行驶!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    // Steps back one wheelbase along the heading from the front axle to the rear axle; the vehicle
    // parameters and the m scale come from the fixture's exam.
    mirrored.place(c.frontAxleX - v.wheelbase * std::cos(c.heading), y, c.heading, c.speedSteps * v.speedStep);
    mirrored.sim.run.progress.reverseGarage.lastPose = mirrored.motion();
    mirrored.judgeStage = c.stage;
    EXPECT_EQ(mirrored.judgeMessage(), c.expected);
  }
}

TEST_F(ReverseGarage, TwoHundredAndTenSecondsFromTheFirstMovement) {
  ReverseGarageProgress& p = e.sim.run.progress.reverseGarage;
  // Time counts from the first movement at tick 40; 3500 ticks later is exactly 210 s, which still
  // passes.
  p.firstMoveTick = 40;
  // Reversing along the road at stage 1, a pose that breaks no other rule, so only the clock can
  // give a fault.
  e.placeMiddle(garageX + m(6), roadY, right, -v.speedStep);
  p.lastPose = e.motion();
  e.sim.run.ticksRun = 40 + 3500;  // 210.00 s
  EXPECT_EQ(judgeAt(1), "");
  // One tick more is 210.06 s, over the limit. The fault fails the item and reports the time in
  // seconds.
  e.sim.run.ticksRun = 40 + 3501;
  const Verdict late = e.judge();
  EXPECT_EQ(textOf(late), "项目完成时间超过210秒!");
  EXPECT_EQ(late.fault->weight, FaultWeight::fail);
  EXPECT_EQ(late.fault->amount->unit, AmountUnit::seconds);
  EXPECT_NEAR(late.fault->amount->value, 210.06, 1e-9);
}

// Each case stands still for just under and then just over two seconds. The fault counts only
// where no step ends; standing where a reversal or a drive out stops passes.
TEST_F(ReverseGarage, StandingMoreThanTwoSecondsOnlyWhereNoStepEnds) {
  struct Case {
    const char* what;
    int stage;
    double x, y, heading;
    bool allowed;
  };
  const Case cases[] = {
      {"on the road between the control lines", 1, g.garageRightX + m(4), roadY, right, false},
      {"in the garage at the end of a reversal", 1, garageX, garageY, up, true},
      {"in the garage at the end of the second reversal", 3, garageX, garageY, up, true},
      {"in the garage while driving out", 2, garageX, garageY, up, false},
      {"beyond the other control line", 2, g.leftControlX - m(2), roadY, left, true},
      {"beyond the first control line", 1, g.rightControlX + m(2), roadY, right, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReverseGarageProgress& p = e.sim.run.progress.reverseGarage;
    // Clears whatever the previous case left in the progress before setting the first movement at
    // tick 100.
    p = ReverseGarageProgress{};
    p.firstMoveTick = 100;
    e.placeMiddle(c.x, c.y, c.heading);
    p.lastPose = e.motion();
    e.sim.run.ticksRun = 200;  // the first tick standing: the stop began at tick 199
    EXPECT_EQ(judgeAt(c.stage), "");
    e.sim.run.ticksRun = 199 + 33;  // 1.98 s
    EXPECT_EQ(judgeAt(c.stage), "");
    // 34 ticks of 0.06 s pass two seconds. Where standing is not allowed, the fault has weight
    // minus5 and reports 2.04.
    e.sim.run.ticksRun = 199 + 34;  // 2.04 s
    const Verdict verdict = e.judge();
    EXPECT_EQ(textOf(verdict), c.allowed ? "" : "中途停车时间超过2秒!");
    if (!c.allowed) {
      ASSERT_TRUE(verdict.fault);
      EXPECT_EQ(verdict.fault->weight, FaultWeight::minus5);
      EXPECT_NEAR(verdict.fault->amount->value, 2.04, 1e-9);
    }
  }
}

}  // namespace
}  // namespace pelvoro
