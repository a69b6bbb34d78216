// The route of each item as numbered steps (the help lists the same), the
// step a practice run is on, and the small panel that shows them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "field/items.h"

namespace pelvoro {

struct Simulation;

// The steps of the item's route, for the ground as laid out: on the mirrored
// ground of "起步向右" left and right change places. None for free practice.
std::vector<std::string> routeSteps(Item item, bool startToRight);

// The step (from 0) the run is on. Where the judging counter counts the moves
// in practice too (桩考, 侧方停车, 场地公路调头: one step per move begun) it
// is that counter. Elsewhere it is read from the pose: 直角转弯 turns once the
// front axle is in the crossing leg and straightens once the rear axle is;
// 曲线行驶 is in the second bend once the middle of the body is past the entry
// line and the line parting the bends, and out once the front axle is past the
// exit line; 通过连续障碍 counts the discs behind the rear axle; 通过单边桥 is
// on a bridge from the front axle reaching it until the first rear wheel has
// left it; 限速通过限宽门 counts the gates the whole body is through.
std::size_t currentRouteStep(const Simulation& sim);

// What the panel in the close-up shows during a practice run: the route with
// its current step when the route hints are on, and a note when the
// demonstration they and the outline need is missing.
struct HintPanel {
  std::vector<std::string> steps;  // "1. ...", numbered
  std::optional<std::size_t> current;
  std::string note;
  bool shown() const { return !steps.empty() || !note.empty(); }
};
HintPanel hintPanel(const Simulation& sim, bool demonstrationAvailable);

}  // namespace pelvoro
