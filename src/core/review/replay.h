// A replay of a recorded attempt: a cursor that sits on one tick of it, plays
// forward with the clock, pauses, steps and jumps. Every pose it shows is made
// by the real tick from the recording's commands, re-simulated from the
// nearest checkpoint at or before the tick asked for.
#pragma once

#include <string>

#include "review/attempt.h"

namespace pelvoro {

struct ReplayCursor {
  Simulation sim;                 // the attempt as it was after tick `tick`
  long tick = 0;
  std::size_t nextCommand = 0;    // the first logged command not yet applied
  bool playing = true;
};

// A replay at the start of the attempt, playing.
ReplayCursor openReplay(const AttemptRecording& recording);

// To tick `tick` (kept between 0 and the recording's last tick). Up to one
// checkpoint interval forward it runs on from where it is, so a replay played
// from the start is the whole attempt simulated again; otherwise it starts
// again from the nearest checkpoint at or before the tick.
void seekReplay(ReplayCursor& cursor, const AttemptRecording& recording, long tick);

// One tick of the clock while playing: on by one tick; at the last tick it pauses.
void playReplay(ReplayCursor& cursor, const AttemptRecording& recording);

// The fault the attempt ended with, when the cursor is on its tick and it is a rule broken.
const Fault* faultAtCursor(const ReplayCursor& cursor, const AttemptRecording& recording);

enum class ReplayAction {
  togglePause,  // Space; from the end it plays again from the start
  stepBack,     // ←: one tick back, paused
  stepForward,  // →: one tick on, paused
  toStart,      // Home
  toEnd,        // End: the tick of the fault
  close,        // Esc
  none,
};
ReplayAction replayAction(int virtualKey);

// Applies a replay key; false when it closes the replay.
bool applyReplayKey(ReplayCursor& cursor, const AttemptRecording& recording, int virtualKey);

// The line above the time bar: where the replay is ("回放 00:12.3 / 00:48.2"),
// or at the fault's tick the fault's own line (faultLine), then the keys.
std::string replayCaption(const ReplayCursor& cursor, const AttemptRecording& recording);

}  // namespace pelvoro
