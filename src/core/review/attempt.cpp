/*
 * Builds an attempt's recording while the run goes. beginRecording stores the start and checkpoint
 * 0, applyRecorded logs each command before submitting it, and recordTick, called after each tick,
 * adds checkpoints and notes the ending. checkpointOf and restoreCheckpoint copy the same fields,
 * demonstration lines excepted, in opposite directions.
 */
#include "review/attempt.h"

namespace pelvoro {

namespace {

bool isRuleBroken(FaultKind kind) { return kind == FaultKind::fault || kind == FaultKind::collision; }

}  // namespace

RunCheckpoint checkpointOf(const Simulation& sim) {
  const DemoBuffer& d = sim.demo;
  return {sim.motion,
          sim.run,
          {d.demoLineIndex, d.firstLineTime, d.lastLineTime, d.lastRecordedSteer, d.lastRecordedSpeed},
          sim.selection};
}

void restoreCheckpoint(Simulation& sim, const RunCheckpoint& c) {
  sim.motion = c.motion;
  sim.run = c.run;
  DemoBuffer& d = sim.demo;
  d.demoLineIndex = c.demo.demoLineIndex;
  d.firstLineTime = c.demo.firstLineTime;
  d.lastLineTime = c.demo.lastLineTime;
  d.lastRecordedSteer = c.demo.lastRecordedSteer;
  d.lastRecordedSpeed = c.demo.lastRecordedSpeed;
  sim.selection = c.selection;
}

void beginRecording(AttemptRecording& recording, const Simulation& started) {
  recording.start = started;
  recording.commands.clear();
  recording.checkpoints.assign(1, checkpointOf(started));
  recording.lastTick = started.run.ticksRun;
  recording.ended = false;
  recording.verdict = Fault{};
  recording.marks.clear();
}

void applyRecorded(AttemptRecording& recording, Simulation& sim, const DriverCommand& command) {
  // Stamped with the tick about to run, so a replay submits it just before that tick; e.g. a
  // command given after tick 41 is logged as 42.
  recording.commands.push_back({static_cast<std::int32_t>(sim.run.ticksRun + 1), command});
  submitCommand(sim, command);
}

void handleRecordedKey(AttemptRecording& recording, Simulation& sim, int key) {
  if (const auto command = commandForKey(key)) applyRecorded(recording, sim, *command);
}

void recordTick(AttemptRecording& recording, const Simulation& sim, const TickResult& result) {
  recording.lastTick = sim.run.ticksRun;
  // Pushes only when the vector holds exactly the checkpoints before this one, so index i stays at
  // tick i × 100; e.g. tick 300 is stored as [3] only when [0] to [2] exist, and a second call at
  // tick 300 adds nothing.
  if (recording.lastTick % kCheckpointInterval == 0 &&
      static_cast<long>(recording.checkpoints.size()) == recording.lastTick / kCheckpointInterval)
    recording.checkpoints.push_back(checkpointOf(sim));
  if (!result.ended) return;
  recording.ended = true;
  recording.verdict = result.verdict;
  if (isRuleBroken(result.verdict.kind)) recording.marks.push_back({recording.lastTick, TimeMarkKind::fault});
}

}  // namespace pelvoro
