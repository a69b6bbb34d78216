// A scripted run through the same path as the program: Start, then for each
// tick the keys of that tick through the keyboard handler, then the tick.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "key_script.h"
#include "render/frame.h"
#include "review/attempt.h"
#include "run/simulation.h"
#include "run/start.h"
#include "run/tick.h"

namespace pelvoro::drive {

struct DriveSetup {
  const VehiclePreset* vehicle = nullptr;
  Item item = Item::桩考;
  Mode mode = Mode::考试模式;
  bool startRight = false;
  KeyMode keyMode = KeyMode::经典;
  double groundWidth = 478, groundHeight = 1000;
  double closeUpWidth = 1436, closeUpHeight = 1000;
  std::uint64_t seed = 0;
};

// The screen a scripted drive runs on; it never shrinks, so the screen check passes.
inline constexpr double kScreenWidth = 1920;
inline constexpr double kScreenHeight = 1080;

// Ticks a drive runs unless told otherwise: the four-hour timeout ends every run by then.
inline constexpr long kDefaultMaxTicks = 240000;

// The simulation of a setup as the menus choose it and Start begins it, ready
// for startRun with the setup's panes.
Simulation simulationFor(const DriveSetup& setup);
StartEnvironment startEnvironmentFor(const DriveSetup& setup);

struct DriveOutcome {
  long ticks = 0;       // ticks run
  bool ended = false;   // false when maxTicks ran out
  Fault verdict;        // what ended the run (its text is "" when none did)
};

// Runs ticks 1, 2, ... after a successful startRun, delivering each tick's
// keys first, until a tick ends the run or `maxTicks` have run.
// `afterTick` (optional) sees the state after every tick; `recording`
// (optional), begun on the started run, records the attempt as the window does.
DriveOutcome runTicks(Simulation& sim, const std::vector<KeyEvent>& events, long maxTicks,
                      const std::function<void(long tick, const TickResult&)>& afterTick = {},
                      AttemptRecording* recording = nullptr);
// The same with the keys taken from `keys` only as the ticks reach them.
DriveOutcome runTicks(Simulation& sim, KeySource& keys, long maxTicks,
                      const std::function<void(long tick, const TickResult&)>& afterTick = {},
                      AttemptRecording* recording = nullptr);

// What --snapshot draws: both panes after the last tick, as the window shows
// them, with the place of the fault that ended the run marked.
Frame snapshotFrame(const Simulation& sim, const DriveOutcome& outcome);

}  // namespace pelvoro::drive
