// 通过连续障碍: forward over six discs in order, each passing under the body
// between the wheels without a tyre touching it. judgeStage is the number of
// discs straddled so far; this judging advances it.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "field/field_elements.h"
#include "judging/item_judges.h"
#include "judging/shared_rules.h"
#include "model/catalogue.h"
#include "model/geometry.h"
#include "model/kinematics.h"
#include "view/view_layout.h"

namespace pelvoro {

namespace {

// A tyre is probed at its two edges on the axle line (the outer edges of a
// twin pair): the wheel centre ± halfSpan along the wheel's lateral direction
// (sin a, −cos a) for the wheel's heading a.
struct TyreProbe {
  VehiclePart wheel;
  FieldPoint edge1, edge2;

  TyreProbe(VehiclePart part, double x, double y, double halfSpan, double angle) : wheel(part) {
    const double dx = halfSpan * std::sin(angle);
    const double dy = halfSpan * std::cos(angle);
    edge1 = {x + dx, y - dy};
    edge2 = {x - dx, y + dy};
  }

  // The distance from the disc's centre to the nearer of the two edges.
  double nearerEdgeDistance(FieldPoint disc) const {
    return std::min(两点距离(disc.x, disc.y, edge1.x, edge1.y), 两点距离(disc.x, disc.y, edge2.x, edge2.y));
  }
};

GroundElement discElement(const FieldElements& f, int number) {
  const FieldPoint centre = f.obstacleCentres[static_cast<std::size_t>(number - 1)];
  return {ElementKind::disc, number, centre, centre, f.obstacleDiameter / 2};
}

Fault skippedDiscs(const FieldElements& f, int first, int last) {
  const std::string range = first == last ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last);
  Fault fault = bodyFault("第" + range + "圆饼未过!");
  fault.element = discElement(f, first);
  return fault;
}

}  // namespace

Ruling judgeContinuousObstacles(JudgingContext& c) {
  const MotionState& m = c.motion;
  const VehicleParameters& v = c.vehicle;
  const FieldElements& f = c.field;
  int& stage = c.judgeStage;

  if (movingSpeed(m) < 0) return bodyFault(kWrongDirection);
  if (Ruling out = cornerOutside(c, {{f.laneLeftX, c.view.groundPaneTop, f.laneRightX, c.view.groundPaneBottom}},
                                 kCrossedLine))
    return out;

  const double rearSpan = v.rearTyreCount * v.tyreWidth / 4;
  const double frontSpan = v.frontTyreCount * v.tyreWidth / 4;
  // In the order that names the wheel: the last one touching wins.
  const std::array<TyreProbe, 4> tyres{{
      {VehiclePart::leftRearWheel, m.leftRearWheelX, m.leftRearWheelY, rearSpan, m.heading},
      {VehiclePart::rightRearWheel, m.rightRearWheelX, m.rightRearWheelY, rearSpan, m.heading},
      {VehiclePart::leftFrontWheel, m.leftFrontWheelX, m.leftFrontWheelY, frontSpan, m.heading + m.leftWheelSteer},
      {VehiclePart::rightFrontWheel, m.rightFrontWheelX, m.rightFrontWheelY, frontSpan, m.heading + m.rightWheelSteer},
  }};
  const double radius = f.obstacleDiameter / 2;
  const double frontRowY = 最小值(m.leftFrontWheelY, m.rightFrontWheelY);

  for (int i = 1; i <= static_cast<int>(f.obstacleCentres.size()); ++i) {
    const FieldPoint disc = f.obstacleCentres[static_cast<std::size_t>(i - 1)];
    // The front wheels have reached the disc's row before it passed under the body.
    if (frontRowY <= disc.y && stage < i) return skippedDiscs(f, i, i);

    const TyreProbe* onDisc = nullptr;
    double edgeDistance = 0;
    for (const TyreProbe& tyre : tyres) {
      const double d = tyre.nearerEdgeDistance(disc);
      if (d <= radius) {
        onDisc = &tyre;
        edgeDistance = d;
      }
    }
    if (onDisc != nullptr) {
      const std::string text = std::string(partName(onDisc->wheel)) + "压第" + std::to_string(i) + "圆饼!";
      return faultAt(c, text, onDisc->wheel, discElement(f, i), radius - edgeDistance);
    }

    if (stage < i && !clearlyOutsideBody(m, disc.x, disc.y) && 在车身外部(m, disc.x, disc.y) < 0) {
      if (stage != i - 1) return skippedDiscs(f, stage + 1, i - 1);
      stage = i;
    }
  }

  const FieldPoint last = f.obstacleCentres.back();
  // Both rear wheels beyond the last disc, which lies centred behind the rear axle.
  if (最大值(m.leftRearWheelY, m.rightRearWheelY) < last.y && std::abs(m.vehicleX - last.x) < v.rearTrack / 2 &&
      stage == static_cast<int>(f.obstacleCentres.size()))
    return passed();
  if (isStopped(c) && stage >= 0) return bodyFault(kStoppedMidway);
  return std::nullopt;
}

}  // namespace pelvoro
