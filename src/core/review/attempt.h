// The record of one attempt, enough to run it again tick by tick: the run as
// Start left it, every driver command with the tick it came before, and
// compact checkpoints of what the ticks change, so a replay can jump anywhere
// by re-simulating from the nearest one. The run is deterministic, so the
// same commands through the real tick give the same poses, bit for bit.
#pragma once

#include <cstdint>
#include <vector>

#include "render/time_bar.h"
#include "run/driver_commands.h"
#include "run/simulation.h"
#include "run/tick.h"

namespace pelvoro {

inline constexpr long kCheckpointInterval = 100;  // ticks between checkpoints (6 s of the run clock)

// A command and the tick it was given before: after tick `tick` − 1 had run.
struct LoggedCommand {
  std::int32_t tick;  // four hours are 240000 ticks
  DriverCommand command;
};

// The demonstration buffer's bookkeeping without its lines: the tick reads it
// when replaying a demonstration and writes it when recording.
struct DemoProgress {
  int demoLineIndex = 0;
  double firstLineTime = 0, lastLineTime = 0;
  double lastRecordedSteer = 0, lastRecordedSpeed = 0;
};

// Everything a tick or a command changes, the demonstration lines aside.
struct RunCheckpoint {
  MotionState motion;
  RunState run;
  DemoProgress demo;
  Selection selection;  // the trace lines that the keys 1 to 3 switch
};

struct AttemptRecording {
  Simulation start;                        // the run as Start left it
  std::vector<LoggedCommand> commands;     // in the order they were applied
  std::vector<RunCheckpoint> checkpoints;  // [i]: after tick i × kCheckpointInterval; [0] is the start
  long lastTick = 0;                       // ticks run so far
  bool ended = false;
  Fault verdict;                           // how it ended
  std::vector<TimeMark> marks;             // the ticks the time bar shows: the fault, later the deductions
};

// A new recording of the run that Start has just prepared.
void beginRecording(AttemptRecording& recording, const Simulation& started);

// Submits a driver's command to the run (a step waits for the tick under
// 逐次响应) and logs it for the next tick; the replay submits it again there.
void applyRecorded(AttemptRecording& recording, Simulation& sim, const DriverCommand& command);
// A key-down of a running run: its command, if it has one, submitted and logged.
void handleRecordedKey(AttemptRecording& recording, Simulation& sim, int virtualKey);

// After each tick: keeps a checkpoint every kCheckpointInterval ticks and,
// when the tick ended the run, its verdict, marked on the time bar when it
// is a rule broken.
void recordTick(AttemptRecording& recording, const Simulation& sim, const TickResult& result);

RunCheckpoint checkpointOf(const Simulation& sim);
void restoreCheckpoint(Simulation& sim, const RunCheckpoint& checkpoint);

}  // namespace pelvoro
