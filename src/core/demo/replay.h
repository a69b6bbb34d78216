// Replay in the tick: a demonstration run applies the buffer's lines to the
// commanded steering, speed and brakes as their moments come.
#pragma once

#include "demo/demo_buffer.h"
#include "demo/demo_record.h"

namespace pelvoro {

enum class ReplayStep {
  Continue,  // nothing due yet, or a line applied
  Ended,     // "演示结束!": no more lines (an empty one or index 1001), or a line's moment was missed
  Malformed, // a field is not a number: the run ends with an empty message
};

// The replay step of a demonstration tick: applies the next line to the
// steering, the speed and the brakes when it is due (the brakes are left alone
// in a tick without a line).
ReplayStep replayDemoLine(DemoBuffer& demo, const DemoContext& c, double& steerAngle, double& speed,
                          DemoBrakes& brakes);

}  // namespace pelvoro
