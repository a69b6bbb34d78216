/*
 * Drives the simulation without the window. It builds the simulation as the menus and Start would
 * and the start environment on a fixed 1920x1080 screen; the caller runs startRun. runTicks then
 * feeds the scripted keys tick by tick, and snapshotFrame draws the final state with the fault
 * marked.
 */
#include "drive.h"

#include "render/guides.h"
#include "run/driver_commands.h"
#include "session/choices.h"
#include "session/run_control.h"

namespace pelvoro::drive {

Simulation simulationFor(const DriveSetup& setup) {
  // beginStart runs on a throwaway session; only its simulation is kept.
  Session session = sessionWith({setup.vehicle, setup.item, setup.mode, setup.startRight, setup.keyMode});
  beginStart(session);
  return session.sim;
}

StartEnvironment startEnvironmentFor(const DriveSetup& setup) {
  StartEnvironment env;
  env.vehPaneWidth = setup.closeUpWidth;
  env.vehPaneHeight = setup.closeUpHeight;
  env.groundPaneWidth = setup.groundWidth;
  env.groundPaneHeight = setup.groundHeight;
  env.screenWidth = kScreenWidth;
  env.screenHeight = kScreenHeight;
  env.randomSeed = setup.seed;
  return env;
}

DriveOutcome runTicks(Simulation& sim, const std::vector<KeyEvent>& events, long maxTicks,
                      const std::function<void(long, const TickResult&)>& afterTick, AttemptRecording* recording) {
  KeyList keys(events);
  return runTicks(sim, keys, maxTicks, afterTick, recording);
}

DriveOutcome runTicks(Simulation& sim, KeySource& keys, long maxTicks,
                      const std::function<void(long, const TickResult&)>& afterTick, AttemptRecording* recording) {
  DriveOutcome outcome;
  std::optional<KeyEvent> next = keys.next();
  for (long t = 1; t <= maxTicks; ++t) {
    // Every key whose tick is at or before the current tick is handled before that tick runs, so a
    // key given for tick 0 lands on tick 1.
    for (; next && next->tick <= t; next = keys.next()) {
      // With a recording, the key goes through the recording handler, as in the window; without
      // one, straight to the run.
      if (recording) handleRecordedKey(*recording, sim, next->key);
      else handleRunKey(sim, next->key);
    }
    const TickResult result = tick(sim, kScreenWidth, kScreenHeight);
    if (recording) recordTick(*recording, sim, result);
    // When no tick ends the run, ticks ends equal to maxTicks and ended stays false.
    outcome.ticks = t;
    if (afterTick) afterTick(t, result);
    if (result.ended) {
      outcome.ended = true;
      outcome.verdict = result.verdict;
      break;
    }
  }
  return outcome;
}

Frame snapshotFrame(const Simulation& sim, const DriveOutcome& outcome) {
  FrameGuides guides;
  // The guide points into outcome, so the frame is built while outcome is alive; the settings are
  // left at their defaults.
  guides.fault = &outcome.verdict;
  return guidedFrame(sim, FrameSettings{}, guides);
}

}  // namespace pelvoro::drive
