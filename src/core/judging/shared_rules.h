// What the rules of every item share: the common fault texts, the areas the
// body corners keep to, the tests for touching a point and standing still,
// and the faults that say where the rule was broken.
#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "field/field_elements.h"
#include "judging/judgement.h"

namespace pelvoro {

struct MotionState;

inline constexpr char kWrongDirection[] = "行驶方向错误!";
inline constexpr char kStoppedMidway[] = "中途停车!";
inline constexpr char kHitPole[] = "车身碰杆!";
inline constexpr char kCrossedLine[] = "车身出线!";
inline constexpr char kPassed[] = "祝贺你!";

// An axis-aligned area given by two opposite corners in any order, world units.
struct Area {
  double x1, y1, x2, y2;
};

// The body corners in the order left front, right front, left rear, right rear.
std::array<FieldPoint, 4> bodyCorners(const MotionState& m);
inline constexpr std::array<VehiclePart, 4> kCornerParts{VehiclePart::leftFrontCorner, VehiclePart::rightFrontCorner,
                                                         VehiclePart::leftRearCorner, VehiclePart::rightRearCorner};

// Strictly inside: a point exactly on the outline is outside.
bool strictlyInside(const Area& area, FieldPoint p);
// Every body corner strictly inside at least one of the areas; the edges between
// the corners are not looked at.
bool cornersWithin(const MotionState& m, std::initializer_list<Area> areas);

// How far a point lies beyond the area's nearest side it is beyond: > 0
// outside, <= 0 on the outline or inside (by the distance to the nearest side).
double distanceBeyond(const Area& area, FieldPoint p);

// A point on the body's outline counts as touched.
bool touched(const MotionState& m, FieldPoint p);
bool anyTouched(const MotionState& m, std::initializer_list<FieldPoint> points);

// Stopped: the vehicle moves (movingSpeed) slower than the stopped threshold.
bool isStopped(const JudgingContext& c);

// Seconds of the run's counted clock since the end of tick `tick`.
double secondsSince(const JudgingContext& c, long tick);

// The same context judging another pose, for a rule about where a move ended.
JudgingContext atPose(const JudgingContext& c, const MotionState& pose);

// ---- Faults with their place

Fault passed();
// A fault of the vehicle as a whole: its direction, its stop, the order of its moves.
Fault bodyFault(std::string_view text);
// A fault of the vehicle as a whole that took too long: the time measured.
Fault timeFault(std::string_view text, double seconds, FaultWeight weight = FaultWeight::fail);
// The fault with a weight other than 不合格.
Fault weighted(Fault fault, FaultWeight weight);

// A corner that is not strictly inside any of the areas, as `cornersWithin`
// decides: of those, the one furthest beyond the nearest area's side (the
// first in bodyCorners' order on a tie), with that side as the line and how
// far beyond. So a stop short of a place says how far the whole body still
// has to go, and a line just crossed names the corner that crossed it most.
Ruling cornerOutside(const JudgingContext& c, std::initializer_list<Area> areas, std::string_view text);

// Corner `corner` (an index of bodyCorners) outside all of the areas: the side
// of the nearest area it lies beyond, and how far.
Fault cornerFault(const JudgingContext& c, std::string_view text, std::size_t corner, std::initializer_list<Area> areas);

// The first of the points the body touches: as `anyTouched` decides, with the
// body edge nearest to it and how deep inside the outline it lies.
Ruling pointTouched(const JudgingContext& c, std::initializer_list<FieldPoint> points, std::string_view text,
                    FaultKind kind = FaultKind::fault, ElementKind element = ElementKind::point);
inline Ruling poleHit(const JudgingContext& c, std::initializer_list<FieldPoint> poles) {
  return pointTouched(c, poles, kHitPole, FaultKind::collision, ElementKind::pole);
}

// A fault at a place measured by hand: the part, the element, the amount in world units.
Fault faultAt(const JudgingContext& c, std::string_view text, VehiclePart part, GroundElement element,
              double worldUnitsBeyond);

// "车身出界!": the corner nearest beyond the ground pane's edge, and how far.
Fault outOfGround(const MotionState& m, const ViewLayout& view);

}  // namespace pelvoro
