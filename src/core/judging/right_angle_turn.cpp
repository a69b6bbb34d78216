// 直角转弯: forward up the approach leg and through the 90° corner into the
// crossing leg, without reversing or stopping; mirrored with startToRight.
#include <algorithm>
#include <array>

#include "field/field_elements.h"
#include "judging/item_judges.h"
#include "judging/shared_rules.h"
#include "model/geometry.h"
#include "model/kinematics.h"
#include "view/view_layout.h"

namespace pelvoro {

namespace {

// "车身不正!": the corner furthest beyond an edge of the crossing leg's road.
Fault notStraight(const JudgingContext& c, const std::array<FieldPoint, 4>& corners, double xExit, double xFar) {
  const FieldElements& f = c.field;
  std::size_t worst = 0;
  double worstBeyond = -1;
  GroundElement edge;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const double belowInner = corners[i].y - f.turnInnerY, aboveOuter = f.turnOuterY - corners[i].y;
    const double beyond = std::max(belowInner, aboveOuter);
    if (beyond <= worstBeyond) continue;
    worst = i;
    worstBeyond = beyond;
    const double y = belowInner >= aboveOuter ? f.turnInnerY : f.turnOuterY;
    edge = {ElementKind::line, 0, {xExit, y}, {xFar, y}, 0};
  }
  return faultAt(c, "车身不正!", kCornerParts[worst], edge, worstBeyond);
}

}  // namespace

Ruling judgeRightAngleTurn(JudgingContext& c) {
  const MotionState& m = c.motion;
  const FieldElements& f = c.field;
  const bool toRight = f.startToRight;
  const double xOuter = toRight ? f.laneLeftX : f.laneRightX;        // outer edge of the approach leg
  const double xExit = toRight ? f.turnRightEndX : f.turnLeftEndX;  // open end of the crossing leg

  if (movingSpeed(m) < 0) return bodyFault(kWrongDirection);
  if (isStopped(c) && c.judgeStage >= 0) return bodyFault(kStoppedMidway);
  if (Ruling out = pointTouched(c, {{xOuter, f.turnStartY}, {f.turnInnerX, f.turnStartY}}, "车身在入口处出线!"))
    return out;
  if (Ruling pressed = pointTouched(c, {{f.turnInnerX, f.turnInnerY}}, "直角点被压!")) return pressed;
  if (Ruling out = pointTouched(c, {{xExit, f.turnOuterY}, {xExit, f.turnInnerY}}, "车身在出口处出线!")) return out;

  const auto corners = bodyCorners(m);
  const auto [lf, rf, lr, rr] = corners;
  const bool leftTheTurn = toRight ? Min(lf.x, rf.x, lr.x, rr.x) > f.turnRightEndX
                                   : Max(lf.x, rf.x, lr.x, rr.x) < f.turnLeftEndX;
  if (leftTheTurn) {
    const bool straightInRoad =
        Max(lf.y, rf.y, lr.y, rr.y) < f.turnInnerY && Min(lf.y, rf.y, lr.y, rr.y) > f.turnOuterY;
    if (straightInRoad) return passed();
    return notStraight(c, corners, xExit, toRight ? c.view.groundPaneRight : c.view.groundPaneLeft);
  }

  const Area crossingLeg{xExit, f.turnOuterY, xOuter, f.turnInnerY};
  const Area approachLeg{f.turnInnerX, f.turnOuterY, xOuter, f.turnStartY};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const FieldPoint probePoint = corners[i];
    // Below the entrance line and beyond the exit line nothing is marked.
    const bool beforeExit = toRight ? probePoint.x <= f.turnRightEndX : probePoint.x >= f.turnLeftEndX;
    const bool inTurnZone = probePoint.y <= f.turnStartY && beforeExit;
    if (inTurnZone && !strictlyInside(crossingLeg, probePoint) && !strictlyInside(approachLeg, probePoint))
      return cornerFault(c, kCrossedLine, i, {crossingLeg, approachLeg});
  }
  return std::nullopt;
}

}  // namespace pelvoro
