// Recording in the tick: a practice or exam run writes one line per change
// of the commanded steering, speed or parking brake into the demonstration
// buffer, and one per foot brake press that holds the vehicle on a slope.
#pragma once

#include "demo/demo_buffer.h"
#include "demo/demo_record.h"

namespace pelvoro {

// Writes the record of the current moment into demoLines[demoLineIndex]
// without advancing the index. Does nothing once the buffer is full.
void recordDemoLine(DemoBuffer& demo, const DemoContext& c, double steerAngle, double speed, DemoBrakes brakes);

// The recording step of a practice or exam tick: records a line when the
// steering, the speed or the parking brake differs from the last recorded
// values, or the foot brake holds the vehicle in this tick. Once all 1001
// lines are used a run records nothing more.
void recordChanges(DemoBuffer& demo, const DemoContext& c, double steerAngle, double speed, DemoBrakes brakes);

// The extra record at a success, so the replay lasts until that moment.
void recordSuccess(DemoBuffer& demo, const DemoContext& c, double steerAngle, double speed, DemoBrakes brakes);

}  // namespace pelvoro
