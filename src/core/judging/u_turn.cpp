// 场地公路调头: forward over the start line, turn round between it and the
// end line in three forward and two reverse moves, and drive back over the
// start line. judgeStage counts the moves begun: odd forward, even reverse.
#include <array>

#include "field/field_elements.h"
#include "judging/item_judges.h"
#include "judging/shared_rules.h"
#include "model/geometry.h"
#include "model/kinematics.h"
#include "view/view_layout.h"

namespace pelvoro {

namespace {

// "车轮出线!": the first wheel whose centre is on or beyond a line, and how
// far. Only the wheel centres count here; the overhangs may reach over the lines.
Ruling wheelOverLine(const JudgingContext& c) {
  const MotionState& m = c.motion;
  const FieldElements& f = c.field;
  const double top = c.view.groundPaneTop, bottom = c.view.groundPaneBottom;
  const std::array<std::pair<VehiclePart, FieldPoint>, 4> wheels{{
      {VehiclePart::leftRearWheel, {m.leftRearWheelX, m.leftRearWheelY}},
      {VehiclePart::rightRearWheel, {m.rightRearWheelX, m.rightRearWheelY}},
      {VehiclePart::leftFrontWheel, {m.leftFrontWheelX, m.leftFrontWheelY}},
      {VehiclePart::rightFrontWheel, {m.rightFrontWheelX, m.rightFrontWheelY}},
  }};
  for (const auto& [wheel, p] : wheels) {
    if (p.x <= f.laneLeftX)
      return faultAt(c, "车轮出线!", wheel, {ElementKind::line, 0, {f.laneLeftX, top}, {f.laneLeftX, bottom}, 0},
                     f.laneLeftX - p.x);
    if (p.x >= f.laneRightX)
      return faultAt(c, "车轮出线!", wheel, {ElementKind::line, 0, {f.laneRightX, top}, {f.laneRightX, bottom}, 0},
                     p.x - f.laneRightX);
    if (p.y <= f.uturnEndY)
      return faultAt(c, "车轮出线!", wheel, {ElementKind::line, 0, {f.laneLeftX, f.uturnEndY}, {f.laneRightX, f.uturnEndY}, 0},
                     f.uturnEndY - p.y);
  }
  return std::nullopt;
}

}  // namespace

Ruling judgeUTurn(JudgingContext& c) {
  const MotionState& m = c.motion;
  const FieldElements& f = c.field;

  if (Ruling out = wheelOverLine(c)) return out;

  switch (c.judgeStage) {
    case 1:
    case 3: return movingSpeed(m) < 0 ? Ruling(bodyFault(kWrongDirection)) : std::nullopt;
    case 2:
    case 4: return movingSpeed(m) > 0 ? Ruling(bodyFault(kWrongDirection)) : std::nullopt;
    case 5: {
      if (movingSpeed(m) < 0) return bodyFault(kWrongDirection);
      if (movingSpeed(m) < c.stoppedThreshold) return bodyFault(kStoppedMidway);
      const bool facingBack = m.frontAxleY > m.vehicleY;
      const bool behindStartLine = 最小值(m.leftRearCornerY, m.rightRearCornerY) >= f.uturnStartY;
      return facingBack && behindStartLine ? Ruling(passed()) : std::nullopt;
    }
    default:  // −1 and 0: not started
      return c.judgeStage >= 6 ? Ruling(bodyFault("超过三进二退!")) : std::nullopt;
  }
}

}  // namespace pelvoro
