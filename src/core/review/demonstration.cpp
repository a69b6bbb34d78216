#include "review/demonstration.h"

#include <cmath>

#include "session/choices.h"
#include "session/run_control.h"

namespace pelvoro {

namespace {

// A full lock is taken within half a steering step: the file keeps 15
// significant digits, so the angle read back may fall a hair short of the limit.
bool atFullLock(double steer, const VehicleParameters& v) { return std::abs(steer) >= v.maxSteerAngle - v.steerStep / 2; }

RouteMarker markerAt(RouteMarkerKind kind, const MotionState& m) {
  return {kind, {m.leftRearWheelX, m.leftRearWheelY}, {m.rightRearWheelX, m.rightRearWheelY}};
}

// What the demonstration did in the tick from `before` to the run's pose now.
// The line it replayed took effect before the move, so it acted where it was before.
void noteActions(std::vector<RouteMarker>& markers, const MotionState& before, const Simulation& sim) {
  const MotionState& now = sim.motion;
  if (atFullLock(now.steerAngle, sim.vehicle) && !atFullLock(before.steerAngle, sim.vehicle))
    markers.push_back(markerAt(now.steerAngle < 0 ? RouteMarkerKind::fullLockLeft : RouteMarkerKind::fullLockRight, before));
  const double stopped = sim.run.stoppedThreshold;
  if (std::abs(now.speed) < stopped && std::abs(before.speed) >= stopped)
    markers.push_back(markerAt(RouteMarkerKind::stop, before));
}

}  // namespace

std::optional<DemoGuide> runDemonstration(const Selection& selection, StartEnvironment env, const DemoLines& lines) {
  if (!hasGround(selection.item) || !selection.vehicle) return std::nullopt;
  Session session =
      sessionWith({selection.vehicle, selection.item, Mode::演示模式, selection.startToRight.checked});
  beginStart(session);
  env.demoLines = &lines;
  Simulation& sim = session.sim;
  if (startRun(sim, env) != StartResult::Running) return std::nullopt;

  DemoGuide guide;
  beginRecording(guide.run, sim);
  // The four-hour timeout ends every run, a demonstration's too.
  for (bool ended = false; !ended;) {
    const MotionState before = sim.motion;
    const TickResult result = tick(sim, env.screenWidth, env.screenHeight);
    recordTick(guide.run, sim, result);
    noteActions(guide.markers, before, sim);
    ended = result.ended;
  }
  guide.cursor = openReplay(guide.run);
  guide.cursor.playing = false;
  return guide;
}

const MotionState& demoPoseAt(DemoGuide& guide, long tick) {
  seekReplay(guide.cursor, guide.run, tick);
  return guide.cursor.sim.motion;
}

}  // namespace pelvoro
