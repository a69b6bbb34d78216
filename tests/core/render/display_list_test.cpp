/*
 * Checks the recording side of DisplayList. Each pen or draw call appends one Primitive in call
 * order. Polygon corners go into the shared points vector and are addressed by firstPoint and
 * pointCount. penPosition holds the end of the last recorded line, so relative calls chain from
 * it. The last test feeds values that single precision cannot hold and expects those calls to
 * append nothing and leave the pen where it was.
 */
#include "render/display_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pelvoro {
namespace {

TEST(DisplayList, OffsetsChainFromTheEndOfTheLastLine) {
  DisplayList list;
  // drawLineBy takes a start and an offset: (10,20) plus (5,-3) ends at (15,17), which also
  // becomes penPosition.
  drawLineBy(list, 10, 20, 5, -3);
  // drawLineOn starts at the pen: (15,17) plus (0,7) gives (15,24), the end checked for the second
  // line.
  drawLineOn(list, 0, 7);
  // (15,24) plus (-5,-4) returns to (10,20).
  drawLineOn(list, -5, -4);
  ASSERT_EQ(list.primitives.size(), 3u);
  const Primitive& first = list.primitives[0];
  EXPECT_EQ(first.kind, PrimitiveKind::line);
  EXPECT_FLOAT_EQ(first.a.x, 10);
  EXPECT_FLOAT_EQ(first.a.y, 20);
  EXPECT_FLOAT_EQ(first.b.x, 15);
  EXPECT_FLOAT_EQ(first.b.y, 17);
  EXPECT_FLOAT_EQ(list.primitives[1].a.x, 15);
  EXPECT_FLOAT_EQ(list.primitives[1].b.y, 24);
  // Back at the start: a closed outline.
  EXPECT_FLOAT_EQ(list.primitives[2].b.x, 10);
  EXPECT_FLOAT_EQ(list.primitives[2].b.y, 20);
  EXPECT_FLOAT_EQ(list.penPosition.x, 10);
}

TEST(DisplayList, RecordsPenAndShapesInOrder) {
  DisplayList list;
  setBackground(list, {1, 2, 3});
  setPenColour(list, {4, 5, 6});
  setPenWidth(list, 3);
  setPenStyle(list, PenStyle::dashDot);
  drawRectangle(list, 30, 40, 10, 20);
  drawCircle(list, 5, 6, 1);
  // A start angle of 6 above an end angle of 0.5 is stored unchanged, with no wrapping at record
  // time.
  drawArc(list, 7, 8, 9, 6, 0.5);
  ASSERT_EQ(list.primitives.size(), 7u);
  EXPECT_EQ(list.primitives[0].kind, PrimitiveKind::background);
  EXPECT_EQ(list.primitives[0].colour, (Rgb{1, 2, 3}));
  EXPECT_EQ(list.primitives[1].colour, (Rgb{4, 5, 6}));
  EXPECT_EQ(list.primitives[2].width, 3);
  EXPECT_EQ(list.primitives[3].style, PenStyle::dashDot);
  // Corners are kept as given; the painter orders them.
  EXPECT_FLOAT_EQ(list.primitives[4].a.x, 30);
  EXPECT_FLOAT_EQ(list.primitives[4].b.y, 20);
  EXPECT_FLOAT_EQ(list.primitives[5].radius, 1);
  const Primitive& arc = list.primitives[6];
  EXPECT_EQ(arc.kind, PrimitiveKind::arc);
  EXPECT_FLOAT_EQ(arc.startAngle, 6);
  EXPECT_FLOAT_EQ(arc.endAngle, 0.5);
}

TEST(DisplayList, PolygonsKeepTheirCornersAndThePenKeepsItsAlpha) {
  DisplayList list;
  // The third argument is recorded as the pen's alpha; a later call without it records 255.
  setPenColour(list, {255, 0, 0}, 48);
  const PanePoint triangle[] = {{1, 2}, {30, 2}, {15, 20}};
  const PanePoint square[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  fillPolygon(list, triangle);
  fillPolygon(list, square);
  ASSERT_EQ(list.primitives.size(), 3u);
  EXPECT_EQ(list.primitives[0].alpha, 48);
  EXPECT_EQ(list.primitives[0].colour, (Rgb{255, 0, 0}));
  const Primitive& second = list.primitives[2];
  EXPECT_EQ(second.kind, PrimitiveKind::polygon);
  ASSERT_EQ(second.pointCount, 4u);
  ASSERT_EQ(list.points.size(), 7u);
  // Corners are appended in call order, so the square's start at index 3 follows the triangle's
  // indices 0 to 2. The points vector grows to 3 + 4 = 7.
  EXPECT_EQ(second.firstPoint, 3u) << "after the triangle's three corners";
  EXPECT_FLOAT_EQ(list.points[second.firstPoint + 2].x, 4);
  EXPECT_FLOAT_EQ(list.points[list.primitives[1].firstPoint + 2].y, 20);
  setPenColour(list, {1, 1, 1});
  EXPECT_EQ(list.primitives.back().alpha, 255) << "opaque unless told";
}

// What cannot be drawn in single precision is skipped, and the chain goes on
// from the last line that was drawn.
TEST(DisplayList, DropsShapesThatCannotBeDrawn) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // 1e39 is finite as a double but exceeds the largest float, so it cannot be recorded.
  const double beyondFloat = 1e39;
  for (const double bad : {nan, inf, -inf, beyondFloat, -beyondFloat}) {
    SCOPED_TRACE(bad);
    DisplayList list;
    drawLine(list, 1, 2, 3, 4);
    drawLine(list, bad, 0, 1, 1);
    drawLineBy(list, 0, 0, 0, bad);
    drawLineOn(list, bad, 0);
    drawRectangle(list, 0, 0, bad, 1);
    drawCircle(list, 0, bad, 1);
    drawCircle(list, 0, 0, bad);
    drawArc(list, 0, 0, 1, bad, 0);
    drawArc(list, 0, 0, 1, 0, bad);
    // Only the first, finite line was kept. Every later call here has a bad value, appends nothing
    // and leaves the pen at (3,4), including drawLineOn.
    ASSERT_EQ(list.primitives.size(), 1u);
    EXPECT_FLOAT_EQ(list.penPosition.x, 3);
    EXPECT_FLOAT_EQ(list.penPosition.y, 4);
    // The chain resumes from (3,4), the end of the one recorded line.
    drawLineOn(list, 1, 1);
    ASSERT_EQ(list.primitives.size(), 2u);
    EXPECT_FLOAT_EQ(list.primitives[1].a.x, 3);
  }
  // A polygon with a corner that cannot be drawn, or with fewer than three, leaves no trace.
  DisplayList polygons;
  const PanePoint twoCorners[] = {{0, 0}, {1, 1}};
  const PanePoint badCorner[] = {{0, 0}, {1, 1}, {std::numeric_limits<double>::infinity(), 2}};
  fillPolygon(polygons, twoCorners);
  fillPolygon(polygons, badCorner);
  // Both vectors stay empty, so a rejected polygon leaves no partial corners in points.
  EXPECT_TRUE(polygons.primitives.empty());
  EXPECT_TRUE(polygons.points.empty());

  DisplayList list;
  // A negative radius is rejected like a non-finite one, while a radius of zero is kept.
  drawCircle(list, 0, 0, -1);
  drawArc(list, 0, 0, -2, 0, 1);
  drawCircle(list, 0, 0, 0);  // a point: drawable
  EXPECT_EQ(list.primitives.size(), 1u);
}


}  // namespace
}  // namespace pelvoro
