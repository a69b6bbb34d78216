// The ground of the current item, computed once per run by its set-up.
// World units unless noted; y grows downwards and the vehicle drives up the screen.
#pragma once

#include <array>

namespace pelvoro {

struct FieldPoint {
  double x = 0;
  double y = 0;
};

// 倒车入库: a road 1.5 L wide across the whole ground, one garage below it,
// centred and open towards the road, and a control line across the road on
// either side of the garage.
struct ReverseGarageGround {
  static constexpr double kRoadLengths = 1.5;       // road width, vehicle lengths
  static constexpr double kControlLengths = 1.5;    // garage side line to control line, vehicle lengths
  static constexpr double kRunOutLengths = 1.2;     // road beyond each control line, vehicle lengths
  static constexpr double kGarageExtraWidth = 0.6;  // garage width beyond the vehicle's, m
  static constexpr double kGarageExtraDepth = 0.7;  // garage depth beyond the vehicle's length, m
  static constexpr double kStartBeyondControl = 0.5;  // front axle beyond the control line at the start, m

  double roadTopY = 0;       // the road's far edge line
  double garageTopY = 0;     // the road's near edge line, and the garage's open side
  double garageBottomY = 0;  // the garage's back line
  double garageLeftX = 0, garageRightX = 0;
  double leftControlX = 0, rightControlX = 0;
};

// 坡道定点停车和起步: a straight road driven up the screen: a flat approach, a
// ramp rising from its foot to its crest with the stop line (桩杆线) across
// it, then a flat exit. Every other ground leaves these at 0: an empty ramp.
struct HillGround {
  static constexpr double kExtraWidth = 1.5;         // road width beyond the vehicle's, m
  static constexpr double kGrade = 0.10;             // the ramp rises 10 %
  static constexpr double kFootToStopLine = 1.5;     // vehicle lengths
  static constexpr double kStopLineToCrest = 1.0;    // vehicle lengths
  static constexpr double kPoleOutside = 0.3;        // the stop line's pole beyond the edge line, m
  static constexpr double kNearEdge = 0.3;           // m: the right side stops no further from the edge line
  static constexpr double kRollAcceleration = 0.8;   // m/s²: how a vehicle left standing on the ramp rolls down

  double leftEdgeX = 0;   // the lane's other side, a marking that is not judged
  double rightEdgeX = 0;  // the edge line (路边缘线)
  double footY = 0, stopLineY = 0, crestY = 0;
  FieldPoint stopPole{};

  // Whether a point at `y` lies on the ramp, between its foot and its crest.
  bool onRamp(double y) const { return crestY < y && y < footY; }
};

struct FieldElements {
  // Item inputs, set by Start before the scale fit (metres or vehicle lengths).
  double approachLengths = 0;  // start rear bumper to the item's near end, vehicle lengths
  double runOutLengths = 0;    // space kept beyond the item, vehicle lengths
  double garageWidth = 0;
  double garageLength = 0;
  double poleRoadWidth = 0;
  double roadWidth = 0;        // metres at Start for the gates and the U-turn, world units after set-up
  double turnExtra = 0;
  double curveParam = 0;       // outer radius of both bends
  bool startToRight = false;   // the mirrored ground of the items whose row says so

  double centreX = 0;          // the pane's horizontal centre
  double laneLeftX = 0;        // left and right road boundary lines
  double laneRightX = 0;

  // 桩考 and 侧方停车
  double garageMidX = 0, garageLeftX = 0, garageRightX = 0, poleRoadEndX = 0;
  double poleRoadTopY = 0, garageTopY = 0, garageBottomY = 0;

  // 直角转弯
  double turnOuterY = 0, turnStartY = 0, turnInnerY = 0, turnInnerX = 0;
  double turnLeftEndX = 0, turnRightEndX = 0;

  // 通过连续障碍: disc 1 is nearest to the start.
  double obstacleSpacing = 0, obstacleOffset = 0, obstacleDiameter = 0;
  std::array<FieldPoint, 6> obstacleCentres{};

  // 通过单边桥: start is the near end (larger y), end the far end.
  double bridgeWidth = 0, bridgeHeight = 0, bridgeTopLength = 0, bridgeRampSlope = 0;
  double bridgeRampLength = 0, bridgeLength = 0, bridgeGap = 0, bridgeSpacing = 0;
  double bridge1StartY = 0, bridge1EndY = 0, bridge2StartY = 0, bridge2EndY = 0;
  double bridge1LeftX = 0, bridge1RightX = 0, bridge2LeftX = 0, bridge2RightX = 0;

  // 曲线行驶: bend 1 lower right, bend 2 upper left.
  double curveArcFraction = 0;
  std::array<FieldPoint, 2> curveCentres{};

  // 限速通过限宽门: gate 1 is nearest to the start; the three points of a gate share its y.
  double gateSpacing = 0, gateWidth = 0;
  std::array<FieldPoint, 3> gateLeftPosts{}, gateRightPosts{}, gateCentres{};

  // 场地公路调头
  double uturnStartY = 0, uturnEndY = 0;

  ReverseGarageGround reverseGarage;
  HillGround hill;
};

}  // namespace pelvoro
