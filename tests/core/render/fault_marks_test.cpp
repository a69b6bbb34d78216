/*
 * Tests drawFaultMarks, which adds marks for a fault record to both panes of an already drawn
 * vehicle frame, and the text helpers runClockText and faultLine. marksOf draws the plain frame,
 * copies it, adds the marks to the copy and keeps only the shapes beyond those of the plain frame,
 * so each test sees the marks alone. The whole marked lists are also kept for reading polygon
 * corners. Positions are compared against world coordinates in the ground pane and against
 * expectedCloseUp of them in the close-up.
 */
#include "render/fault_marks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/render/render_fixture.h"
#include "judging/shared_rules.h"
#include "render/vehicle_drawing.h"

namespace pelvoro {
namespace {

using testing::DrawnShape;
using testing::drawnShapes;
using testing::expectedCloseUp;
using testing::place;
using testing::simulationAtStart;

// Primitive coordinates are floats, so 2e-3 pixels allows for rounding at field-sized values.
constexpr double kTol = 2e-3;  // pixels
const FrameSettings kSettings;

// The shapes the marks add to each pane of the frame, with the pen they were drawn with.
struct Marks {
  // The shapes drawFaultMarks added to each pane, in drawing order, each with the pen it was drawn
  // with.
  std::vector<DrawnShape> closeUp, ground;
  // A polygon's corners live in its list's points vector rather than in the DrawnShape, so the
  // whole marked lists are kept.
  DisplayList closeUpList, groundList;  // for the polygons' corners
};

Marks marksOf(const Simulation& sim, const Fault& fault) {
  const Frame plain = 画车辆(sim, kSettings);
  Frame marked = plain;
  drawFaultMarks(marked, sim, fault, lineWidths(kSettings));
  const auto added = [](const DisplayList& before, const DisplayList& after) {
    auto shapes = drawnShapes(after);
    // Dropping the first N shapes relies on drawFaultMarks only appending, so that the plain
    // frame's shapes remain a prefix of the marked ones.
    shapes.erase(shapes.begin(), shapes.begin() + static_cast<std::ptrdiff_t>(drawnShapes(before).size()));
    return shapes;
  };
  return {added(plain.closeUp, marked.closeUp), added(plain.ground, marked.ground), marked.closeUp, marked.ground};
}

void expectAt(PixelPoint got, FieldPoint want) {
  EXPECT_NEAR(got.x, want.x, kTol);
  EXPECT_NEAR(got.y, want.y, kTol);
}

// The centre of a polygon's corners.
FieldPoint centreOf(const DisplayList& list, const Primitive& polygon) {
  FieldPoint sum;
  for (std::uint32_t i = 0; i < polygon.pointCount; ++i) {
    sum.x += list.points[polygon.firstPoint + i].x;
    sum.y += list.points[polygon.firstPoint + i].y;
  }
  // The mean corner; for the squares and tyre outlines drawn here it is their centre.
  return {sum.x / polygon.pointCount, sum.y / polygon.pointCount};
}

TEST(FaultMarks, EveryMarkIsRedAndTwiceAsThickAsTheLinesItLiesOn) {
  const Simulation sim = simulationAtStart(Item::桩考);
  const FieldElements& f = sim.field;
  const Fault fault{FaultKind::fault, "车身出线!", VehiclePart::frontEdge,
                    {ElementKind::line, 0, {f.garageLeftX, f.garageTopY}, {f.garageRightX, f.garageTopY}, 0}};
  const Marks m = marksOf(sim, fault);
  const LineWidths widths = lineWidths(kSettings);
  // Two shapes per pane: one for the line element and one for the front edge. Each alone draws one
  // shape in the other tests.
  ASSERT_EQ(m.closeUp.size(), 2u);
  ASSERT_EQ(m.ground.size(), 2u);
  for (const DrawnShape& s : m.closeUp) {
    EXPECT_EQ(s.colour, kMarkColour);
    EXPECT_EQ(s.width, 2 * widths.thickLineWidth);
    EXPECT_EQ(s.style, PenStyle::solid);
  }
  // In the ground pane the width is double groundLineWidth, which depends on the view's scales,
  // not double the thick width.
  for (const DrawnShape& s : m.ground) EXPECT_EQ(s.width, 2 * groundLineWidth(widths, sim.view));
  // The ground pane shows world units as they are; the close-up turns them with the vehicle.
  expectAt(m.ground[0].shape.a, fault.element.from);
  expectAt(m.ground[0].shape.b, fault.element.to);
  expectAt(m.closeUp[0].shape.a, expectedCloseUp(sim, fault.element.from));
  expectAt(m.closeUp[0].shape.b, expectedCloseUp(sim, fault.element.to));
}

TEST(FaultMarks, EachKindOfElementIsDrawnWhereItLies) {
  struct Case {
    const char* what;
    Item item;
    ElementKind kind;
    int number;
    std::vector<PrimitiveKind> shapes;  // in the ground pane, in order
  };
  const Case cases[] = {
      {"a line", Item::侧方停车, ElementKind::line, 0, {PrimitiveKind::line}},
      {"the ground's edge", Item::桩考, ElementKind::groundEdge, 0, {PrimitiveKind::line}},
      {"a point, ringed", Item::直角转弯, ElementKind::point, 0, {PrimitiveKind::circle}},
      {"a pole, ringed", Item::桩考, ElementKind::pole, 0, {PrimitiveKind::circle}},
      {"a disc's rim", Item::通过连续障碍, ElementKind::disc, 2, {PrimitiveKind::circle}},
      {"a bridge's outline", Item::通过单边桥, ElementKind::bridge, 1,
       {PrimitiveKind::line, PrimitiveKind::line, PrimitiveKind::line, PrimitiveKind::line}},
      {"a gate and its posts", Item::限速通过限宽门, ElementKind::gate, 2,
       {PrimitiveKind::line, PrimitiveKind::circle, PrimitiveKind::circle}},
      {"a bend's edge", Item::曲线行驶, ElementKind::arc, 2, {PrimitiveKind::arc}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Simulation sim = simulationAtStart(c.item);
    const FieldElements& f = sim.field;
    // This arbitrary segment serves line, groundEdge, point and pole. The cases below replace it
    // with field geometry where the drawing depends on it.
    GroundElement e{c.kind, c.number, {100, 200}, {150, 260}, 0};
    switch (c.kind) {
      // A disc carries its centre in both from and to, and half the diameter as its radius.
      case ElementKind::disc: e = {c.kind, 2, f.obstacleCentres[1], f.obstacleCentres[1], f.obstacleDiameter / 2}; break;
      case ElementKind::bridge: e.from = {f.bridge1LeftX, f.bridge1EndY}, e.to = {f.bridge1RightX, f.bridge1StartY}; break;
      case ElementKind::gate: e.from = f.gateLeftPosts[1], e.to = f.gateRightPosts[1]; break;
      // An arc uses the second bend centre with curveParam as its radius, like the bend arcs of
      // the ground.
      case ElementKind::arc: e = {c.kind, 2, f.curveCentres[1], f.curveCentres[1], f.curveParam}; break;
      default: break;
    }
    // The record names no vehicle part, so the marks are the element's shapes alone.
    const Marks m = marksOf(sim, {FaultKind::fault, "", VehiclePart::none, e});
    ASSERT_EQ(m.ground.size(), c.shapes.size());
    for (std::size_t i = 0; i < c.shapes.size(); ++i) EXPECT_EQ(m.ground[i].shape.kind, c.shapes[i]) << i;
    EXPECT_EQ(m.closeUp.size(), c.shapes.size()) << "the same marks in the close-up";
    const Primitive& first = m.ground[0].shape;
    switch (c.kind) {
      case ElementKind::point:
      case ElementKind::pole:
        expectAt(first.a, e.from);
        // A point or pole is ringed with a radius above 4 pixels, unlike a pole's own radius of 1.
        EXPECT_GT(first.radius, 4) << "a ring around it, not a dot";
        break;
      case ElementKind::disc:
      case ElementKind::arc:
        expectAt(first.a, e.from);
        EXPECT_NEAR(first.radius, e.radius, kTol);
        break;
      case ElementKind::bridge:
        expectAt(m.ground[0].shape.a, e.from);
        // The outline starts at from and its second side ends at to, so from and to are opposite
        // corners.
        expectAt(m.ground[1].shape.b, e.to);
        break;
      case ElementKind::gate:
        expectAt(first.a, e.from);
        expectAt(first.b, e.to);
        // The posts follow the line as circles, and the second post is centred on to.
        expectAt(m.ground[2].shape.a, e.to);
        break;
      default: expectAt(first.a, e.from); expectAt(first.b, e.to);
    }
  }
}

TEST(FaultMarks, TheVehiclePartIsFilledOrDrawnAlongTheBody) {
  Simulation sim = simulationAtStart(Item::场地公路调头);
  // The vehicle is moved and turned to heading 0.7, so the corners are off-axis and a swapped
  // corner or axis would show.
  place(sim, 240, 520, 0.7);
  const MotionState& m = sim.motion;
  const auto corners = bodyCorners(m);

  // A corner: a small filled square centred on it.
  Marks marks = marksOf(sim, {FaultKind::fault, "", VehiclePart::rightRearCorner});
  ASSERT_EQ(marks.ground.size(), 1u);
  ASSERT_EQ(marks.ground[0].shape.kind, PrimitiveKind::polygon);
  EXPECT_EQ(marks.ground[0].shape.pointCount, 4u);
  // PixelPoint holds floats, so the double centre is narrowed before the comparison.
  expectAt(PixelPoint{static_cast<float>(centreOf(marks.groundList, marks.ground[0].shape).x),
                      static_cast<float>(centreOf(marks.groundList, marks.ground[0].shape).y)},
           corners[3]);
  const FieldPoint closeUpCorner = expectedCloseUp(sim, corners[3]);
  const FieldPoint closeUpCentre = centreOf(marks.closeUpList, marks.closeUp[0].shape);
  EXPECT_NEAR(closeUpCentre.x, closeUpCorner.x, kTol);
  EXPECT_NEAR(closeUpCentre.y, closeUpCorner.y, kTol);

  // An edge: a thick line from corner to corner.
  marks = marksOf(sim, {FaultKind::fault, "", VehiclePart::leftEdge});
  ASSERT_EQ(marks.ground.size(), 1u);
  // leftEdge runs from corners[0] to corners[2].
  expectAt(marks.ground[0].shape.a, corners[0]);
  expectAt(marks.ground[0].shape.b, corners[2]);

  // The body as a whole: its outline.
  marks = marksOf(sim, {FaultKind::fault, "", VehiclePart::body});
  // The whole body gives four shapes, one per side.
  EXPECT_EQ(marks.ground.size(), 4u);

  // A wheel: its tyre filled, on the tyre's outline.
  marks = marksOf(sim, {FaultKind::fault, "", VehiclePart::leftFrontWheel});
  ASSERT_EQ(marks.ground.size(), 1u);
  const Primitive& tyre = marks.ground[0].shape;
  ASSERT_EQ(tyre.kind, PrimitiveKind::polygon);
  // tyreCorners gives one four-corner outline per tyre, and a single-tyre wheel gives one.
  const auto outline = tyreCorners(m, sim.vehicle, VehiclePart::leftFrontWheel);
  ASSERT_EQ(outline.size(), 1u);
  for (std::size_t i = 0; i < 4; ++i) expectAt(marks.groundList.points[tyre.firstPoint + i], outline[0][i]);
}

TEST(FaultMarks, ATwinRearWheelFillsBothItsTyresAndARecordWithoutAPlaceMarksNothing) {
  const Simulation truck = simulationAtStart(Item::场地公路调头, "程力尖头");
  // The twin-wheel check only means something if the named vehicle has more than two rear tyres.
  ASSERT_GT(truck.vehicle.rearTyreCount, 2);
  EXPECT_EQ(marksOf(truck, {FaultKind::fault, "", VehiclePart::rightRearWheel}).ground.size(), 2u);
  EXPECT_EQ(marksOf(truck, {FaultKind::fault, "", VehiclePart::leftFrontWheel}).ground.size(), 1u);
  // A timeout record has no part or element, so neither pane gets a mark.
  const Marks none = marksOf(truck, {FaultKind::timeout, "考试超时!"});
  EXPECT_TRUE(none.ground.empty());
  EXPECT_TRUE(none.closeUp.empty());
}

TEST(FaultMarks, TheRunClockReadsMinutesSecondsAndTenths) {
  const std::pair<double, const char*> cases[] = {
      {0, "00:00.0"}, {0.06, "00:00.1"}, {48.24, "00:48.2"}, {48.26, "00:48.3"},
      {59.96, "01:00.0"}, {754.5, "12:34.5"}, {14400, "240:00.0"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(runClockText(seconds), text) << seconds;
}

TEST(FaultMarks, TheFaultLineSaysWhenWhereAndHowMuch) {
  const GroundElement line{ElementKind::line, 0, {0, 0}, {0, 100}, 0};
  const auto metres = [](double m) { return Amount{m, AmountUnit::metres}; };
  struct Case {
    Fault fault;
    double seconds;
    const char* expected;
  };
  const Case cases[] = {
      {{FaultKind::fault, "车身出线!", VehiclePart::leftRearCorner, line, metres(0.0449)}, 48.24,
       "车身出线! 00:48.2 左后角越线 4 厘米"},
      {{FaultKind::fault, "车身出线!", VehiclePart::rightFrontCorner, {ElementKind::arc, 1, {}, {}, 150}, metres(0.011)},
       10.44, "车身出线! 00:10.4 右前角越线 1 厘米"},
      {{FaultKind::collision, "车身碰杆!", VehiclePart::frontEdge, {ElementKind::pole}, metres(0.0122)}, 30.06,
       "车身碰杆! 00:30.1 车头碰杆 1 厘米"},
      {{FaultKind::fault, "直角点被压!", VehiclePart::leftEdge, {ElementKind::point}, metres(0.0052)}, 9,
       "直角点被压! 00:09.0 左侧压线角 1 厘米"},
      {{FaultKind::fault, "左前轮压第2圆饼!", VehiclePart::leftFrontWheel, {ElementKind::disc, 2}, metres(0.0158)}, 13.92,
       "左前轮压第2圆饼! 00:13.9 左前轮压第2圆饼 2 厘米"},
      {{FaultKind::fault, "右前轮未上桥!", VehiclePart::rightFrontWheel, {ElementKind::bridge, 2}, metres(5.6688)}, 16.02,
       "右前轮未上桥! 00:16.0 右前轮偏出第2座桥 567 厘米"},
      {{FaultKind::fault, "车未进入第2条门!", VehiclePart::rightFrontCorner, {ElementKind::gate, 2}, metres(1.4)}, 2.82,
       "车未进入第2条门! 00:02.8 右前角偏出第2条门 140 厘米"},
      {{FaultKind::collision, "车身出界!", VehiclePart::leftFrontCorner, {ElementKind::groundEdge}, metres(0.0117)}, 75,
       "车身出界! 01:15.0 左前角出界 1 厘米"},
      {{FaultKind::fault, "车轮出线!", VehiclePart::leftFrontWheel, line, metres(0.004)}, 1.14,
       "车轮出线! 00:01.1 左前轮越线 不到 1 厘米"},
      {{FaultKind::fault, "车速低于最低限速!", VehiclePart::body, {}, Amount{18, AmountUnit::kmh}}, 0.3,
       "车速低于最低限速! 00:00.3 车身 低 18.0 公里/小时"},
      // The body as a whole: no verb, even where the record names an element.
      {{FaultKind::fault, "第1圆饼未过!", VehiclePart::body, {ElementKind::disc, 1}}, 5, "第1圆饼未过! 00:05.0 车身"},
      {{FaultKind::fault, "行驶方向错误!", VehiclePart::body}, 2.4, "行驶方向错误! 00:02.4 车身"},
      {{FaultKind::timeout, "考试超时!"}, 14400, "考试超时! 240:00.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(faultLine(c.fault, c.seconds), c.expected);
}

}  // namespace
}  // namespace pelvoro
