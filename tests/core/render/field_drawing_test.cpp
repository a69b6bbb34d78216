/*
 * Tests 画边界, which draws the current item's ground into both panes of a frame, and lineWidths and
 * groundLineWidth, which size the pens. Each ground test builds a simulation at an item's start
 * and moves and turns the vehicle so the close-up's rotation shows. It then draws the ground alone
 * and reads the shapes back through drawnShapes, usually filtered by pen colour. The ground pane
 * is checked against world coordinates, the close-up against expectedCloseUp, with radii scaled by
 * closeUpScale over currentScale. Trace-line flags set through setTraceLines decide whether
 * auxiliary lines and extra dash-dot lines appear.
 */
#include "render/field_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/render/render_fixture.h"
#include "model/geometry.h"

namespace pelvoro {
namespace {

using testing::drawnShapes;
using testing::DrawnShape;
using testing::expectedCloseUp;
using testing::place;
using testing::setTraceLines;
using testing::shapesOfKind;
using testing::simulationAtStart;

constexpr double kTol = 2e-3;  // pixels: coordinates are single precision
const ColourTable kColours;
const FrameSettings kSettings;  // 1920 × 1080 at 96 dpi: thick lines are 4 pixels

struct ItemCase {
  Item item;
  bool right;
};
// Every item the ground drawing handles, with the right-hand layouts where they exist; the first
// test walks all of them.
constexpr ItemCase kAllItems[] = {{Item::桩考, false},       {Item::侧方停车, false},       {Item::直角转弯, false},
                                  {Item::直角转弯, true},    {Item::通过连续障碍, false},   {Item::通过连续障碍, true},
                                  {Item::通过单边桥, false}, {Item::通过单边桥, true},      {Item::限速通过限宽门, false},
                                  {Item::场地公路调头, false}, {Item::曲线行驶, false},     {Item::自由练习, false},
                                  {Item::倒车入库, false},   {Item::倒车入库, true},        {Item::坡道定点停车和起步, false}};

// Gives each case a distinct trace label by appending a suffix for the right-hand layout.
std::string name(ItemCase c) { return std::string(caption(c.item)) + (c.right ? "_右" : ""); }

Frame drawGround(const Simulation& sim) {
  Frame frame;
  // Only the ground is drawn, so every shape in the frame comes from 画边界.
  画边界(frame, sim, kColours, lineWidths(kSettings));
  return frame;
}

// The start pose of the item, then moved and turned to a heading no item starts with.
Simulation turnedAtStart(ItemCase c) {
  Simulation sim = simulationAtStart(c.item, "东南菱帅", c.right);
  // The offsets 7 and -11 and heading 0.7 are arbitrary; they only make the close-up mapping
  // neither the identity nor a quarter turn.
  place(sim, sim.motion.vehicleX + 7, sim.motion.vehicleY - 11, 0.7);
  return sim;
}

void expectPoint(PixelPoint got, FieldPoint want) {
  EXPECT_NEAR(got.x, want.x, kTol);
  EXPECT_NEAR(got.y, want.y, kTol);
}

// A line of the close-up between the mapped ends of a world line.
void expectCloseUpLine(const Simulation& sim, const DrawnShape& s, FieldPoint from, FieldPoint to) {
  // Asserting the kind first stops the end checks from reading a circle or arc as a line.
  ASSERT_EQ(s.shape.kind, PrimitiveKind::line);
  expectPoint(s.shape.a, expectedCloseUp(sim, from));
  expectPoint(s.shape.b, expectedCloseUp(sim, to));
}

// Ends are compared directly, because the ground pane draws world coordinates unchanged.
void expectGroundShape(const DrawnShape& s, PrimitiveKind kind, FieldPoint a, FieldPoint b) {
  ASSERT_EQ(s.shape.kind, kind);
  expectPoint(s.shape.a, a);
  expectPoint(s.shape.b, b);
}

// Keeps the shapes whose pen colour equals colour, or with wanted false the ones that differ.
// Drawing order is preserved, so indices still follow the draw calls.
std::vector<DrawnShape> withColour(const std::vector<DrawnShape>& shapes, Rgb colour, bool wanted = true) {
  std::vector<DrawnShape> out;
  for (const DrawnShape& s : shapes)
    if ((s.colour == colour) == wanted) out.push_back(s);
  return out;
}

// How much longer a close-up length is than the same ground length: currentScale 30 and
// closeUpScale 60 give 2.
double closeUpFactor(const Simulation& sim) { return sim.view.closeUpScale / sim.view.currentScale; }

TEST(FieldDrawing, EveryFrameStartsFromClearedPanesAndTheGroundOutline) {
  for (const ItemCase c : kAllItems) {
    SCOPED_TRACE(name(c));
    Simulation sim = turnedAtStart(c);
    // All trajectory entries are on, so the fixed opening must hold with auxiliary lines present
    // as well.
    setTraceLines(sim, true, true, true);
    const Frame f = drawGround(sim);
    const auto& cu = f.closeUp.primitives;
    const auto& gr = f.ground.primitives;
    // These minimums cover the fixed opening primitives and the outline checked below.
    ASSERT_GE(cu.size(), 9u);
    ASSERT_GE(gr.size(), 3u);
    // The close-up opens with a solid pen style and then the background. The ground pane sets
    // style, then width, then background.
    EXPECT_EQ(cu[0].kind, PrimitiveKind::penStyle);
    EXPECT_EQ(cu[0].style, PenStyle::solid);
    EXPECT_EQ(gr[0].kind, PrimitiveKind::penStyle);
    EXPECT_EQ(gr[1].kind, PrimitiveKind::penWidth);
    // The ground pane's default width comes from groundLineWidth, so it follows the view's scales.
    EXPECT_EQ(gr[1].width, groundLineWidth(lineWidths(kSettings), sim.view));
    EXPECT_EQ(gr[2].kind, PrimitiveKind::background);
    EXPECT_EQ(gr[2].colour, kColours.groundColour);
    EXPECT_EQ(cu[1].kind, PrimitiveKind::background);
    EXPECT_EQ(cu[1].colour, kColours.groundColour);

    // The outline of the whole ground pane, in the close-up only, thin and in the pole colour.
    const ViewLayout& v = sim.view;
    const auto shapes = drawnShapes(f.closeUp);
    ASSERT_GE(shapes.size(), 4u);
    const FieldPoint tl{v.groundPaneLeft, v.groundPaneTop}, tr{v.groundPaneRight, v.groundPaneTop};
    const FieldPoint bl{v.groundPaneLeft, v.groundPaneBottom}, br{v.groundPaneRight, v.groundPaneBottom};
    // Outline order: top, left, bottom, right, each starting at its top or left end.
    expectCloseUpLine(sim, shapes[0], tl, tr);
    expectCloseUpLine(sim, shapes[1], tl, bl);
    expectCloseUpLine(sim, shapes[2], bl, br);
    expectCloseUpLine(sim, shapes[3], tr, br);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(shapes[i].colour, kColours.poleColour);
      // The outline is one pixel wide whatever the screen, unlike the thick lines.
      EXPECT_EQ(shapes[i].width, 1);
    }
  }
}

TEST(FieldDrawing, FreePracticeIsTheBareGround) {
  Simulation sim = turnedAtStart({Item::自由练习, false});
  setTraceLines(sim, true, true, true);
  const Frame f = drawGround(sim);
  // Free practice draws only the outline in the close-up and nothing in the ground pane, even with
  // trace lines on.
  EXPECT_EQ(drawnShapes(f.closeUp).size(), 4u);  // the outline alone
  EXPECT_TRUE(drawnShapes(f.ground).empty());
}

// Where the ground pane draws the same lines as the close-up, each close-up
// shape is its ground shape turned and scaled about the vehicle.
TEST(FieldDrawing, CloseUpShowsTheGroundTurnedAboutTheVehicle) {
  // Items whose ground pane and close-up draw the same shapes one for one, after the close-up's
  // outline.
  const ItemCase items[] = {{Item::直角转弯, false},     {Item::直角转弯, true},      {Item::通过连续障碍, false},
                            {Item::通过连续障碍, true},  {Item::限速通过限宽门, false}, {Item::场地公路调头, false}};
  const LineWidths widths = lineWidths(kSettings);
  for (const ItemCase c : items) {
    SCOPED_TRACE(name(c));
    Simulation sim = turnedAtStart(c);
    const Frame f = drawGround(sim);
    auto cu = drawnShapes(f.closeUp);
    // Dropping the outline's four lines aligns the close-up with the ground shapes index for
    // index.
    cu.erase(cu.begin(), cu.begin() + 4);  // the outline
    const auto gr = drawnShapes(f.ground);
    ASSERT_EQ(cu.size(), gr.size());
    ASSERT_GE(gr.size(), 3u);
    for (std::size_t i = 0; i < gr.size(); ++i) {
      SCOPED_TRACE(i);
      const DrawnShape& g = gr[i];
      const DrawnShape& u = cu[i];
      ASSERT_EQ(u.shape.kind, g.shape.kind);
      EXPECT_EQ(u.colour, g.colour);
      EXPECT_EQ(u.style, g.style);
      // Only solid shapes are compared by width; dash-dot ones are one pixel in both panes, as the
      // dash-dot test checks.
      if (g.style == PenStyle::solid) {
        EXPECT_EQ(u.width, widths.thickLineWidth);
        EXPECT_EQ(g.width, groundLineWidth(widths, sim.view));
      }
      expectPoint(u.shape.a, expectedCloseUp(sim, {g.shape.a.x, g.shape.a.y}));
      // Circles and arcs keep only their centre in a, so b is mapped for lines alone.
      if (g.shape.kind == PrimitiveKind::line) expectPoint(u.shape.b, expectedCloseUp(sim, {g.shape.b.x, g.shape.b.y}));
      if (g.shape.kind == PrimitiveKind::circle) {
        const bool isPole = g.colour == kColours.poleColour;
        // Poles keep radius 1 in the close-up, while other circles grow by closeUpFactor: radius
        // 50 at factor 2 becomes 100.
        EXPECT_NEAR(u.shape.radius, isPole ? 1 : g.shape.radius * closeUpFactor(sim), kTol);
      }
    }
  }
}

TEST(FieldDrawing, PoleTestLinesAndPoles) {
  const Simulation sim = turnedAtStart({Item::桩考, false});
  const FieldElements& f = sim.field;
  const double left = sim.view.groundPaneLeft;
  const Frame frame = drawGround(sim);

  // The road band's lines come first, then the bay lines.
  const auto cu = withColour(drawnShapes(frame.closeUp), kColours.boundaryLineColour);
  ASSERT_EQ(cu.size(), 8u);
  expectCloseUpLine(sim, cu[0], {left, f.poleRoadTopY}, {f.poleRoadEndX, f.poleRoadTopY});
  // Index 3 closes the road band, running down its end to the garage top.
  expectCloseUpLine(sim, cu[3], {f.poleRoadEndX, f.poleRoadTopY}, {f.poleRoadEndX, f.garageTopY});
  // The bays' side lines cross the road band.
  expectCloseUpLine(sim, cu[4], {f.garageLeftX, f.poleRoadTopY}, {f.garageLeftX, f.garageBottomY});
  // Index 7 is the middle divider; it starts at the garage top and does not cross the road band.
  expectCloseUpLine(sim, cu[7], {f.garageMidX, f.garageTopY}, {f.garageMidX, f.garageBottomY});

  const auto gr = withColour(drawnShapes(frame.ground), kColours.boundaryLineColour);
  ASSERT_EQ(gr.size(), 3u);
  // The ground pane draws the road band and the bays as rectangles and only the divider as a line,
  // so it has 3 shapes to the close-up's 8.
  expectGroundShape(gr[0], PrimitiveKind::rectangle, {left, f.poleRoadTopY}, {f.poleRoadEndX, f.garageTopY});
  expectGroundShape(gr[1], PrimitiveKind::rectangle, {f.garageLeftX, f.poleRoadTopY},
                    {f.garageRightX, f.garageBottomY});
  expectGroundShape(gr[2], PrimitiveKind::line, {f.garageMidX, f.garageTopY}, {f.garageMidX, f.garageBottomY});

  // Pole order: the top row, then the bottom row, each from right to left.
  const FieldPoint poles[] = {{f.garageRightX, f.garageTopY},    {f.garageMidX, f.garageTopY},
                              {f.garageLeftX, f.garageTopY},     {f.garageRightX, f.garageBottomY},
                              {f.garageMidX, f.garageBottomY},   {f.garageLeftX, f.garageBottomY}};
  const auto cuPoles = withColour(drawnShapes(frame.closeUp), kColours.poleColour);
  const auto grPoles = withColour(drawnShapes(frame.ground), kColours.poleColour);
  // The first four pole-coloured close-up shapes are the pane outline, so the poles start at index
  // 4.
  ASSERT_EQ(cuPoles.size(), 4u + 6u);  // after the outline
  ASSERT_EQ(grPoles.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    expectPoint(cuPoles[4 + i].shape.a, expectedCloseUp(sim, poles[i]));
    expectPoint(grPoles[i].shape.a, poles[i]);
  }
}

TEST(FieldDrawing, SideParkingAndBridgeLines) {
  {
    const Simulation sim = turnedAtStart({Item::侧方停车, false});
    const FieldElements& f = sim.field;
    const ViewLayout& v = sim.view;
    const Frame frame = drawGround(sim);
    const auto cu = withColour(drawnShapes(frame.closeUp), kColours.boundaryLineColour);
    // Five close-up lines against three ground shapes, because the bay is one rectangle on the
    // ground.
    ASSERT_EQ(cu.size(), 5u);
    expectCloseUpLine(sim, cu[0], {f.laneLeftX, v.groundPaneTop}, {f.laneLeftX, v.groundPaneBottom});
    expectCloseUpLine(sim, cu[2], {f.laneRightX, f.garageTopY}, {f.garageRightX, f.garageTopY});
    expectCloseUpLine(sim, cu[4], {f.garageRightX, f.garageTopY}, {f.garageRightX, f.garageBottomY});
    const auto gr = withColour(drawnShapes(frame.ground), kColours.boundaryLineColour);
    ASSERT_EQ(gr.size(), 3u);
    // The two lane lines span the whole pane height.
    expectGroundShape(gr[1], PrimitiveKind::line, {f.laneRightX, v.groundPaneTop}, {f.laneRightX, v.groundPaneBottom});
    expectGroundShape(gr[2], PrimitiveKind::rectangle, {f.laneRightX, f.garageTopY}, {f.garageRightX, f.garageBottomY});
    EXPECT_EQ(withColour(drawnShapes(frame.ground), kColours.poleColour).size(), 4u);
  }
  for (const bool right : {false, true}) {
    SCOPED_TRACE(right);
    const Simulation sim = turnedAtStart({Item::通过单边桥, right});
    const FieldElements& f = sim.field;
    // The ramp length: the ramp lines sit r beyond each bridge's start and end.
    const double r = f.bridgeRampLength;
    const Frame frame = drawGround(sim);
    const auto cu = withColour(drawnShapes(frame.closeUp), kColours.boundaryLineColour);
    // Twelve close-up lines: the four sides of each bridge (indices 0 to 7), then four ramp lines
    // at r beyond (indices 8 to 11).
    ASSERT_EQ(cu.size(), 12u);
    expectCloseUpLine(sim, cu[0], {f.bridge1LeftX, f.bridge1StartY}, {f.bridge1RightX, f.bridge1StartY});
    // Index 7 is the second bridge's far end, drawn from right to left.
    expectCloseUpLine(sim, cu[7], {f.bridge2RightX, f.bridge2EndY}, {f.bridge2LeftX, f.bridge2EndY});
    expectCloseUpLine(sim, cu[8], {f.bridge1LeftX, f.bridge1StartY - r}, {f.bridge1RightX, f.bridge1StartY - r});
    expectCloseUpLine(sim, cu[11], {f.bridge2RightX, f.bridge2EndY + r}, {f.bridge2LeftX, f.bridge2EndY + r});
    const auto gr = withColour(drawnShapes(frame.ground), kColours.boundaryLineColour);
    ASSERT_EQ(gr.size(), 4u);
    expectGroundShape(gr[1], PrimitiveKind::rectangle, {f.bridge2LeftX, f.bridge2StartY},
                      {f.bridge2RightX, f.bridge2EndY});
    // On the ground the first bridge's rectangle takes in its ramps, from StartY - r to EndY + r,
    // while the second's does not.
    expectGroundShape(gr[2], PrimitiveKind::rectangle, {f.bridge1LeftX, f.bridge1StartY - r},
                      {f.bridge1RightX, f.bridge1EndY + r});
  }
}

// Angles compared on the circle, in single precision.
void expectSameAngle(double got, double want) {
  // std::remainder folds the difference into [-π, π], so angles 2π apart count as equal. 1e-5
  // allows for the angles being stored as floats.
  const double d = std::remainder(got - want, TWO_PI);
  EXPECT_NEAR(d, 0, 1e-5) << got << " vs " << want;
}

TEST(FieldDrawing, CurveArcsAreFixedOnTheGroundAndFollowTheHeadingInTheCloseUp) {
  // Turns to both sides and past π catch errors in sign and in wrapping.
  for (const double turn : {0.0, 0.7, -2.0, 3.0}) {
    SCOPED_TRACE(turn);
    Simulation sim = simulationAtStart(Item::曲线行驶);
    // The turn is added to THREE_HALF_PI, so a turn of zero must leave the close-up angles equal
    // to the ground ones.
    place(sim, sim.motion.vehicleX, sim.motion.vehicleY, THREE_HALF_PI + turn);
    const FieldElements& f = sim.field;
    const double R = f.curveParam, w = f.roadWidth;
    const Frame frame = drawGround(sim);
    // Arcs are picked by kind, so other shapes of the curve item do not shift the indices.
    const auto gr = shapesOfKind(frame.ground, PrimitiveKind::arc);
    const auto cu = shapesOfKind(frame.closeUp, PrimitiveKind::arc);
    ASSERT_EQ(gr.size(), 4u);
    ASSERT_EQ(cu.size(), 4u);
    const FieldPoint centres[] = {f.curveCentres[0], f.curveCentres[1], f.curveCentres[0], f.curveCentres[1]};
    // Arcs alternate between the bends: radius R about C1, R - w about C2, R - w about C1, R about
    // C2.
    const double radii[] = {R, R - w, R - w, R};
    for (std::size_t i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      const bool bend1 = i % 2 == 0;
      // 0° to 135° about C1, 180° to 315° about C2, anticlockwise on the screen.
      EXPECT_FLOAT_EQ(gr[i].shape.startAngle, static_cast<float>(bend1 ? 0 : PI));
      EXPECT_FLOAT_EQ(gr[i].shape.endAngle, static_cast<float>(bend1 ? 0.75 * PI : 1.75 * PI));
      expectPoint(gr[i].shape.a, centres[i]);
      EXPECT_FLOAT_EQ(gr[i].shape.radius, static_cast<float>(radii[i]));
      EXPECT_EQ(gr[i].colour, kColours.boundaryLineColour);
      // The close-up turns the ground anticlockwise by as much as the vehicle turned clockwise.
      expectSameAngle(cu[i].shape.startAngle, gr[i].shape.startAngle + turn);
      expectSameAngle(cu[i].shape.endAngle, gr[i].shape.endAngle + turn);
      expectPoint(cu[i].shape.a, expectedCloseUp(sim, centres[i]));
      // Radii scale by closeUpFactor in the close-up, while the angles only rotate.
      EXPECT_NEAR(cu[i].shape.radius, radii[i] * closeUpFactor(sim), kTol);
    }
  }
}

TEST(FieldDrawing, CurveAuxiliaryLinesFollowTheRoadsCentre) {
  Simulation sim = turnedAtStart({Item::曲线行驶, false});
  // Only the second trajectory entry is set, and that is enough for the auxiliary lines.
  setTraceLines(sim, false, true, false);
  const FieldElements& f = sim.field;
  const FieldPoint C1 = f.curveCentres[0], C2 = f.curveCentres[1];
  const double R = f.curveParam, w = f.roadWidth;
  const Frame frame = drawGround(sim);
  const auto gr = withColour(drawnShapes(frame.ground), kColours.auxLineColour);
  ASSERT_EQ(gr.size(), 8u);
  // Upright crosses of 10 pixels about the bend centres, solid.
  expectGroundShape(gr[0], PrimitiveKind::line, {C1.x - 10, C1.y}, {C1.x + 10, C1.y});
  expectGroundShape(gr[3], PrimitiveKind::line, {C2.x, C2.y - 10}, {C2.x, C2.y + 10});
  // The road's centre line lies R - w/2 from each bend centre: N is to the right of C1 and X to
  // the left of C2.
  const FieldPoint N{C1.x + R - w / 2, C1.y};
  const FieldPoint X{C2.x - R + w / 2, C2.y};
  // gr[4] rises from the pane bottom to N, gr[5] is a centre arc of radius R - w/2, and gr[7] runs
  // from X to the pane top.
  expectGroundShape(gr[4], PrimitiveKind::line, {N.x, sim.view.groundPaneBottom}, N);
  EXPECT_FLOAT_EQ(gr[5].shape.radius, static_cast<float>(R - w / 2));
  expectGroundShape(gr[7], PrimitiveKind::line, X, {X.x, sim.view.groundPaneTop});

  const auto cu = withColour(drawnShapes(frame.closeUp), kColours.auxLineColour);
  ASSERT_EQ(cu.size(), 8u);
  const FieldPoint c1 = expectedCloseUp(sim, C1);
  // The crosses keep ±10 pixels along the screen axes in the close-up; only their centre is
  // mapped.
  expectPoint(cu[0].shape.a, {c1.x - 10, c1.y});  // upright on the screen, not turned
  expectPoint(cu[1].shape.b, {c1.x, c1.y + 10});
  expectCloseUpLine(sim, cu[4], {N.x, sim.view.groundPaneBottom}, N);
}

TEST(FieldDrawing, RightAngleTurnAuxiliaryLinesRunToThePaneEdge) {
  for (const bool right : {false, true}) {
    SCOPED_TRACE(right);
    Simulation sim = turnedAtStart({Item::直角转弯, right});
    setTraceLines(sim, true, false, false);
    const FieldElements& f = sim.field;
    const ViewLayout& v = sim.view;
    const double h = f.roadWidth / 2;
    // The approach leg's centre line is half a road width to the right of turnInnerX for a left
    // turn and to the left for a right turn.
    const double legX = right ? f.turnInnerX - h : f.turnInnerX + h;
    const Frame frame = drawGround(sim);
    const auto gr = withColour(drawnShapes(frame.ground), kColours.auxLineColour);
    ASSERT_EQ(gr.size(), 2u);
    // One aux line runs up the approach leg to half a road width past turnOuterY. The other runs
    // along the crossing leg from the pane edge on the turn's side to meet it.
    expectGroundShape(gr[0], PrimitiveKind::line, {legX, v.groundPaneBottom}, {legX, f.turnOuterY + h});
    expectGroundShape(gr[1], PrimitiveKind::line, {right ? v.groundPaneRight : v.groundPaneLeft, f.turnOuterY + h},
                      {legX, f.turnOuterY + h});
    // The approach leg's outer line and the crossing leg's end.
    const auto lines = withColour(drawnShapes(frame.ground), kColours.boundaryLineColour);
    ASSERT_EQ(lines.size(), 4u);
    // S and E swap with the side: for a right turn the approach's outer line is at laneLeftX and
    // the crossing leg ends at turnRightEndX.
    const double S = right ? f.laneLeftX : f.laneRightX;
    const double E = right ? f.turnRightEndX : f.turnLeftEndX;
    expectGroundShape(lines[2], PrimitiveKind::line, {E, f.turnOuterY}, {S, f.turnOuterY});
    // lines[3] runs the approach's outer line from turnOuterY to turnStartY.
    expectGroundShape(lines[3], PrimitiveKind::line, {S, f.turnOuterY}, {S, f.turnStartY});
  }
}

TEST(FieldDrawing, DashDotExactlyForTheMarkingsAndTheAuxiliaryLines) {
  const struct {
    ItemCase item;
    std::size_t markings, dashDotWithAux, solidAux;  // per pane; markings are dash-dot lines always drawn
  } cases[] = {{{Item::桩考, false}, 0, 0, 0},           {{Item::侧方停车, false}, 0, 0, 0},
               {{Item::直角转弯, false}, 0, 2, 0},       {{Item::直角转弯, true}, 0, 2, 0},
               {{Item::通过连续障碍, false}, 0, 1, 0},   {{Item::通过单边桥, true}, 0, 1, 0},
               {{Item::限速通过限宽门, false}, 0, 1, 0}, {{Item::场地公路调头, false}, 1, 2, 0},
               {{Item::曲线行驶, false}, 0, 4, 4},       {{Item::自由练习, false}, 0, 0, 0},
               {{Item::倒车入库, false}, 2, 4, 0},       {{Item::坡道定点停车和起步, false}, 1, 2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(name(c.item));
    // Trajectory entries off, ticked but disabled, and on.
    for (const int state : {0, 1, 2}) {
      SCOPED_TRACE(state);
      Simulation sim = turnedAtStart(c.item);
      // The fourth argument is the enable flag. State 1 ticks all three entries but passes false,
      // and must draw like state 0.
      setTraceLines(sim, state != 0, state != 0, state != 0, state != 1);
      const bool aux = state == 2;
      const Frame frame = drawGround(sim);
      for (const DisplayList* pane : {&frame.closeUp, &frame.ground}) {
        const auto shapes = drawnShapes(*pane);
        // Counted per pane, so both panes must match the same per-pane numbers.
        std::size_t dashDot = 0, solidAux = 0, auxShapes = 0;
        for (const DrawnShape& s : shapes) {
          if (s.style == PenStyle::dashDot) {
            ++dashDot;
            // Every dash-dot shape is one pixel wide, in either pane.
            EXPECT_EQ(s.width, 1);
          }
          if (s.colour == kColours.auxLineColour) {
            ++auxShapes;
            if (s.style == PenStyle::solid) ++solidAux;
          }
        }
        // Without aux lines only the always-drawn markings are dash-dot; with them the count
        // becomes dashDotWithAux, which counts the markings too.
        EXPECT_EQ(dashDot, aux ? c.dashDotWithAux : c.markings);
        // Only the curve draws solid aux-coloured shapes, its centre crosses, and only while the
        // aux lines are on.
        EXPECT_EQ(solidAux, aux ? c.solidAux : 0);
        if (!aux) {
          EXPECT_EQ(auxShapes, 0u);
        }
      }
    }
  }
}

TEST(FieldDrawing, ReverseGarageRoadGarageAndControlLines) {
  const Simulation sim = turnedAtStart({Item::倒车入库, false});
  const ReverseGarageGround& r = sim.field.reverseGarage;
  const double left = sim.view.groundPaneLeft, right = sim.view.groundPaneRight;
  const auto shapes = drawnShapes(drawGround(sim).ground);
  // Eight lines and no rectangles: the road top, the garage top on either side of the mouth, the
  // garage's three sides and two control lines.
  ASSERT_EQ(shapes.size(), 8u);
  const std::pair<FieldPoint, FieldPoint> lines[] = {
      {{left, r.roadTopY}, {right, r.roadTopY}},
      {{left, r.garageTopY}, {r.garageLeftX, r.garageTopY}},
      {{r.garageRightX, r.garageTopY}, {right, r.garageTopY}},
      {{r.garageLeftX, r.garageTopY}, {r.garageLeftX, r.garageBottomY}},
      {{r.garageLeftX, r.garageBottomY}, {r.garageRightX, r.garageBottomY}},
      {{r.garageRightX, r.garageBottomY}, {r.garageRightX, r.garageTopY}},
      // The control lines across the road, crossed rather than kept to.
      {{r.leftControlX, r.roadTopY}, {r.leftControlX, r.garageTopY}},
      {{r.rightControlX, r.roadTopY}, {r.rightControlX, r.garageTopY}},
  };
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    SCOPED_TRACE(i);
    expectGroundShape(shapes[i], PrimitiveKind::line, lines[i].first, lines[i].second);
    EXPECT_EQ(shapes[i].colour, kColours.boundaryLineColour);
    // The first six are solid; the two control lines are dash-dot.
    EXPECT_EQ(shapes[i].style, i < 6 ? PenStyle::solid : PenStyle::dashDot);
  }
}

TEST(FieldDrawing, HillRampReadsAsASlopeWithItsStopLineAndPole) {
  const Simulation sim = turnedAtStart({Item::坡道定点停车和起步, false});
  const HillGround& h = sim.field.hill;
  const auto shapes = drawnShapes(drawGround(sim).ground);
  const Rgb ground = kColours.groundColour;
  // Each ground channel times 4/5 in integer arithmetic: a channel of 200 becomes 160.
  const Rgb shade{static_cast<std::uint8_t>(ground.red * 4 / 5), static_cast<std::uint8_t>(ground.green * 4 / 5),
                  static_cast<std::uint8_t>(ground.blue * 4 / 5)};
  // Hatching: 45° lines in a darker tone of the ground, all on the ramp.
  std::size_t hatching = 0;
  for (const DrawnShape& s : withColour(shapes, shade)) {
    // Horizontal shade lines are the ramp's foot and crest, checked below; every other shade line
    // must be hatching.
    if (s.shape.a.y == s.shape.b.y) continue;  // the foot and the crest
    ++hatching;
    // Equal x and y spans mean a 45° slope.
    EXPECT_NEAR(std::abs(s.shape.b.x - s.shape.a.x), std::abs(s.shape.b.y - s.shape.a.y), kTol);
    // Both ends must stay between the ramp's edges and between crest and foot.
    for (const PixelPoint p : {s.shape.a, s.shape.b}) {
      EXPECT_GE(p.x, h.leftEdgeX - kTol);
      EXPECT_LE(p.x, h.rightEdgeX + kTol);
      EXPECT_GE(p.y, h.crestY - kTol);
      EXPECT_LE(p.y, h.footY + kTol);
    }
  }
  EXPECT_GT(hatching, 10u);
  // Chevrons pointing uphill: pairs of lines meeting at an apex above their ends.
  std::size_t chevrons = 0;
  const auto white = withColour(shapes, kColours.boundaryLineColour);
  for (std::size_t i = 0; i + 1 < white.size(); ++i) {
    const Primitive &a = white[i].shape, &b = white[i + 1].shape;
    // The first line ends where the second starts, the first climbs to that apex (smaller y) and
    // the second descends from it.
    if (a.b.x == b.a.x && a.b.y == b.a.y && a.b.y < a.a.y && b.a.y < b.b.y) ++chevrons;
  }
  EXPECT_GE(chevrons, 3u);
  // The edge line and the stop line in the boundary colour, the ramp's foot and crest
  // in its shade, the pole beyond the edge line.
  const auto isLine = [&](Rgb colour, FieldPoint from, FieldPoint to) {
    return std::any_of(shapes.begin(), shapes.end(), [&](const DrawnShape& s) {
      return s.colour == colour && s.shape.kind == PrimitiveKind::line && std::abs(s.shape.a.x - from.x) < kTol &&
             std::abs(s.shape.a.y - from.y) < kTol && std::abs(s.shape.b.x - to.x) < kTol &&
             std::abs(s.shape.b.y - to.y) < kTol && s.style == PenStyle::solid;
    });
  };
  const Rgb boundary = kColours.boundaryLineColour;
  EXPECT_TRUE(isLine(boundary, {h.rightEdgeX, sim.view.groundPaneTop}, {h.rightEdgeX, sim.view.groundPaneBottom}));
  EXPECT_TRUE(isLine(boundary, {h.leftEdgeX, h.stopLineY}, {h.rightEdgeX, h.stopLineY}));
  EXPECT_TRUE(isLine(shade, {h.leftEdgeX, h.crestY}, {h.rightEdgeX, h.crestY}));
  EXPECT_TRUE(isLine(shade, {h.leftEdgeX, h.footY}, {h.rightEdgeX, h.footY}));
  // Exactly one circle in the pole colour, centred on stopPole.
  const auto poles = withColour(shapesOfKind(drawGround(sim).ground, PrimitiveKind::circle), kColours.poleColour);
  ASSERT_EQ(poles.size(), 1u);
  expectPoint(poles[0].shape.a, h.stopPole);
}

TEST(FieldDrawing, AnyOneTrajectoryEntryShowsTheAuxiliaryLines) {
  for (const int which : {0, 1, 2}) {
    Simulation sim = turnedAtStart({Item::通过连续障碍, false});
    // Each pass sets exactly one trajectory entry, and each must give the obstacle item its single
    // aux line.
    setTraceLines(sim, which == 0, which == 1, which == 2);
    const Frame frame = drawGround(sim);
    EXPECT_EQ(withColour(drawnShapes(frame.ground), kColours.auxLineColour).size(), 1u) << which;
  }
}

TEST(FieldDrawing, UTurnStartLineIsOnePixelDashDotAndTheEndLineSolid) {
  const Simulation sim = turnedAtStart({Item::场地公路调头, false});
  const FieldElements& f = sim.field;
  const Frame frame = drawGround(sim);
  const auto cu = drawnShapes(frame.closeUp);
  const auto gr = drawnShapes(frame.ground);
  // Close-up: four outline lines, then the same four lines as the ground pane.
  ASSERT_EQ(cu.size(), 4u + 4u);
  ASSERT_EQ(gr.size(), 4u);
  // gr[1], the end line, spans the lane between laneLeftX and laneRightX.
  expectGroundShape(gr[1], PrimitiveKind::line, {f.laneLeftX, f.uturnEndY}, {f.laneRightX, f.uturnEndY});
  EXPECT_EQ(gr[1].style, PenStyle::solid);
  expectGroundShape(gr[3], PrimitiveKind::line, {f.laneLeftX, f.uturnStartY}, {f.laneRightX, f.uturnStartY});
  // The start line, gr[3] on the ground and cu[7] in the close-up, is dash-dot, one pixel wide and
  // in the boundary colour in both panes.
  for (const DrawnShape* start : {&gr[3], &cu[7]}) {
    EXPECT_EQ(start->width, 1);
    EXPECT_EQ(start->style, PenStyle::dashDot);
    EXPECT_EQ(start->colour, kColours.boundaryLineColour);
  }
  // cu[5] is the end line in the close-up, drawn with the thick solid pen.
  EXPECT_EQ(cu[5].width, lineWidths(kSettings).thickLineWidth);
  EXPECT_EQ(cu[5].style, PenStyle::solid);
}

TEST(FieldDrawing, PolesAreOnePixelCirclesWithTheBoundaryPen) {
  const struct {
    Item item;
    std::size_t poles;
  } cases[] = {{Item::桩考, 6}, {Item::侧方停车, 4}, {Item::直角转弯, 1}, {Item::限速通过限宽门, 6}};
  const LineWidths widths = lineWidths(kSettings);
  for (const auto& c : cases) {
    SCOPED_TRACE(caption(c.item));
    const Simulation sim = turnedAtStart({c.item, false});
    const Frame frame = drawGround(sim);
    const auto cu = shapesOfKind(frame.closeUp, PrimitiveKind::circle);
    const auto gr = shapesOfKind(frame.ground, PrimitiveKind::circle);
    ASSERT_EQ(cu.size(), c.poles);
    ASSERT_EQ(gr.size(), c.poles);
    for (std::size_t i = 0; i < c.poles; ++i) {
      // Radius 1 in both panes, unscaled, while the pen width follows the pane: thick in the
      // close-up and groundLineWidth on the ground.
      EXPECT_EQ(cu[i].shape.radius, 1);
      EXPECT_EQ(gr[i].shape.radius, 1);
      EXPECT_EQ(cu[i].colour, kColours.poleColour);
      EXPECT_EQ(gr[i].colour, kColours.poleColour);
      EXPECT_EQ(cu[i].width, widths.thickLineWidth);
      EXPECT_EQ(gr[i].width, groundLineWidth(widths, sim.view));
    }
  }
}

TEST(FieldDrawing, ObstacleDiscsInTheBoundaryColour) {
  const Simulation sim = turnedAtStart({Item::通过连续障碍, true});
  const FieldElements& f = sim.field;
  const Frame frame = drawGround(sim);
  const auto cu = shapesOfKind(frame.closeUp, PrimitiveKind::circle);
  const auto gr = shapesOfKind(frame.ground, PrimitiveKind::circle);
  ASSERT_EQ(cu.size(), 6u);
  ASSERT_EQ(gr.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    // Discs use the boundary colour rather than the pole colour, and their close-up radius scales.
    EXPECT_EQ(gr[i].colour, kColours.boundaryLineColour);
    EXPECT_EQ(cu[i].colour, kColours.boundaryLineColour);
    expectPoint(gr[i].shape.a, f.obstacleCentres[i]);
    EXPECT_FLOAT_EQ(gr[i].shape.radius, static_cast<float>(f.obstacleDiameter / 2));
    EXPECT_NEAR(cu[i].shape.radius, f.obstacleDiameter / 2 * closeUpFactor(sim), kTol);
  }
}

TEST(LineWidths, FromTheScreenAndTheScales) {
  const struct {
    double width, height, dpi;
    int thick;
  } screens[] = {{1024, 768, 96, 3}, {1920, 1080, 96, 4}, {1920, 1080, 144, 2}, {3840, 2160, 96, 7}, {100, 80, 96, 1}};
  for (const auto& s : screens) {
    FrameSettings settings;
    settings.screenWidth = s.width, settings.screenHeight = s.height, settings.logicalDpi = s.dpi;
    EXPECT_EQ(lineWidths(settings).thickLineWidth, s.thick) << s.width << "x" << s.height << "@" << s.dpi;
    // The thin width is 1 on every screen tried.
    EXPECT_EQ(lineWidths(settings).thinLineWidth, 1);
  }

  ViewLayout view;
  const struct {
    double currentScale, closeUpScale;
    int ground;
  } scales[] = {{30, 60, 2}, {10, 68, 1}, {30, 30, 4}, {60, 20, 4}, {30, 0, 4}};  // 0: a collapsed close-up
  for (const auto& s : scales) {
    view.currentScale = s.currentScale, view.closeUpScale = s.closeUpScale;
    EXPECT_EQ(groundLineWidth({4, 1}, view), s.ground) << s.currentScale << "/" << s.closeUpScale;
  }
}

}  // namespace
}  // namespace pelvoro
