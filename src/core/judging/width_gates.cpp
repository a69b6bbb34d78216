// 限速通过限宽门: forward through three gates at no less than 90 % of the
// 20 km/h limit, the front and then the rear of the body passing between
// each gate's posts. judgeStage is the gate progress (1 approaching gate 1 ...
// 7 through gate 3); this judging advances it.
#include <cmath>
#include <optional>
#include <string>

#include "field/field_elements.h"
#include "judging/item_judges.h"
#include "judging/shared_rules.h"
#include "model/catalogue.h"
#include "model/kinematics.h"
#include "view/view_layout.h"

namespace pelvoro {

namespace {

struct Gate {
  int number;  // 1 to 3
  double lineY;
  FieldPoint leftPost, rightPost;
};

// Int(stage / 2 + 0.5): stages 1 and 2 judge gate 1, 3 and 4 gate 2, 5 and 6 gate 3.
// Stage 7 ends the tick with its verdict before a fourth gate would be looked up.
std::optional<Gate> gateUnderJudgement(const FieldElements& f, int stage) {
  const int g = (stage + 1) / 2;
  if (g < 1 || g > static_cast<int>(f.gateCentres.size())) return std::nullopt;
  const auto i = static_cast<std::size_t>(g - 1);
  return Gate{g, f.gateCentres[i].y, f.gateLeftPosts[i], f.gateRightPosts[i]};
}

bool betweenPosts(const Gate& gate, double x) { return gate.leftPost.x < x && x < gate.rightPost.x; }

// "车未进入/通过第n条门!": the first of the two corners not between the posts, and how far outside.
Fault gateFault(const JudgingContext& c, const char* verb, const Gate& gate, FieldPoint left, VehiclePart leftPart,
                FieldPoint right, VehiclePart rightPart) {
  const bool rightOutside = !betweenPosts(gate, right.x);
  const FieldPoint corner = rightOutside ? right : left;
  const double outside = std::max(gate.leftPost.x - corner.x, corner.x - gate.rightPost.x);
  return faultAt(c, std::string("车未") + verb + "第" + std::to_string(gate.number) + "条门!",
                 rightOutside ? rightPart : leftPart, {ElementKind::gate, gate.number, gate.leftPost, gate.rightPost, 0},
                 outside);
}

}  // namespace

Verdict judgeWidthGates(JudgingContext& c) {
  const MotionState& m = c.motion;
  const FieldElements& f = c.field;
  int& stage = c.judgeStage;

  if (movingSpeed(m) < 0) return {bodyFault(kWrongDirection)};
  if (Ruling out = cornerOutside(c, {{f.laneLeftX, c.view.groundPaneTop, f.laneRightX, c.view.groundPaneBottom}},
                                 kCrossedLine))
    return {out};
  // Until the first start from standstill nothing else is judged, not even the ground's edge.
  if (stage <= 0) return {std::nullopt, true};

  // Each rule looks the gate up afresh: an advance earlier in the tick moves the later rules on.
  if (const auto gate = gateUnderJudgement(f, stage)) {
    const bool rightIn = m.rightFrontCornerY <= gate->lineY;
    const bool leftIn = m.leftFrontCornerY <= gate->lineY;
    if ((rightIn || leftIn) && stage < 2 * gate->number) {
      if (!betweenPosts(*gate, m.rightFrontCornerX) || !betweenPosts(*gate, m.leftFrontCornerX))
        return {gateFault(c, "进入", *gate, {m.leftFrontCornerX, m.leftFrontCornerY}, VehiclePart::leftFrontCorner,
                          {m.rightFrontCornerX, m.rightFrontCornerY}, VehiclePart::rightFrontCorner)};
      if (rightIn && leftIn) ++stage;
    }
  }
  if (const auto gate = gateUnderJudgement(f, stage))
    if (Ruling hit = poleHit(c, {gate->leftPost, gate->rightPost})) return {hit};
  if (const auto gate = gateUnderJudgement(f, stage)) {
    const bool rightOut = m.rightRearCornerY <= gate->lineY;
    const bool leftOut = m.leftRearCornerY <= gate->lineY;
    if ((rightOut || leftOut) && stage == 2 * gate->number) {
      if (!betweenPosts(*gate, m.rightRearCornerX) || !betweenPosts(*gate, m.leftRearCornerX))
        return {gateFault(c, "通过", *gate, {m.leftRearCornerX, m.leftRearCornerY}, VehiclePart::leftRearCorner,
                          {m.rightRearCornerX, m.rightRearCornerY}, VehiclePart::rightRearCorner)};
      if (rightOut && leftOut) ++stage;
    }
  }

  const double minimumSpeed = 0.9 * c.vehicle.maxSpeed;
  if (std::abs(movingSpeed(m)) < minimumSpeed) {
    Fault slow = bodyFault("车速低于最低限速!");
    // World units per second to km/h.
    slow.amount = Amount{(minimumSpeed - std::abs(movingSpeed(m))) / c.view.currentScale * 3.6, AmountUnit::kmh};
    return {slow};
  }
  if (stage == 7) return {passed()};
  return {};
}

}  // namespace pelvoro
