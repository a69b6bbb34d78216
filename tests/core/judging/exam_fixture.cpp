/*
 * Runs an item's exam on a real simulation started by startedRun in exam mode, with `g` and
 * `judgeStage` bound to that simulation's vehicle, view, ground and judging counter. Poses are
 * written straight into the motion state and judged through judgeItem. Driving goes through
 * handleRunKey and tickOnce, and `message` keeps the first verdict text, which stops all further
 * ticking. The drivers followLine and followPath each pick an aim point, and steerAt turns it into
 * a steering target in steps that tick approaches one key at a time.
 */
#include "exam_fixture.h"

#include <algorithm>
#include <cmath>

#include "core/run/run_fixture.h"
#include "model/geometry.h"
#include "run/keys.h"

namespace pelvoro::testing {

// `sim` must be built before `g` and `judgeStage`, because both bind references into it; the
// header declares item, sim, g, judgeStage in that order, so the initialisers run in that order
// too.
Exam::Exam(Item examItem, std::string_view vehicleCaption, bool startToRight)
    : item(examItem),
      sim(startedRun(examItem, Mode::考试模式, vehicleCaption, startToRight)),
      g{sim.vehicle, sim.view, sim.field},
      judgeStage(sim.run.judgeStage) {}

void Exam::place(double x, double y, double heading, double speed, double steerAngle) {
  MotionState& m = sim.motion;
  m.vehicleX = x;
  m.vehicleY = y;
  m.heading = heading;
  m.speed = speed;
  m.steerAngle = steerAngle;
  // Only the pose fields are written here; 计算定位 then derives the corner and wheel points from
  // them, so tests can read a consistent body without a tick.
  计算定位(m, sim.vehicle, 0, 0);
}

void Exam::placeMiddle(double x, double y, double heading, double speed) {
  const VehicleParameters& v = sim.vehicle;
  // The body runs from rearOverhang behind the rear axle to wheelbase + frontOverhang ahead of it,
  // so its middle is half their difference ahead; wheelbase 2, front 1 and rear 3 give 0, the
  // middle on the axle.
  const double ahead = (v.wheelbase + v.frontOverhang - v.rearOverhang) / 2;  // middle ahead of the rear axle
  place(x - ahead * std::cos(heading), y - ahead * std::sin(heading), heading, speed);
}

Verdict Exam::judge() {
  RunState& run = sim.run;
  JudgingContext c{sim.motion, sim.vehicle, sim.field, sim.view, run.stoppedThreshold,
                   run.judgeStage, run.progress, run.ticksRun, run.tickInterval};
  return judgeItem(item, c);
}

std::string Exam::judgeAt(const PoseCase& c) {
  placeMiddle(c.x, c.y, c.heading, c.speedSteps * sim.vehicle.speedStep);
  // The stage is set after placing, so this case's pose is judged at the case's stage whatever the
  // previous judging left.
  judgeStage = c.stage;
  return judgeMessage();
}

void Exam::pressW() { handleRunKey(sim, keys::W); }
void Exam::pressS() { handleRunKey(sim, keys::S); }
void Exam::steerTo(int steps) { steerTarget_ = steps; }

void Exam::tick() {
  if (!message.empty()) return;
  const VehicleParameters& v = sim.vehicle;
  const double target = steerTarget_ * v.steerStep;
  // A dead band of half a step on each side: for a target of 3 steps, D is pressed while the angle
  // is below 2.5 steps and A while it is above 3.5, so at most one key goes in per tick.
  if (sim.motion.steerAngle < target - v.steerStep / 2) handleRunKey(sim, keys::D);
  if (sim.motion.steerAngle > target + v.steerStep / 2) handleRunKey(sim, keys::A);
  // A non-empty text ends the run for this fixture: tick and driveUntil stop doing anything from
  // then on.
  message = tickOnce(sim).verdict.text;
}

bool Exam::driveUntil(const std::function<bool(const MotionState&)>& done, const std::function<void()>& driver,
                      int maxTicks) {
  for (int i = 0; i < maxTicks && message.empty(); ++i) {
    // `done` is tested before the driver and the tick, so a condition that already holds returns
    // true without ticking.
    if (done(sim.motion)) return true;
    if (driver) driver();
    tick();
  }
  // After maxTicks without success, `done` is checked once more on the final pose.
  return message.empty() && done(sim.motion);
}

void Exam::steerAt(FieldPoint aim) {
  const MotionState& m = sim.motion;
  const bool reversing = m.speed < 0;
  const double travel = reversing ? m.heading + PI : m.heading;
  const double distance = std::hypot(aim.x - m.vehicleX, aim.y - m.vehicleY);
  // The angle is not wrapped to ±π; only its sine is used below, so a difference of 2π makes no
  // change.
  const double alpha = std::atan2(aim.y - m.vehicleY, aim.x - m.vehicleX) - travel;
  // Reversing, the same steering bends the rear axle's path the other way.
  const double delta = (reversing ? -1 : 1) * std::atan(2 * sim.vehicle.wheelbase * std::sin(alpha) / distance);
  // Rounded to the nearest step, so an angle of 2.6 steps becomes a target of 3.
  steerTo(static_cast<int>(std::lround(delta / sim.vehicle.steerStep)));
}

void Exam::followLine(const std::function<double(double)>& lineX, double lookahead) {
  const MotionState& m = sim.motion;
  // The sign of speed·sin(heading) gives the vertical direction of travel; at standstill it is 0
  // and the aim goes up the screen (-1).
  const double down = m.speed * std::sin(m.heading) > 0 ? 1 : -1;
  const double aimY = m.vehicleY + down * metres(lookahead);
  steerAt({lineX(aimY), aimY});
}

void Exam::followPath(const std::vector<FieldPoint>& path, double lookahead) {
  const MotionState& m = sim.motion;
  const auto distance = [&](std::size_t i) { return std::hypot(path[i].x - m.vehicleX, path[i].y - m.vehicleY); };
  // Progress to the nearest point, never back.
  while (pathIndex_ + 1 < path.size() && distance(pathIndex_ + 1) <= distance(pathIndex_)) ++pathIndex_;
  std::size_t aim = pathIndex_;
  while (aim + 1 < path.size() && distance(aim) < metres(lookahead)) ++aim;
  steerAt(path[aim]);
}

void Exam::speedTo(int steps) {
  const double target = steps * sim.vehicle.speedStep;
  // At most 20 presses, each followed by a tick, stopping once the speed is within half a step of
  // the target or a message ends the run.
  for (int press = 0; press < 20 && message.empty() && std::abs(sim.motion.speed - target) > sim.vehicle.speedStep / 2;
       ++press) {
    if (sim.motion.speed < target) pressW(); else pressS();
    tick();
  }
}

void Exam::stop() {
  // Rounded up: a speed of 2.3 steps takes 3 presses, all before the single tick.
  const long presses = std::lround(std::ceil(std::abs(sim.motion.speed) / sim.vehicle.speedStep));
  for (long i = 0; i < presses; ++i) handleRunKey(sim, keys::F);
  tick();
}

}  // namespace pelvoro::testing
