// 坡道定点停车和起步: drive up the ramp and stop with the front of the body on
// the stop line (桩杆线) and the right side near the edge line, hold the
// vehicle with the parking brake, then release it and drive off over the
// crest without rolling back. judgeStage: 0 and −1 driving up, 1 stopped on
// the ramp, 2 driven off; this judging advances it. The vehicle stops on the
// ramp when it stands still with its rear axle between the foot and the crest.
#include <algorithm>
#include <array>
#include <cmath>

#include "field/field_elements.h"
#include "judging/item_judges.h"
#include "judging/shared_rules.h"
#include "model/catalogue.h"
#include "model/kinematics.h"
#include "view/view_layout.h"

namespace pelvoro {

namespace {

constexpr double kPastTheLine = 0.5;   // m beyond the stop line before stopping: 未定点停车
constexpr double kOnTheLine = 0.1;     // m either side of the stop line: the front is on it
constexpr double kOffTheLine = 0.5;    // m from the stop line: beyond it the stop fails
constexpr double kFarFromEdge = 0.5;   // m from the edge line: beyond it the stop fails
constexpr double kNearTheEdge = HillGround::kNearEdge;  // m from the edge line: beyond it −10
constexpr double kRollBackCounts = 0.1;  // m rolled back: a roll-back, and a moving off
constexpr double kRollBackFails = 0.3;   // m
constexpr double kStartLimit = 30;       // s from the stop until the vehicle drives off

// The front of the body: the vehicle drives up the screen.
double frontY(const MotionState& m) { return std::min(m.leftFrontCornerY, m.rightFrontCornerY); }

GroundElement stopLine(const HillGround& h) {
  return {ElementKind::line, 0, {h.leftEdgeX, h.stopLineY}, {h.rightEdgeX, h.stopLineY}, 0};
}

GroundElement edgeLine(const HillGround& h, const ViewLayout& view) {
  return {ElementKind::line, 0, {h.rightEdgeX, view.groundPaneTop}, {h.rightEdgeX, view.groundPaneBottom}, 0};
}

double metres(const JudgingContext& c, double worldUnits) { return worldUnits / c.view.currentScale; }

// A fault with its distance measured in metres, and its weight.
Fault measured(const char* text, VehiclePart part, GroundElement element, double metresMeasured, FaultWeight weight) {
  return {FaultKind::fault, text, part, element, Amount{metresMeasured, AmountUnit::metres}, weight};
}

// "车轮轧道路边缘线!": the first tyre whose tread, where it meets the ground
// under its wheel point, reaches the edge line, and how far over it. Twin rear
// tyres lie one on each side of their wheel point.
Ruling tyreOnEdgeLine(const JudgingContext& c) {
  const MotionState& m = c.motion;
  const VehicleParameters& v = c.vehicle;
  const HillGround& h = c.field.hill;
  const double rearHalfTread = v.rearTyreCount > 2 ? v.tyreWidth : v.tyreWidth / 2;
  struct Tyre {
    VehiclePart wheel;
    double x, heading, halfTread;
  };
  const std::array<Tyre, 4> tyres{{
      {VehiclePart::rightFrontWheel, m.rightFrontWheelX, m.heading + m.rightWheelSteer, v.tyreWidth / 2},
      {VehiclePart::rightRearWheel, m.rightRearWheelX, m.heading, rearHalfTread},
      {VehiclePart::leftFrontWheel, m.leftFrontWheelX, m.heading + m.leftWheelSteer, v.tyreWidth / 2},
      {VehiclePart::leftRearWheel, m.leftRearWheelX, m.heading, rearHalfTread},
  }};
  for (const Tyre& t : tyres) {
    const double reach = t.x + t.halfTread * std::abs(std::sin(t.heading));  // the tread lies across the wheel
    if (reach >= h.rightEdgeX) return faultAt(c, "车轮轧道路边缘线!", t.wheel, edgeLine(h, c.view), reach - h.rightEdgeX);
  }
  return std::nullopt;
}

// The distances of the stop, where the vehicle stood: the front from the stop
// line, the right side (at its corner further from the line) from the edge line.
Ruling judgeStop(const JudgingContext& c, const MotionState& stood) {
  const HillGround& h = c.field.hill;
  const double fromLine = metres(c, std::abs(frontY(stood) - h.stopLineY));
  const bool frontCornerFurther = stood.rightFrontCornerX < stood.rightRearCornerX;
  const double fromEdge = metres(c, h.rightEdgeX - std::min(stood.rightFrontCornerX, stood.rightRearCornerX));
  const VehiclePart side = frontCornerFurther ? VehiclePart::rightFrontCorner : VehiclePart::rightRearCorner;
  if (fromLine > kOffTheLine)
    return measured("前保险杠距桩杆线超出50厘米!", VehiclePart::frontEdge, stopLine(h), fromLine, FaultWeight::fail);
  if (fromEdge > kFarFromEdge)
    return measured("车身距离路边缘线超出50厘米!", side, edgeLine(h, c.view), fromEdge, FaultWeight::fail);
  if (fromLine > kOnTheLine)
    return measured("前保险杠未定于桩杆线上!", VehiclePart::frontEdge, stopLine(h), fromLine, FaultWeight::minus10);
  if (fromEdge > kNearTheEdge)
    return measured("车身距离路边缘线超出30厘米!", side, edgeLine(h, c.view), fromEdge, FaultWeight::minus10);
  return std::nullopt;
}

Fault rolledTooFar(double metresBack) {
  return measured("起步后溜车距离超过30厘米!", VehiclePart::body, {}, metresBack, FaultWeight::fail);
}

// Stopped on the ramp: the stop is judged once it is held by the parking brake
// or the vehicle moves off, forward or rolling back; then the start.
Ruling judgeStopAndStart(JudgingContext& c) {
  const MotionState& m = c.motion;
  HillProgress& p = c.progress.hill;
  const bool standing = movingSpeed(m) == 0;
  const bool drivesOff = movingSpeed(m) > 0;
  if (standing) p.standingPose = m;
  if (m.parkingBrake) p.parkingBrakeApplied = true;
  const double rolledBack = metres(c, frontY(m) - p.frontYAtStop);
  p.largestRollBack = std::max(p.largestRollBack, rolledBack);
  const bool movesOff = drivesOff || rolledBack >= kRollBackCounts;

  if (!p.stopJudged && ((standing && m.parkingBrake) || movesOff)) {
    p.stopJudged = true;
    if (Ruling fault = judgeStop(c, p.standingPose)) return fault;
  }
  if (rolledBack > kRollBackFails) return rolledTooFar(rolledBack);
  if (movesOff && !p.parkingBrakeApplied) return weighted(bodyFault("停车后未拉紧驻车制动器!"), FaultWeight::minus10);
  if (drivesOff) {
    if (p.largestRollBack >= kRollBackCounts)
      return measured("起步时车辆后溜!", VehiclePart::body, {}, p.largestRollBack, FaultWeight::minus10);
    c.judgeStage = 2;
    return std::nullopt;
  }
  if (const double waited = secondsSince(c, p.stopTick); waited > kStartLimit)
    return timeFault("起步时间超过30秒!", waited);
  return std::nullopt;
}

}  // namespace

Ruling judgeHillStart(JudgingContext& c) {
  const MotionState& m = c.motion;
  const HillGround& h = c.field.hill;
  HillProgress& p = c.progress.hill;

  if (Ruling onLine = tyreOnEdgeLine(c)) return onLine;

  switch (c.judgeStage) {
    case 1: return judgeStopAndStart(c);
    case 2: {
      const double rolledBack = metres(c, frontY(m) - p.frontYAtStop);
      if (rolledBack > kRollBackFails) return rolledTooFar(rolledBack);
      const bool overTheCrest = std::max(m.leftRearCornerY, m.rightRearCornerY) < h.crestY;
      return overTheCrest ? Ruling(passed()) : std::nullopt;
    }
    default: {  // driving up
      const double pastTheLine = h.stopLineY - frontY(m);
      if (metres(c, pastTheLine) > kPastTheLine)
        return faultAt(c, "未定点停车!", VehiclePart::frontEdge, stopLine(h), pastTheLine);
      if (movingSpeed(m) != 0 || !h.onRamp(m.vehicleY)) return std::nullopt;
      c.judgeStage = 1;
      p.stopTick = c.ticksRun - 1;
      p.frontYAtStop = frontY(m);
      return judgeStopAndStart(c);
    }
  }
}

}  // namespace pelvoro
