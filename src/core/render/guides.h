// What a frame may show beside the run itself: the demonstration's body in
// step with the clock, the places where the demonstration acted, and the
// place of a fault. The review of an attempt decides what to show; this draws it.
#pragma once

#include <cstdint>
#include <span>

#include "field/field_elements.h"
#include "render/frame.h"

namespace pelvoro {

struct Fault;
struct MotionState;
struct Simulation;

// Where the demonstration acted: it turned the wheel to full lock (to the
// left or the right), or it stopped.
enum class RouteMarkerKind : std::uint8_t { fullLockLeft, fullLockRight, stop };

// A place to act, drawn as the demonstration's rear axle at that moment (the
// line between its rear wheel points, world units): an arrow out of the side
// the wheel turned to, or a bar with a cross stroke at each end for a stop.
struct RouteMarker {
  RouteMarkerKind kind;
  FieldPoint leftWheel, rightWheel;
};

struct FrameGuides {
  const MotionState* demoOutline = nullptr;  // the demonstration's pose now: its body drawn translucent
  std::span<const RouteMarker> routeMarkers;
  const Fault* fault = nullptr;  // its place marked over everything (render/fault_marks.h)
};

inline constexpr Rgb kRouteMarkerColour{255, 140, 0};
inline constexpr std::uint8_t kOutlineFillAlpha = 48;
inline constexpr std::uint8_t kOutlineLineAlpha = 192;

// 画车辆, then in both panes the route markers, the demonstration's body
// (filled faintly in the body colour, outlined dashed) and the fault's marks.
Frame guidedFrame(const Simulation& sim, const FrameSettings& settings, const FrameGuides& guides);

}  // namespace pelvoro
