/*
 * Draws the fault marks on both panes and builds the fault's text line. drawFaultMarks sets a
 * solid pen in kMarkColour, then outlines the ground element involved and outlines or fills the
 * vehicle part involved, once on the close-up pane and once on the ground pane, each with its own
 * line width. faultLine joins the fault text with faultPlace, which strings together the run
 * clock, the part name, a phrase for the element and the amount.
 */
#include "render/fault_marks.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "judging/shared_rules.h"
#include "render/field_drawing.h"
#include "render/pane_view.h"
#include "render/readouts.h"
#include "render/vehicle_drawing.h"
#include "run/simulation.h"

namespace pelvoro {

namespace {

// A ring about a point, `radius` pane pixels whatever the scale.
void ring(const PaneView& pane, FieldPoint p, double radius) {
  // The point is mapped to the pane first, so the ring follows the scale while its radius stays in
  // pixels.
  const PanePoint c = toPane(pane, p);
  drawCircle(pane.list, c.x, c.y, radius);
}

// The closed outline through four world points.
void worldOutline(const PaneView& pane, FieldPoint a, FieldPoint b, FieldPoint c, FieldPoint d) {
  worldLine(pane, a, b);
  worldLine(pane, b, c);
  worldLine(pane, c, d);
  worldLine(pane, d, a);
}

void markElement(const PaneView& pane, const FieldElements& f, const GroundElement& e, double ringRadius) {
  switch (e.kind) {
    case ElementKind::none: return;
    case ElementKind::line:
    case ElementKind::groundEdge: worldLine(pane, e.from, e.to); return;
    case ElementKind::point:
    case ElementKind::pole: ring(pane, e.from, ringRadius); return;
    case ElementKind::arc: bendArc(pane, f, e.number, e.radius); return;
    case ElementKind::disc: worldCircle(pane, e.from, e.radius); return;
    // The bridge's from and to are opposite corners; the other two corners swap their y values,
    // which gives an axis-aligned outline.
    case ElementKind::bridge: worldOutline(pane, e.from, {e.to.x, e.from.y}, e.to, {e.from.x, e.to.y}); return;
    case ElementKind::gate:
      worldLine(pane, e.from, e.to);
      // A gate is marked by its line and by a ring at each end.
      ring(pane, e.from, ringRadius);
      ring(pane, e.to, ringRadius);
      return;
  }
}

void fillWorldPolygon(const PaneView& pane, const std::array<FieldPoint, 4>& corners) {
  std::array<PanePoint, 4> mapped{};
  for (std::size_t i = 0; i < corners.size(); ++i) mapped[i] = toPane(pane, corners[i]);
  fillPolygon(pane.list, mapped);
}

void markPart(const PaneView& pane, const Simulation& sim, VehiclePart part, double cornerHalf) {
  const auto corners = bodyCorners(sim.motion);
  const auto [lf, rf, lr, rr] = corners;
  switch (part) {
    case VehiclePart::none: return;
    // The corners are taken in the order lf, rf, rr, lr so that the outline goes round the body
    // without crossing itself.
    case VehiclePart::body: worldOutline(pane, lf, rf, rr, lr); return;
    case VehiclePart::leftFrontCorner:
    case VehiclePart::rightFrontCorner:
    case VehiclePart::leftRearCorner:
    case VehiclePart::rightRearCorner: {
      // The index requires the four corner values to follow leftFrontCorner in the same order as
      // bodyCorners returns lf, rf, lr, rr.
      const auto index = static_cast<std::size_t>(part) - static_cast<std::size_t>(VehiclePart::leftFrontCorner);
      const PanePoint c = toPane(pane, corners[index]);
      const double h = cornerHalf;
      // A filled square 2 · cornerHalf pixels across, centred on the corner.
      const std::array<PanePoint, 4> square{{{c.x - h, c.y - h}, {c.x + h, c.y - h}, {c.x + h, c.y + h}, {c.x - h, c.y + h}}};
      fillPolygon(pane.list, square);
      return;
    }
    case VehiclePart::frontEdge: worldLine(pane, lf, rf); return;
    case VehiclePart::rearEdge: worldLine(pane, lr, rr); return;
    case VehiclePart::leftEdge: worldLine(pane, lf, lr); return;
    case VehiclePart::rightEdge: worldLine(pane, rf, rr); return;
    case VehiclePart::leftFrontWheel:
    case VehiclePart::rightFrontWheel:
    case VehiclePart::leftRearWheel:
    case VehiclePart::rightRearWheel:
      for (const auto& tyre : tyreCorners(sim.motion, sim.vehicle, part)) fillWorldPolygon(pane, tyre);
      return;
  }
}

std::string elementPhrase(const GroundElement& e) {
  const std::string number = std::to_string(e.number);
  switch (e.kind) {
    case ElementKind::none: break;
    case ElementKind::line:
    case ElementKind::arc: return "越线";
    case ElementKind::point: return "压线角";
    case ElementKind::pole: return "碰杆";
    case ElementKind::disc: return "压第" + number + "圆饼";
    case ElementKind::bridge: return "偏出第" + number + "座桥";
    case ElementKind::gate: return "偏出第" + number + "条门";
    case ElementKind::groundEdge: return "出界";
  }
  return "";
}

std::string amountText(const Amount& a) {
  switch (a.unit) {
    case AmountUnit::metres: {
      const long centimetres = std::lround(a.value * 100);
      // A value that rounds below one centimetre, such as 0.004 m, is shown as less than 1 cm
      // rather than 0.
      return centimetres < 1 ? "不到 1 厘米" : std::to_string(centimetres) + " 厘米";
    }
    case AmountUnit::kmh: return "低 " + formatNumber(a.value, 1, 1) + " 公里/小时";
    case AmountUnit::seconds: break;
  }
  // Seconds, and any unit not handled above, take the seconds suffix.
  return formatNumber(a.value, 1, 1) + " 秒";
}

}  // namespace

void drawFaultMarks(Frame& frame, const Simulation& sim, const Fault& fault, const LineWidths& widths) {
  const std::array<std::pair<PaneView, int>, 2> panes{{
      {closeUpPane(frame.closeUp, sim.view, sim.motion), widths.thickLineWidth},
      {groundPane(frame.ground), groundLineWidth(widths, sim.view)},
  }};
  for (const auto& [pane, thick] : panes) {
    // Twice the boundary lines' width, so the marked line stands out from the one it lies on.
    const int width = 2 * thick;
    setPenStyle(pane.list, PenStyle::solid);
    setPenColour(pane.list, kMarkColour);
    setPenWidth(pane.list, width);
    markElement(pane, sim.field, fault.element, 3.0 * width + 4);
    markPart(pane, sim, fault.part, width + 2.0);
  }
}

std::string runClockText(double seconds) {
  const long long tenths = std::llround(seconds * 10);
  char text[32];
  // The time is rounded to tenths once so the fields agree: 754.56 s gives 7546 tenths, that is 12
  // minutes, 34 seconds and 6 tenths, "12:34.6". Minutes do not wrap at an hour.
  std::snprintf(text, sizeof text, "%02lld:%02lld.%lld", tenths / 600, tenths % 600 / 10, tenths % 10);
  return text;
}

std::string faultPlace(const Fault& fault, double seconds) {
  std::string place = runClockText(seconds);
  if (fault.part == VehiclePart::none) return place;
  place += " ";
  // The element phrase follows the part name with no space between them.
  place += partName(fault.part);
  // The body as a whole did nothing to an element that a verb could say.
  if (fault.part != VehiclePart::body) place += elementPhrase(fault.element);
  if (fault.amount) place += " " + amountText(*fault.amount);
  return place;
}

std::string faultLine(const Fault& fault, double seconds) { return fault.text + " " + faultPlace(fault, seconds); }

}  // namespace pelvoro
