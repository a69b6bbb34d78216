/*
 * Checks how the speed-limited width-gates item is judged. The fixture places the vehicle facing
 * up by either bumper's middle at a chosen speed, sets the stage and reads the verdict. Stages run
 * from 1 to 7: odd stages wait for the front bumper to pass gate (stage+1)/2 between its posts,
 * even ones for the rear bumper, so stage 7 means all three gates are passed. Further tests pin
 * the W key's speed, the ground check before the first start, a corner exactly on a post, and a
 * full drive.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "exam_fixture.h"
#include "model/geometry.h"
#include "model/kinematics.h"

namespace pelvoro {
namespace {

using testing::Exam;

class WidthGates : public ::testing::Test {
 protected:
  Exam e{Item::限速通过限宽门};
  const FieldElements& f = e.field();
  const VehicleParameters& v = e.g.vehicle;

  // Gates are numbered from 1, as in the messages, so gate g is gateCentres[g−1].
  double gateX(int g) const { return f.gateCentres[static_cast<std::size_t>(g - 1)].x; }
  double gateY(int g) const { return f.gateCentres[static_cast<std::size_t>(g - 1)].y; }
  // Facing up (turned clockwise by `turn`) with the front bumper's middle at frontY.
  void frontAt(double x, double frontY, double speed, double turn = 0) {
    // Facing up, the rear axle lies below the front bumper by the front overhang plus the
    // wheelbase, and that axle's middle is what place takes.
    e.place(x, frontY + v.wheelbase + v.frontOverhang, THREE_HALF_PI + turn, speed);
  }
  void rearAt(double x, double rearY, double speed, double turn = 0) {
    // The rear axle is the rear overhang above the rear bumper.
    e.place(x, rearY - v.rearOverhang, THREE_HALF_PI + turn, speed);
  }
};

// The speed step equals the maximum speed, so one W press starts the item at full speed and stage
// 1.
TEST_F(WidthGates, TheExamSpeedStepIsTheLimit) {
  EXPECT_EQ(v.speedStep, v.maxSpeed);
  e.pressW();
  EXPECT_EQ(e.judgeStage, 1);
  EXPECT_EQ(e.motion().speed, v.maxSpeed);
}

TEST_F(WidthGates, RulesInTheirOrder) {
  struct Case {
    const char* what;
    int stage;
    bool front;  // place by the front bumper, else by the rear bumper
    double x, y, speed, turn;
    const char* expected;
    int stageAfter;
  };
  // slow is 0.85 of the maximum, below the 0.9 minimum that the "at the minimum speed" case
  // passes.
  const double full = v.maxSpeed, slow = 0.85 * v.maxSpeed;
  const double offRoad = f.laneLeftX + e.metres(0.5);  // the left side 0.35 m over the road's edge
  const double approach = gateY(1) + e.metres(1);
  // Negative because facing up moves towards smaller y.
  const double beyond = -e.metres(0.1);  // a bumper 0.1 m past a gate line
  const double wide = e.metres(0.4);     // beside the gate's middle by more than the 0.3 m clearance
  const Case cases[] = {
      {"direction before the road", 2, true, offRoad, approach, -full, 0, "行驶方向错误!", 2},
      {"the road before the first start", -1, true, offRoad, approach, 0, 0, "车身出线!", -1},
      {"nothing else before the first start", 0, true, gateX(1), gateY(1), 0, 0, "", 0},
      {"front into gate 1 beside the posts", 1, true, gateX(1) + wide, gateY(1) + beyond, full, 0, "车未进入第1条门!", 1},
      {"a gate before the speed", 1, true, gateX(1) + wide, gateY(1) + beyond, slow, 0, "车未进入第1条门!", 1},
      {"front through gate 1", 1, true, gateX(1), gateY(1) + beyond, full, 0, "", 2},
      {"one front corner through gate 1", 1, true, gateX(1), gateY(1), full, 0.02, "", 1},
      {"a post before the speed", 2, true, gateX(1) + wide, gateY(1) - e.metres(2), slow, 0, "车身碰杆!", 2},
      {"rear out of gate 1 beside the posts", 2, false, gateX(1) + wide, gateY(1) + beyond, full, 0, "车未通过第1条门!", 2},
      {"rear through gate 1", 2, false, gateX(1), gateY(1) + beyond, full, 0, "", 3},
      {"gate 1's posts no longer judged", 3, true, gateX(1) + wide, gateY(1) - e.metres(2), full, 0, "", 3},
      {"gate 2's posts no longer judged", 5, true, gateX(2) + wide, gateY(2) - e.metres(2), full, 0, "", 5},
      {"front through gate 2", 3, true, gateX(2), gateY(2) + beyond, full, 0, "", 4},
      {"front into gate 3 beside the posts", 5, true, gateX(3) - wide, gateY(3) + beyond, full, 0, "车未进入第3条门!", 5},
      {"below the minimum speed", 1, true, gateX(1), approach, slow, 0, "车速低于最低限速!", 1},
      {"at the minimum speed", 1, true, gateX(1), approach, 0.9 * v.maxSpeed, 0, "", 1},
      {"rear through gate 3 too slowly", 6, false, gateX(3), gateY(3) + beyond, slow, 0, "车速低于最低限速!", 7},
      {"rear through gate 3", 6, false, gateX(3), gateY(3) + beyond, full, 0, "祝贺你!", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.front) frontAt(c.x, c.y, c.speed, c.turn); else rearAt(c.x, c.y, c.speed, c.turn);
    e.judgeStage = c.stage;
    const Verdict verdict = e.judge();
    EXPECT_EQ(testing::textOf(verdict), c.expected);
    // A passed gate advances the stage. The last rear passage reaches 7 even when it is too slow.
    EXPECT_EQ(e.judgeStage, c.stageAfter);
  }
}

// Stages −1 and 0 ask for the ground check to be skipped; from stage 1 it runs again.
TEST_F(WidthGates, TheGroundCheckIsSkippedOnlyBeforeTheFirstStart) {
  frontAt(gateX(1), gateY(1) + e.metres(1), 0);
  for (const int stage : {-1, 0}) {
    e.judgeStage = stage;
    EXPECT_TRUE(e.judge().skipGroundCheck) << stage;
  }
  e.motion().speed = v.maxSpeed;
  e.judgeStage = 1;
  const Verdict verdict = e.judge();
  EXPECT_EQ(testing::textOf(verdict), "");
  EXPECT_FALSE(verdict.skipGroundCheck);
}

// A front corner exactly on the left post's x counts as outside the gate. Moving the post 1e-9 to
// the left lets the corner through and advances to stage 2.
TEST_F(WidthGates, AFrontCornerOnAPostsXIsNotBetweenThePosts) {
  frontAt(gateX(1), gateY(1) - e.metres(0.05), v.maxSpeed);
  e.judgeStage = 1;
  const double cornerX = e.motion().leftFrontCornerX;
  e.g.field.gateLeftPosts[0].x = cornerX;
  EXPECT_EQ(e.judgeMessage(), "车未进入第1条门!");
  e.g.field.gateLeftPosts[0].x = cornerX - 1e-9;
  e.judgeStage = 1;
  EXPECT_EQ(e.judgeMessage(), "");
  EXPECT_EQ(e.judgeStage, 2);
}

// One W at the start gives the full 20 km/h; the driver weaves from gate to gate.
TEST_F(WidthGates, ADriveThroughTheThreeGatesIsPassed) {
  e.pressW();
  // Stages 1–2 steer for gate 1, 3–4 for gate 2 and 5–6 for gate 3, e.g. stage 4 gives (4+1)/2 =
  // 2. The clamp keeps stage 0 on gate 1 and 7 on gate 3.
  const auto nextGateX = [&](double) { return gateX(std::clamp((e.judgeStage + 1) / 2, 1, 3)); };
  // The stop condition is never true; each tick follows the line given by nextGateX.
  e.driveUntil([](const MotionState&) { return false; }, [&] { e.followLine(nextGateX, 4); });
  EXPECT_EQ(e.message, "祝贺你!");
  EXPECT_EQ(e.judgeStage, 7);
  // The left rear corner has passed gate 3's line.
  EXPECT_LE(e.motion().leftRearCornerY, gateY(3));
}

}  // namespace
}  // namespace pelvoro
