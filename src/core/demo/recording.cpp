#include <cmath>

#include "demo/recording.h"
#include "demo/demo_record.h"

namespace pelvoro {

void recordDemoLine(DemoBuffer& demo, const DemoContext& c, double steerAngle, double speed, DemoBrakes brakes) {
  if (!demoIndexInRange(demo)) return;
  // Shifted so that the first change is replayed at the second tick, the earliest time a line may hold.
  const double seconds = c.elapsedSeconds + 2 * c.tickInterval / 1000 - demo.firstLineTime;
  demo.demoLines[static_cast<std::size_t>(demo.demoLineIndex)] =
      formatDemoRecord(seconds, steerAngle, speed / c.currentScale, brakes);
}

void recordChanges(DemoBuffer& demo, const DemoContext& c, double steerAngle, double speed, DemoBrakes brakes) {
  const bool parkingBrake = brakes == DemoBrakes::parkingBrake;
  // A hold lasts one tick: it is recorded, but what follows it is no change.
  if (steerAngle == demo.lastRecordedSteer && speed == demo.lastRecordedSpeed &&
      parkingBrake == demo.lastRecordedParkingBrake && brakes != DemoBrakes::footBrakeHold)
    return;
  if (!demoIndexInRange(demo)) return;
  if (demo.firstLineTime == 0) demo.firstLineTime = c.elapsedSeconds;
  recordDemoLine(demo, c, steerAngle, speed, brakes);
  demo.lastLineTime = c.elapsedSeconds;
  demo.lastRecordedSteer = steerAngle;
  demo.lastRecordedSpeed = speed;
  demo.lastRecordedParkingBrake = parkingBrake;
  ++demo.demoLineIndex;
}

void recordSuccess(DemoBuffer& demo, const DemoContext& c, double steerAngle, double speed, DemoBrakes brakes) {
  // Unless the last change was less than one tick before, the replay needs a line at the
  // moment of success or it would end before reaching it.
  if (std::abs(demo.lastLineTime - c.elapsedSeconds) > 0.8 * c.replayTickInterval / 1000)
    recordDemoLine(demo, c, steerAngle, speed, brakes);
}

}  // namespace pelvoro
