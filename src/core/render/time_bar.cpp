/*
 * Maps attempt ticks to x positions along an inset track and builds the time bar's display list
 * from them. timeBar draws in layers, each stroke over the earlier ones: the grey track, the
 * played part up to the cursor, a stroke per mark, and the cursor on top.
 */
#include "render/time_bar.h"

#include <algorithm>

namespace pelvoro {

namespace {

constexpr double kInset = 8;  // pixels left free at either end, so the first and last ticks show

}  // namespace

double timeBarX(long tick, long lastTick, double width) {
  const double span = std::max(width - 2 * kInset, 0.0);
  // A tick outside 0 to lastTick is clamped, and an attempt of no ticks puts everything at the
  // left inset; e.g. tick 50 of 100 on a 216-pixel bar gives 8 + 200 × 0.5 = 108.
  const double share = lastTick > 0 ? static_cast<double>(std::clamp(tick, 0L, lastTick)) / static_cast<double>(lastTick) : 0;
  return kInset + span * share;
}

DisplayList timeBar(long lastTick, long cursorTick, std::span<const TimeMark> marks, double width, double height) {
  DisplayList bar;
  const double middle = height / 2;
  const double cursorX = timeBarX(cursorTick, lastTick, width);
  setBackground(bar, kTimeBarBackground);
  setPenWidth(bar, 4);
  setPenColour(bar, kTimeBarTrack);
  drawLine(bar, timeBarX(0, lastTick, width), middle, timeBarX(lastTick, lastTick, width), middle);
  setPenColour(bar, kTimeBarPlayed);
  drawLine(bar, timeBarX(0, lastTick, width), middle, cursorX, middle);
  setPenWidth(bar, 3);
  for (const TimeMark& mark : marks) {
    setPenColour(bar, mark.kind == TimeMarkKind::fault ? kTimeBarFault : kTimeBarDeduction);
    const double x = timeBarX(mark.tick, lastTick, width);
    drawLine(bar, x, 2, x, height - 2);
  }
  setPenWidth(bar, 2);
  setPenColour(bar, kTimeBarCursor);
  drawLine(bar, cursorX, 0, cursorX, height);
  return bar;
}

}  // namespace pelvoro
