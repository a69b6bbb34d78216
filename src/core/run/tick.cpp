#include "run/tick.h"

#include <cmath>

#include "demo/recording.h"
#include "demo/replay.h"
#include "field/radar.h"
#include "field/slope.h"
#include "judging/judgement.h"
#include "judging/shared_rules.h"
#include "model/geometry.h"
#include "run/driver_commands.h"
#include "run/simulation.h"

namespace pelvoro {

namespace {

double sign(double x) { return x > 0 ? 1 : x < 0 ? -1 : 0; }

DemoContext demoContext(const Simulation& sim) {
  return {sim.run.elapsedSeconds, sim.run.tickInterval, sim.run.replayTickInterval,
          sim.view.currentScale,  sim.vehicle.maxSteerAngle, sim.vehicle.maxSpeed};
}

// What the brakes do in this tick, as a record holds it: a foot brake press
// counts only where it keeps a standing vehicle from rolling.
DemoBrakes brakesOf(const MotionState& m, bool footBraked, double downhill) {
  if (m.parkingBrake) return DemoBrakes::parkingBrake;
  return footBraked && m.speed == 0 && downhill != 0 ? DemoBrakes::footBrakeHold : DemoBrakes::released;
}

TickResult ended(Fault verdict, bool moved) { return {true, std::move(verdict), moved}; }
TickResult ended(FaultKind kind, std::string text) { return ended({kind, std::move(text)}, false); }

}  // namespace

std::string timeoutMessage(std::string_view modeCaption) {
  // Two characters of UTF-8 text: skip the continuation bytes of each.
  std::size_t end = 0;
  for (int chars = 0; chars < 2 && end < modeCaption.size(); ++chars) {
    ++end;
    while (end < modeCaption.size() && (static_cast<unsigned char>(modeCaption[end]) & 0xC0) == 0x80) ++end;
  }
  return std::string(modeCaption.substr(0, end)) + "超时!";
}

TickResult tick(Simulation& sim, double screenWidth, double screenHeight) {
  RunState& run = sim.run;
  MotionState& m = sim.motion;
  const Selection& sel = sim.selection;

  if (run.lastScreenWidth > screenWidth || run.lastScreenHeight > screenHeight)
    return ended(FaultKind::screen, "屏幕分辨率被改小!");
  run.lastScreenWidth = screenWidth;
  run.lastScreenHeight = screenHeight;

  // Where every press counts, the steps pressed since the last tick land now,
  // as a key pressed just before the tick would.
  applyQueuedSteps(sim);

  bool footBraked = false;
  if (run.brakePressCount > 0.5) {
    // Braking never reverses the direction.
    m.speed = sign(m.speed) * 最大值(std::abs(m.speed) - sim.vehicle.speedStep * run.brakePressCount, 0);
    run.brakePressCount = 0;
    footBraked = true;
  }

  // Counted, not summed: 240000 additions of 0.06 fall short of 14400 s, and
  // the four-hour limit would come a tick late.
  ++run.ticksRun;
  run.elapsedSeconds = static_cast<double>(run.ticksRun) * run.tickInterval / 1000;
  if (run.elapsedSeconds >= kRunTimeLimitSeconds) return ended(FaultKind::timeout, timeoutMessage(caption(sel.mode)));

  const double downhill = downhillAcceleration(sim.field, m, sim.view.currentScale);
  DemoBrakes brakes = brakesOf(m, footBraked, downhill);
  if (sel.mode == Mode::演示模式) {
    switch (replayDemoLine(sim.demo, demoContext(sim), m.steerAngle, m.speed, brakes)) {
      case ReplayStep::Continue: break;
      case ReplayStep::Ended: return ended(FaultKind::demoEnd, "演示结束!");
      case ReplayStep::Malformed: return ended(FaultKind::none, "");
    }
    m.parkingBrake = brakes == DemoBrakes::parkingBrake;
    footBraked = brakes == DemoBrakes::footBrakeHold;
  } else {
    recordChanges(sim.demo, demoContext(sim), m.steerAngle, m.speed, brakes);
    run.speedKeyLatch = 0;
    run.steerKeyLatch = 0;
  }

  溜车(m, downhill, footBraked, run.tickInterval);
  计算定位(m, sim.vehicle, run.tickInterval, run.steerSnapThreshold);

  if (sel.mode == Mode::考试模式) {
    JudgingContext context{m, sim.vehicle, sim.field, sim.view, run.stoppedThreshold,
                           run.judgeStage, run.progress, run.ticksRun, run.tickInterval};
    Verdict verdict = judgeItem(sel.item, context);
    if (verdict.fault) {
      // A success keeps the recording going up to its moment, for the replay.
      if (verdict.fault->kind == FaultKind::pass)
        recordSuccess(sim.demo, demoContext(sim), m.steerAngle, m.speed, brakes);
      return ended(std::move(*verdict.fault), true);
    }
    if (verdict.skipGroundCheck) return {false, {}, true};
  }

  if (行车雷达(m, sim.view) <= 0) return ended(outOfGround(m, sim.view), true);
  return {false, {}, true};
}

}  // namespace pelvoro
