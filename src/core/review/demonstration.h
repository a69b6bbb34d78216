// The demonstration beside a practice run: the demonstration file of the
// model, item and start side in force, replayed in a second, hidden
// simulation on the same ground, so that its pose at any tick can be drawn as
// an outline in step with the clock, and the places where it turned the wheel
// to full lock or stopped can be marked as the places to act.
#pragma once

#include <optional>
#include <vector>

#include "demo/demo_buffer.h"
#include "render/guides.h"
#include "review/replay.h"
#include "run/start.h"

namespace pelvoro {

struct DemoGuide {
  AttemptRecording run;              // the demonstration from Start to its end
  std::vector<RouteMarker> markers;  // where it acted, in the order it did
  ReplayCursor cursor;               // where the outline is now
};

inline constexpr char kNoDemonstration[] = "本车型没有该项目的演示";

// Replays `lines` as the demonstration of the choices in `selection`, on the
// panes and screen of `env` (its own lines are ignored), to its end. Nothing
// for an item without a ground, or when the run does not start.
std::optional<DemoGuide> runDemonstration(const Selection& selection, StartEnvironment env, const DemoLines& lines);

// The demonstration's pose after tick `tick` of its run; after its end, the pose it ended in.
const MotionState& demoPoseAt(DemoGuide& guide, long tick);

}  // namespace pelvoro
