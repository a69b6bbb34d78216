// Single-track (bicycle) kinematics about the rear axle centre.
#pragma once

namespace pelvoro {

struct VehicleParameters;

// The vehicle's pose and every point derived from it. World units, radians,
// world units per second; "left" is the driver's left, (sin ψ, −cos ψ).
struct MotionState {
  double vehicleX = 0;    // rear axle centre
  double vehicleY = 0;
  double heading = 0;     // forward is (cos ψ, sin ψ); accumulates beyond ±2π
  double speed = 0;       // commanded: > 0 forward, < 0 reverse
  double steerAngle = 0;  // single front wheel; > 0 turns right (clockwise)
  bool parkingBrake = false;  // 驻车制动 applied: the vehicle does not move
  double rollSpeed = 0;   // the roll on a slope (溜车): its mean speed along the heading over the coming tick

  // Written by 计算定位 only.
  double stepDistance = 0;           // signed distance of this tick
  double headingStep = 0;            // signed heading change of this tick
  double turningCircleDiameter = 0;  // outer edge of the outer front tyre; 0 when straight
  double turnCentreX = 0;            // kept from the last turn while driving straight
  double turnCentreY = 0;
  double leftWheelSteer = 0;         // Ackermann angles of the front wheels
  double rightWheelSteer = 0;
  double frontAxleX = 0, frontAxleY = 0;
  double leftRearWheelX = 0, leftRearWheelY = 0;
  double rightRearWheelX = 0, rightRearWheelY = 0;
  double leftFrontWheelX = 0, leftFrontWheelY = 0;
  double rightFrontWheelX = 0, rightFrontWheelY = 0;
  double leftRearCornerX = 0, leftRearCornerY = 0;
  double rightRearCornerX = 0, rightRearCornerY = 0;
  double leftFrontCornerX = 0, leftFrontCornerY = 0;
  double rightFrontCornerX = 0, rightFrontCornerY = 0;
};

// The speed the vehicle moves at: the commanded speed, or, while none is
// commanded, its roll; 0 while the parking brake holds it.
double movingSpeed(const MotionState& m);

// 溜车: a vehicle left standing on a slope rolls down it. With the parking
// brake released, no speed commanded and the foot brake not held in this tick,
// it rolls along its axis, from rest, with the component along its heading of
// `downhillAcceleration` (world units per second², the way down the screen;
// 0 on flat ground); otherwise it does not roll. rollSpeed becomes the roll's
// mean speed over the coming tick of `tickInterval` ms, so that the ticks move
// it exactly a t² / 2 in t seconds.
void 溜车(MotionState& m, double downhillAcceleration, bool footBrakeHeld, double tickInterval);

// Moves the vehicle by one tick of `tickInterval` milliseconds at its moving
// speed along the exact arc its steering defines (a straight line when
// |steerAngle| <= steerSnapThreshold), then derives every body and wheel point
// from the new pose.
void 计算定位(MotionState& m, const VehicleParameters& v, double tickInterval, double steerSnapThreshold);

}  // namespace pelvoro
