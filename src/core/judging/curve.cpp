// 曲线行驶: forward through an S of two 135° bends without reversing or
// stopping. Bend 1 (lower right) and bend 2 (upper left) are the rings
// R − w < distance < R around their centres; the 45° line through the pane
// centre, on which both centres lie, parts the two.
#include <cmath>

#include "field/field_elements.h"
#include "judging/item_judges.h"
#include "judging/shared_rules.h"
#include "model/catalogue.h"
#include "model/geometry.h"
#include "model/kinematics.h"
#include "view/view_layout.h"

namespace pelvoro {

Ruling judgeCurve(JudgingContext& c) {
  const MotionState& m = c.motion;
  const FieldElements& f = c.field;
  const FieldPoint c1 = f.curveCentres[0];
  const FieldPoint c2 = f.curveCentres[1];
  const double R = f.curveParam;  // outer radius
  const double w = f.roadWidth;
  const FieldPoint p0{(c.view.groundPaneLeft + c.view.groundPaneRight) / 2,
                      (c.view.groundPaneTop + c.view.groundPaneBottom) / 2};
  // Up-right of the dividing line is bend 1, down-left of it bend 2.
  const auto bendOf = [&](FieldPoint p) { return 新坐标系Y(p.x, p.y, p0.x, p0.y, PI / 4) <= 0 ? 1 : 2; };
  const auto edgeOf = [&](int bend, double radius) {
    const FieldPoint centre = bend == 1 ? c1 : c2;
    return GroundElement{ElementKind::arc, bend, centre, centre, radius};
  };

  if (movingSpeed(m) < 0) return bodyFault(kWrongDirection);
  if (isStopped(c) && c.judgeStage >= 0) return bodyFault(kStoppedMidway);
  if (Ruling out = pointTouched(c, {{c1.x + R - w, c1.y}, {c1.x + R, c1.y}}, "车身在入口处出线!")) return out;
  if (Ruling out = pointTouched(c, {{c2.x - R + w, c2.y}, {c2.x - R, c2.y}}, "车身在出口处出线!")) return out;

  const auto corners = bodyCorners(m);
  const auto [lf, rf, lr, rr] = corners;
  if (Max(lf.y, rf.y, lr.y, rr.y) < c2.y) return passed();  // the whole body beyond the exit line

  // The body reaches over the inner edge when the bend's centre lies closer to
  // the vehicle's centre line than the inner radius plus half the body width.
  const FieldPoint middle{(rr.x + lf.x) / 2, (rr.y + lf.y) / 2};
  const int bend = bendOf(middle);
  const FieldPoint centre = bend == 1 ? c1 : c2;
  const double centreSide = 新坐标系Y(centre.x, centre.y, m.vehicleX, m.vehicleY, m.heading);
  const double axisDistance = std::abs(centreSide);
  const double innerReach = (R - w) + c.vehicle.vehicleWidth / 2;
  if (axisDistance <= innerReach) {
    // A positive side coordinate lies to the right of the direction of travel.
    const VehiclePart side = centreSide > 0 ? VehiclePart::rightEdge : VehiclePart::leftEdge;
    return faultAt(c, kCrossedLine, side, edgeOf(bend, R - w), innerReach - axisDistance);
  }

  for (std::size_t i = 0; i < corners.size(); ++i) {
    const FieldPoint corner = corners[i];
    if (corner.y < c2.y || corner.y > c1.y) continue;  // before the entry or past the exit line
    const int own = bendOf(corner);
    const FieldPoint ownCentre = own == 1 ? c1 : c2;
    const double D = 两点距离(corner.x, corner.y, ownCentre.x, ownCentre.y);
    if (D >= R) return faultAt(c, kCrossedLine, kCornerParts[i], edgeOf(own, R), D - R);
    if (D <= R - w) return faultAt(c, kCrossedLine, kCornerParts[i], edgeOf(own, R - w), R - w - D);
  }
  return std::nullopt;
}

}  // namespace pelvoro
