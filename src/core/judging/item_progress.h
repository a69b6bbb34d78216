// What the items judged over time remember from one tick to the next, besides
// judgeStage: when a period began, where the vehicle stood.
#pragma once

#include "model/kinematics.h"

namespace pelvoro {

inline constexpr long kNotYet = -1;  // a moment not reached in this run

// 倒车入库
struct ReverseGarageProgress {
  long firstMoveTick = kNotYet;     // the tick before the first movement: the item's time runs from there
  long stoppedSinceTick = kNotYet;  // the tick before a stop began where stopping is not allowed
  MotionState lastPose;             // the pose of the last tick: where a move that turns round ended
};

// 坡道定点停车和起步
struct HillProgress {
  long stopTick = kNotYet;         // the tick before the vehicle stopped on the ramp
  double frontYAtStop = 0;         // the front of the body then
  MotionState standingPose;        // the pose the vehicle last stood still at since the stop
  bool stopJudged = false;         // the stop's distances have been judged
  bool parkingBrakeApplied = false;  // the parking brake was applied at or after the stop
  double largestRollBack = 0;      // the furthest the front went back down from where it stopped, world units
};

struct ItemProgress {
  ReverseGarageProgress reverseGarage;
  HillProgress hill;
};

}  // namespace pelvoro
