/*
 * Lays out the ground of each exam item from the vehicle's dimensions and the view's scale, then
 * puts the vehicle at that item's start pose. Sizes come first, as vehicle lengths or as metres
 * times currentScale. Each item is then positioned so that it sits centred in the ground pane,
 * usually through centredNearEnd. Finally placeAt receives a start point that startY derives from
 * the item's near end. Several set-ups multiply inputs already stored in the field (roadWidth,
 * curveParam) by the scale in place, so running one twice on the same inputs scales them twice.
 */
#include "field/layouts.h"

#include <cmath>

#include "model/catalogue.h"
#include "model/geometry.h"
#include "model/kinematics.h"
#include "view/view_layout.h"

namespace pelvoro {

namespace {

// Vertical centring: the approach, the item's own length and the run-out
// together are centred in the pane, leaving this margin above and below.
double centringMargin(const FieldElements& f, const VehicleParameters& v, const ViewLayout& view, double ownLength) {
  // The approach and run-out are counted in vehicle lengths; ownLength is already in world units.
  const double total = v.vehicleLength * (f.approachLengths + f.runOutLengths) + ownLength;
  // Worked case: pane 800 tall, vehicleLength 100, approach 2, run-out 1, ownLength 300 gives
  // total 600 and a margin of 100. The margin is negative when the total exceeds the pane, and the
  // layout then overhangs both ends.
  return ((view.groundPaneBottom - view.groundPaneTop) - total) / 2;
}

// Screen y grows downward, so the near end is the item's bottom edge. With the numbers above and
// the pane bottom at 900, it lies at 900 - 100 - 200 = 600.
double centredNearEnd(const FieldElements& f, const VehicleParameters& v, const ViewLayout& view, double ownLength) {
  return view.groundPaneBottom - centringMargin(f, v, view, ownLength) - v.vehicleLength * f.approachLengths;
}

// Rear bumper `approachLengths` vehicle lengths below the near end, facing up.
double startY(const FieldElements& f, const VehicleParameters& v, double nearEnd) {
  // The result is rearOverhang ahead of the rear bumper, the point that vehicleY stands for. For a
  // near end at 600, approach 2 and vehicleLength 100, the bumper sits at 800.
  return nearEnd + v.vehicleLength * f.approachLengths - v.rearOverhang;
}

void placeAt(MotionState& m, const VehicleParameters& v, double x, double y, double heading) {
  // Resetting the whole state first clears anything left over from an earlier run before the pose
  // is written.
  m = MotionState{};
  m.vehicleX = x;
  m.vehicleY = y;
  m.heading = heading;
  // Must follow the three assignments above, since the derived points come from x, y and heading.
  计算定位(m, v, 0, 0);  // no step: derives the body and wheel points only
}

double paneCentreX(const ViewLayout& view) { return (view.groundPaneLeft + view.groundPaneRight) / 2; }

}  // namespace

void setUpPoleTest(FieldElements& f, MotionState& m, const VehicleParameters& v, const ViewLayout& view) {
  const double s = view.currentScale;
  // The extra width is metres scaled to world units, added to a vehicle width that is already in
  // world units. The garage spans a full garageWidth on each side of garageMidX.
  f.garageWidth = v.vehicleWidth + (v.isInClassList(classes::poleTestWide) ? 0.7 : 0.6) * s;
  f.garageLength = 2 * v.vehicleLength;
  f.poleRoadWidth = 1.5 * v.vehicleLength;
  f.roadWidth = 1.5 * v.vehicleLength;
  f.garageMidX = paneCentreX(view);
  f.garageRightX = f.garageMidX + f.garageWidth;
  f.poleRoadEndX = f.garageRightX + f.poleRoadWidth;
  f.garageLeftX = f.garageMidX - f.garageWidth;
  // The pole road and the garage below it are centred vertically together in the pane.
  f.poleRoadTopY =
      view.groundPaneTop + ((view.groundPaneBottom - view.groundPaneTop) - f.roadWidth - f.garageLength) / 2;
  f.garageTopY = f.poleRoadTopY + f.roadWidth;
  f.garageBottomY = f.garageTopY + f.garageLength;
  // With heading 0 the front bumper lies wheelbase + frontOverhang ahead of vehicleX, so it stops
  // one unit short of poleRoadEndX.
  placeAt(m, v, f.poleRoadEndX - v.frontOverhang - v.wheelbase - 1,
          f.poleRoadTopY + v.wheelbase / 2 + v.vehicleWidth / 2, 0);
}

void 倒车入库(FieldElements& f, MotionState& m, const VehicleParameters& v, const ViewLayout& view) {
  using G = ReverseGarageGround;
  G& g = f.reverseGarage;
  const double s = view.currentScale;
  const double L = v.vehicleLength;
  const double width = v.vehicleWidth + G::kGarageExtraWidth * s;
  const double depth = L + G::kGarageExtraDepth * s;
  const double road = G::kRoadLengths * L;
  const double centreX = paneCentreX(view);
  // The garage is centred on the pane, and each control line lies kControlLengths vehicle lengths
  // beyond its side.
  g.garageLeftX = centreX - width / 2;
  g.garageRightX = centreX + width / 2;
  g.leftControlX = g.garageLeftX - G::kControlLengths * L;
  g.rightControlX = g.garageRightX + G::kControlLengths * L;
  // The road and the garage below it are centred vertically together, as in the pole test.
  g.roadTopY = view.groundPaneTop + ((view.groundPaneBottom - view.groundPaneTop) - road - depth) / 2;
  g.garageTopY = g.roadTopY + road;
  g.garageBottomY = g.garageTopY + depth;
  // In the middle of the road beyond the first control line, facing away from
  // the garage, the front wheels just past the line.
  const double y = (g.roadTopY + g.garageTopY) / 2;
  const double frontAxleBeyond = G::kStartBeyondControl * s;
  // Facing left (PI), the front axle lies one wheelbase left of vehicleX, which puts it
  // frontAxleBeyond past the left control line. Facing right (0), it ends up the same distance
  // past the right control line.
  if (f.startToRight)
    placeAt(m, v, g.leftControlX - frontAxleBeyond + v.wheelbase, y, PI);
  else
    placeAt(m, v, g.rightControlX + frontAxleBeyond - v.wheelbase, y, 0);
}

void 坡道定点停车和起步(FieldElements& f, MotionState& m, const VehicleParameters& v, const ViewLayout& view) {
  using G = HillGround;
  G& h = f.hill;
  const double s = view.currentScale;
  const double L = v.vehicleLength;
  // Scaled in place, so this must run exactly once on the value Start stored.
  f.roadWidth = f.roadWidth * s;  // W + 1.5 m, given in metres by Start
  f.centreX = paneCentreX(view);
  h.leftEdgeX = f.centreX - f.roadWidth / 2;
  h.rightEdgeX = f.centreX + f.roadWidth / 2;
  // The foot is the near end, and the item's own length runs from the foot through the stop line
  // to the crest, in vehicle lengths.
  h.footY = centredNearEnd(f, v, view, (G::kFootToStopLine + G::kStopLineToCrest) * L);
  h.stopLineY = h.footY - G::kFootToStopLine * L;
  h.crestY = h.stopLineY - G::kStopLineToCrest * L;
  // The pole stands kPoleOutside metres outside the right edge, level with the stop line.
  h.stopPole = {h.rightEdgeX + G::kPoleOutside * s, h.stopLineY};
  placeAt(m, v, f.centreX, startY(f, v, h.footY), THREE_HALF_PI);
}

void 侧方停车(FieldElements& f, MotionState& m, const VehicleParameters& v, const ViewLayout& view) {
  const double s = view.currentScale;
  // The road gets 1.5 vehicle widths plus 0.8 m, and the garage one vehicle width plus 0.8 m.
  f.roadWidth = 1.5 * v.vehicleWidth + 0.8 * s;
  f.garageWidth = v.vehicleWidth + 0.8 * s;
  // The licence-class comparison is checked before the small-class test, so a class matching both
  // gets the shorter garage.
  const double d = v.licenceClass == "大型客车" ? -1 * s : v.isInClassList(classes::small) ? 1 * s : 0;
  f.garageLength = 1.5 * v.vehicleLength + d;
  // The lane and the garage beside it are centred horizontally together. For example, a pane 800
  // wide with a garage of 200 and a road of 250 gives laneLeftX = groundPaneLeft + 175.
  f.laneLeftX = view.groundPaneLeft +
                ((view.groundPaneRight - view.groundPaneLeft) - f.garageWidth - f.roadWidth) / 2;
  f.laneRightX = f.laneLeftX + f.roadWidth;
  f.garageRightX = f.laneRightX + f.garageWidth;
  f.garageBottomY = centredNearEnd(f, v, view, f.garageLength);
  f.garageTopY = f.garageBottomY - f.garageLength;
  // One unit further forward than the other items.
  placeAt(m, v, f.laneRightX - f.roadWidth / 2, startY(f, v, f.garageBottomY) - 1, THREE_HALF_PI);
}

void 直角转弯(FieldElements& f, MotionState& m, const VehicleParameters& v, const ViewLayout& view) {
  const double s = view.currentScale;
  f.turnExtra = 1.5 * v.vehicleLength;
  // Scaled in place, like the hill's road width.
  f.roadWidth = f.roadWidth * s;  // wheelbase + 1 m or + 0.5 m, or wider for a long body; in metres from Start
  // Only the approach and turnExtra are centred here, with no run-out.
  f.turnOuterY = view.groundPaneTop +
                 ((view.groundPaneBottom - view.groundPaneTop) - v.vehicleLength * f.approachLengths - f.turnExtra) / 2;
  f.turnStartY = f.turnOuterY + f.turnExtra;
  f.turnInnerY = f.turnOuterY + f.roadWidth;
  // Both lanes stop 0.2 m inside the pane's sides.
  f.laneRightX = view.groundPaneRight - 0.2 * s;
  f.laneLeftX = view.groundPaneLeft + 0.2 * s;
  // When startToRight, the vertical road runs along the left side and its inner corner sits a road
  // width in from laneLeftX. The layout is mirrored otherwise.
  f.turnInnerX = f.startToRight ? f.laneLeftX + f.roadWidth : f.laneRightX - f.roadWidth;
  f.turnLeftEndX = f.laneRightX - f.turnExtra;
  f.turnRightEndX = f.laneLeftX + f.turnExtra;
  // The vehicle starts in the middle of the vertical road on the start side.
  const double x = f.startToRight ? f.laneLeftX + f.roadWidth / 2 : f.laneRightX - f.roadWidth / 2;
  placeAt(m, v, x, startY(f, v, f.turnStartY), THREE_HALF_PI);
}

void 通过连续障碍(FieldElements& f, MotionState& m, const VehicleParameters& v, const ViewLayout& view) {
  const double s = view.currentScale;
  f.roadWidth = 7 * s;
  f.centreX = paneCentreX(view);
  f.laneLeftX = f.centreX - f.roadWidth / 2;
  f.laneRightX = f.centreX + f.roadWidth / 2;
  // The spacing is two wheelbases for the listed large classes and 2.5 otherwise.
  f.obstacleSpacing = v.wheelbase * (v.isInClassList(classes::largeObstacleSpacing) ? 2 : 2.5);
  f.obstacleOffset = 1 * s;
  f.obstacleDiameter = 0.7 * s;
  // The first disc is the nearest one. The own length of five spacings spans the first disc to the
  // sixth, each further disc lying one spacing higher.
  f.obstacleCentres[0].y = centredNearEnd(f, v, view, 5 * f.obstacleSpacing);
  for (std::size_t i = 1; i < f.obstacleCentres.size(); ++i)
    f.obstacleCentres[i].y = f.obstacleCentres[i - 1].y - f.obstacleSpacing;
  // Discs 2 to 5 alternate left, right, left, right of the centre line (mirrored to the right).
  const double d = f.startToRight ? -1 : +1;
  // Each disc reads one entry of this six-entry table, so obstacleCentres must hold no more than
  // six. With startToRight false and an offset of 1 m, disc 2 sits 1 m left of the centre and disc
  // 3 1 m right.
  const double sides[6] = {0, -d, +d, -d, +d, 0};
  for (std::size_t i = 0; i < f.obstacleCentres.size(); ++i)
    f.obstacleCentres[i].x = f.centreX + sides[i] * f.obstacleOffset;
  // The vehicle starts on the centre line, approachLengths below the first disc.
  placeAt(m, v, f.centreX, startY(f, v, f.obstacleCentres[0].y), THREE_HALF_PI);
}

void 通过单边桥(FieldElements& f, MotionState& m, const VehicleParameters& v, const ViewLayout& view) {
  const double s = view.currentScale;
  const bool small = v.isInClassList(classes::small);
  f.bridgeWidth = 0.2 * s;
  f.bridgeHeight = (small ? 0.08 : 0.12) * s;
  f.bridgeTopLength = 1.5 * v.wheelbase;
  f.bridgeRampSlope = 0.07;
  // The ramp length follows from the height and the 0.07 slope. At currentScale 50 a 0.12 m bridge
  // is 6 units high, so each ramp runs about 85.7 units.
  f.bridgeRampLength = f.bridgeHeight / f.bridgeRampSlope;
  f.bridgeLength = f.bridgeTopLength + 2 * f.bridgeRampLength;
  // The gap between the bridges is the front track plus 1 m, centred on the pane.
  f.bridgeGap = v.frontTrack + 1 * s;
  f.bridgeSpacing = v.wheelbase * (small ? 3 : 2.5);
  f.centreX = paneCentreX(view);
  f.bridge1StartY = centredNearEnd(f, v, view, 2 * f.bridgeLength + f.bridgeSpacing);
  f.bridge1EndY = f.bridge1StartY - f.bridgeLength;
  f.bridge2StartY = f.bridge1EndY - f.bridgeSpacing;
  f.bridge2EndY = f.bridge2StartY - f.bridgeLength;
  const double leftBridgeX = f.centreX - f.bridgeGap / 2 - f.bridgeWidth;
  const double rightBridgeX = f.centreX + f.bridgeGap / 2;
  // startToRight puts the first bridge on the right and the second on the left; otherwise the
  // reverse.
  f.bridge1LeftX = f.startToRight ? rightBridgeX : leftBridgeX;
  f.bridge2LeftX = f.startToRight ? leftBridgeX : rightBridgeX;
  f.bridge1RightX = f.bridge1LeftX + f.bridgeWidth;
  f.bridge2RightX = f.bridge2LeftX + f.bridgeWidth;
  placeAt(m, v, f.centreX, startY(f, v, f.bridge1StartY), THREE_HALF_PI);
}

void 曲线行驶(FieldElements& f, MotionState& m, const VehicleParameters& v, const ViewLayout& view) {
  const double s = view.currentScale;
  // 10 m and 4 m for the large classes, 7.5 m and 3.5 m otherwise, or wider
  // for a long body; in metres from Start.
  f.curveParam = f.curveParam * s;
  // curveParam and roadWidth are both scaled in place here.
  f.roadWidth = f.roadWidth * s;
  f.curveArcFraction = 3.0 / 8;  // each bend turns through 135°
  const double c = f.curveParam - f.roadWidth / 2;  // radius of the road's centre line
  const double phi = PI / 4;
  const double px = paneCentreX(view);
  const double py = (view.groundPaneTop + view.groundPaneBottom) / 2;
  // Each centre lies c from the pane centre along the 45° diagonal, on opposite sides. The two
  // centre-line circles therefore touch at the pane centre, where the S changes bend.
  f.curveCentres[0] = {px + c * std::sin(phi), py + c * std::cos(phi)};
  f.curveCentres[1] = {px - c * std::sin(phi), py - c * std::cos(phi)};
  // This x equals the first centre's x plus c, which puts the start on the road's centre line
  // straight right of bend 1's centre.
  placeAt(m, v, f.curveCentres[0].x + f.curveParam - f.roadWidth / 2, startY(f, v, f.curveCentres[0].y),
          THREE_HALF_PI);
}

void 限速通过限宽门(FieldElements& f, MotionState& m, const VehicleParameters& v, const ViewLayout& view) {
  const double s = view.currentScale;
  f.centreX = paneCentreX(view);
  // Scaled in place.
  f.roadWidth = f.roadWidth * s;  // 7 m, given in metres by Start
  f.laneLeftX = f.centreX - f.roadWidth / 2;
  f.laneRightX = f.centreX + f.roadWidth / 2;
  f.gateSpacing = 3 * v.vehicleLength;
  f.gateWidth = v.vehicleWidth + 0.6 * s;
  // Three gates take two spacings, so the own length is 2 * gateSpacing.
  const double margin = centringMargin(f, v, view, 2 * f.gateSpacing);
  for (std::size_t i = 0; i < f.gateCentres.size(); ++i) {
    const double k = static_cast<double>(i);
    // gateSpacing is 3 vehicle lengths, so gate k lies 3k lengths above the first. With
    // vehicleLength 100 the gates step up by 300.
    const double y = view.groundPaneBottom - margin - v.vehicleLength * (f.approachLengths + 3 * k);
    // Offsets +W/2, −W/2, +W/2 from the centre line.
    const double x = f.centreX + (v.vehicleWidth / 2) * std::cos(k * PI);
    f.gateCentres[i] = {x, y};
    f.gateLeftPosts[i] = {x - f.gateWidth / 2, y};
    f.gateRightPosts[i] = {x + f.gateWidth / 2, y};
  }
  // The start is lined up with the first gate's centre, half a vehicle width right of the centre
  // line.
  placeAt(m, v, f.centreX + v.vehicleWidth / 2, startY(f, v, f.gateCentres[0].y), THREE_HALF_PI);
}

void 场地公路调头(FieldElements& f, MotionState& m, const VehicleParameters& v, const ViewLayout& view) {
  const double s = view.currentScale;
  f.centreX = paneCentreX(view);
  f.roadWidth = f.roadWidth * s;  // two wheelbases, given in metres by Start
  f.laneLeftX = f.centreX - f.roadWidth / 2;
  f.laneRightX = f.centreX + f.roadWidth / 2;
  // The U-turn zone starts half a vehicle length below the pane's middle and ends two vehicle
  // lengths above that.
  f.uturnStartY = (view.groundPaneBottom + view.groundPaneTop) / 2 + 0.5 * v.vehicleLength;
  f.uturnEndY = f.uturnStartY - 2 * v.vehicleLength;
  placeAt(m, v, f.centreX, startY(f, v, f.uturnStartY), THREE_HALF_PI);
}

void setUpField(Item item, FieldElements& f, MotionState& m, const VehicleParameters& v, const ViewLayout& view) {
  switch (item) {
    case Item::桩考: setUpPoleTest(f, m, v, view); break;
    case Item::倒车入库: 倒车入库(f, m, v, view); break;
    case Item::坡道定点停车和起步: 坡道定点停车和起步(f, m, v, view); break;
    case Item::侧方停车: 侧方停车(f, m, v, view); break;
    case Item::直角转弯: 直角转弯(f, m, v, view); break;
    case Item::通过连续障碍: 通过连续障碍(f, m, v, view); break;
    case Item::通过单边桥: 通过单边桥(f, m, v, view); break;
    case Item::曲线行驶: 曲线行驶(f, m, v, view); break;
    case Item::限速通过限宽门: 限速通过限宽门(f, m, v, view); break;
    case Item::场地公路调头: 场地公路调头(f, m, v, view); break;
    case Item::自由练习: break;
  }
}

}  // namespace pelvoro
