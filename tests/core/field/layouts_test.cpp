/*
 * Checks the grounds each item lays out, by measuring the prepared field back into metres with
 * Ground::metres, which divides by the fitted currentScale. Each item test compares distances with
 * fixed sizes or sizes derived from the vehicle, then checks the start pose. Later tests check
 * that startToRight mirrors the ground about the pane's centre for the items that use it and is
 * dropped for the others. They also check that the fitted scale is the largest that fits for every
 * preset and item, which items each licence class is examined for, and how captions and field mode
 * follow the item. All grounds come from prepareGround and therefore go through the same start as
 * a practice run.
 */
#include "field/layouts.h"

#include <gtest/gtest.h>

#include <cmath>

#include "field/radar.h"
#include "ground_fixture.h"
#include "model/geometry.h"

namespace pelvoro {
namespace {

using testing::Ground;
using testing::prepareGround;

constexpr double kTol = 1e-9;  // metres

double frontBumperY(const Ground& g) { return g.motion.leftFrontCornerY; }
double rearBumperY(const Ground& g) { return g.motion.leftRearCornerY; }

TEST(Layouts, PoleTestInMetres) {
  const Ground g = prepareGround(Item::桩考, "东南菱帅");
  const FieldElements& f = g.field;
  // For the default car, 4.43 m long, the bays are 8.86 m deep (2 × 4.43). The road and the run
  // beyond the bays are each 6.645 m (1.5 × 4.43).
  EXPECT_NEAR(g.metres(f.garageMidX - f.garageLeftX), 2.3, kTol);
  EXPECT_NEAR(g.metres(f.garageRightX - f.garageMidX), 2.3, kTol);
  EXPECT_NEAR(g.metres(f.garageBottomY - f.garageTopY), 8.86, kTol);
  EXPECT_NEAR(g.metres(f.garageTopY - f.poleRoadTopY), 6.645, kTol);
  EXPECT_NEAR(g.metres(f.poleRoadEndX - f.garageRightX), 6.645, kTol);
  // 239 is half of the default 478-unit ground width, so the bays are centred across the pane.
  EXPECT_EQ(f.garageMidX, 239);
  // Facing the end line with the front bumper one unit short of it, the left
  // side wheelbase / 2 below the road's far edge.
  EXPECT_EQ(g.motion.heading, 0);
  EXPECT_NEAR(g.motion.leftFrontCornerX, f.poleRoadEndX - 1, 1e-9);
  EXPECT_NEAR(g.motion.leftFrontCornerY, f.poleRoadTopY + g.vehicle.wheelbase / 2, 1e-9);
  // The bays and the road are centred vertically.
  EXPECT_NEAR(f.poleRoadTopY - g.view.groundPaneTop, g.view.groundPaneBottom - f.garageBottomY, 1e-9);

  // A different vehicle gives a different bay width, 2.8 m, so the bay width follows the vehicle.
  const Ground bus = prepareGround(Item::桩考, "金龙小行星");
  EXPECT_NEAR(bus.metres(bus.field.garageRightX - bus.field.garageMidX), 2.8, kTol);
}

TEST(Layouts, SideParkingInMetres) {
  const Ground g = prepareGround(Item::侧方停车, "东南菱帅");
  const FieldElements& f = g.field;
  EXPECT_NEAR(g.metres(f.laneRightX - f.laneLeftX), 3.35, kTol);
  EXPECT_NEAR(g.metres(f.garageRightX - f.laneRightX), 2.5, kTol);
  EXPECT_NEAR(g.metres(f.garageBottomY - f.garageTopY), 7.645, kTol);
  // In the lane's centre, rear bumper 1.5 lengths (less one unit) below the bay.
  EXPECT_NEAR(g.motion.vehicleX, (f.laneLeftX + f.laneRightX) / 2, 1e-9);
  // The "less one unit" here is a world unit, not a metre, since the difference is compared
  // without metres().
  EXPECT_NEAR(rearBumperY(g) - f.garageBottomY, 1.5 * g.vehicle.vehicleLength - 1, 1e-9);

  struct ClassCase {
    const char* vehicle;
    double bayLengthMetres;
  };
  // Expected bay lengths are in metres and depend on the vehicle: some are 1.5 lengths exactly,
  // others 1.5 lengths less or plus one metre.
  for (const ClassCase c : {ClassCase{"程力客车", 1.5 * 9.215 - 1}, {"金龙海格", 1.5 * 10.6 - 1},
                            {"程力尖头", 1.5 * 9.0}, {"金龙小行星", 1.5 * 5.99}, {"上海申龙", 1.5 * 8.93},
                            {"五菱桂花", 1.5 * 5.63 + 1}}) {
    const Ground v = prepareGround(Item::侧方停车, c.vehicle);
    EXPECT_NEAR(v.metres(v.field.garageBottomY - v.field.garageTopY), c.bayLengthMetres, 1e-9) << c.vehicle;
  }
}

TEST(Layouts, RightAngleTurnInMetres) {
  const Ground g = prepareGround(Item::直角转弯, "东南菱帅");
  const FieldElements& f = g.field;
  // The road is 3.5 m each way. The approaches are 6.645 m (1.5 × 4.43), and 0.2 m is left between
  // the lane's right edge and the pane.
  EXPECT_NEAR(g.metres(f.turnInnerY - f.turnOuterY), 3.5, kTol);
  EXPECT_NEAR(g.metres(f.laneRightX - f.turnInnerX), 3.5, kTol);
  EXPECT_NEAR(g.metres(f.turnStartY - f.turnOuterY), 6.645, kTol);
  EXPECT_NEAR(g.metres(f.laneRightX - f.turnLeftEndX), 6.645, kTol);
  EXPECT_NEAR(g.metres(g.view.groundPaneRight - f.laneRightX), 0.2, kTol);
  EXPECT_NEAR(rearBumperY(g) - f.turnStartY, 2 * g.vehicle.vehicleLength, 1e-9);
  EXPECT_NEAR(g.motion.vehicleX, (f.turnInnerX + f.laneRightX) / 2, 1e-9);

  const Ground truck = prepareGround(Item::直角转弯, "五菱桂花");
  EXPECT_NEAR(truck.metres(truck.field.turnInnerY - truck.field.turnOuterY), 3.49 + 1, kTol);

  // 10.6 m long, wheelbase 4.3 m: wheelbase + 0.5 m is too narrow for the body to turn the corner.
  const Ground bus = prepareGround(Item::直角转弯, "金龙海格");
  const FieldElements& b = bus.field;
  EXPECT_GT(bus.metres(b.turnInnerY - b.turnOuterY), 4.3 + 0.5 + 0.5);
  // For the widened bus road the corner stays square, since the inner corner's x offset equals the
  // widened depth. The inner corner still lies above the start line.
  EXPECT_NEAR(b.laneRightX - b.turnInnerX, b.turnInnerY - b.turnOuterY, 1e-9);
  EXPECT_LT(b.turnInnerY, b.turnStartY);
}

TEST(Layouts, ContinuousObstaclesInMetres) {
  const Ground g = prepareGround(Item::通过连续障碍, "东南菱帅");
  const FieldElements& f = g.field;
  EXPECT_NEAR(g.metres(f.laneRightX - f.laneLeftX), 7, kTol);
  EXPECT_NEAR(g.metres(f.obstacleDiameter), 0.7, kTol);
  // There are six obstacles 6.25 m apart in y. The front bumper starts 0.886 m (0.2 × 4.43) below
  // the first obstacle.
  for (std::size_t i = 1; i < 6; ++i)
    EXPECT_NEAR(g.metres(f.obstacleCentres[i - 1].y - f.obstacleCentres[i].y), 6.25, kTol);
  const double offsets[6] = {0, -1, 1, -1, 1, 0};  // left, right, left, right of the centre line
  for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(g.metres(f.obstacleCentres[i].x - f.centreX), offsets[i], kTol);
  EXPECT_NEAR(g.metres(frontBumperY(g) - f.obstacleCentres[0].y), 0.886, kTol);

  const Ground bus = prepareGround(Item::通过连续障碍, "金龙海格");
  // For the long bus the spacing is twice its 4.3 m wheelbase instead of 6.25 m.
  EXPECT_NEAR(bus.metres(bus.field.obstacleCentres[0].y - bus.field.obstacleCentres[1].y), 2 * 4.3, kTol);
}

TEST(Layouts, SingleSideBridgeInMetres) {
  const Ground g = prepareGround(Item::通过单边桥, "东南菱帅");
  const FieldElements& f = g.field;
  EXPECT_NEAR(g.metres(f.bridgeRampLength), 0.08 / 0.07, kTol);
  EXPECT_NEAR(g.metres(f.bridgeTopLength), 3.75, kTol);
  // Each bridge is its 3.75 m top plus two ramps of 0.08 / 0.07 ≈ 1.1429 m, giving 6.0357 m. The
  // 5e-5 tolerance covers that rounding.
  EXPECT_NEAR(g.metres(f.bridge1StartY - f.bridge1EndY), 6.0357, 5e-5);
  EXPECT_NEAR(g.metres(f.bridge2StartY - f.bridge2EndY), 6.0357, 5e-5);
  // The bridges are 7.5 m apart in y. For the bus the gap becomes 2.5 × 4.3 = 10.75 m.
  EXPECT_NEAR(g.metres(f.bridge1EndY - f.bridge2StartY), 7.5, kTol);
  EXPECT_NEAR(g.metres(f.bridge2LeftX - f.bridge1RightX), 2.45, kTol);
  EXPECT_NEAR(g.metres(f.bridge1RightX - f.bridge1LeftX), 0.2, kTol);
  EXPECT_LT(f.bridge1RightX, g.motion.vehicleX);  // bridge 1 on the left

  const Ground bus = prepareGround(Item::通过单边桥, "金龙海格");
  EXPECT_NEAR(bus.metres(bus.field.bridgeRampLength), 0.12 / 0.07, kTol);
  EXPECT_NEAR(bus.metres(bus.field.bridge1EndY - bus.field.bridge2StartY), 2.5 * 4.3, kTol);
}

TEST(Layouts, CurveInMetres) {
  const Ground g = prepareGround(Item::曲线行驶, "东南菱帅");
  const FieldElements& f = g.field;
  // px and py are the pane's centre. The two curve centres sit diagonally on either side of it.
  const double px = g.view.groundPaneRight / 2, py = g.view.groundPaneBottom / 2;
  EXPECT_NEAR(g.metres(f.curveParam), 7.5, kTol);
  EXPECT_NEAR(g.metres(f.curveParam - f.roadWidth), 4, kTol);
  // The centre line lies 7.5 − 3.5 / 2 = 5.75 m from a centre, and 5.75 × sin 45° ≈ 4.0659 m gives
  // the offset on each axis.
  EXPECT_NEAR(g.metres(f.curveCentres[0].x - px), 4.0659, 5e-5);
  EXPECT_NEAR(g.metres(f.curveCentres[0].y - py), 4.0659, 5e-5);
  EXPECT_NEAR(g.metres(px - f.curveCentres[1].x), 4.0659, 5e-5);
  EXPECT_NEAR(g.metres(py - f.curveCentres[1].y), 4.0659, 5e-5);
  EXPECT_NEAR(g.metres(g.motion.vehicleX - f.curveCentres[0].x), 5.75, kTol);
  EXPECT_NEAR(rearBumperY(g) - f.curveCentres[0].y, 1.5 * g.vehicle.vehicleLength, 1e-9);

  const Ground van = prepareGround(Item::曲线行驶, "金龙小行星");
  // For this vehicle the outer figure becomes 10 m with a 4 m road, which leaves the inner figure
  // at 6 m, the value the long bus keeps below.
  EXPECT_NEAR(van.metres(van.field.curveParam), 10, kTol);
  EXPECT_NEAR(van.metres(van.field.roadWidth), 4, kTol);

  // Too long for the 10 m bends: the outer edge moves out, the centres with the centre line.
  const Ground bus = prepareGround(Item::曲线行驶, "上海申龙");
  // For the long bus the inner figure stays at 6 m while the outer one grows past 10.5 m. The
  // centres then follow the wider centre line along the same 45° diagonal.
  const FieldElements& b = bus.field;
  EXPECT_GT(bus.metres(b.curveParam), 10.5);
  EXPECT_NEAR(bus.metres(b.curveParam - b.roadWidth), 6, kTol);
  const double centreLine = bus.metres(b.curveParam - b.roadWidth / 2);
  EXPECT_NEAR(bus.metres(b.curveCentres[0].x - bus.view.groundPaneRight / 2), centreLine * std::sin(PI / 4), kTol);
  EXPECT_NEAR(bus.metres(bus.motion.vehicleX - b.curveCentres[0].x), centreLine, kTol);
}

TEST(Layouts, WidthGatesInMetres) {
  const Ground g = prepareGround(Item::限速通过限宽门, "东南菱帅");
  const FieldElements& f = g.field;
  EXPECT_NEAR(g.metres(f.laneRightX - f.laneLeftX), 7, kTol);
  // Gate centres lie alternately 0.85 m to either side of the centre line. Each gate is 2.3 m
  // between its posts, and the posts share the gate centre's y.
  const double offsets[3] = {0.85, -0.85, 0.85};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(g.metres(f.gateRightPosts[i].x - f.gateLeftPosts[i].x), 2.3, kTol);
    EXPECT_NEAR(g.metres(f.gateCentres[i].x - f.centreX), offsets[i], kTol);
    EXPECT_EQ(f.gateLeftPosts[i].y, f.gateCentres[i].y);
    EXPECT_EQ(f.gateRightPosts[i].y, f.gateCentres[i].y);
  }
  // The gates are 13.29 m apart, which is 3 × 4.43 for the default car.
  EXPECT_NEAR(g.metres(f.gateCentres[0].y - f.gateCentres[1].y), 13.29, kTol);
  EXPECT_NEAR(g.metres(f.gateCentres[1].y - f.gateCentres[2].y), 13.29, kTol);
  EXPECT_NEAR(g.motion.vehicleX, f.gateCentres[0].x, 1e-9);
}

TEST(Layouts, UTurnInMetres) {
  const Ground g = prepareGround(Item::场地公路调头, "东南菱帅");
  const FieldElements& f = g.field;
  EXPECT_NEAR(g.metres(f.laneRightX - f.laneLeftX), 5, kTol);
  // The start line is 2.215 m (4.43 / 2) below the pane's middle. The turning space is 8.86 m (2 ×
  // 4.43) deep.
  EXPECT_NEAR(g.metres(f.uturnStartY - g.view.groundPaneBottom / 2), 2.215, kTol);
  EXPECT_NEAR(g.metres(f.uturnStartY - f.uturnEndY), 8.86, kTol);
  EXPECT_EQ(g.motion.vehicleX, f.centreX);
}

// The default car and the longest bus, with their length and width in metres.
struct SizeCase {
  const char* vehicle;
  double length, width;
};
constexpr SizeCase kCarAndBus[] = {{"东南菱帅", 4.43, 1.7}, {"金龙海格", 10.6, 2.42}};

TEST(Layouts, ReverseGarageInMetres) {
  for (const SizeCase& c : kCarAndBus) {
    SCOPED_TRACE(c.vehicle);
    const Ground g = prepareGround(Item::倒车入库, c.vehicle);
    const ReverseGarageGround& r = g.field.reverseGarage;
    EXPECT_NEAR(g.metres(r.garageTopY - r.roadTopY), 1.5 * c.length, kTol);
    EXPECT_NEAR(g.metres(r.garageRightX - r.garageLeftX), c.width + 0.6, kTol);
    EXPECT_NEAR(g.metres(r.garageBottomY - r.garageTopY), c.length + 0.7, kTol);
    EXPECT_NEAR(g.metres(r.garageLeftX - r.leftControlX), 1.5 * c.length, kTol);
    EXPECT_NEAR(g.metres(r.rightControlX - r.garageRightX), 1.5 * c.length, kTol);
    // The garage is centred, and the road runs on at least a vehicle length beyond each control line.
    EXPECT_NEAR(r.garageLeftX - g.view.groundPaneLeft, g.view.groundPaneRight - r.garageRightX, 1e-9);
    EXPECT_GE(g.metres(r.leftControlX - g.view.groundPaneLeft), c.length);
    EXPECT_GE(g.metres(g.view.groundPaneRight - r.rightControlX), c.length);
    // In the middle of the road facing right, both front wheels just beyond the right control line.
    EXPECT_EQ(g.motion.heading, 0);
    EXPECT_NEAR(g.motion.vehicleY, (r.roadTopY + r.garageTopY) / 2, 1e-9);
    // Both front wheels are 0.5 m past the right control line. A mirrored start puts the vehicle
    // beyond the left one instead.
    EXPECT_NEAR(g.metres(g.motion.leftFrontWheelX - r.rightControlX), 0.5, kTol);
    EXPECT_NEAR(g.metres(g.motion.rightFrontWheelX - r.rightControlX), 0.5, kTol);
  }
}

TEST(Layouts, HillStartInMetres) {
  for (const SizeCase& c : kCarAndBus) {
    SCOPED_TRACE(c.vehicle);
    const Ground g = prepareGround(Item::坡道定点停车和起步, c.vehicle);
    const HillGround& h = g.field.hill;
    // For the car the road is 3.2 m wide (1.7 + 1.5), which leaves 0.75 m on each side of the 1.7
    // m body. The stop line lies 1.5 lengths above the foot and one length below the crest.
    EXPECT_NEAR(g.metres(h.rightEdgeX - h.leftEdgeX), c.width + 1.5, kTol);
    EXPECT_NEAR(g.metres(h.footY - h.stopLineY), 1.5 * c.length, kTol);
    EXPECT_NEAR(g.metres(h.stopLineY - h.crestY), c.length, kTol);
    EXPECT_NEAR(g.metres(h.stopPole.x - h.rightEdgeX), 0.3, kTol);
    EXPECT_EQ(h.stopPole.y, h.stopLineY);
    // A flat approach of 1.5 lengths behind the rear bumper, a flat exit beyond the crest longer than the vehicle.
    EXPECT_NEAR(g.metres(g.motion.leftRearCornerY - h.footY), 1.5 * c.length, kTol);
    EXPECT_GT(g.metres(h.crestY - g.view.groundPaneTop), c.length);
    // In the middle of the road, facing up it, 0.75 m from either edge.
    EXPECT_NEAR(g.motion.vehicleX, (h.leftEdgeX + h.rightEdgeX) / 2, 1e-9);
    EXPECT_NEAR(g.metres(h.rightEdgeX - g.motion.rightRearCornerX), 0.75, kTol);
    // onRamp is true at the stop line and false at both the foot and the crest, so neither end's y
    // counts as on the ramp.
    EXPECT_TRUE(h.onRamp(h.stopLineY));
    EXPECT_FALSE(h.onRamp(h.footY));
    EXPECT_FALSE(h.onRamp(h.crestY));
  }
}

// Each x of one ground is the mirror image of its counterpart in the other.
void expectMirrored(const Ground& a, double xa, double xb) { EXPECT_NEAR(xa, a.mirrored(xb), 1e-9); }

TEST(Layouts, MirroredGroundsAreMirrorImages) {
  // For these four items, each x reflects left for right while every y stays. In the reverse
  // garage the symmetric garage stays put, and only the start side and the heading change, to π.
  for (Item item : {Item::直角转弯, Item::通过连续障碍, Item::通过单边桥, Item::倒车入库}) {
    for (const char* vehicle : {"东南菱帅", "金龙海格"}) {
      SCOPED_TRACE(std::string(caption(item)) + " " + vehicle);
      const Ground a = prepareGround(item, vehicle, false);
      const Ground b = prepareGround(item, vehicle, true);
      const FieldElements &fa = a.field, &fb = b.field;
      EXPECT_TRUE(fb.startToRight);
      switch (item) {
        case Item::直角转弯:
          expectMirrored(a, fa.turnInnerX, fb.turnInnerX);
          expectMirrored(a, fa.laneRightX, fb.laneLeftX);
          expectMirrored(a, fa.turnLeftEndX, fb.turnRightEndX);
          EXPECT_NE(fa.turnInnerX, fb.turnInnerX);
          EXPECT_EQ(fa.turnStartY, fb.turnStartY);
          EXPECT_EQ(fa.turnInnerY, fb.turnInnerY);
          break;
        case Item::通过连续障碍:
          for (std::size_t i = 0; i < 6; ++i) {
            expectMirrored(a, fa.obstacleCentres[i].x, fb.obstacleCentres[i].x);
            EXPECT_EQ(fa.obstacleCentres[i].y, fb.obstacleCentres[i].y);
          }
          EXPECT_NE(fa.obstacleCentres[1].x, fb.obstacleCentres[1].x);
          break;
        case Item::倒车入库:
          // The garage stays where it is; the vehicle starts beyond the other control line.
          expectMirrored(a, fa.reverseGarage.garageLeftX, fb.reverseGarage.garageRightX);
          expectMirrored(a, fa.reverseGarage.rightControlX, fb.reverseGarage.leftControlX);
          EXPECT_NE(a.motion.heading, b.motion.heading);
          EXPECT_NEAR(b.motion.heading, PI, 1e-12);
          break;
        default:
          expectMirrored(a, fa.bridge1LeftX, fb.bridge1RightX);
          expectMirrored(a, fa.bridge2LeftX, fb.bridge2RightX);
          EXPECT_NE(fa.bridge1LeftX, fb.bridge1LeftX);
          EXPECT_EQ(fa.bridge1StartY, fb.bridge1StartY);
          EXPECT_EQ(fa.bridge2EndY, fb.bridge2EndY);
          break;
      }
      // The start pose too: the left front corner of one is the right front corner of the other.
      expectMirrored(a, a.motion.vehicleX, b.motion.vehicleX);
      expectMirrored(a, a.motion.leftFrontCornerX, b.motion.rightFrontCornerX);
      EXPECT_EQ(a.motion.vehicleY, b.motion.vehicleY);
      // Only the reverse garage turns the vehicle around. The other items move it sideways and
      // keep its heading.
      if (item != Item::倒车入库) {
        EXPECT_EQ(a.motion.heading, b.motion.heading);
      }
    }
  }
}

// For these items the flag is dropped: the field reports startToRight as false, and the start x is
// the same as without it.
TEST(Layouts, StartToRightChangesNothingForOtherItems) {
  for (Item item : {Item::桩考, Item::坡道定点停车和起步, Item::侧方停车, Item::曲线行驶, Item::限速通过限宽门,
                    Item::场地公路调头}) {
    const Ground a = prepareGround(item, "东南菱帅", false);
    const Ground b = prepareGround(item, "东南菱帅", true);
    EXPECT_FALSE(b.field.startToRight);
    EXPECT_EQ(a.motion.vehicleX, b.motion.vehicleX) << caption(item);
  }
}

// For every model and item: the fitted scale is the largest that fits, and the
// vehicle starts wholly on the ground at rest with the wheels straight.
TEST(Layouts, EveryModelStartsOnEveryGroundAtTheLargestFittingScale) {
  // Each preset, each item with a ground and both sides is prepared. The fitted extent must fit
  // the pane at scale s and overflow it, in width or height, at s + 1.
  for (const VehiclePreset& p : vehicleCatalogue()) {
    for (Item item : allItems()) {
      if (!hasGround(item)) continue;
      for (bool right : {false, true}) {
        SCOPED_TRACE(std::string(p.caption) + " " + std::string(caption(item)));
        const Ground g = prepareGround(item, p.caption, right);
        const double s = g.view.currentScale;
        EXPECT_LE(g.extent.width * s, g.view.groundPaneRight);
        EXPECT_LE(g.extent.height * s, g.view.groundPaneBottom);
        EXPECT_TRUE(g.extent.width * (s + 1) > g.view.groundPaneRight ||
                    g.extent.height * (s + 1) > g.view.groundPaneBottom);
        EXPECT_GT(行车雷达(g.motion, g.view), 0);
        EXPECT_EQ(g.motion.speed, 0);
        EXPECT_EQ(g.motion.steerAngle, 0);
      }
    }
  }
}

TEST(Items, ReverseGarageIsExaminedForTheSmallClassesOnlyAndEveryOtherItemForAll) {
  for (const VehiclePreset& p : vehicleCatalogue()) {
    SCOPED_TRACE(std::string(p.caption));
    const VehicleParameters v = applyVehiclePreset(p);
    // Only the presets whose licence class matches one of these two captions are examined for the
    // reverse garage. Every other item, including those without a ground, is examined for every
    // preset.
    const bool small = p.licenceClass == "小型汽车" || p.licenceClass == "低速载货汽车";
    EXPECT_EQ(examinedFor(Item::倒车入库, v), small);
    for (Item item : allItems()) {
      if (item != Item::倒车入库) {
        EXPECT_TRUE(examinedFor(item, v)) << caption(item);
      }
    }
  }
}

TEST(Layouts, FieldModeFollowsTheGround) {
  // Field mode enables exam mode only for an item with a ground, and the current-scale control
  // only for an item without one.
  EXPECT_TRUE(场地模式(hasGround(Item::桩考)).examModeEnabled);
  EXPECT_FALSE(场地模式(hasGround(Item::桩考)).currentScaleEnabled);
  EXPECT_FALSE(场地模式(hasGround(Item::自由练习)).examModeEnabled);
  EXPECT_TRUE(场地模式(hasGround(Item::自由练习)).currentScaleEnabled);
  // "_右" comes back only for a mirroring item started to the right. Every caption maps back to its
  // item, and an unknown caption gives nullopt.
  EXPECT_EQ(startSideSuffix(Item::直角转弯, true), "_右");
  EXPECT_EQ(startSideSuffix(Item::桩考, true), "");
  EXPECT_EQ(startSideSuffix(Item::通过单边桥, false), "");
  for (Item item : allItems()) EXPECT_EQ(itemFromCaption(caption(item)), item);
  EXPECT_EQ(startSideSuffix(Item::倒车入库, true), "_右");
  EXPECT_EQ(itemFromCaption("起伏路行驶"), std::nullopt);
}

}  // namespace
}  // namespace pelvoro
