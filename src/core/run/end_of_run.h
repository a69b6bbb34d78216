// How a run's verdict is shown and what follows it, read from its kind.
#pragma once

#include <span>
#include <string_view>

#include "judging/fault.h"

namespace pelvoro {

// What the message timer does when it fires (or Esc acts on the message).
enum class FollowUp {
  OfferSaveThenReturn,  // success
  StartAgain,           // a fault, a collision or a timeout: a new attempt at the same item
  Return,               // demonstration end, screen, or no text
};

FollowUp followUp(FaultKind kind);

// The seven effects, in the order they are loaded.
enum class Sound { 祝贺, 鼓励, 犯规, 提示, 撞车, 起哄, 引擎 };
inline constexpr int kSoundCount = 7;

// "祝贺.wav" ... in load order.
std::string_view soundFileName(Sound sound);

// The effects started together at the end of a run, when sound is on.
std::span<const Sound> endOfRunSounds(FaultKind kind);

inline constexpr std::string_view kUnknownErrorMessage = "遇到未知错误!";

}  // namespace pelvoro
