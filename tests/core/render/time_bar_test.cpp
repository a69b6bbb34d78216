/*
 * Tests timeBarX, which maps a tick to an x position, and timeBar, which draws the bar. For a
 * width of 416 the bar runs from 8 to 408. A tick of 200 out of 800 lands at 8 + 400 × 200 / 800 =
 * 108. Ticks past the end, before zero, or in an attempt with zero ticks are held inside the bar.
 */
#include "render/time_bar.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/render/render_fixture.h"

namespace pelvoro {
namespace {

using testing::DrawnShape;
using testing::drawnShapes;

TEST(TimeBar, TicksLieAlongTheBarInProportion) {
  EXPECT_DOUBLE_EQ(timeBarX(0, 800, 416), 8);
  EXPECT_DOUBLE_EQ(timeBarX(800, 800, 416), 408);
  EXPECT_DOUBLE_EQ(timeBarX(200, 800, 416), 108);
  EXPECT_DOUBLE_EQ(timeBarX(900, 800, 416), 408) << "past the end stays at the end";
  EXPECT_DOUBLE_EQ(timeBarX(-5, 800, 416), 8);
  EXPECT_DOUBLE_EQ(timeBarX(0, 0, 416), 8) << "an attempt of no ticks";
}

TEST(TimeBar, FaultsAndDeductionsAreStrokesAcrossTheBarAndTheCursorIsWhite) {
  // The fault lands at the bar's end, 408. The deduction lands at 8 + 400 × 300 / 800 = 158.
  const std::vector<TimeMark> marks{{800, TimeMarkKind::fault}, {300, TimeMarkKind::deduction}};
  // Arguments: 800 ticks in all, cursor at tick 200, the marks, width 416, height 14.
  const DisplayList bar = timeBar(800, 200, marks, 416, 14);
  const std::vector<DrawnShape> shapes = drawnShapes(bar);
  // Five shapes: the track, the played part, one stroke per mark in the order given, and the
  // cursor.
  ASSERT_EQ(shapes.size(), 5u);
  // The track, then the part played up to the cursor.
  EXPECT_FLOAT_EQ(shapes[0].shape.b.x, 408);
  EXPECT_EQ(shapes[1].colour, kTimeBarPlayed);
  EXPECT_FLOAT_EQ(shapes[1].shape.b.x, 108);
  EXPECT_EQ(shapes[2].colour, kTimeBarFault);
  EXPECT_FLOAT_EQ(shapes[2].shape.a.x, 408);
  EXPECT_EQ(shapes[3].colour, kTimeBarDeduction);
  EXPECT_FLOAT_EQ(shapes[3].shape.a.x, 158);
  EXPECT_EQ(shapes[4].colour, kTimeBarCursor);
  EXPECT_FLOAT_EQ(shapes[4].shape.a.x, 108);
  // The cursor runs down the bar's full height of 14.
  EXPECT_FLOAT_EQ(shapes[4].shape.b.y, 14);
}

}  // namespace
}  // namespace pelvoro
