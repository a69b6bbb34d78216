// What the driver asks of the vehicle, apart from the device that asked: a
// key (or, later, a wheel or pedal) becomes a command, and applying the
// command changes the commanded speed or steering, the brake counter, the
// parking brake, the judging counter or a trace-line tick, never the pose.
// At most one steering and one speed step count per tick; the tick reopens
// the latches.
#pragma once

#include <cstdint>
#include <optional>

namespace pelvoro {

struct Simulation;

enum class CommandKind : std::uint8_t {
  steerStep,        // one steering step; direction −1 left, +1 right
  speedStep,        // one speed step; direction +1 forward, −1 back
  brake,            // one brake press, applied at the next tick
  toggleTraceLine,  // practice only; `direction` is the line: 1 body, 2 front wheels, 3 rear wheels
  setSteering,      // an analogue wheel: `value` radians, > 0 right
  setSpeed,         // analogue pedals: `value` world units per second, > 0 forward
  parkingBrake,     // applies the parking brake, or releases it when applied
};

struct DriverCommand {
  CommandKind kind;
  int direction = 0;
  double value = 0;
};

// The command of a key-down during a run, if the key drives (`virtualKey` is a
// code of run/keys.h; Enter, Esc and a pending message are the window's).
std::optional<DriverCommand> commandForKey(int virtualKey);

// Whether holding the key down repeats its command: not for a key that
// switches something on and off, which would flicker.
bool repeatsWhenHeld(int virtualKey);

// Applies one command with the keyboard's latches. An absolute steering angle
// or speed is taken to the nearest whole step within the model's limits, so a
// run driven with analogue devices records like any other; reaching a new
// speed from standstill counts a start as the speed keys do.
void applyCommand(Simulation& sim, const DriverCommand& command);

// A command of a running run under the key mode in force: with 逐次响应 a
// steering or speed step waits in the run's queue for the tick (dropped when
// the queue is full); every other command is applied at once.
void submitCommand(Simulation& sim, const DriverCommand& command);

// The tick's side of the queue: the earliest waiting steering step and the
// earliest waiting speed step, applied (empty under 经典).
void applyQueuedSteps(Simulation& sim);

// A key-down of a running run: its command, if it has one, submitted.
void handleRunKey(Simulation& sim, int virtualKey);

}  // namespace pelvoro
