/*
 * Builds the JSON text of a trace line and of the final line from the simulation and the run's
 * result. stateFields supplies the judge stage, position, heading, speed and steering angle to
 * both, starting with a comma so it can follow any field.
 */
#include "report.h"

#include "json.h"

namespace pelvoro::drive {

namespace {

std::string stateFields(const Simulation& sim) {
  const MotionState& m = sim.motion;
  return ",\"judgeStage\":" + std::to_string(sim.run.judgeStage) + ",\"vehicleX\":" + jsonNumber(m.vehicleX) +
         ",\"vehicleY\":" + jsonNumber(m.vehicleY) + ",\"heading\":" + jsonNumber(m.heading) +
         ",\"speed\":" + jsonNumber(m.speed) + ",\"steerAngle\":" + jsonNumber(m.steerAngle);
}

}  // namespace

std::string traceLine(const Simulation& sim, long tick, const TickResult& result) {
  return "{\"tick\":" + std::to_string(tick) + ",\"message\":" + jsonString(result.verdict.text) + stateFields(sim) + "}";
}

std::string finalLine(const Simulation& sim, const DriveOutcome& outcome) {
  // The ended flag, tick count and verdict come from the outcome; the elapsed seconds and the
  // scale are read from the simulation.
  return "{\"message\":" + jsonString(outcome.verdict.text) + ",\"ended\":" + (outcome.ended ? "true" : "false") +
         ",\"ticks\":" + std::to_string(outcome.ticks) + ",\"elapsedSeconds\":" + jsonNumber(sim.run.elapsedSeconds) +
         stateFields(sim) + ",\"currentScale\":" + jsonNumber(sim.view.currentScale) +
         ",\"fault\":" + jsonFault(outcome.verdict) + "}";
}

}  // namespace pelvoro::drive
