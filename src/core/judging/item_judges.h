// The rules of each exam item, one file each. Each returns the fault that
// ends the run (the first rule that fails, in the item's order), the pass, or nothing.
#pragma once

#include "judging/judgement.h"

namespace pelvoro {

Ruling judgePoleTest(JudgingContext& c);             // pole_test.cpp
Ruling judgeReverseGarage(JudgingContext& c);        // reverse_garage.cpp
Ruling judgeHillStart(JudgingContext& c);            // hill_start.cpp
Ruling judgeSideParking(JudgingContext& c);          // side_parking.cpp
Ruling judgeRightAngleTurn(JudgingContext& c);       // right_angle_turn.cpp
Ruling judgeCurve(JudgingContext& c);                // curve.cpp
Ruling judgeContinuousObstacles(JudgingContext& c);  // continuous_obstacles.cpp
Ruling judgeSingleSideBridge(JudgingContext& c);     // single_side_bridge.cpp
Verdict judgeWidthGates(JudgingContext& c);          // width_gates.cpp
Ruling judgeUTurn(JudgingContext& c);                // u_turn.cpp

}  // namespace pelvoro
