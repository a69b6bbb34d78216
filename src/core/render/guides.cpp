/*
 * Builds a guided frame: 画车辆 draws the run, then in each pane the route markers, then the
 * demonstration's translucent body, and last the fault's marks across both panes, so these lie on
 * top. Each pane gets its own thick width, full in the close-up and groundLineWidth in the ground
 * pane. Arrow and bar sizes are in pane pixels, so they stay the same at any scale.
 */
#include "render/guides.h"

#include <array>
#include <cmath>

#include "judging/shared_rules.h"
#include "model/geometry.h"
#include "model/kinematics.h"
#include "render/fault_marks.h"
#include "render/pane_view.h"
#include "render/vehicle_drawing.h"
#include "run/simulation.h"

namespace pelvoro {

namespace {

constexpr double kArrowPixels = 14;  // how far an arrow reaches out of the axle's end
constexpr double kHeadPixels = 6;    // an arrow head's strokes, and half a stop bar's end stroke
constexpr double kHeadAngle = PI / 6;  // between a head's stroke and the shaft

struct PaneDirection {
  double x, y;
};

PaneDirection unit(PanePoint from, PanePoint to) {
  const double length = std::hypot(to.x - from.x, to.y - from.y);
  // The negated comparison also catches NaN: a zero-length or undefined axle gives a zero
  // direction, and its strokes then have no length.
  if (!(length > 0)) return {0, 0};
  return {(to.x - from.x) / length, (to.y - from.y) / length};
}

void paneLine(DisplayList& list, PanePoint a, double dx, double dy) { drawLineBy(list, a.x, a.y, dx, dy); }

void routeMarker(const PaneView& pane, const RouteMarker& marker) {
  const PanePoint left = toPane(pane, marker.leftWheel), right = toPane(pane, marker.rightWheel);
  drawLine(pane.list, left.x, left.y, right.x, right.y);
  if (marker.kind == RouteMarkerKind::stop) {
    const PaneDirection u = unit(left, right);
    // Perpendicular to the axle; each end stroke runs from end − across to end + across, 12 pixels
    // in total.
    const PaneDirection across{-u.y * kHeadPixels, u.x * kHeadPixels};
    for (const PanePoint end : {left, right})
      paneLine(pane.list, {end.x - across.x, end.y - across.y}, 2 * across.x, 2 * across.y);
    return;
  }
  // Out of the side the wheel was turned to, along the axle.
  const bool toLeft = marker.kind == RouteMarkerKind::fullLockLeft;
  // The arrow starts at the wheel on the turned side and points outward along the axle, away from
  // the other wheel.
  const PanePoint base = toLeft ? left : right;
  const PaneDirection u = toLeft ? unit(right, left) : unit(left, right);
  const PanePoint tip{base.x + kArrowPixels * u.x, base.y + kArrowPixels * u.y};
  paneLine(pane.list, base, tip.x - base.x, tip.y - base.y);
  // The head's strokes at ±30° back from the tip.
  const double c = std::cos(kHeadAngle), s = std::sin(kHeadAngle);
  // These are u rotated by +30° and −30°, stepped back from the tip by the head length.
  paneLine(pane.list, tip, -kHeadPixels * (u.x * c - u.y * s), -kHeadPixels * (u.x * s + u.y * c));
  paneLine(pane.list, tip, -kHeadPixels * (u.x * c + u.y * s), -kHeadPixels * (-u.x * s + u.y * c));
}

void demoOutline(const PaneView& pane, const MotionState& demo, Rgb colour, int width) {
  const auto [lf, rf, lr, rr] = bodyCorners(demo);
  // The corners are ordered around the body, front left, front right, rear right, rear left, so
  // the polygon does not cross itself.
  std::array<PanePoint, 4> body{toPane(pane, lf), toPane(pane, rf), toPane(pane, rr), toPane(pane, lr)};
  setPenWidth(pane.list, 1);
  setPenColour(pane.list, colour, kOutlineFillAlpha);
  fillPolygon(pane.list, body);
  setPenWidth(pane.list, width);
  setPenStyle(pane.list, PenStyle::dash);
  setPenColour(pane.list, colour, kOutlineLineAlpha);
  for (std::size_t i = 0; i < body.size(); ++i) {
    const PanePoint a = body[i], b = body[(i + 1) % body.size()];
    drawLine(pane.list, a.x, a.y, b.x, b.y);
  }
  // Set back to solid so the fault marks drawn after this are not dashed.
  setPenStyle(pane.list, PenStyle::solid);
}

}  // namespace

Frame guidedFrame(const Simulation& sim, const FrameSettings& settings, const FrameGuides& guides) {
  Frame frame = 画车辆(sim, settings);
  const LineWidths widths = lineWidths(settings);
  // Each PaneView refers to one of frame's display lists; the panes are only used before frame is
  // returned.
  const std::array<std::pair<PaneView, int>, 2> panes{{
      {closeUpPane(frame.closeUp, sim.view, sim.motion), widths.thickLineWidth},
      {groundPane(frame.ground), groundLineWidth(widths, sim.view)},
  }};
  for (const auto& [pane, thick] : panes) {
    setPenStyle(pane.list, PenStyle::solid);
    if (!guides.routeMarkers.empty()) {
      // Width and colour are only changed when there are markers to draw.
      setPenWidth(pane.list, thick);
      setPenColour(pane.list, kRouteMarkerColour);
      for (const RouteMarker& marker : guides.routeMarkers) routeMarker(pane, marker);
    }
    if (guides.demoOutline) demoOutline(pane, *guides.demoOutline, settings.colours.bodyColour, thick);
  }
  if (guides.fault) drawFaultMarks(frame, sim, *guides.fault, widths);
  return frame;
}

}  // namespace pelvoro
