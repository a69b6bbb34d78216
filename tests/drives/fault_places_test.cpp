// Where each scripted mistake happened: the part of the vehicle, the element
// of the ground and the amount in its record, and the snapshot's marks there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "drive_files.h"
#include "model/geometry.h"
#include "render/fault_marks.h"
#include "render/vehicle_drawing.h"

namespace pelvoro::drive {
namespace {

// The points of the body and the wheels, world units.
std::vector<FieldPoint> bodyPoints(const MotionState& m) {
  return {{m.leftFrontCornerX, m.leftFrontCornerY}, {m.rightFrontCornerX, m.rightFrontCornerY},
          {m.leftRearCornerX, m.leftRearCornerY},   {m.rightRearCornerX, m.rightRearCornerY},
          {m.leftFrontWheelX, m.leftFrontWheelY},   {m.rightFrontWheelX, m.rightFrontWheelY},
          {m.leftRearWheelX, m.leftRearWheelY},     {m.rightRearWheelX, m.rightRearWheelY}};
}

struct Played {
  Simulation sim;
  DriveOutcome outcome;
  double lastTickTravel = 0;  // the furthest any body or wheel point moved in the last tick, world units
};

Played play(const std::string& name) {
  const ScriptedRun drive = readDrive(driveFile(name));
  EXPECT_EQ(drive.problem, "");
  Played p{simulationFor(drive.setup), {}};
  startRun(p.sim, startEnvironmentFor(drive.setup));
  MotionState before = p.sim.motion;
  p.outcome = runTicks(p.sim, drive.keys.events, kDefaultMaxTicks, [&](long, const TickResult&) {
    const auto was = bodyPoints(before), now = bodyPoints(p.sim.motion);
    p.lastTickTravel = 0;
    for (std::size_t i = 0; i < was.size(); ++i)
      p.lastTickTravel = std::max(p.lastTickTravel, 两点距离(was[i].x, was[i].y, now[i].x, now[i].y));
    before = p.sim.motion;
  });
  EXPECT_EQ(p.outcome.verdict.text, drive.expected);
  return p;
}

// How the amount is known to be right.
enum class AmountCheck {
  none,      // the record has no amount
  crossed,   // caught the tick it happened: no more than the body moved in that tick
  positive,  // how far short or how far off: more than nothing
  byHand,    // within a millimetre (or 0.01 km/h) of the value worked out below
};

bool near(FieldPoint a, FieldPoint b) { return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9; }
bool onHorizontal(const GroundElement& e, double y) { return e.from.y == y && e.to.y == y; }
bool onVertical(const GroundElement& e, double x) { return e.from.x == x && e.to.x == x; }

using Where = std::function<bool(const GroundElement&, const Simulation&)>;

struct Case {
  const char* drive;  // under tests/drives/mistakes
  std::vector<VehiclePart> parts;  // the part is one of these
  ElementKind element;
  int number;
  Where where;  // the element is where the ground has it
  AmountCheck amount;
  double byHand = 0;  // metres, or km/h
};

const std::vector<VehiclePart> kEdges{VehiclePart::frontEdge, VehiclePart::rearEdge, VehiclePart::leftEdge,
                                      VehiclePart::rightEdge};
const std::vector<VehiclePart> kCorners{VehiclePart::leftFrontCorner, VehiclePart::rightFrontCorner,
                                        VehiclePart::leftRearCorner, VehiclePart::rightRearCorner};
const std::vector<VehiclePart> kWheels{VehiclePart::leftFrontWheel, VehiclePart::rightFrontWheel,
                                       VehiclePart::leftRearWheel, VehiclePart::rightRearWheel};

bool atAny(FieldPoint p, std::initializer_list<FieldPoint> points) {
  return std::any_of(points.begin(), points.end(), [&](FieldPoint q) { return near(p, q); });
}

const Case kCases[] = {
    {"pole_test_pole_hit", kEdges, ElementKind::pole, 0,
     [](const GroundElement& e, const Simulation& s) {
       const FieldElements& f = s.field;
       return atAny(e.from, {{f.garageLeftX, f.garageTopY}, {f.garageMidX, f.garageTopY}, {f.garageRightX, f.garageTopY},
                             {f.garageLeftX, f.garageBottomY}, {f.garageMidX, f.garageBottomY},
                             {f.garageRightX, f.garageBottomY}});
     },
     AmountCheck::crossed},
    {"pole_test_body_over_line", kCorners, ElementKind::line, 0, {}, AmountCheck::crossed},
    {"pole_test_not_into_bay_b", kCorners, ElementKind::line, 0,
     [](const GroundElement& e, const Simulation& s) {
       const FieldElements& f = s.field;  // a side of bay B
       return onVertical(e, f.garageLeftX) || onVertical(e, f.garageMidX) || onHorizontal(e, f.garageTopY) ||
              onHorizontal(e, f.garageBottomY);
     },
     AmountCheck::positive},
    // 1 W, then F at tick 20: 19 ticks of 2 km/h straight up the lane, 1/30 m each, 0.633333 m.
    // The rear bumper starts 1.5 body lengths behind the bay's near end less one world unit:
    // 1.5 × 4.43 − 1/53 = 6.626132 m. The mark lies a third of the bay's length ahead of that
    // end, the bay being 1.5 × 4.43 + 1 = 7.645 m long for a small car: 2.548333 m. Both rear
    // corners are short of it by 6.626132 + 2.548333 − 0.633333 = 8.541132 m; the left one is named first.
    {"side_parking_not_far_enough", {VehiclePart::leftRearCorner}, ElementKind::line, 0,
     [](const GroundElement& e, const Simulation& s) {
       const FieldElements& f = s.field;
       return onHorizontal(e, (f.garageTopY + f.garageBottomY) / 2 + f.garageLength / 6);
     },
     AmountCheck::byHand, 8.541132},
    {"side_parking_pole_hit", kEdges, ElementKind::pole, 0,
     [](const GroundElement& e, const Simulation& s) {
       const FieldElements& f = s.field;
       return atAny(e.from, {{f.laneRightX, f.garageTopY}, {f.laneRightX, f.garageBottomY},
                             {f.garageRightX, f.garageTopY}, {f.garageRightX, f.garageBottomY}});
     },
     AmountCheck::crossed},
    // 1 W: straight up the approach at 2 km/h, 1/30 m a tick. The front bumper starts one body
    // length ahead of the turn's start line (two lengths of approach less the body), and the
    // crossing leg's far line lies 1.5 lengths beyond that line: 2.5 × 4.43 = 11.075 m away.
    // Tick 333 is the first past it (332.25 ticks' travel): 333/30 − 11.075 = 0.025 m over.
    // Both front corners cross together; the left one is named first.
    {"right_angle_turn_body_over_line", {VehiclePart::leftFrontCorner}, ElementKind::line, 0,
     [](const GroundElement& e, const Simulation& s) { return onHorizontal(e, s.field.turnOuterY); },
     AmountCheck::byHand, 0.025},
    {"right_angle_turn_corner_point_hit", kEdges, ElementKind::point, 0,
     [](const GroundElement& e, const Simulation& s) { return near(e.from, {s.field.turnInnerX, s.field.turnInnerY}); },
     AmountCheck::crossed},
    {"right_angle_turn_over_entrance_line", kEdges, ElementKind::point, 0,
     [](const GroundElement& e, const Simulation& s) {
       const FieldElements& f = s.field;
       return atAny(e.from, {{f.laneRightX, f.turnStartY}, {f.turnInnerX, f.turnStartY}});
     },
     AmountCheck::crossed},
    {"curve_body_over_line", kCorners, ElementKind::arc, 1,
     [](const GroundElement& e, const Simulation& s) {
       const FieldElements& f = s.field;
       return near(e.from, f.curveCentres[0]) && (e.radius == f.curveParam || e.radius == f.curveParam - f.roadWidth);
     },
     AmountCheck::crossed},
    {"curve_over_entrance_line", kEdges, ElementKind::point, 0, {}, AmountCheck::crossed},
    {"obstacles_left_front_on_disc_2", {VehiclePart::leftFrontWheel}, ElementKind::disc, 2,
     [](const GroundElement& e, const Simulation& s) {
       return near(e.from, s.field.obstacleCentres[1]) && e.radius == s.field.obstacleDiameter / 2;
     },
     AmountCheck::positive},
    {"obstacles_disc_1_missed", {VehiclePart::body}, ElementKind::disc, 1,
     [](const GroundElement& e, const Simulation& s) { return near(e.from, s.field.obstacleCentres[0]); },
     AmountCheck::none},
    {"obstacles_body_over_line", kCorners, ElementKind::line, 0,
     [](const GroundElement& e, const Simulation& s) {
       return onVertical(e, s.field.laneLeftX) || onVertical(e, s.field.laneRightX);
     },
     AmountCheck::crossed},
    {"bridge_right_front_missed", {VehiclePart::rightFrontWheel}, ElementKind::bridge, 2,
     [](const GroundElement& e, const Simulation& s) {
       const FieldElements& f = s.field;
       return near(e.from, {f.bridge2LeftX, f.bridge2EndY}) && near(e.to, {f.bridge2RightX, f.bridge2StartY});
     },
     AmountCheck::positive},
    {"bridge_left_rear_off_midway", {VehiclePart::leftRearWheel}, ElementKind::bridge, 1,
     [](const GroundElement& e, const Simulation& s) {
       const FieldElements& f = s.field;
       return near(e.from, {f.bridge1LeftX, f.bridge1EndY}) && near(e.to, {f.bridge1RightX, f.bridge1StartY});
     },
     AmountCheck::positive},
    {"width_gates_into_gate_2", {VehiclePart::leftFrontCorner, VehiclePart::rightFrontCorner}, ElementKind::gate, 2,
     [](const GroundElement& e, const Simulation& s) {
       return near(e.from, s.field.gateLeftPosts[1]) && near(e.to, s.field.gateRightPosts[1]);
     },
     AmountCheck::positive},
    {"width_gates_through_gate_1", {VehiclePart::leftRearCorner, VehiclePart::rightRearCorner}, ElementKind::gate, 1,
     [](const GroundElement& e, const Simulation& s) {
       return near(e.from, s.field.gateLeftPosts[0]) && near(e.to, s.field.gateRightPosts[0]);
     },
     AmountCheck::positive},
    {"width_gates_post_hit", kEdges, ElementKind::pole, 0,
     [](const GroundElement& e, const Simulation& s) {
       const FieldElements& f = s.field;
       return atAny(e.from, {f.gateLeftPosts[0], f.gateRightPosts[0], f.gateLeftPosts[1], f.gateRightPosts[1],
                             f.gateLeftPosts[2], f.gateRightPosts[2]});
     },
     AmountCheck::crossed},
    // 1 W gives the full 20 km/h; F at tick 5 stops the vehicle: 90 % of 20 km/h less 0 is 18 km/h too slow.
    {"width_gates_too_slow", {VehiclePart::body}, ElementKind::none, 0, {}, AmountCheck::byHand, 18},
    {"u_turn_wheel_over_line", kWheels, ElementKind::line, 0,
     [](const GroundElement& e, const Simulation& s) {
       const FieldElements& f = s.field;
       return onVertical(e, f.laneLeftX) || onVertical(e, f.laneRightX) || onHorizontal(e, f.uturnEndY);
     },
     AmountCheck::crossed},
    {"u_turn_stopped_in_the_last_move", {VehiclePart::body}, ElementKind::none, 0, {}, AmountCheck::none},
    {"leaves_the_ground", kCorners, ElementKind::groundEdge, 0,
     [](const GroundElement& e, const Simulation& s) {
       const ViewLayout& v = s.view;
       return onVertical(e, v.groundPaneLeft) || onVertical(e, v.groundPaneRight) || onHorizontal(e, v.groundPaneTop) ||
              onHorizontal(e, v.groundPaneBottom);
     },
     AmountCheck::crossed},
};

// Whether the snapshot marks a world point in the ground pane, where world units are pixels: a
// thick red shape anchored there, or a filled one with a corner there or centred on it.
bool markedAt(const DisplayList& ground, int width, FieldPoint p, double within) {
  Rgb colour{};
  int pen = 1;
  for (const Primitive& s : ground.primitives) {
    if (s.kind == PrimitiveKind::penColour) colour = s.colour;
    if (s.kind == PrimitiveKind::penWidth) pen = s.width;
    if (colour != kMarkColour || pen != width) continue;
    if (s.kind == PrimitiveKind::polygon) {
      double sumX = 0, sumY = 0;
      for (std::uint32_t i = 0; i < s.pointCount; ++i) {
        const PixelPoint c = ground.points[s.firstPoint + i];
        if (std::hypot(c.x - p.x, c.y - p.y) <= within) return true;
        sumX += c.x;
        sumY += c.y;
      }
      if (std::hypot(sumX / s.pointCount - p.x, sumY / s.pointCount - p.y) <= within) return true;
    } else if (s.kind != PrimitiveKind::penStyle && std::hypot(s.a.x - p.x, s.a.y - p.y) <= within) {
      return true;
    }
  }
  return false;
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.drive; }

class FaultPlace : public ::testing::TestWithParam<Case> {};

TEST_P(FaultPlace, NamesThePartTheElementAndTheAmountAndTheSnapshotMarksThem) {
  const Case& c = GetParam();
  const Played p = play(std::string("mistakes/") + c.drive + ".keys");
  const Fault& f = p.outcome.verdict;
  const double scale = p.sim.view.currentScale;

  EXPECT_NE(std::find(c.parts.begin(), c.parts.end(), f.part), c.parts.end()) << partCode(f.part);
  EXPECT_EQ(f.element.kind, c.element) << elementCode(f.element.kind);
  EXPECT_EQ(f.element.number, c.number);
  if (c.where) {
    EXPECT_TRUE(c.where(f.element, p.sim)) << "the element is not where the ground has it";
  }

  switch (c.amount) {
    case AmountCheck::none: EXPECT_FALSE(f.amount); break;
    case AmountCheck::crossed:
      ASSERT_TRUE(f.amount);
      EXPECT_EQ(f.amount->unit, AmountUnit::metres);
      EXPECT_GE(f.amount->value, 0);
      EXPECT_LE(f.amount->value * scale, p.lastTickTravel + 1e-9) << "more than the body moved in the tick";
      break;
    case AmountCheck::positive:
      ASSERT_TRUE(f.amount);
      EXPECT_GT(f.amount->value, 0);
      break;
    case AmountCheck::byHand:
      ASSERT_TRUE(f.amount);
      EXPECT_NEAR(f.amount->value, c.byHand, f.amount->unit == AmountUnit::kmh ? 0.01 : 0.001);
      break;
  }

  // The snapshot at the end marks the element and the part in the ground pane.
  const Frame frame = snapshotFrame(p.sim, p.outcome);
  const int width = 2 * groundLineWidth(lineWidths(FrameSettings{}), p.sim.view);
  if (f.element.kind != ElementKind::none && f.part != VehiclePart::body) {
    EXPECT_TRUE(markedAt(frame.ground, width, f.element.from, 1e-3)) << "no mark at the element";
  }
  const MotionState& m = p.sim.motion;
  if (std::find(kCorners.begin(), kCorners.end(), f.part) != kCorners.end()) {
    const auto index = static_cast<std::size_t>(f.part) - static_cast<std::size_t>(VehiclePart::leftFrontCorner);
    const FieldPoint corner = bodyPoints(m)[index];
    EXPECT_TRUE(markedAt(frame.ground, width, corner, 1e-3)) << "no mark at the corner";
  }
  if (std::find(kWheels.begin(), kWheels.end(), f.part) != kWheels.end()) {
    const auto tyres = tyreCorners(m, p.sim.vehicle, f.part);
    ASSERT_FALSE(tyres.empty());
    EXPECT_TRUE(markedAt(frame.ground, width, tyres[0][0], 1e-3)) << "no mark on the tyre";
  }
}

std::string caseName(const ::testing::TestParamInfo<Case>& param) { return param.param.drive; }

INSTANTIATE_TEST_SUITE_P(Mistakes, FaultPlace, ::testing::ValuesIn(kCases), caseName);

}  // namespace
}  // namespace pelvoro::drive
