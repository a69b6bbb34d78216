// One tick of the simulation timer, without the sound and the drawing.
#pragma once

#include <string>
#include <string_view>

#include "judging/fault.h"

namespace pelvoro {

struct Simulation;

struct TickResult {
  bool ended = false;  // the run ends with `verdict` (its text may be empty: an unknown error)
  Fault verdict;
  bool moved = false;  // the vehicle was moved, so the frame is drawn anew
};

// The queued steps (逐次响应), brake, clock and timeout, demonstration replay or
// recording, the roll on a slope, the move, the item's judging in the exam, and
// the ground check. `screenWidth` and
// `screenHeight` are the screen's current size in pixels.
TickResult tick(Simulation& sim, double screenWidth, double screenHeight);

// The timeout text of a mode: its first two characters and "超时!".
std::string timeoutMessage(std::string_view modeCaption);

inline constexpr double kRunTimeLimitSeconds = 14400;  // four hours

}  // namespace pelvoro
