/*
 * Turns a key-down of a running run into changes of the motion state and run counters. In practice
 * mode digit keys toggle trace lines, and brake keys add a press that the tick applies. Steering
 * and speed keys take one step each per tick, guarded by latches that the tick clears. A speed key
 * pressed at rest may also advance the judging counter, depending on how the item counts its
 * starts.
 */
#include "run/keyboard.h"

#include <cmath>

#include "model/geometry.h"
#include "run/keys.h"
#include "run/simulation.h"

namespace pelvoro {

namespace {

// A W or S pressed at standstill begins a new movement segment for the items
// that judge their moves segment by segment.
bool countsForwardStarts(Item item) { return traits(item).countedStarts != CountedStarts::none; }
// Forward starts count for any item whose counted starts are not none, but reverse starts count
// only under forwardAndReverse.
bool countsReverseStarts(Item item) { return traits(item).countedStarts == CountedStarts::forwardAndReverse; }

void toggleTraceLine(Selection& s, int key) {
  if (key == keys::Digit1 || key == keys::Numpad1) s.bodyTraceLine.checked = !s.bodyTraceLine.checked;
  if (key == keys::Digit2 || key == keys::Numpad2) s.frontWheelTraceLine.checked = !s.frontWheelTraceLine.checked;
  if (key == keys::Digit3 || key == keys::Numpad3) s.rearWheelTraceLine.checked = !s.rearWheelTraceLine.checked;
}

}  // namespace

void handleRunKey(Simulation& sim, int key) {
  Selection& sel = sim.selection;
  RunState& run = sim.run;
  MotionState& m = sim.motion;
  const VehicleParameters& v = sim.vehicle;

  // Trace toggles work only in practice; the demonstration then returns before brakes and steps,
  // since the replay sets steering and speed itself.
  if (sel.mode == Mode::练习模式) toggleTraceLine(sel, key);
  if (sel.mode == Mode::演示模式) return;  // the file drives
  // Presses only accumulate here; the tick takes speedStep off the speed once for each press, then
  // resets the count.
  if (key == keys::F || key == keys::Ctrl || key == keys::Numpad5) ++run.brakePressCount;

  const bool steerLeft = key == keys::A || key == keys::Left;
  const bool steerRight = key == keys::D || key == keys::Right;
  // A second steering press in the same tick finds the latch at 1 and is ignored until the tick
  // sets it back to 0.
  if ((steerLeft || steerRight) && run.steerKeyLatch == 0) {
    m.steerAngle = steerLeft ? 最大值(m.steerAngle - v.steerStep, -v.maxSteerAngle)
                             : 最小值(m.steerAngle + v.steerStep, v.maxSteerAngle);
    run.steerKeyLatch = 1;
    // Stepping back to the centre leaves rounding; straight must be exactly 0.
    if (std::abs(m.steerAngle) < run.steerSnapThreshold) m.steerAngle = 0;
  }

  const bool forward = key == keys::W || key == keys::Up;
  const bool backward = key == keys::S || key == keys::Down;
  if ((forward || backward) && run.speedKeyLatch == 0) {
    // The counter stays at −1 until the first speed key, which lifts it to 0; a counted start from
    // rest then takes it to 1.
    if (run.judgeStage < 0) run.judgeStage = 0;
    // With a threshold of 0.8 × speedStep, a speed of 0.5 × speedStep counts as stopped.
    const bool atRest = std::abs(m.speed) < run.stoppedThreshold;
    if (forward) {
      if (atRest && countsForwardStarts(sel.item)) ++run.judgeStage;
      m.speed = 最小值(m.speed + v.speedStep, v.maxSpeed);
    } else {
      if (atRest && countsReverseStarts(sel.item)) ++run.judgeStage;
      m.speed = 最大值(m.speed - v.speedStep, -v.maxSpeed);
    }
    run.speedKeyLatch = 1;
  }
}

}  // namespace pelvoro
