/*
 * Runs one tick of motion: 溜车 sets the roll speed from the slope, movingSpeed chooses between the
 * commanded speed and that roll, and 计算定位 moves the rear axle centre along a line or an exact arc,
 * then rebuilds every wheel and corner point from the new pose. 溜车 must run before 计算定位 in a tick
 * for the roll to be moved on.
 */
#include "model/kinematics.h"

#include <cmath>

#include "model/catalogue.h"

namespace pelvoro {

double movingSpeed(const MotionState& m) {
  if (m.parkingBrake) return 0;
  return m.speed != 0 ? m.speed : m.rollSpeed;
}

void 溜车(MotionState& m, double downhillAcceleration, bool footBrakeHeld, double tickInterval) {
  if (m.parkingBrake || m.speed != 0 || footBrakeHeld || downhillAcceleration == 0) {
    m.rollSpeed = 0;
    return;
  }
  const double dt = tickInterval / 1000;
  // Facing up the screen (sin ψ = −1) the vehicle rolls backwards.
  const double alongHeading = downhillAcceleration * std::sin(m.heading);
  // The first tick from rest takes half a step so that the mean speeds add up to a t² / 2: with a
  // = 2 and dt = 0.1 the ticks give 0.1 then 0.3, moving 0.01 then 0.04 in total, that is 2 · 0.1²
  // / 2 and 2 · 0.2² / 2.
  m.rollSpeed = m.rollSpeed == 0 ? alongHeading * dt / 2 : m.rollSpeed + alongHeading * dt;
}

void 计算定位(MotionState& m, const VehicleParameters& v, double tickInterval, double steerSnapThreshold) {
  const double L = v.wheelbase;
  const double Tf = v.frontTrack;
  const double Tr = v.rearTrack;

  m.stepDistance = movingSpeed(m) * tickInterval / 1000;
  if (std::abs(m.steerAngle) > steerSnapThreshold) {
    const double psi = m.heading;
    const double R = L / std::tan(m.steerAngle);  // > 0 for a right turn
    m.turningCircleDiameter = 2 * std::sqrt(std::pow(L / std::abs(std::tan(m.steerAngle)) + Tf / 2, 2) + L * L) +
                              v.tyreWidth;
    // With L = 2.5 and steerAngle = π/4, R = 2.5, so a step of 0.5 turns the heading by 0.2 rad.
    m.headingStep = m.stepDistance / R;
    // The centre lies R along the driver's right, (−sin ψ, cos ψ), which puts it on the left when
    // R < 0.
    m.turnCentreX = m.vehicleX - R * std::sin(psi);
    m.turnCentreY = m.vehicleY + R * std::cos(psi);
    // The exact arc of radius |R| about the turning centre.
    m.vehicleX += R * (std::sin(psi + m.headingStep) - std::sin(psi));
    m.vehicleY += R * (std::cos(psi) - std::cos(psi + m.headingStep));
    // In a right turn the left wheel is Tf/2 further from the centre, so it steers less than the
    // right.
    m.leftWheelSteer = std::atan(L / (R + Tf / 2));
    m.rightWheelSteer = std::atan(L / (R - Tf / 2));
  } else {
    m.turningCircleDiameter = 0;
    m.headingStep = 0;
    m.vehicleX += m.stepDistance * std::cos(m.heading);
    m.vehicleY += m.stepDistance * std::sin(m.heading);
    m.leftWheelSteer = 0;
    m.rightWheelSteer = 0;
  }
  // Added only after the move, since both position formulas need the old heading.
  m.heading += m.headingStep;

  const double fx = std::cos(m.heading), fy = std::sin(m.heading);  // forward
  const double nx = std::sin(m.heading), ny = -std::cos(m.heading);  // driver's left
  const double x = m.vehicleX, y = m.vehicleY;
  const double halfW = v.vehicleWidth / 2;

  m.frontAxleX = x + L * fx;
  m.frontAxleY = y + L * fy;
  m.leftRearWheelX = x + Tr / 2 * nx;
  m.leftRearWheelY = y + Tr / 2 * ny;
  m.rightRearWheelX = x - Tr / 2 * nx;
  m.rightRearWheelY = y - Tr / 2 * ny;
  m.leftFrontWheelX = m.frontAxleX + Tf / 2 * nx;
  m.leftFrontWheelY = m.frontAxleY + Tf / 2 * ny;
  m.rightFrontWheelX = m.frontAxleX - Tf / 2 * nx;
  m.rightFrontWheelY = m.frontAxleY - Tf / 2 * ny;
  m.leftRearCornerX = x - v.rearOverhang * fx + halfW * nx;
  m.leftRearCornerY = y - v.rearOverhang * fy + halfW * ny;
  m.rightRearCornerX = x - v.rearOverhang * fx - halfW * nx;
  m.rightRearCornerY = y - v.rearOverhang * fy - halfW * ny;
  m.leftFrontCornerX = m.frontAxleX + v.frontOverhang * fx + halfW * nx;
  m.leftFrontCornerY = m.frontAxleY + v.frontOverhang * fy + halfW * ny;
  m.rightFrontCornerX = m.frontAxleX + v.frontOverhang * fx - halfW * nx;
  m.rightFrontCornerY = m.frontAxleY + v.frontOverhang * fy - halfW * ny;
}

}  // namespace pelvoro
