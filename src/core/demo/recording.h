// Recording in the tick: a practice or exam run writes one line per change
// of the commanded steering or speed into the demonstration buffer.
#pragma once

#include "demo/demo_buffer.h"

namespace pelvoro {

// Writes the record of the current moment into demoLines[demoLineIndex]
// without advancing the index. Does nothing once the buffer is full.
void recordDemoLine(DemoBuffer& demo, const DemoContext& c, double steerAngle, double speed);

// The recording step of a practice or exam tick: records a line when the
// steering or the speed differs from the last recorded values. Once all 1001
// lines are used a run records nothing more.
void recordChanges(DemoBuffer& demo, const DemoContext& c, double steerAngle, double speed);

// The extra record at a success, so the replay lasts until that moment.
void recordSuccess(DemoBuffer& demo, const DemoContext& c, double steerAngle, double speed);

}  // namespace pelvoro
