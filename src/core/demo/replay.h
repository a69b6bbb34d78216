// Replay in the tick: a demonstration run applies the buffer's lines to the
// commanded steering and speed as their moments come.
#pragma once

#include "demo/demo_buffer.h"

namespace pelvoro {

enum class ReplayStep {
  Continue,  // nothing due yet, or a line applied
  Ended,     // "演示结束!": no more lines (an empty one or index 1001), or a line's moment was missed
  Malformed, // a field is not a number: the run ends with an empty message
};

// The replay step of a demonstration tick: applies the next line to the
// steering and speed when it is due.
ReplayStep replayDemoLine(DemoBuffer& demo, const DemoContext& c, double& steerAngle, double& speed);

}  // namespace pelvoro
