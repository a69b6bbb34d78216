/*
 * Turns the session's phase and verdict into the window's decisions: the action a key-down takes,
 * whether a replay is offered, and the phase changes around a run. beginStart moves to Running.
 * endRun moves to MessageShown. enterReplay and leaveReplay switch between MessageShown and
 * Replaying. returnToIdle goes back to Idle. The title, pane captions, split ratio and control
 * display are read from the same phase and selection.
 */
#include "session/run_control.h"

#include "run/keys.h"
#include "session/choices.h"

namespace pelvoro {

// Running leaves the switch, so Esc returns and every other key drives the run; in Replaying every
// key, Esc included, goes to the replay.
KeyAction windowKeyAction(Phase phase, int key) {
  switch (phase) {
    case Phase::Idle:
      if (key == keys::Enter) return KeyAction::Start;
      return key == keys::Esc ? KeyAction::Quit : KeyAction::Ignore;
    case Phase::MessageShown: return key == keys::Esc ? KeyAction::ActOnMessageThenReturn : KeyAction::Ignore;
    case Phase::Replaying: return KeyAction::Replay;
    case Phase::Running: break;
  }
  return key == keys::Esc ? KeyAction::Return : KeyAction::Drive;
}

KeyAction windowKeyAction(const Session& s, int key) {
  // R is checked before the phase because MessageShown alone would ignore it; when no replay is
  // offered, R is ignored like any other key.
  if (key == keys::R && replayOffered(s)) return KeyAction::OpenReplay;
  return windowKeyAction(s.phase, key);
}

bool replayOffered(const Session& s) {
  return s.phase == Phase::MessageShown && s.sim.selection.mode != Mode::演示模式 &&
         followUp(s.verdict.kind) == FollowUp::StartAgain;
}

void enterReplay(Session& s) {
  if (replayOffered(s)) s.phase = Phase::Replaying;
}

void leaveReplay(Session& s) {
  if (s.phase == Phase::Replaying) s.phase = Phase::MessageShown;
}

void beginStart(Session& s) {
  // The previous run's verdict is dropped here, so none of it carries into the new run.
  s.verdict = Fault{};
  s.phase = Phase::Running;
}

void endRun(Session& s, Fault verdict) {
  s.verdict = std::move(verdict);
  s.phase = Phase::MessageShown;
}

FollowUp messageFollowUp(const Session& s) { return followUp(s.verdict.kind); }

void returnToIdle(Session& s) {
  s.phase = Phase::Idle;
  s.pictureMissing = 0;
  s.sim.run.pendingSteps.clear();  // presses of the run just left never reach the next one
  // Free practice keeps whatever scale the user reached; any other item starts its next run at
  // kStartScale.
  if (s.sim.selection.item != Item::自由练习) s.sim.view.currentScale = kStartScale;
}

// Only a close-box click outside Idle is kept from ending the program: fromCloseBox true while
// Running gives false, so only the run ends.
bool closeEndsProgram(const Session& s, bool fromCloseBox) { return !fromCloseBox || isIdle(s); }

std::string windowTitle(const Session& s) {
  if (isIdle(s)) return "Pelvoro";
  const Selection& sel = s.sim.selection;
  return "Pelvoro - " + std::string(sel.vehicleCaption()) + " - " + std::string(caption(sel.item)) + " - " +
         std::string(caption(sel.mode));
}

PaneCaptions paneCaptions(const Session& s) {
  if (!isIdle(s)) return {"车辆俯视图:", "场地俯视图:"};
  const Selection& sel = s.sim.selection;
  return {"车型:" + std::string(sel.vehicleCaption()), "项目:" + std::string(caption(sel.item))};
}

// While idle the split is fixed at 0.75 whatever the user chose; splitRatio applies only outside
// Idle.
double layoutRatio(const Session& s) { return isIdle(s) ? 0.75 : s.splitRatio; }

ControlDisplay controlDisplay(const Session& s) {
  const bool idle = isIdle(s);
  return {idle, !idle && s.sim.selection.statusBar.on()};
}

}  // namespace pelvoro
