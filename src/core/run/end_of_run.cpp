/*
 * Reads from a run's fault kind what follows its message and which sound effects start, and names
 * each effect's file; every answer is a fixed switch or table, with no state kept between calls.
 */
#include "run/end_of_run.h"

#include <array>

namespace pelvoro {

// Only a pass offers saving; none, screen and demoEnd leave the switch and fall through to Return.
FollowUp followUp(FaultKind kind) {
  switch (kind) {
    case FaultKind::pass: return FollowUp::OfferSaveThenReturn;
    case FaultKind::fault:
    case FaultKind::collision:
    case FaultKind::timeout: return FollowUp::StartAgain;
    case FaultKind::demoEnd:
    case FaultKind::screen:
    case FaultKind::none: break;
  }
  return FollowUp::Return;
}

std::string_view soundFileName(Sound sound) {
  // The enum's value is the index, so the names must stay in the order of the Sound enumerators.
  static constexpr std::array<std::string_view, kSoundCount> names{"祝贺.wav", "鼓励.wav", "犯规.wav", "提示.wav",
                                                                   "撞车.wav", "起哄.wav", "引擎.wav"};
  return names[static_cast<std::size_t>(sound)];
}

std::span<const Sound> endOfRunSounds(FaultKind kind) {
  static constexpr Sound cheer[] = {Sound::祝贺, Sound::鼓励};
  static constexpr Sound crash[] = {Sound::撞车, Sound::起哄};
  static constexpr Sound prompt[] = {Sound::提示};
  static constexpr Sound foul[] = {Sound::犯规, Sound::起哄};
  // A none kind leaves the switch and gets the empty span, so no effect starts for it.
  switch (kind) {
    case FaultKind::pass: return cheer;
    case FaultKind::collision: return crash;
    case FaultKind::demoEnd: return prompt;
    case FaultKind::screen:
    case FaultKind::fault:
    case FaultKind::timeout: return foul;
    case FaultKind::none: break;
  }
  return {};
}

}  // namespace pelvoro
