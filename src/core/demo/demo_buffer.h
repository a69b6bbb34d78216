// The demonstration buffer: one text line per change of the commanded
// steering, speed or parking brake (and per foot brake press that holds the
// vehicle on a slope), recorded in every practice and exam run and replayed
// in demonstration mode.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace pelvoro {

inline constexpr std::size_t kDemoLineCount = 1001;  // indices 0 to 1000

using DemoLines = std::array<std::string, kDemoLineCount>;

struct DemoBuffer {
  DemoLines demoLines;           // an empty line ends the list
  int demoLineIndex = 0;         // next line to record or to replay
  double firstLineTime = 0;      // run clock at the first recorded change, s; 0 while none
  double lastLineTime = 0;       // recording: clock of the last line; replay: time of the line considered
  double lastRecordedSteer = 0;  // radians
  double lastRecordedSpeed = 0;  // world units per second
  bool lastRecordedParkingBrake = false;
};

// Whether demoLineIndex points into demoLines. Past the last entry recording
// stops and the replay ends, so the buffer is never written or read past its end.
inline bool demoIndexInRange(const DemoBuffer& demo) {
  return demo.demoLineIndex >= 0 && demo.demoLineIndex < static_cast<int>(kDemoLineCount);
}

// What the tick needs of the vehicle and the run for recording and replay.
struct DemoContext {
  double elapsedSeconds;
  double tickInterval;        // ms
  double replayTickInterval;  // ms, the replay tolerance base
  double currentScale;
  double maxSteerAngle;
  double maxSpeed;
};

}  // namespace pelvoro
