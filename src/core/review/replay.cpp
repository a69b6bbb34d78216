/*
 * Moves a replay cursor through a recorded attempt by re-running the real tick on a copy of the
 * start simulation. openReplay begins at checkpoint 0. seekReplay restores a checkpoint when going
 * back or jumping far, then advances tick by tick, feeding in the logged commands. Playback, keys
 * and the caption all move the cursor through seekReplay.
 */
#include "review/replay.h"

#include <algorithm>

#include "render/fault_marks.h"
#include "run/keys.h"

namespace pelvoro {

namespace {

// Runs the next tick with the commands logged before it.
void advance(ReplayCursor& c, const AttemptRecording& r) {
  const long next = c.tick + 1;
  // Submits each logged command stamped with at most the tick about to run; nextCommand only
  // grows, so each is submitted once.
  for (; c.nextCommand < r.commands.size() && r.commands[c.nextCommand].tick <= next; ++c.nextCommand)
    submitCommand(c.sim, r.commands[c.nextCommand].command);
  // The screen as it was at Start: a run that the screen ended is not replayed.
  tick(c.sim, r.start.run.lastScreenWidth, r.start.run.lastScreenHeight);
  c.tick = next;
}

void restore(ReplayCursor& c, const AttemptRecording& r, std::size_t checkpoint) {
  const long at = static_cast<long>(checkpoint) * kCheckpointInterval;
  restoreCheckpoint(c.sim, r.checkpoints[checkpoint]);
  c.tick = at;
  // Skips every command stamped up to `at`, whose effect the checkpoint already holds; e.g. at
  // 200, commands stamped 200 are skipped and those stamped 201 come next.
  c.nextCommand = static_cast<std::size_t>(
      std::upper_bound(r.commands.begin(), r.commands.end(), at,
                       [](long t, const LoggedCommand& logged) { return t < logged.tick; }) -
      r.commands.begin());
}

// The tick interval is in milliseconds; e.g. 100 ticks at 60 ms give 6 s.
double clockAt(const ReplayCursor& c, long tick) { return static_cast<double>(tick) * c.sim.run.tickInterval / 1000; }

}  // namespace

ReplayCursor openReplay(const AttemptRecording& recording) {
  ReplayCursor cursor;
  cursor.sim = recording.start;
  restore(cursor, recording, 0);
  return cursor;
}

void seekReplay(ReplayCursor& c, const AttemptRecording& r, long tick) {
  const long target = std::clamp(tick, 0L, r.lastTick);
  // The checkpoint at or below the target, capped at the last one kept; e.g. target 250 picks [2],
  // tick 200.
  const std::size_t nearest = std::min(static_cast<std::size_t>(target / kCheckpointInterval), r.checkpoints.size() - 1);
  // Restores only when moving back or more than one interval ahead; a short step forward goes on
  // from the current pose.
  if (target < c.tick || target - c.tick > kCheckpointInterval) restore(c, r, nearest);
  while (c.tick < target) advance(c, r);
}

void playReplay(ReplayCursor& c, const AttemptRecording& r) {
  if (!c.playing) return;
  if (c.tick < r.lastTick) seekReplay(c, r, c.tick + 1);
  if (c.tick >= r.lastTick) c.playing = false;
}

const Fault* faultAtCursor(const ReplayCursor& c, const AttemptRecording& r) {
  const bool atFault = std::any_of(r.marks.begin(), r.marks.end(), [&](const TimeMark& m) {
    return m.kind == TimeMarkKind::fault && m.tick == c.tick;
  });
  return atFault && r.ended ? &r.verdict : nullptr;
}

ReplayAction replayAction(int key) {
  switch (key) {
    case keys::Space: return ReplayAction::togglePause;
    case keys::Left: return ReplayAction::stepBack;
    case keys::Right: return ReplayAction::stepForward;
    case keys::Home: return ReplayAction::toStart;
    case keys::End: return ReplayAction::toEnd;
    case keys::Esc: return ReplayAction::close;
    default: return ReplayAction::none;
  }
}

bool applyReplayKey(ReplayCursor& c, const AttemptRecording& r, int key) {
  switch (replayAction(key)) {
    case ReplayAction::togglePause:
      // Play pressed at the end starts over from tick 0.
      if (!c.playing && c.tick >= r.lastTick) seekReplay(c, r, 0);
      c.playing = !c.playing;
      return true;
    case ReplayAction::stepBack:
    case ReplayAction::stepForward:
      c.playing = false;
      seekReplay(c, r, c.tick + (replayAction(key) == ReplayAction::stepBack ? -1 : 1));
      return true;
    case ReplayAction::toStart: seekReplay(c, r, 0); return true;
    case ReplayAction::toEnd:
      c.playing = false;
      seekReplay(c, r, r.lastTick);
      return true;
    case ReplayAction::close: return false;
    case ReplayAction::none: return true;
  }
  return true;
}

std::string replayCaption(const ReplayCursor& c, const AttemptRecording& r) {
  const Fault* fault = faultAtCursor(c, r);
  const std::string where = fault ? faultLine(*fault, clockAt(c, c.tick))
                                  : "回放 " + runClockText(clockAt(c, c.tick)) + " / " + runClockText(clockAt(c, r.lastTick));
  return where + (c.playing ? "　　空格 暂停" : "　　空格 播放") + "　← → 单步　Home 开头　End 出错处　Esc 关闭";
}

}  // namespace pelvoro
