// The replay's time bar: the attempt from its start to its end along the
// bar, where its faults (and deductions) happened, and where the replay is.
#pragma once

#include <cstdint>
#include <span>

#include "render/display_list.h"

namespace pelvoro {

enum class TimeMarkKind : std::uint8_t {
  fault,      // the rule broken that ended the attempt
  deduction,  // points taken off without ending it
};

// A tick of the attempt worth finding again.
struct TimeMark {
  long tick;
  TimeMarkKind kind;
};

inline constexpr Rgb kTimeBarBackground{48, 48, 48};
inline constexpr Rgb kTimeBarTrack{120, 120, 120};
inline constexpr Rgb kTimeBarPlayed{90, 160, 255};
inline constexpr Rgb kTimeBarFault{255, 0, 0};
inline constexpr Rgb kTimeBarDeduction{255, 190, 0};
inline constexpr Rgb kTimeBarCursor{255, 255, 255};

// Where tick `tick` of an attempt of `lastTick` ticks lies along a bar `width` pixels wide.
double timeBarX(long tick, long lastTick, double width);

// The bar as a display list of `width` × `height` pixels: the track along the
// middle, played in blue up to the cursor, a red stroke across it at each
// fault, an amber one at each deduction, and the cursor as a white stroke.
DisplayList timeBar(long lastTick, long cursorTick, std::span<const TimeMark> marks, double width, double height);

}  // namespace pelvoro
