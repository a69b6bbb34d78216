#include "field/swept_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string_view>

#include "field/field_elements.h"
#include "field/item_inputs.h"
#include "model/catalogue.h"

namespace pelvoro {
namespace {

VehicleParameters metres(const VehiclePreset& preset) { return applyVehiclePreset(preset); }

// A body with no size whose rear axle turns on a circle of `radius` at full lock.
VehicleParameters pointVehicle(double radius) {
  VehicleParameters v;
  v.turningDiameter = 2 * radius;
  return v;
}

TEST(SweptPath, SteadyTurnRingRunsFromTheInnerSideToTheOuterFrontCorner) {
  VehicleParameters v;
  v.vehicleWidth = 2;
  v.wheelbase = 2;
  v.frontOverhang = 1;
  v.rearOverhang = 3;
  const SweptRing ring = steadyTurnRing(v, 3);
  EXPECT_DOUBLE_EQ(ring.inner, 2);
  EXPECT_DOUBLE_EQ(ring.outer, 5);      // (3 + 1, 3) from the centre
  EXPECT_DOUBLE_EQ(ring.outerRear, 5);  // (3 + 1, -3) from the centre
}

TEST(SweptPath, APointCutsTheCornerOnTheQuarterCircleThatGrazesTheInnerCorner) {
  // The centre sits (r - a) beyond both inner edges, so the corner lies (r - a)·√2 from it.
  EXPECT_NEAR(cornerRoadWidthNeeded(pointVehicle(4)), 4 * (1 - 1 / std::sqrt(2.0)), 1e-12);
  // A tighter turn needs less road.
  EXPECT_LT(cornerRoadWidthNeeded(pointVehicle(3)), cornerRoadWidthNeeded(pointVehicle(4)));
}

TEST(SweptPath, NoModelGetsLessCornerRoadThanItsBodyNeedsAtTheDiagonal) {
  // Whatever the path, the body at 45° must fit across the corner: L <= 2(a√2 - W).
  for (const VehiclePreset& p : vehicleCatalogue()) {
    const VehicleParameters v = metres(p);
    const double diagonalBound = (v.vehicleLength / 2 + v.vehicleWidth) / std::sqrt(2.0);
    EXPECT_GE(cornerRoadWidthNeeded(v), diagonalBound) << p.caption;
  }
}

TEST(SweptPath, ACurveRoadWithRoomIsKeptAndATightOneWidenedOutwards) {
  const VehicleParameters car = metres(*findVehiclePreset("东南菱帅"));
  const CurveRoad kept = curveRoadFitting(car, {7.5, 3.5}, 0.35);
  EXPECT_EQ(kept.outerRadius, 7.5);
  EXPECT_EQ(kept.width, 3.5);

  // 10.6 m long: on the 10 m ring its outer front corner would leave the road.
  const VehicleParameters bus = metres(*findVehiclePreset("金龙海格"));
  const CurveRoad widened = curveRoadFitting(bus, {10, 4}, 0.35);
  EXPECT_DOUBLE_EQ(widened.outerRadius - widened.width, 6);  // the inner edge stays
  // The body turns with its inner side 0.35 m off the inner edge and its outer corner 0.35 m off the outer one.
  const SweptRing ring = steadyTurnRing(bus, 6 + 0.35 + bus.vehicleWidth / 2);
  EXPECT_NEAR(widened.outerRadius, ring.outer + 0.35, 1e-12);
}

// Every model's curve and corner road after Start: never narrower than the
// class's, and with room for a steady turn that the model can steer.
TEST(SweptPath, EveryModelGetsARoadItCanTurnWithin) {
  for (const VehiclePreset& p : vehicleCatalogue()) {
    const VehicleParameters v = metres(p);
    const bool largeCurve = v.isInClassList(classes::largeCurve);
    FieldElements curve;
    setItemInputs(curve, Item::曲线行驶, v);
    EXPECT_GE(curve.curveParam, largeCurve ? 10 : 7.5) << p.caption;
    EXPECT_DOUBLE_EQ(curve.curveParam - curve.roadWidth, largeCurve ? 6 : 4) << p.caption;
    const double innerEdge = curve.curveParam - curve.roadWidth;
    const double radius = std::max(tightestRearAxleRadius(v), innerEdge + 0.35 + v.vehicleWidth / 2);
    EXPECT_LE(steadyTurnRing(v, radius).outer + 0.35, curve.curveParam + 1e-12) << p.caption;

    FieldElements turn;
    setItemInputs(turn, Item::直角转弯, v);
    EXPECT_GE(turn.roadWidth, v.wheelbase + (v.isInClassList(classes::small) ? 1 : 0.5)) << p.caption;
    EXPECT_GE(turn.roadWidth, cornerRoadWidthNeeded(v) + 0.06 * v.vehicleLength - 1e-12) << p.caption;
  }
}

// Which models the two items widen for: the default model and most cars keep
// the class's road to the bit.
TEST(SweptPath, OnlyTheModelsTooLongForTheClassRoadGetAWiderOne) {
  const std::set<std::string_view> widerCorner{"北京吉普", "上海普桑", "雪铁龙富康", "猎豹飞腾", "金龙小行星",
                                               "上海申龙", "程力尖头", "程力平头", "程力客车", "金龙海格"};
  const std::set<std::string_view> widerCurve{"悍马H1", "五菱桂花", "上海申龙", "程力尖头", "程力平头", "程力客车", "金龙海格"};
  for (const VehiclePreset& p : vehicleCatalogue()) {
    const VehicleParameters v = metres(p);
    FieldElements turn, curve;
    setItemInputs(turn, Item::直角转弯, v);
    setItemInputs(curve, Item::曲线行驶, v);
    const double classCorner = v.wheelbase + (v.isInClassList(classes::small) ? 1 : 0.5);
    EXPECT_EQ(turn.roadWidth != classCorner, widerCorner.contains(p.caption)) << p.caption;
    const double classOuterRadius = v.isInClassList(classes::largeCurve) ? 10 : 7.5;
    EXPECT_EQ(curve.curveParam != classOuterRadius, widerCurve.contains(p.caption)) << p.caption;
  }
}

}  // namespace
}  // namespace pelvoro
