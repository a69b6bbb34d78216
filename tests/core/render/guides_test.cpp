/*
 * Tests that guidedFrame draws guides on top of the frame 画车辆 draws for the same simulation. With
 * no guides the two frames match. A demonstration outline adds a faint filled body with a dashed
 * outline. Route markers add an axle stroke plus arrow or stop strokes in the route-marker colour.
 * A fault mark is drawn last, over the demonstration. The helper `added` assumes the guided ground
 * list begins with the plain list's primitives unchanged, so the guides' work is the tail past the
 * plain list's length. drawnShapes folds the pen primitives into each shape, so colours and styles
 * are compared per shape.
 */
#include "render/guides.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "core/render/render_fixture.h"
#include "judging/shared_rules.h"
#include "render/fault_marks.h"
#include "render/vehicle_drawing.h"

namespace pelvoro {
namespace {

using testing::drawnShapes;
using testing::place;
using testing::simulationAtStart;

// Default settings shared by every test, so a plain frame and a guided frame are always drawn with
// the same colours and widths.
const FrameSettings kSettings;

// What the guides add to a pane, as the primitives themselves with the pen settings before them.
std::vector<Primitive> added(const DisplayList& plain, const DisplayList& guided) {
  // Skips as many primitives as the plain list holds. For example, 40 plain and 55 guided
  // primitives leave the last 15. This is right only while guidedFrame keeps the vehicle drawing
  // as an unchanged prefix.
  return {guided.primitives.begin() + static_cast<std::ptrdiff_t>(plain.primitives.size()), guided.primitives.end()};
}

TEST(Guides, WithoutGuidesTheFrameIsTheVehicleFrame) {
  const Simulation sim = simulationAtStart(Item::桩考);
  const Frame plain = 画车辆(sim, kSettings);
  // An empty FrameGuides must add nothing. Shape counts per pane and the readouts are compared,
  // not the shapes' coordinates.
  const Frame guided = guidedFrame(sim, kSettings, {});
  EXPECT_EQ(drawnShapes(guided.ground).size(), drawnShapes(plain.ground).size());
  EXPECT_EQ(drawnShapes(guided.closeUp).size(), drawnShapes(plain.closeUp).size());
  EXPECT_EQ(guided.readouts, plain.readouts);
}

TEST(Guides, TheDemonstrationIsAFaintBodyWithADashedOutlineWhereItStands) {
  const Simulation sim = simulationAtStart(Item::场地公路调头);
  Simulation demo = sim;
  // Gives the demonstration its own pose. The corner checks below use this pose, not the pose of
  // the simulation being drawn.
  place(demo, 200, 600, 4.2);
  FrameGuides guides;
  // Only a pointer is stored, so `demo` must stay alive until guidedFrame has returned.
  guides.demoOutline = &demo.motion;
  const Frame plain = 画车辆(sim, kSettings);
  const Frame guided = guidedFrame(sim, kSettings, guides);
  const std::vector<Primitive> extra = added(plain.ground, guided.ground);

  // The first polygon among the added primitives is taken to be the demonstration's fill.
  const auto polygon = std::find_if(extra.begin(), extra.end(), [](const Primitive& p) { return p.kind == PrimitiveKind::polygon; });
  ASSERT_NE(polygon, extra.end());
  const auto [lf, rf, lr, rr] = bodyCorners(demo.motion);
  // bodyCorners returns left-front, right-front, left-rear, right-rear. The polygon instead goes
  // round the body, so the rear pair is swapped.
  const FieldPoint expected[] = {lf, rf, rr, lr};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(guided.ground.points[polygon->firstPoint + i].x, expected[i].x, 2e-3);
    EXPECT_NEAR(guided.ground.points[polygon->firstPoint + i].y, expected[i].y, 2e-3);
  }
  // The pen before the fill is the body colour, faint; the outline after it dashed and stronger.
  const auto fillPen = std::find_if(std::make_reverse_iterator(polygon), extra.rend(),
                                    [](const Primitive& p) { return p.kind == PrimitiveKind::penColour; });
  // Searching backwards from the polygon finds the nearest colour pen before it, which is the pen
  // in force when the fill is drawn.
  ASSERT_NE(fillPen, extra.rend());
  EXPECT_EQ(fillPen->colour, kSettings.colours.bodyColour);
  EXPECT_EQ(fillPen->alpha, kOutlineFillAlpha);
  // Searching forward from the fill finds the switch to a dashed pen; the outline's sides follow
  // it.
  const auto dashes = std::find_if(polygon, extra.end(), [](const Primitive& p) {
    return p.kind == PrimitiveKind::penStyle && p.style == PenStyle::dash;
  });
  ASSERT_NE(dashes, extra.end());
  // Every line after the dashed pen is counted, so the outline must be the only lines drawn after
  // it.
  EXPECT_EQ(std::count_if(dashes, extra.end(), [](const Primitive& p) { return p.kind == PrimitiveKind::line; }), 4);
  // If the pen were left dashed, whatever is drawn after the guides would be dashed too.
  EXPECT_EQ(extra.back().style, PenStyle::solid) << "the pen is left solid for what follows";
}

TEST(Guides, AMarkerIsTheRearAxleWithAnArrowToTheSideTurnedToOrStopStrokes) {
  const Simulation sim = simulationAtStart(Item::场地公路调头);
  // The axle is 45 units long and lies flat, so the stroke extents below can be read off x alone.
  const FieldPoint left{100, 400}, right{145, 400};  // an axle across the screen: left is to the screen's left
  struct Case {
    RouteMarkerKind kind;
    std::size_t lines;
    double lowestX, highestX;  // how far the drawing reaches along the axle
  };
  // An arrow reaches 14 units beyond the axle end on the side turned to. For example, full lock
  // left spans 86 to 145. A stop marker adds strokes that stay between the axle's ends.
  const Case cases[] = {
      {RouteMarkerKind::fullLockLeft, 4, left.x - 14, right.x},
      {RouteMarkerKind::fullLockRight, 4, left.x, right.x + 14},
      {RouteMarkerKind::stop, 3, left.x, right.x},
  };
  for (const Case& c : cases) {
    // Labels any failure with the marker kind as a number, so the failing case can be told apart.
    SCOPED_TRACE(static_cast<int>(c.kind));
    const RouteMarker marker{c.kind, left, right};
    FrameGuides guides;
    // The span views the single local marker and is only valid inside this iteration.
    guides.routeMarkers = std::span<const RouteMarker>(&marker, 1);
    const Frame plain = 画车辆(sim, kSettings);
    const Frame guided = guidedFrame(sim, kSettings, guides);
    const std::vector<Primitive> extra = added(plain.ground, guided.ground);
    std::vector<Primitive> lines;
    for (const Primitive& p : extra)
      if (p.kind == PrimitiveKind::line) lines.push_back(p);
    ASSERT_EQ(lines.size(), c.lines);
    // The first line drawn is the axle itself, running from left to right.
    EXPECT_NEAR(lines[0].a.x, left.x, 1e-3);
    EXPECT_NEAR(lines[0].b.x, right.x, 1e-3);
    // Sentinels, so the first endpoint seen replaces them.
    double lowest = 1e9, highest = -1e9;
    for (const Primitive& p : lines) {
      lowest = std::min({lowest, static_cast<double>(p.a.x), static_cast<double>(p.b.x)});
      highest = std::max({highest, static_cast<double>(p.a.x), static_cast<double>(p.b.x)});
    }
    EXPECT_NEAR(lowest, c.lowestX, 1e-3);
    EXPECT_NEAR(highest, c.highestX, 1e-3);
    // The first colour pen among the added primitives is the one the marker is drawn with.
    const auto colour =
        std::find_if(extra.begin(), extra.end(), [](const Primitive& p) { return p.kind == PrimitiveKind::penColour; });
    ASSERT_NE(colour, extra.end());
    EXPECT_EQ(colour->colour, kRouteMarkerColour);
  }
}

TEST(Guides, TheFaultIsMarkedOverTheDemonstration) {
  const Simulation sim = simulationAtStart(Item::桩考);
  // The fault names the left-front corner, and the demonstration sits at the live pose, so the
  // mark falls on the outline.
  const Fault fault{FaultKind::fault, "车身出线!", VehiclePart::leftFrontCorner};
  FrameGuides guides;
  guides.demoOutline = &sim.motion;
  guides.fault = &fault;
  const Frame guided = guidedFrame(sim, kSettings, guides);
  const auto shapes = drawnShapes(guided.ground);
  ASSERT_FALSE(shapes.empty());
  // The last shape on the ground is a mark-coloured polygon, which puts the fault mark over the
  // demonstration outline.
  EXPECT_EQ(shapes.back().colour, kMarkColour);
  EXPECT_EQ(shapes.back().shape.kind, PrimitiveKind::polygon);
}

}  // namespace
}  // namespace pelvoro
