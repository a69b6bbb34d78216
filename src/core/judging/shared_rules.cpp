/*
 * Geometry and fault-building helpers shared by the item judges. They test the body's four corners
 * and edges against rectangular areas and marked points, and measure how far a corner lies beyond
 * an area or how deep a point lies within the body. They turn those world-unit distances into
 * Faults in metres through the view's currentScale. Corners are always ordered left front, right
 * front, left rear, right rear, and a corner's index also picks its entry in kCornerParts.
 */
#include "judging/shared_rules.h"

#include <algorithm>
#include <cmath>

#include "model/geometry.h"
#include "model/kinematics.h"
#include "view/view_layout.h"

namespace pelvoro {

namespace {

double distanceToSegment(FieldPoint p, FieldPoint a, FieldPoint b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double lengthSquared = dx * dx + dy * dy;
  // t places the foot of the perpendicular along a→b and is clamped to the segment; a zero-length
  // segment gives t = 0. Example: a (0,0), b (2,0), p (3,1) gives 1.5, clamped to 1, so the
  // distance is to (2,0): √2 ≈ 1.41.
  const double t = lengthSquared > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0) : 0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The side of an area a point lies beyond (or on), as a line, and how far beyond it.
struct SideBeyond {
  GroundElement line;
  double beyond;
};

// Sides are taken from the normalised bounds, so an area's two points may come in any order. The
// result is the side with the largest signed distance. Example: for x 0..10, y 0..4, point (12,2)
// gives right, 2; point (9,2) gives right, −1, a depth inside. Beyond a corner this is the larger
// axis distance, not the diagonal.
SideBeyond sideBeyond(const Area& a, FieldPoint p) {
  const double left = std::min(a.x1, a.x2), right = std::max(a.x1, a.x2);
  const double top = std::min(a.y1, a.y2), bottom = std::max(a.y1, a.y2);
  const std::array<SideBeyond, 4> sides{{
      {{ElementKind::line, 0, {left, top}, {left, bottom}, 0}, left - p.x},
      {{ElementKind::line, 0, {right, top}, {right, bottom}, 0}, p.x - right},
      {{ElementKind::line, 0, {left, top}, {right, top}, 0}, top - p.y},
      {{ElementKind::line, 0, {left, bottom}, {right, bottom}, 0}, p.y - bottom},
  }};
  return *std::max_element(sides.begin(), sides.end(),
                           [](const SideBeyond& s, const SideBeyond& t) { return s.beyond < t.beyond; });
}

// The side of the nearest of the areas that a point lies beyond: the line it crossed.
SideBeyond nearestSide(std::initializer_list<Area> areas, FieldPoint p) {
  // The smallest beyond wins; on a tie the earlier area is kept.
  std::optional<SideBeyond> nearest;
  for (const Area& area : areas) {
    const SideBeyond side = sideBeyond(area, p);
    if (!nearest || side.beyond < nearest->beyond) nearest = side;
  }
  return *nearest;
}

Amount metres(const ViewLayout& view, double worldUnits) { return {worldUnits / view.currentScale, AmountUnit::metres}; }

}  // namespace

std::array<FieldPoint, 4> bodyCorners(const MotionState& m) {
  return {{{m.leftFrontCornerX, m.leftFrontCornerY},
           {m.rightFrontCornerX, m.rightFrontCornerY},
           {m.leftRearCornerX, m.leftRearCornerY},
           {m.rightRearCornerX, m.rightRearCornerY}}};
}

bool strictlyInside(const Area& area, FieldPoint p) {
  return 在正交矩形内部(area.x1, area.y1, area.x2, area.y2, p.x, p.y) > 0;
}

// Each corner needs only some area, not the same one, so a body straddling adjoining areas is
// within; with no areas it never is.
bool cornersWithin(const MotionState& m, std::initializer_list<Area> areas) {
  for (const FieldPoint corner : bodyCorners(m)) {
    bool allowed = false;
    for (const Area& area : areas) allowed = allowed || strictlyInside(area, corner);
    if (!allowed) return false;
  }
  return true;
}

double distanceBeyond(const Area& area, FieldPoint p) { return sideBeyond(area, p).beyond; }

bool touched(const MotionState& m, FieldPoint p) {
  // The quick clearlyOutsideBody test comes first; a 在车身外部 result of zero or less counts as
  // touching.
  return !clearlyOutsideBody(m, p.x, p.y) && 在车身外部(m, p.x, p.y) <= 0;
}

bool anyTouched(const MotionState& m, std::initializer_list<FieldPoint> points) {
  for (const FieldPoint p : points)
    if (touched(m, p)) return true;
  return false;
}

// The speed's magnitude is compared, so slow reversing also counts as stopped.
bool isStopped(const JudgingContext& c) { return std::abs(movingSpeed(c.motion)) < c.stoppedThreshold; }

double secondsSince(const JudgingContext& c, long tick) {
  // tickInterval is in ms: ticksRun 120, tick 20, 50 ms gives 100 × 50 / 1000 = 5 s.
  return static_cast<double>(c.ticksRun - tick) * c.tickInterval / 1000;
}

JudgingContext atPose(const JudgingContext& c, const MotionState& pose) {
  // The copy shares judgeStage and progress and refers to `pose`, which must outlive it.
  return {pose, c.vehicle, c.field, c.view, c.stoppedThreshold, c.judgeStage, c.progress, c.ticksRun, c.tickInterval};
}

Fault passed() { return {FaultKind::pass, kPassed}; }

Fault bodyFault(std::string_view text) { return {FaultKind::fault, std::string(text), VehiclePart::body}; }

Fault timeFault(std::string_view text, double seconds, FaultWeight weight) {
  return {FaultKind::fault, std::string(text), VehiclePart::body, {}, Amount{seconds, AmountUnit::seconds}, weight};
}

Fault weighted(Fault fault, FaultWeight weight) {
  fault.weight = weight;
  return fault;
}

Fault faultAt(const JudgingContext& c, std::string_view text, VehiclePart part, GroundElement element,
              double worldUnitsBeyond) {
  return {FaultKind::fault, std::string(text), part, element, metres(c.view, worldUnitsBeyond)};
}

Fault cornerFault(const JudgingContext& c, std::string_view text, std::size_t corner, std::initializer_list<Area> areas) {
  const SideBeyond side = nearestSide(areas, bodyCorners(c.motion)[corner]);
  return faultAt(c, text, kCornerParts[corner], side.line, side.beyond);
}

// Of the corners outside every area, the one furthest beyond its nearest side is reported; on a
// tie the earlier corner wins.
Ruling cornerOutside(const JudgingContext& c, std::initializer_list<Area> areas, std::string_view text) {
  const auto corners = bodyCorners(c.motion);
  std::optional<std::size_t> furthest;
  double furthestBeyond = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    bool allowed = false;
    for (const Area& area : areas) allowed = allowed || strictlyInside(area, corners[i]);
    if (allowed) continue;
    const double beyond = nearestSide(areas, corners[i]).beyond;
    if (!furthest || beyond > furthestBeyond) {
      furthest = i;
      furthestBeyond = beyond;
    }
  }
  if (!furthest) return std::nullopt;
  return cornerFault(c, text, *furthest, areas);
}

