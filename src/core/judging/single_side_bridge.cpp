// 通过单边桥: forward with the front and then the rear wheel of one side along
// bridge 1, then those of the other side along bridge 2, without stopping.
// judgeStage is the bridge progress (0 to 4); this judging advances it.
#include <algorithm>
#include <cmath>
#include <string>

#include "field/field_elements.h"
#include "judging/item_judges.h"
#include "judging/shared_rules.h"
#include "model/catalogue.h"
#include "model/kinematics.h"
#include "view/view_layout.h"

namespace pelvoro {

namespace {

// The two wheels of the side of the vehicle that runs along one bridge.
struct BridgeSide {
  double frontX, frontY, rearX, rearY;
  double steer;      // the front wheel's steering angle
  const char* name;  // "左" or "右"
  VehiclePart frontWheel, rearWheel;
};

BridgeSide leftSide(const MotionState& m) {
  return {m.leftFrontWheelX, m.leftFrontWheelY, m.leftRearWheelX, m.leftRearWheelY, m.leftWheelSteer, "左",
          VehiclePart::leftFrontWheel, VehiclePart::leftRearWheel};
}

BridgeSide rightSide(const MotionState& m) {
  return {m.rightFrontWheelX, m.rightFrontWheelY, m.rightRearWheelX, m.rightRearWheelY, m.rightWheelSteer, "右",
          VehiclePart::rightFrontWheel, VehiclePart::rightRearWheel};
}

// One tyre: its centre, how many tyres side by side, the wheel's heading.
struct Tyre {
  double x, y;
  int count;
  double angle;  // its lateral unit vector is (sin a, −cos a)
};

// The lateral half of the tyre that is scanned: its width less 5 cm at each edge.
double scannedHalfWidth(const Tyre& t, const JudgingContext& c) {
  return t.count * c.vehicle.tyreWidth / 4 - 0.05 * c.view.currentScale;
}

// Scans the tyre across its width, less 5 cm at each edge, in 1 cm steps on
// both sides of the wheel centre along the lateral direction (sin a, −cos a).
bool tyreOnBridge(const Tyre& t, const Area& bridge, const JudgingContext& c) {
  const double scale = c.view.currentScale;
  const double limit = scannedHalfWidth(t, c);
  for (double tyreScanOffset = 0; tyreScanOffset <= limit; tyreScanOffset += 0.01 * scale) {
    const double dx = tyreScanOffset * std::sin(t.angle);
    const double dy = tyreScanOffset * std::cos(t.angle);
    if (strictlyInside(bridge, {t.x + dx, t.y - dy}) || strictlyInside(bridge, {t.x - dx, t.y + dy})) return true;
  }
  return false;
}

// How far the scanned part of a tyre that is off the bridge lies beyond it.
double tyreBeyondBridge(const Tyre& t, const Area& bridge, const JudgingContext& c) {
  const double half = std::max(scannedHalfWidth(t, c), 0.0);
  const double dx = half * std::sin(t.angle), dy = half * std::cos(t.angle);
  return std::max(0.0, std::min({distanceBeyond(bridge, {t.x, t.y}), distanceBeyond(bridge, {t.x + dx, t.y - dy}),
                                 distanceBeyond(bridge, {t.x - dx, t.y + dy})}));
}

bool between(double y, double endY, double startY) { return endY < y && y < startY; }

}  // namespace

Ruling judgeSingleSideBridge(JudgingContext& c) {
  const MotionState& m = c.motion;
  const VehicleParameters& v = c.vehicle;
  const FieldElements& f = c.field;
  int& stage = c.judgeStage;
  const bool toRight = f.startToRight;
  const BridgeSide bridgeSide1 = toRight ? rightSide(m) : leftSide(m);
  const BridgeSide bridgeSide2 = toRight ? leftSide(m) : rightSide(m);
  const Area bridge1{f.bridge1LeftX, f.bridge1EndY, f.bridge1RightX, f.bridge1StartY};
  const Area bridge2{f.bridge2LeftX, f.bridge2EndY, f.bridge2RightX, f.bridge2StartY};
  const auto frontTyre = [&](const BridgeSide& s) { return Tyre{s.frontX, s.frontY, v.frontTyreCount, m.heading + s.steer}; };
  const auto rearTyre = [&](const BridgeSide& s) { return Tyre{s.rearX, s.rearY, v.rearTyreCount, m.heading}; };
  // The wheel, the bridge it should be on, and how far off it is.
  const auto fault = [&](const BridgeSide& s, bool front, int number, const Area& bridge, const char* what) {
    const Tyre tyre = front ? frontTyre(s) : rearTyre(s);
    const GroundElement element{ElementKind::bridge, number, {bridge.x1, bridge.y1}, {bridge.x2, bridge.y2}, 0};
    return faultAt(c, s.name + std::string(what), front ? s.frontWheel : s.rearWheel, element,
                   tyreBeyondBridge(tyre, bridge, c));
  };

  if (movingSpeed(m) < 0) return bodyFault(kWrongDirection);

  if (between(bridgeSide1.frontY, f.bridge1EndY, f.bridge1StartY)) {
    if (!tyreOnBridge(frontTyre(bridgeSide1), bridge1, c))
      return fault(bridgeSide1, true, 1, bridge1, stage == 0 ? "前轮未上桥!" : "前轮中途下桥!");
    if (stage == 0) stage = 1;
  }
  if (between(bridgeSide1.rearY, f.bridge1EndY, f.bridge1StartY)) {
    if (!tyreOnBridge(rearTyre(bridgeSide1), bridge1, c))
      return fault(bridgeSide1, false, 1, bridge1, stage < 2 ? "后轮未上桥!" : "后轮中途下桥!");
    if (stage == 1) stage = 2;
  }
  if (between(bridgeSide2.frontY, f.bridge2EndY, f.bridge2StartY)) {
    // Before the first rear wheel has been on bridge 1 the second front wheel is not judged yet.
    if (!tyreOnBridge(frontTyre(bridgeSide2), bridge2, c)) {
      if (stage == 2) return fault(bridgeSide2, true, 2, bridge2, "前轮未上桥!");
      if (stage >= 3) return fault(bridgeSide2, true, 2, bridge2, "前轮中途下桥!");
    } else if (stage == 2) {
      stage = 3;
    }
  }
  if (between(bridgeSide2.rearY, f.bridge2EndY, f.bridge2StartY)) {
    if (!tyreOnBridge(rearTyre(bridgeSide2), bridge2, c))
      return fault(bridgeSide2, false, 2, bridge2, stage < 4 ? "后轮未上桥!" : "后轮中途下桥!");
    if (stage == 3) stage = 4;
  }

  // The vehicle must not point to the side of bridge 2. Pointing straight on is
  // allowed; the tolerance absorbs the rounding that the heading 3π/2 leaves in
  // frontAxleX − vehicleX (about 1e-13), which would refuse it in the mirrored ground.
  constexpr double kStraight = 1e-9;  // world units
  const double lean = m.frontAxleX - m.vehicleX;
  const bool notTurnedAway = toRight ? lean >= -kStraight : lean <= kStraight;
  if (bridgeSide2.rearY <= f.bridge2EndY && stage == 4 && notTurnedAway) return passed();
  if (isStopped(c) && stage >= 0) return bodyFault(kStoppedMidway);
  return std::nullopt;
}

}  // namespace pelvoro
