// 倒车入库: from beyond the first control line, reverse into the garage (step
// 1), drive out forward until both front wheels are beyond the other control
// line (step 2), reverse into the garage from that side (step 3) and drive out
// forward beyond the first control line (step 4). The first control line is
// the right one, the left one with the mirrored ground. judgeStage is the step
// (0 and −1 before the first movement); this judging advances it. A step ends
// where the vehicle turns round: a reversal with the whole body in the garage,
// a forward move with both front wheels beyond its control line.
#include <algorithm>
#include <cmath>

#include "field/field_elements.h"
#include "judging/item_judges.h"
#include "judging/shared_rules.h"
#include "model/kinematics.h"
#include "view/view_layout.h"

namespace pelvoro {

namespace {

constexpr char kWrongRoute[] = "不按规定路线、顺序行驶!";
constexpr double kTimeLimit = 210;   // s from the first movement
constexpr double kLongestStop = 2;   // s standing where no step ends

enum class Side { left, right };

Side other(Side side) { return side == Side::left ? Side::right : Side::left; }

// Steps 1 and 4 reverse in from and drive out beyond the first control line, steps 2 and 3 the other.
Side sideOfStep(int step, Side first) { return step == 2 || step == 3 ? other(first) : first; }
int directionOfStep(int step) { return step % 2 == 1 ? -1 : +1; }

double controlX(const ReverseGarageGround& g, Side side) {
  return side == Side::left ? g.leftControlX : g.rightControlX;
}

// How far a point lies short of the control line, seen from the garage: <= 0 beyond it.
double shortOf(const ReverseGarageGround& g, Side side, double x) {
  return side == Side::left ? x - g.leftControlX : g.rightControlX - x;
}

bool frontWheelsBeyond(const MotionState& m, const ReverseGarageGround& g, Side side) {
  return shortOf(g, side, m.leftFrontWheelX) < 0 && shortOf(g, side, m.rightFrontWheelX) < 0;
}

Area garageArea(const ReverseGarageGround& g) { return {g.garageLeftX, g.garageTopY, g.garageRightX, g.garageBottomY}; }

// The garage is entered backwards and left forwards: with an axle inside it,
// the vehicle never faces into it (pointing more down the screen than across).
bool facesIntoGarage(const MotionState& m, const ReverseGarageGround& g) {
  const bool axleInside = m.vehicleY > g.garageTopY || m.frontAxleY > g.garageTopY;
  return axleInside && std::sin(m.heading) > std::sqrt(0.5);
}

// "倒车前两前轮未驶过控制线!": the front wheel further short of the line, and by how much.
Fault frontWheelsShort(const JudgingContext& c, Side side) {
  const MotionState& m = c.motion;
  const ReverseGarageGround& g = c.field.reverseGarage;
  const double left = shortOf(g, side, m.leftFrontWheelX), right = shortOf(g, side, m.rightFrontWheelX);
  const double x = controlX(g, side);
  return faultAt(c, "倒车前两前轮未驶过控制线!", left > right ? VehiclePart::leftFrontWheel : VehiclePart::rightFrontWheel,
                 {ElementKind::line, 0, {x, g.roadTopY}, {x, g.garageTopY}, 0}, std::max(left, right));
}

// A step ends and the next begins where the vehicle turned round: `end` is where it stood.
Ruling turnRound(const JudgingContext& c, const MotionState& end, Side first) {
  const ReverseGarageGround& g = c.field.reverseGarage;
  const int step = c.judgeStage;
  switch (step) {
    case 1:
    case 3: return cornerOutside(atPose(c, end), {garageArea(g)}, "倒库不入!");
    case 2: {
      const Side side = sideOfStep(step, first);
      if (frontWheelsBeyond(end, g, side)) return std::nullopt;
      if (frontWheelsBeyond(end, g, other(side))) return bodyFault(kWrongRoute);  // it would reverse in from there
      return frontWheelsShort(atPose(c, end), side);
    }
    default: return bodyFault(kWrongRoute);  // no reversal follows the last step
  }
}

Ruling judgeStep(JudgingContext& c) {
  const MotionState& m = c.motion;
  const ReverseGarageGround& g = c.field.reverseGarage;
  ReverseGarageProgress& p = c.progress.reverseGarage;
  int& step = c.judgeStage;
  const Side first = c.field.startToRight ? Side::left : Side::right;
  const bool moving = !isStopped(c);
  const int direction = movingSpeed(m) > 0 ? +1 : -1;

  if (step <= 0) {
    if (!moving) return std::nullopt;  // standing at the start
    p.firstMoveTick = c.ticksRun - 1;
    if (direction > 0) return bodyFault(kWrongRoute);  // the route begins with a reversal
    step = 1;
  } else if (moving && direction != directionOfStep(step)) {
    if (Ruling fault = turnRound(c, p.lastPose, first)) return fault;
    ++step;
  }

  if (facesIntoGarage(m, g)) return bodyFault(kWrongRoute);
  // Driving out towards the side a step does not lead to skips the steps between.
  if (directionOfStep(step) > 0 && frontWheelsBeyond(m, g, other(sideOfStep(step, first))))
    return bodyFault(kWrongRoute);

  const double left = c.view.groundPaneLeft, right = c.view.groundPaneRight;
  const Area road{left, g.roadTopY, right, g.garageTopY};
  const Area garageColumn{g.garageLeftX, g.roadTopY, g.garageRightX, g.garageBottomY};
  if (Ruling out = cornerOutside(c, {road, garageColumn}, kCrossedLine)) return out;
  // An edge of the body may cut the corner of the garage's opening with every corner inside.
  if (Ruling out = pointTouched(c, {{g.garageLeftX, g.garageTopY}, {g.garageRightX, g.garageTopY}}, kCrossedLine))
    return out;

  if (step == 4 && frontWheelsBeyond(m, g, first)) return passed();

  if (const double taken = secondsSince(c, p.firstMoveTick); taken > kTimeLimit)
    return timeFault("项目完成时间超过210秒!", taken);

  // Standing is allowed where a step ends: in the garage while reversing, beyond a control line.
  const bool stopAllowed = (directionOfStep(step) < 0 && cornersWithin(m, {garageArea(g)})) ||
                           frontWheelsBeyond(m, g, Side::left) || frontWheelsBeyond(m, g, Side::right);
  if (moving || stopAllowed) {
    p.stoppedSinceTick = kNotYet;
    return std::nullopt;
  }
  if (p.stoppedSinceTick == kNotYet) p.stoppedSinceTick = c.ticksRun - 1;
  if (const double stood = secondsSince(c, p.stoppedSinceTick); stood > kLongestStop)
    return timeFault("中途停车时间超过2秒!", stood, FaultWeight::minus5);
  return std::nullopt;
}

}  // namespace

Ruling judgeReverseGarage(JudgingContext& c) {
  Ruling ruling = judgeStep(c);
  c.progress.reverseGarage.lastPose = c.motion;
  return ruling;
}

}  // namespace pelvoro