Ruling pointTouched(const JudgingContext& c, std::initializer_list<FieldPoint> points, std::string_view text,
                    FaultKind kind, ElementKind element) {
  const MotionState& m = c.motion;
  for (const FieldPoint p : points) {
    // The first point found on or within the body ends the search.
    if (clearlyOutsideBody(m, p.x, p.y)) continue;
    const double outside = 在车身外部(m, p.x, p.y);
    if (outside > 0) continue;
    const auto [lf, rf, lr, rr] = bodyCorners(m);
    const std::array<std::pair<VehiclePart, double>, 4> edges{{
        {VehiclePart::frontEdge, distanceToSegment(p, lf, rf)},
        {VehiclePart::rearEdge, distanceToSegment(p, lr, rr)},
        {VehiclePart::leftEdge, distanceToSegment(p, lf, lr)},
        {VehiclePart::rightEdge, distanceToSegment(p, rf, rr)},
    }};
    const auto nearest = std::min_element(edges.begin(), edges.end(),
                                          [](const auto& a, const auto& b) { return a.second < b.second; });
    // The element is a zero-length mark at the point; the amount is its depth within the body.
    return Fault{kind, std::string(text), nearest->first, {element, 0, p, p, 0}, metres(c.view, -outside)};
  }
  return std::nullopt;
}

// A fault is always built: for the corner furthest beyond the pane, or least inside it, so
// deciding whether the body is out is left to the caller.
Fault outOfGround(const MotionState& m, const ViewLayout& view) {
  const Area pane{view.groundPaneLeft, view.groundPaneTop, view.groundPaneRight, view.groundPaneBottom};
  const auto corners = bodyCorners(m);
  std::size_t worst = 0;
  SideBeyond worstSide = sideBeyond(pane, corners[0]);
  for (std::size_t i = 1; i < corners.size(); ++i) {
    const SideBeyond side = sideBeyond(pane, corners[i]);
    if (side.beyond > worstSide.beyond) {
      worst = i;
      worstSide = side;
    }
  }
  worstSide.line.kind = ElementKind::groundEdge;
  return {FaultKind::collision, "车身出界!", kCornerParts[worst], worstSide.line, metres(view, worstSide.beyond)};
}

}  // namespace pelvoro
