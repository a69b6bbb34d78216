// How a test driver steers through the width gates: at the next gate's
// centre, 4 m ahead, as a whole number of steering steps.
#pragma once

#include <algorithm>
#include <cmath>

#include "run/simulation.h"

namespace pelvoro::testing {

inline long gateSteeringSteps(const Simulation& sim) {
  const MotionState& m = sim.motion;
  const auto gate = static_cast<std::size_t>(std::clamp((sim.run.judgeStage + 1) / 2, 1, 3) - 1);
  const double aimY = m.vehicleY - 4 * sim.view.currentScale;  // the gates lie up the screen
  const double alpha = std::atan2(aimY - m.vehicleY, sim.field.gateCentres[gate].x - m.vehicleX) - m.heading;
  const double distance = std::hypot(aimY - m.vehicleY, sim.field.gateCentres[gate].x - m.vehicleX);
  return std::lround(std::atan(2 * sim.vehicle.wheelbase * std::sin(alpha) / distance) / sim.vehicle.steerStep);
}

}  // namespace pelvoro::testing
