/*
 * Checks the fixed table from each FaultKind to what follows the run and which sounds play, and
 * the wav file named for a Sound. Only pass offers saving; demoEnd, screen and none return, the
 * rest start again.
 */
#include "run/end_of_run.h"

#include <gtest/gtest.h>

#include <vector>

namespace pelvoro {
namespace {

TEST(EndOfRun, EachKindHasItsFollowUpAndSounds) {
  using S = Sound;
  struct Case {
    FaultKind kind;
    FollowUp then;
    std::vector<Sound> sounds;
  };
  const Case cases[] = {
      {FaultKind::pass, FollowUp::OfferSaveThenReturn, {S::祝贺, S::鼓励}},
      {FaultKind::collision, FollowUp::StartAgain, {S::撞车, S::起哄}},
      {FaultKind::fault, FollowUp::StartAgain, {S::犯规, S::起哄}},
      {FaultKind::timeout, FollowUp::StartAgain, {S::犯规, S::起哄}},
      {FaultKind::demoEnd, FollowUp::Return, {S::提示}},
      {FaultKind::screen, FollowUp::Return, {S::犯规, S::起哄}},
      {FaultKind::none, FollowUp::Return, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(kindCode(c.kind));
    EXPECT_EQ(followUp(c.kind), c.then);
    const auto sounds = endOfRunSounds(c.kind);
    // endOfRunSounds returns a range that is copied into a vector for comparison; none gives an
    // empty one.
    EXPECT_EQ(std::vector<Sound>(sounds.begin(), sounds.end()), c.sounds);
  }
  EXPECT_EQ(soundFileName(Sound::引擎), "引擎.wav");
  EXPECT_EQ(soundFileName(Sound::祝贺), "祝贺.wav");
}

}  // namespace
}  // namespace pelvoro
