// 侧方停车: drive forward up the lane past the bay (move 1), then reverse into
// the bay on the right (move 2). judgeStage counts the moves begun.
#include "field/field_elements.h"
#include "judging/item_judges.h"
#include "judging/shared_rules.h"
#include "model/kinematics.h"
#include "view/view_layout.h"

namespace pelvoro {

Ruling judgeSideParking(JudgingContext& c) {
  const MotionState& m = c.motion;
  const FieldElements& f = c.field;

  for (const double x : {f.laneRightX, f.garageRightX})
    if (Ruling hit = poleHit(c, {{x, f.garageTopY}, {x, f.garageBottomY}})) return hit;

  // Driving in must end with the whole body ahead of the line two thirds of
  // the bay's length behind its far end.
  const double markY = (f.garageTopY + f.garageBottomY) / 2 + f.garageLength / 6;
  const Area lane{f.laneLeftX, c.view.groundPaneTop, f.laneRightX, c.view.groundPaneBottom};
  const Area bayBand{f.laneLeftX, f.garageTopY, f.garageRightX, f.garageBottomY};
  const Area laneAheadOfMark{f.laneLeftX, c.view.groundPaneTop, f.laneRightX, markY};
  const Area bayBandAheadOfMark{f.laneLeftX, f.garageTopY, f.garageRightX, markY};
  const Area laneAboveNearEnd{f.laneLeftX, c.view.groundPaneTop, f.laneRightX, f.garageBottomY};
  const Area bay{f.laneRightX, f.garageTopY, f.garageRightX, f.garageBottomY};

  switch (c.judgeStage) {
    case 1:
      if (movingSpeed(m) < 0) return bodyFault(kWrongDirection);
      if (Ruling out = cornerOutside(c, {lane, bayBand}, kCrossedLine)) return out;
      if (isStopped(c)) return cornerOutside(c, {laneAheadOfMark, bayBandAheadOfMark}, "进车不到位!");
      return std::nullopt;
    case 2:
      if (movingSpeed(m) > 0) return bodyFault(kWrongDirection);
      if (Ruling out = cornerOutside(c, {laneAboveNearEnd, bayBand}, kCrossedLine)) return out;
      // Any stop ends the reverse: there is no correction move.
      if (isStopped(c)) {
        if (Ruling shortOf = cornerOutside(c, {bay}, "停车不到位!")) return shortOf;
        return passed();
      }
      return std::nullopt;
    default: return std::nullopt;  // not started yet, or past the reverse
  }
}

}  // namespace pelvoro
