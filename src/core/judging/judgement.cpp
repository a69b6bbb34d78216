/*
 * Hands one tick's judging to the rules of the chosen exam item and wraps that item's Ruling in a
 * Verdict; only the width gates build their own Verdict, so only they can set skipGroundCheck.
 */
#include "judging/judgement.h"

#include "judging/item_judges.h"

namespace pelvoro {

Verdict judgeItem(Item item, JudgingContext& c) {
  switch (item) {
    case Item::桩考: return {judgePoleTest(c)};
    case Item::倒车入库: return {judgeReverseGarage(c)};
    case Item::坡道定点停车和起步: return {judgeHillStart(c)};
    case Item::侧方停车: return {judgeSideParking(c)};
    case Item::直角转弯: return {judgeRightAngleTurn(c)};
    case Item::曲线行驶: return {judgeCurve(c)};
    case Item::通过连续障碍: return {judgeContinuousObstacles(c)};
    case Item::通过单边桥: return {judgeSingleSideBridge(c)};
    case Item::限速通过限宽门: return judgeWidthGates(c);
    case Item::场地公路调头: return {judgeUTurn(c)};
    // Free practice, like any item not listed, ends with an empty Verdict: no fault, and the
    // ground check is not skipped.
    case Item::自由练习: break;
  }
  return {};
}

}  // namespace pelvoro
