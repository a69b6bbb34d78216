/*
 * Draws the current item's ground into both panes as the first layer of a frame. 画边界 builds one
 * FieldPanes bundle pairing the close-up, turned about the vehicle, with the ground pane, which
 * shows world coordinates unchanged. It sets each pane's solid style and thick width, clears both
 * panes and outlines the ground, then hands the bundle to exactly one item function. Pen state
 * stays in each display list between calls, so every item function relies on the width 画边界 left
 * and on the order in which it changes colour, width and style. Dash-dot auxiliary lines come
 * last, and only when a trajectory line is shown.
 */
#include "render/field_drawing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/geometry.h"
#include "render/pane_view.h"
#include "run/simulation.h"

namespace pelvoro {

namespace {

// The references point into the Simulation and the caller's tables, so a FieldPanes is only valid
// for the duration of one 画边界 call.
struct FieldPanes {
  PaneView closeUp;
  PaneView ground;
  const FieldElements& f;
  const ViewLayout& view;
  const ColourTable& colours;
  const LineWidths& widths;
  bool aux;  // traceLinesShown
};

FieldPoint P(double x, double y) { return {x, y}; }

// The pen width of the boundary lines in a pane: as the pane was set up before the item's lines.
int boundaryWidth(const FieldPanes& g, const PaneView& pane) {
  // Compares addresses, so `pane` must be one of g's own members, not a copy. Only hillStart needs
  // this, because it thins the pen for its hatching and must restore the boundary width.
  return &pane == &g.closeUp ? g.widths.thickLineWidth : groundLineWidth(g.widths, g.view);
}

// Width is left alone: the boundary lines take the thick close-up width or the ground width that
// 画边界 set, unless an earlier call in the same pane changed it.
void boundaryPen(const FieldPanes& g, const PaneView& pane) {
  setPenStyle(pane.list, PenStyle::solid);
  setPenColour(pane.list, g.colours.boundaryLineColour);
}

void auxiliaryPen(const FieldPanes& g, const PaneView& pane) {
  setPenWidth(pane.list, g.widths.thinLineWidth);
  setPenColour(pane.list, g.colours.auxLineColour);
  setPenStyle(pane.list, PenStyle::dashDot);
}

// A line across the whole ground, top to bottom.
void fullHeight(const FieldPanes& g, const PaneView& pane, double x) {
  worldLine(pane, P(x, g.view.groundPaneTop), P(x, g.view.groundPaneBottom));
}

void auxiliaryCentreLine(const FieldPanes& g, double closeUpFromY) {
  if (!g.aux) return;
  for (const PaneView* pane : {&g.closeUp, &g.ground}) {
    auxiliaryPen(g, *pane);
    const double fromY = pane == &g.closeUp ? closeUpFromY : g.view.groundPaneTop;
    worldLine(*pane, P(g.f.centreX, fromY), P(g.f.centreX, g.view.groundPaneBottom));
  }
}

void poleTest(const FieldPanes& g) {
  const FieldElements& f = g.f;
  const double left = g.view.groundPaneLeft;
  // Two rows of three poles, one at each bay corner along the garage's top and bottom lines.
  const FieldPoint poles[] = {P(f.garageRightX, f.garageTopY),    P(f.garageMidX, f.garageTopY),
                              P(f.garageLeftX, f.garageTopY),     P(f.garageRightX, f.garageBottomY),
                              P(f.garageMidX, f.garageBottomY),   P(f.garageLeftX, f.garageBottomY)};
  const auto drawPoles = [&](const PaneView& pane) {
    setPenColour(pane.list, g.colours.poleColour);
    for (const FieldPoint& p : poles) pole(pane, p);
  };

  // The close-up turns with the vehicle, so every edge goes through worldLine; the ground pane
  // maps world points as they are, so plain rectangles in world coordinates can be used there.
  boundaryPen(g, g.closeUp);
  worldLine(g.closeUp, P(left, f.poleRoadTopY), P(f.poleRoadEndX, f.poleRoadTopY));
  worldLine(g.closeUp, P(left, f.poleRoadTopY), P(left, f.garageTopY));
  worldLine(g.closeUp, P(left, f.garageTopY), P(f.poleRoadEndX, f.garageTopY));
  worldLine(g.closeUp, P(f.poleRoadEndX, f.poleRoadTopY), P(f.poleRoadEndX, f.garageTopY));
  // The bays' side lines cross the road band up to its far edge.
  worldLine(g.closeUp, P(f.garageLeftX, f.poleRoadTopY), P(f.garageLeftX, f.garageBottomY));
  worldLine(g.closeUp, P(f.garageRightX, f.garageBottomY), P(f.garageRightX, f.poleRoadTopY));
  worldLine(g.closeUp, P(f.garageRightX, f.garageBottomY), P(f.garageLeftX, f.garageBottomY));
  worldLine(g.closeUp, P(f.garageMidX, f.garageTopY), P(f.garageMidX, f.garageBottomY));
  // Poles are drawn after the lines so they sit on top, and this leaves the pen in the pole
  // colour.
  drawPoles(g.closeUp);

  DisplayList& ground = g.ground.list;
  // boundaryPen runs again because drawPoles left this list's colour as the pole colour only in
  // the close-up; each list keeps its own pen.
  boundaryPen(g, g.ground);
  drawRectangle(ground, left, f.poleRoadTopY, f.poleRoadEndX, f.garageTopY);
  drawRectangle(ground, f.garageLeftX, f.poleRoadTopY, f.garageRightX, f.garageBottomY);
  drawLine(ground, f.garageMidX, f.garageTopY, f.garageMidX, f.garageBottomY);
  drawPoles(g.ground);
}

void sideParking(const FieldPanes& g) {
  const FieldElements& f = g.f;
  // The four corners of the parking bay, which opens to the right of the lane.
  const FieldPoint poles[] = {P(f.laneRightX, f.garageTopY), P(f.laneRightX, f.garageBottomY),
                              P(f.garageRightX, f.garageTopY), P(f.garageRightX, f.garageBottomY)};
  const auto drawPoles = [&](const PaneView& pane) {
    setPenColour(pane.list, g.colours.poleColour);
    for (const FieldPoint& p : poles) pole(pane, p);
  };

  boundaryPen(g, g.closeUp);
  fullHeight(g, g.closeUp, f.laneLeftX);
  fullHeight(g, g.closeUp, f.laneRightX);
  worldLine(g.closeUp, P(f.laneRightX, f.garageTopY), P(f.garageRightX, f.garageTopY));
  worldLine(g.closeUp, P(f.laneRightX, f.garageBottomY), P(f.garageRightX, f.garageBottomY));
  worldLine(g.closeUp, P(f.garageRightX, f.garageTopY), P(f.garageRightX, f.garageBottomY));
  drawPoles(g.closeUp);

  boundaryPen(g, g.ground);
  fullHeight(g, g.ground, f.laneLeftX);
  fullHeight(g, g.ground, f.laneRightX);
  drawRectangle(g.ground.list, f.laneRightX, f.garageTopY, f.garageRightX, f.garageBottomY);
  drawPoles(g.ground);
}

// A line that is crossed, not kept to: thin and dash-dot, still in the boundary colour.
void markingPen(const FieldPanes& g, const PaneView& pane) {
  setPenColour(pane.list, g.colours.boundaryLineColour);
  setPenWidth(pane.list, g.widths.thinLineWidth);
  setPenStyle(pane.list, PenStyle::dashDot);
}

void reverseGarage(const FieldPanes& g) {
  const ReverseGarageGround& r = g.f.reverseGarage;
  const double left = g.view.groundPaneLeft, right = g.view.groundPaneRight;
  for (const PaneView* pane : {&g.closeUp, &g.ground}) {
    boundaryPen(g, *pane);
    worldLine(*pane, P(left, r.roadTopY), P(right, r.roadTopY));
    // The garage's top line is drawn as two pieces so that the garage mouth between garageLeftX
    // and garageRightX stays open.
    worldLine(*pane, P(left, r.garageTopY), P(r.garageLeftX, r.garageTopY));
    worldLine(*pane, P(r.garageRightX, r.garageTopY), P(right, r.garageTopY));
    worldLine(*pane, P(r.garageLeftX, r.garageTopY), P(r.garageLeftX, r.garageBottomY));
    worldLine(*pane, P(r.garageLeftX, r.garageBottomY), P(r.garageRightX, r.garageBottomY));
    worldLine(*pane, P(r.garageRightX, r.garageBottomY), P(r.garageRightX, r.garageTopY));
    // The pen is now thin and dash-dot in this list; the next loop pass works on the other list,
    // which is why its boundary lines are unaffected.
    markingPen(g, *pane);
    for (const double x : {r.leftControlX, r.rightControlX}) worldLine(*pane, P(x, r.roadTopY), P(x, r.garageTopY));
  }
  if (!g.aux) return;
  // The road's centre line and the garage's, up to the road's far edge.
  const double midY = (r.roadTopY + r.garageTopY) / 2, midX = (r.garageLeftX + r.garageRightX) / 2;
  for (const PaneView* pane : {&g.closeUp, &g.ground}) {
    auxiliaryPen(g, *pane);
    worldLine(*pane, P(left, midY), P(right, midY));
    worldLine(*pane, P(midX, r.roadTopY), P(midX, r.garageBottomY));
  }
}

// The ramp's shading: the ground colour a fifth darker.
Rgb shaded(Rgb c) {
  // v is promoted to int, so v * 4 cannot overflow; for example 255 gives 204 and 200 gives 160.
  const auto darker = [](std::uint8_t v) { return static_cast<std::uint8_t>(v * 4 / 5); };
  return {darker(c.red), darker(c.green), darker(c.blue)};
}

void hillStart(const FieldPanes& g) {
  const HillGround& h = g.f.hill;
  const double s = g.view.currentScale;
  const double top = g.view.groundPaneTop, bottom = g.view.groundPaneBottom;
  const double left = h.leftEdgeX, right = h.rightEdgeX, centreX = (left + right) / 2;
  for (const PaneView* pane : {&g.closeUp, &g.ground}) {
    // The ramp seen from above: hatched across in a darker tone of the ground,
    // with chevrons pointing uphill.
    setPenWidth(pane->list, g.widths.thinLineWidth);
    setPenStyle(pane->list, PenStyle::solid);
    setPenColour(pane->list, shaded(g.colours.groundColour));
    // The lines x − y = c are spaced by Δc. Their perpendicular distance is Δc / √2, so a step of
    // 0.4·√2 metres, times currentScale, spaces them 0.4 m apart.
    const double spacing = 0.4 * std::sqrt(2.0) * s;  // 45° lines 0.4 m apart: x = y + c
    for (double c = left - h.footY; c < right - h.crestY; c += spacing) {
      // Clips each diagonal to the box [left, right] × [crestY, footY]. With left 0, right 10,
      // crestY 0, footY 20 and c = −5 this gives y1 = 5 and y2 = 15, a line from (0, 5) to (10,
      // 15). Diagonals that miss the box give y1 ≥ y2 and are skipped.
      const double y1 = std::max(h.crestY, left - c), y2 = std::min(h.footY, right - c);
      if (y1 < y2) worldLine(*pane, P(y1 + c, y1), P(y2 + c, y2));
    }
    setPenColour(pane->list, g.colours.boundaryLineColour);
    const double halfWidth = 0.5 * s, rise = 0.4 * s;
    // The first chevron is 1 m above the foot, then one every 2 m. Each apex sits `rise` nearer
    // the crest than its arms, so the chevrons point toward smaller y. The loop stops before an
    // apex would pass the crest.
    for (double y = h.footY - 1 * s; y > h.crestY + rise; y -= 2 * s) {
      worldLine(*pane, P(centreX - halfWidth, y), P(centreX, y - rise));
      worldLine(*pane, P(centreX, y - rise), P(centreX + halfWidth, y));
    }

    // Colour is still the boundary colour from the chevrons and style is still solid; only the
    // width has to go back from thin to the boundary width.
    setPenWidth(pane->list, boundaryWidth(g, *pane));
    worldLine(*pane, P(right, top), P(right, bottom));  // the edge line
    worldLine(*pane, P(left, h.stopLineY), P(right, h.stopLineY));
    // The ramp's foot and crest in its own shade, apart from the stop line.
    setPenColour(pane->list, shaded(g.colours.groundColour));
    worldLine(*pane, P(left, h.footY), P(right, h.footY));
    worldLine(*pane, P(left, h.crestY), P(right, h.crestY));
    setPenColour(pane->list, g.colours.poleColour);
    pole(*pane, h.stopPole);
    // The lane's other side is only a marking.
    markingPen(g, *pane);
    worldLine(*pane, P(left, top), P(left, bottom));
  }
  if (!g.aux) return;
  // How far from the edge line the right side of the body may stop.
  const double nearEdgeX = right - HillGround::kNearEdge * s;
  for (const PaneView* pane : {&g.closeUp, &g.ground}) {
    auxiliaryPen(g, *pane);
    worldLine(*pane, P(nearEdgeX, top), P(nearEdgeX, bottom));
  }
}

void rightAngleTurn(const FieldPanes& g) {
  const FieldElements& f = g.f;
  // Which end and which outer line apply depends on the turning direction; the inner corner at
  // (turnInnerX, turnInnerY) is shared by both directions and carries the pole.
  const double E = f.startToRight ? f.turnRightEndX : f.turnLeftEndX;  // the crossing leg's far end
  const double S = f.startToRight ? f.laneLeftX : f.laneRightX;       // the approach leg's outer line
  for (const PaneView* pane : {&g.closeUp, &g.ground}) {
    boundaryPen(g, *pane);
    // Four boundary segments: the inner line of the approach leg, the inner line of the crossing
    // leg, the outer line of the crossing leg from E back to S, and S down to the start.
    worldLine(*pane, P(f.turnInnerX, f.turnInnerY), P(f.turnInnerX, f.turnStartY));
    worldLine(*pane, P(f.turnInnerX, f.turnInnerY), P(E, f.turnInnerY));
    worldLine(*pane, P(E, f.turnOuterY), P(S, f.turnOuterY));
    worldLine(*pane, P(S, f.turnOuterY), P(S, f.turnStartY));
    setPenColour(pane->list, g.colours.poleColour);
    pole(*pane, P(f.turnInnerX, f.turnInnerY));
  }
  if (!g.aux) return;
  // The centre lines of the two legs, each run out to the pane's edge.
  const double h = f.roadWidth / 2;
  // Both centre lines lie half a road width from the boundary lines and meet at (legX, crossingY).
  // The vertical one rises from the pane bottom; the horizontal one runs in from the pane edge on
  // the turning side.
  const double legX = f.startToRight ? f.turnInnerX - h : f.turnInnerX + h;
  const double crossingY = f.turnOuterY + h;
  const double edgeX = f.startToRight ? g.view.groundPaneRight : g.view.groundPaneLeft;
  for (const PaneView* pane : {&g.closeUp, &g.ground}) {
    auxiliaryPen(g, *pane);
    worldLine(*pane, P(legX, g.view.groundPaneBottom), P(legX, crossingY));
    worldLine(*pane, P(edgeX, crossingY), P(legX, crossingY));
  }
}

void continuousObstacles(const FieldPanes& g) {
  const FieldElements& f = g.f;
  for (const PaneView* pane : {&g.closeUp, &g.ground}) {
    boundaryPen(g, *pane);
    worldLine(*pane, P(f.laneLeftX, g.view.groundPaneBottom), P(f.laneLeftX, g.view.groundPaneTop));
    worldLine(*pane, P(f.laneRightX, g.view.groundPaneBottom), P(f.laneRightX, g.view.groundPaneTop));
    // The discs keep the boundary colour.
    for (const FieldPoint& c : f.obstacleCentres) worldCircle(*pane, c, f.obstacleDiameter / 2);
  }
  if (!g.aux) return;
  for (const PaneView* pane : {&g.closeUp, &g.ground}) {
    auxiliaryPen(g, *pane);
    worldLine(*pane, P(f.centreX, g.view.groundPaneBottom), P(f.centreX, g.view.groundPaneTop));
  }
}

void singleSideBridge(const FieldPanes& g) {
  const FieldElements& f = g.f;
  const double r = f.bridgeRampLength;
  struct Bridge {
    double leftX, rightX, startY, endY;
  };
  // Both bridges are drawn the same way.
  const Bridge bridges[] = {{f.bridge1LeftX, f.bridge1RightX, f.bridge1StartY, f.bridge1EndY},
                            {f.bridge2LeftX, f.bridge2RightX, f.bridge2StartY, f.bridge2EndY}};

  boundaryPen(g, g.closeUp);
  for (const Bridge& b : bridges) {
    worldLine(g.closeUp, P(b.leftX, b.startY), P(b.rightX, b.startY));
    worldLine(g.closeUp, P(b.leftX, b.startY), P(b.leftX, b.endY));
    worldLine(g.closeUp, P(b.rightX, b.startY), P(b.rightX, b.endY));
    worldLine(g.closeUp, P(b.rightX, b.endY), P(b.leftX, b.endY));
  }
  // The ends of the flat tops, a ramp's length inside each bridge.
  for (const Bridge& b : bridges) {
    // startY − r and endY + r lie inside the bridge, so startY is the larger y of each bridge and
    // travel runs toward smaller y.
    worldLine(g.closeUp, P(b.leftX, b.startY - r), P(b.rightX, b.startY - r));
    worldLine(g.closeUp, P(b.rightX, b.endY + r), P(b.leftX, b.endY + r));
  }

  boundaryPen(g, g.ground);
  for (const Bridge& b : bridges) drawRectangle(g.ground.list, b.leftX, b.startY, b.rightX, b.endY);
  // In the ground pane the flat top is a second rectangle nested inside the bridge's outline.
  for (const Bridge& b : bridges) drawRectangle(g.ground.list, b.leftX, b.startY - r, b.rightX, b.endY + r);

  auxiliaryCentreLine(g, g.view.groundPaneTop);
}

void widthGates(const FieldPanes& g) {
  const FieldElements& f = g.f;
  for (const PaneView* pane : {&g.closeUp, &g.ground}) {
    boundaryPen(g, *pane);
    fullHeight(g, *pane, f.laneLeftX);
    fullHeight(g, *pane, f.laneRightX);
    // Gates are paired by index, and the count comes from the left posts; gateRightPosts must hold
    // at least as many.
    for (std::size_t i = 0; i < f.gateLeftPosts.size(); ++i) {
      const FieldPoint& l = f.gateLeftPosts[i];
      const FieldPoint& r = f.gateRightPosts[i];
      // The colour is reset on every gate because the previous gate's poles left the pen in the
      // pole colour.
      setPenColour(pane->list, g.colours.boundaryLineColour);
      // Each post is joined sideways to its lane line at the post's own y, so the gate opening
      // lies between the two posts.
      worldLine(*pane, l, P(f.laneLeftX, l.y));
      worldLine(*pane, r, P(f.laneRightX, r.y));
      setPenColour(pane->list, g.colours.poleColour);
      pole(*pane, l);
      pole(*pane, r);
    }
  }
  auxiliaryCentreLine(g, g.view.groundPaneTop);
}

void uTurn(const FieldPanes& g) {
  const FieldElements& f = g.f;
  for (const PaneView* pane : {&g.closeUp, &g.ground}) {
    boundaryPen(g, *pane);
    fullHeight(g, *pane, f.laneLeftX);
    // The end line closes the lane across; the dash-dot start line comes after it so the solid
    // lines are already drawn when the pen changes.
    worldLine(*pane, P(f.laneLeftX, f.uturnEndY), P(f.laneRightX, f.uturnEndY));
    fullHeight(g, *pane, f.laneRightX);
    // The start line is always thin and dash-dot, still in the boundary colour.
    setPenWidth(pane->list, g.widths.thinLineWidth);
    setPenStyle(pane->list, PenStyle::dashDot);
    worldLine(*pane, P(f.laneLeftX, f.uturnStartY), P(f.laneRightX, f.uturnStartY));
  }
  // In the close-up the centre line starts at the end line.
  auxiliaryCentreLine(g, f.uturnEndY);
}

// The anticlockwise screen angle of the mapped point p seen from the mapped point c.
double screenAngle(PanePoint c, PanePoint p) {
  // Takes 两点倾角弧度 between the mapped points and subtracts it from a full turn; only a negative
  // angle from it can push the sum past TWO_PI, and that case is folded back by one turn.
  const double a = TWO_PI - 两点倾角弧度(c.x, c.y, p.x, p.y);
  return a > TWO_PI ? a - TWO_PI : a;
}

void worldArc(const PaneView& pane, FieldPoint centre, double radius, double start, double end) {
  const PanePoint c = toPane(pane, centre);
  // Centre and radius are mapped separately: the centre through toPane, the radius through
  // toPaneLength, with start and end angles in radians as drawArc takes them.
  drawArc(pane.list, c.x, c.y, toPaneLength(pane, radius), start, end);
}

void curveDriving(const FieldPanes& g) {
  const FieldElements& f = g.f;
  const double R = f.curveParam, w = f.roadWidth;
  const FieldPoint C1 = f.curveCentres[0], C2 = f.curveCentres[1];
  // N and X are where the road's middle, at radius R − w/2, meets the straight approach and exit.
  // N lies at angle 0 from C1 and X at a half turn from C2.
  const FieldPoint N = P(C1.x + R - w / 2, C1.y);  // entry
  const FieldPoint X = P(C2.x - R + w / 2, C2.y);  // exit

  for (const PaneView* pane : {&g.closeUp, &g.ground}) {
    boundaryPen(g, *pane);
    // The road runs between radii R − w and R. Each bend gets its outer and inner edge.
    bendArc(*pane, f, 1, R);
    bendArc(*pane, f, 2, R - w);
    bendArc(*pane, f, 1, R - w);
    bendArc(*pane, f, 2, R);
  }
  if (!g.aux) return;
  for (const PaneView* pane : {&g.closeUp, &g.ground}) {
    setPenWidth(pane->list, g.widths.thinLineWidth);
    setPenColour(pane->list, g.colours.auxLineColour);
    // The centre crosses are drawn before the style changes to dash-dot, so they stay solid.
    cross(*pane, C1);
    cross(*pane, C2);
    setPenStyle(pane->list, PenStyle::dashDot);
    // The auxiliary route: a straight line up to N, the two middle arcs, then straight on from X
    // to the pane top.
    worldLine(*pane, P(N.x, g.view.groundPaneBottom), N);
    bendArc(*pane, f, 1, R - w / 2);
    bendArc(*pane, f, 2, R - w / 2);
    worldLine(*pane, X, P(X.x, g.view.groundPaneTop));
  }
}

}  // namespace

void bendArc(const PaneView& pane, const FieldElements& f, int bend, double radius) {
  const double R = f.curveParam, w = f.roadWidth;
  const FieldPoint C1 = f.curveCentres[0], C2 = f.curveCentres[1];
  const FieldPoint centre = bend == 1 ? C1 : C2;
  // The ground pane has no view and does not turn, so its angles are fixed.
  if (!pane.view) {
    // Each bend turns through 135°: 0° to 135° about C1, 180° to 315° about C2.
    if (bend == 1) worldArc(pane, centre, radius, 0, TWO_PI * f.curveArcFraction);
    else worldArc(pane, centre, radius, PI, (2 * f.curveArcFraction + 1) * PI);
    return;
  }
  // The close-up turns with the vehicle, so its angles follow the heading: from
  // the entry (or exit) to the point where the bends meet.
  const FieldPoint M = P((C1.x + C2.x) / 2, (C1.y + C2.y) / 2);
  // The angles depend only on the direction from the centre, so the entry and exit points on the
  // middle line also serve the edge arcs of any radius.
  const FieldPoint end = bend == 1 ? P(C1.x + R - w / 2, C1.y) : P(C2.x - R + w / 2, C2.y);
  const PanePoint c = toPane(pane, centre);
  // Both ends are measured after mapping, so the arc follows the close-up's turn; it runs from the
  // entry or exit direction to the direction of M.
  worldArc(pane, centre, radius, screenAngle(c, toPane(pane, end)), screenAngle(c, toPane(pane, M)));
}

bool traceLinesShown(const Selection& s) {
  // True if any one of the three lines is on.
  return s.bodyTraceLine.on() || s.frontWheelTraceLine.on() || s.rearWheelTraceLine.on();
}

void 画边界(Frame& frame, const Simulation& sim, const ColourTable& colours, const LineWidths& widths) {
  // The close-up turns about sim.motion, so the ground drawn this frame matches the vehicle's
  // current pose.
  const FieldPanes g{closeUpPane(frame.closeUp, sim.view, sim.motion),
                 groundPane(frame.ground),
                 sim.field,
                 sim.view,
                 colours,
                 widths,
                 traceLinesShown(sim.selection)};
  const ViewLayout& v = sim.view;

  setPenStyle(frame.closeUp, PenStyle::solid);
  setPenStyle(frame.ground, PenStyle::solid);
  // Only the ground pane's width is set here. The close-up first gets the thin width for the
  // outline and then the thick width below, which the item functions inherit.
  setPenWidth(frame.ground, groundLineWidth(widths, v));
  setBackground(frame.closeUp, colours.groundColour);
  setBackground(frame.ground, colours.groundColour);

  // The outline of the whole ground, in the close-up only, where it turns with the ground.
  setPenColour(frame.closeUp, colours.poleColour);
  setPenWidth(frame.closeUp, widths.thinLineWidth);
  worldLine(g.closeUp, P(v.groundPaneLeft, v.groundPaneTop), P(v.groundPaneRight, v.groundPaneTop));
  worldLine(g.closeUp, P(v.groundPaneLeft, v.groundPaneTop), P(v.groundPaneLeft, v.groundPaneBottom));
  worldLine(g.closeUp, P(v.groundPaneLeft, v.groundPaneBottom), P(v.groundPaneRight, v.groundPaneBottom));
  worldLine(g.closeUp, P(v.groundPaneRight, v.groundPaneTop), P(v.groundPaneRight, v.groundPaneBottom));
  // Every item function's boundary lines in the close-up rely on this thick width.
  setPenWidth(frame.closeUp, widths.thickLineWidth);

  // There is no default branch, so a value not listed here leaves only the ground outline.
  switch (sim.selection.item) {
    case Item::桩考: poleTest(g); break;
    case Item::倒车入库: reverseGarage(g); break;
    case Item::坡道定点停车和起步: hillStart(g); break;
    case Item::侧方停车: sideParking(g); break;
    case Item::直角转弯: rightAngleTurn(g); break;
    case Item::通过连续障碍: continuousObstacles(g); break;
    case Item::通过单边桥: singleSideBridge(g); break;
    case Item::限速通过限宽门: widthGates(g); break;
    case Item::场地公路调头: uTurn(g); break;
    case Item::曲线行驶: curveDriving(g); break;
    case Item::自由练习: break;  // the bare ground
  }
}

}  // namespace pelvoro
