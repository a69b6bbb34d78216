/*
 * Maps keys to driver commands and applies any command, from a key or a device, to the simulation.
 * A step command moves the steering angle or the speed by one step within the vehicle's limits,
 * and the run's latch holds off further steps of its kind while it is set. Set commands from
 * devices are rounded to whole steps, and speed changes feed the judging counter through
 * noteSpeedCommand. In 逐次响应 key mode, submitCommand queues step commands, and applyQueuedSteps
 * applies at most one steering step and one speed step per call. Demonstration mode applies no
 * command at all.
 */
#include "run/driver_commands.h"

#include <cmath>

#include "model/geometry.h"
#include "run/keys.h"
#include "run/simulation.h"

namespace pelvoro {

namespace {

struct KeyCommand {
  int key;
  DriverCommand command;
};

// commandForKey takes the first match, and each key appears once. The brake has three keys, and
// each trace line is on both a digit key and a numpad key.
constexpr KeyCommand kKeyCommands[] = {
    {keys::A, {CommandKind::steerStep, -1}},     {keys::Left, {CommandKind::steerStep, -1}},
    {keys::D, {CommandKind::steerStep, +1}},     {keys::Right, {CommandKind::steerStep, +1}},
    {keys::W, {CommandKind::speedStep, +1}},     {keys::Up, {CommandKind::speedStep, +1}},
    {keys::S, {CommandKind::speedStep, -1}},     {keys::Down, {CommandKind::speedStep, -1}},
    {keys::F, {CommandKind::brake}},             {keys::Ctrl, {CommandKind::brake}},
    {keys::Numpad5, {CommandKind::brake}},       {keys::Digit1, {CommandKind::toggleTraceLine, 1}},
    {keys::Numpad1, {CommandKind::toggleTraceLine, 1}}, {keys::Digit2, {CommandKind::toggleTraceLine, 2}},
    {keys::Numpad2, {CommandKind::toggleTraceLine, 2}}, {keys::Digit3, {CommandKind::toggleTraceLine, 3}},
    {keys::Numpad3, {CommandKind::toggleTraceLine, 3}}, {keys::Space, {CommandKind::parkingBrake}},
};

// A W or S pressed at standstill begins a new movement segment for the items
// that judge their moves segment by segment.
bool countsStart(Item item, int direction) {
  // A forward start counts unless the item counts none. A reverse start counts only under
  // forwardAndReverse.
  const CountedStarts counted = traits(item).countedStarts;
  return direction > 0 ? counted != CountedStarts::none : counted == CountedStarts::forwardAndReverse;
}

// The judging counter sees the first speed command and every counted start.
void noteSpeedCommand(Simulation& sim, int direction) {
  RunState& run = sim.run;
  // The first speed command raises a negative stage to 0. A counted start at rest then adds one:
  // for example, −1 becomes 0 and then 1.
  if (run.judgeStage < 0) run.judgeStage = 0;
  // This reads the speed before the command changes it, since both callers call this first.
  const bool atRest = std::abs(sim.motion.speed) < run.stoppedThreshold;
  if (atRest && countsStart(sim.selection.item, direction)) ++run.judgeStage;
}

void toggleTraceLine(Selection& s, int line) {
  // 1 is the body line, 2 the front-wheel line, and any other value the rear-wheel line.
  MenuOption* option = line == 1 ? &s.bodyTraceLine : line == 2 ? &s.frontWheelTraceLine : &s.rearWheelTraceLine;
  option->checked = !option->checked;
}

// The nearest whole number of steps to `value`, within ±limit.
double toWholeSteps(double value, double step, double limit) {
  // With step 5 and limit 30, a value of 12 rounds to 2 steps, giving 10, and a value of 40 clamps
  // to 30.
  return 最小值(最大值(std::round(value / step) * step, -limit), limit);
}

}  // namespace

std::optional<DriverCommand> commandForKey(int key) {
  for (const KeyCommand& k : kKeyCommands)
    if (k.key == key) return k.command;
  return std::nullopt;
}

bool repeatsWhenHeld(int key) {
  const auto command = commandForKey(key);
  // Unmapped keys repeat. Trace-line toggles and the parking brake do not, since each repeat would
  // flip them back.
  return !command || (command->kind != CommandKind::toggleTraceLine && command->kind != CommandKind::parkingBrake);
}

void applyCommand(Simulation& sim, const DriverCommand& c) {
  Selection& sel = sim.selection;
  RunState& run = sim.run;
  MotionState& m = sim.motion;
  const VehicleParameters& v = sim.vehicle;

  if (c.kind == CommandKind::toggleTraceLine) {
    if (sel.mode == Mode::练习模式) toggleTraceLine(sel, c.direction);
    return;
  }
  if (sel.mode == Mode::演示模式) return;  // the file drives

  switch (c.kind) {
    case CommandKind::brake: ++run.brakePressCount; return;
    case CommandKind::steerStep:
      // While the latch is set, further steering steps are dropped.
      if (run.steerKeyLatch != 0) return;
      m.steerAngle = c.direction < 0 ? 最大值(m.steerAngle - v.steerStep, -v.maxSteerAngle)
                                     : 最小值(m.steerAngle + v.steerStep, v.maxSteerAngle);
      run.steerKeyLatch = 1;
      // Stepping back to the centre leaves rounding; straight must be exactly 0.
      if (std::abs(m.steerAngle) < run.steerSnapThreshold) m.steerAngle = 0;
      return;
    case CommandKind::speedStep:
      if (run.speedKeyLatch != 0) return;
      noteSpeedCommand(sim, c.direction);
      m.speed = c.direction > 0 ? 最小值(m.speed + v.speedStep, v.maxSpeed) : 最大值(m.speed - v.speedStep, -v.maxSpeed);
      run.speedKeyLatch = 1;
      return;
    // A set command ignores the latches and does not count as a start.
    case CommandKind::setSteering: m.steerAngle = toWholeSteps(c.value, v.steerStep, v.maxSteerAngle); return;
    case CommandKind::setSpeed: {
      const double speed = toWholeSteps(c.value, v.speedStep, v.maxSpeed);
      // An unchanged value returns before the counter is told, so a device resending the same
      // speed counts no start, and a speed of 0 never counts.
      if (speed == m.speed) return;
      if (speed != 0) noteSpeedCommand(sim, speed > 0 ? +1 : -1);
      m.speed = speed;
      return;
    }
    case CommandKind::parkingBrake: m.parkingBrake = !m.parkingBrake; return;
    case CommandKind::toggleTraceLine: return;
  }
}

void submitCommand(Simulation& sim, const DriverCommand& c) {
  const bool step = c.kind == CommandKind::steerStep || c.kind == CommandKind::speedStep;
  // Only step commands are queued; every other command applies at once in either key mode.
  if (step && sim.selection.keyMode == KeyMode::逐次响应)
    sim.run.pendingSteps.push(c);
  else
    applyCommand(sim, c);
}

void applyQueuedSteps(Simulation& sim) {
  // Each call takes the first queued steering step, then the first queued speed step, so a backlog
  // drains one of each per call.
  for (CommandKind kind : {CommandKind::steerStep, CommandKind::speedStep})
    if (const auto command = sim.run.pendingSteps.takeFirst(kind)) applyCommand(sim, *command);
}

void handleRunKey(Simulation& sim, int key) {
  // Keys with no command do nothing.
  if (const auto command = commandForKey(key)) submitCommand(sim, *command);
}

}  // namespace pelvoro
