/*
 * Turns each item's route into numbered step texts and works out which step a run is on. The texts
 * come from fixed tables written for the unmirrored ground, and routeSteps swaps left and right
 * for the mirrored ground. currentRouteStep reads the step either from the judging counter,
 * clamped into the item's table, or from where the body stands against the field's marks. On this
 * ground forward travel lowers Y, so "past" a mark means a smaller Y. hintPanel combines both for
 * the close-up, as far as the selection's hint options allow.
 */
#include "review/route.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "model/geometry.h"
#include "review/demonstration.h"
#include "run/simulation.h"

namespace pelvoro {

namespace {

// Written for the ground as it is laid out without "起步向右".
std::span<const std::string_view> plainSteps(Item item) {
  // Each table's length is its item's step count, and fromCounter and the pose readers below
  // return indices into these tables, so adding or removing an entry shifts which text a returned
  // index shows.
  static constexpr std::array<std::string_view, 8> poleTest{
      "从起点1倒车，进入远处的乙库，停稳",
      "第一次前进：出库，车身移向甲库一侧",
      "第一次倒车：车尾移向甲库",
      "第二次前进：摆正车身",
      "第二次倒车：停进甲库",
      "前进出库，停到另一侧的起点2",
      "倒车进入甲库",
      "前进出库，车头驶到起点1的终点线",
  };
  static constexpr std::array<std::string_view, 4> reverseGarage{
      "从右侧控制线外倒车，倒入车库，车身全部入库后停车",
      "前进出库向左行驶，两前轮越过左侧控制线后停车",
      "从左侧倒车入库，车身全部入库后停车",
      "前进出库向右行驶，两前轮越过右侧控制线",
  };
  static constexpr std::array<std::string_view, 4> hillStart{
      "沿路右侧驶上坡道，车头对准桩杆线停车，车身距右侧路边缘线30厘米以内",
      "停稳后立即拉紧驻车制动（空格）",
      "起步：给速度，松开驻车制动，不溜车",
      "驶过坡顶，整车越过坡顶线",
  };
  static constexpr std::array<std::string_view, 2> sideParking{
      "沿车道前进，驶过右侧的车位，整个车身越过车位近端起三分之一处后停车",
      "倒车入位，车身全部进入车位后停车",
  };
  static constexpr std::array<std::string_view, 3> rightAngleTurn{
      "沿车道右侧直行，车身与路边线平行",
      "前轴进入横向车道时向左打满方向，车身不压直角点",
      "车头对正出口后回正方向，整车驶出出口",
  };
  static constexpr std::array<std::string_view, 3> curve{
      "从入口驶入第一个弯，向左转，车身保持在两条边线之间",
      "过两弯交接处后向右转，沿第二个弯行驶",
      "车身摆正，整车驶出出口",
  };
  static constexpr std::array<std::string_view, 7> obstacles{
      "对正路中，让第1个圆饼从两侧车轮之间的车底通过",
      "向左调整，让第2个圆饼从车底通过",
      "向右调整，让第3个圆饼从车底通过",
      "向左调整，让第4个圆饼从车底通过",
      "向右调整，让第5个圆饼从车底通过",
      "回到路中，让第6个圆饼从车底通过",
      "后轮越过第6个圆饼后驶离",
  };
  static constexpr std::array<std::string_view, 5> bridge{
      "左侧车轮对准第一座桥，左前轮上桥",
      "方向保持正直，左前、后轮依次通过第一座桥",
      "下桥后向右移，让右侧车轮对准第二座桥",
      "右前、后轮依次通过第二座桥，中途不停车",
      "后轮下桥后驶离，车头不偏向右侧",
  };
  static constexpr std::array<std::string_view, 4> widthGates{
      "起步加速到限速（考试中一档即 20 公里/小时），对准并穿过第1门",
      "车速不低于限速的九成，对准并穿过第2门",
      "对准并穿过第3门",
      "保持车速驶离",
  };
  static constexpr std::array<std::string_view, 5> uTurn{
      "第一次前进：越过起始线后向左转，车轮不压路边线和终止线",
      "第一次倒车",
      "第二次前进",
      "第二次倒车",
      "第三次前进：车头朝回，整车驶过起始线",
  };
  // Free practice has no table and gets an empty span, so routeSteps yields no steps for it.
  switch (item) {
    case Item::桩考: return poleTest;
    case Item::倒车入库: return reverseGarage;
    case Item::坡道定点停车和起步: return hillStart;
    case Item::侧方停车: return sideParking;
    case Item::直角转弯: return rightAngleTurn;
    case Item::曲线行驶: return curve;
    case Item::通过连续障碍: return obstacles;
    case Item::通过单边桥: return bridge;
    case Item::限速通过限宽门: return widthGates;
    case Item::场地公路调头: return uTurn;
    case Item::自由练习: break;
  }
  return {};
}

// The mirrored ground swaps the sides: every 左 becomes 右 and every 右 左.
std::string mirrored(std::string_view text) {
  static constexpr std::string_view left = "左", right = "右";
  std::string out;
  // Both characters are swapped in a single pass: replacing every 左 first and then every 右 would
  // turn the new 右 straight back. Any other byte is copied on its own, so "向左转" comes out as
  // "向右转".
  for (std::size_t i = 0; i < text.size();) {
    if (text.substr(i, left.size()) == left) {
      out += right;
      i += left.size();
    } else if (text.substr(i, right.size()) == right) {
      out += left;
      i += right.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

// The counter is clamped to 1..steps and then lowered by one. With 8 steps, a counter of −1 or 0
// (no counted start yet) gives 0, a counter of 3 gives 2, and 12 stays on the last index, 7.
std::size_t fromCounter(int judgeStage, std::size_t steps) {
  return static_cast<std::size_t>(std::clamp(judgeStage, 1, static_cast<int>(steps))) - 1;
}

// Tested from the last stage back. Once vehicleY (the rear axle, as obstaclesStep reads it) is
// past the crossing leg's near line the step is 2. Otherwise it is 1 if the front axle is past
// that line, and 0 if not.
std::size_t rightAngleTurnStep(const Simulation& sim) {
  const MotionState& m = sim.motion;
  const double innerY = sim.field.turnInnerY;  // the crossing leg's near line
  if (m.vehicleY < innerY) return 2;
  return m.frontAxleY < innerY ? 1 : 0;
}

std::size_t curveStep(const Simulation& sim) {
  const MotionState& m = sim.motion;
  const FieldElements& f = sim.field;
  const ViewLayout& v = sim.view;
  // Once the front axle is past the second centre's Y, the step is 2 whatever the bend test below
  // would say.
  if (m.frontAxleY < f.curveCentres[1].y) return 2;
  // Past the entry line, the bends part on the 45° line through the pane's centre, as the judging parts them.
  const double midX = (m.rightRearCornerX + m.leftFrontCornerX) / 2, midY = (m.rightRearCornerY + m.leftFrontCornerY) / 2;
  const double centreX = (v.groundPaneLeft + v.groundPaneRight) / 2, centreY = (v.groundPaneTop + v.groundPaneBottom) / 2;
  const bool inBend2 = midY < f.curveCentres[0].y && 新坐标系Y(midX, midY, centreX, centreY, PI / 4) > 0;
  return inBend2 ? 1 : 0;
}

std::size_t obstaclesStep(const Simulation& sim) {
  const double rearAxleY = sim.motion.vehicleY;
  return static_cast<std::size_t>(std::count_if(sim.field.obstacleCentres.begin(), sim.field.obstacleCentres.end(),
                                                [&](const FieldPoint& disc) { return disc.y > rearAxleY; }));
}

// The furthest stage reached wins. For example, a front axle past bridge2StartY while the leading
// rear wheel has not yet left bridge 2 gives 3.
std::size_t bridgeStep(const Simulation& sim) {
  const MotionState& m = sim.motion;
  const FieldElements& f = sim.field;
  const double firstRearWheelY = 最小值(m.leftRearWheelY, m.rightRearWheelY);  // the rear wheel further on
  if (firstRearWheelY <= f.bridge2EndY) return 4;
  if (m.frontAxleY < f.bridge2StartY) return 3;
  if (firstRearWheelY <= f.bridge1EndY) return 2;
  return m.frontAxleY < f.bridge1StartY ? 1 : 0;
}

// Before the stop on the ramp, holding it with the parking brake, moving off, driving on over the crest.
std::size_t hillStep(const Simulation& sim) {
  const HillProgress& hill = sim.run.progress.hill;
  if (hill.stopTick == kNotYet) return 0;
  if (!hill.parkingBrakeApplied) return 1;
  const bool movedOff = sim.motion.vehicleY < hill.standingPose.vehicleY;
  return movedOff ? 3 : 2;
}

// rearY is the rearmost corner, the one with the largest Y. A gate counts only once that corner
// has reached the gate's Y, that is, once the whole body is through it. Three gates give 0..3 for
// the four entries.
std::size_t widthGatesStep(const Simulation& sim) {
  const MotionState& m = sim.motion;
  const double rearY = 最大值(m.leftRearCornerY, m.rightRearCornerY);
  return static_cast<std::size_t>(std::count_if(sim.field.gateCentres.begin(), sim.field.gateCentres.end(),
                                                [&](const FieldPoint& gate) { return rearY <= gate.y; }));
}

}  // namespace

std::vector<std::string> routeSteps(Item item, bool startToRight) {
  std::vector<std::string> steps;
  for (const std::string_view step : plainSteps(item))
    steps.push_back(startToRight && hasMirroredLayout(item) ? mirrored(step) : std::string(step));
  return steps;
}

std::size_t currentRouteStep(const Simulation& sim) {
  const int stage = sim.run.judgeStage;
  switch (sim.selection.item) {
    // Each counter-read item passes its own table's size, so the clamp keeps the index within the
    // list that routeSteps shows.
    case Item::桩考: return fromCounter(stage, plainSteps(Item::桩考).size());
    case Item::侧方停车: return fromCounter(stage, plainSteps(Item::侧方停车).size());
    case Item::倒车入库: return fromCounter(stage, plainSteps(Item::倒车入库).size());
    case Item::坡道定点停车和起步: return hillStep(sim);
    case Item::场地公路调头: return fromCounter(stage, plainSteps(Item::场地公路调头).size());
    case Item::直角转弯: return rightAngleTurnStep(sim);
    case Item::曲线行驶: return curveStep(sim);
    case Item::通过连续障碍: return obstaclesStep(sim);
    case Item::通过单边桥: return bridgeStep(sim);
    case Item::限速通过限宽门: return widthGatesStep(sim);
    case Item::自由练习: break;
  }
  return 0;
}

HintPanel hintPanel(const Simulation& sim, bool demonstrationAvailable) {
  HintPanel panel;
  const Selection& sel = sim.selection;
  // An item without ground gets no steps. It gets the note only if a hint or the outline was asked
  // for, so with both off shown() is false.
  if (!hasGround(sel.item)) {
    if (sel.routeHints.on() || sel.demoOutline.on()) panel.note = "自由练习没有规定的路线和演示";
    return panel;
  }
  // current is set only together with the steps, so it stays empty while the route hints are off.
  if (sel.routeHints.on()) {
    const std::vector<std::string> steps = routeSteps(sel.item, sim.field.startToRight);
    for (std::size_t i = 0; i < steps.size(); ++i) panel.steps.push_back(std::to_string(i + 1) + ". " + steps[i]);
    panel.current = currentRouteStep(sim);
  }
  // When the demonstration is missing, this note is added and any steps stay listed alongside it.
  if ((sel.routeHints.on() || sel.demoOutline.on()) && !demonstrationAvailable) panel.note = kNoDemonstration;
  return panel;
}

}  // namespace pelvoro
