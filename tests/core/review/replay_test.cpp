#include "review/replay.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/run/run_fixture.h"
#include "render/fault_marks.h"
#include "run/keys.h"
#include "session/choices.h"
#include "session/run_control.h"

namespace pelvoro {
namespace {

using testing::startedRun;

// The pose and every derived point: compared as bytes, so equal means bit for bit.
static_assert(sizeof(MotionState) % sizeof(double) == 0, "MotionState holds doubles only");
bool samePose(const MotionState& a, const MotionState& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct Seen {
  MotionState motion;
  int judgeStage;
  bool bodyTraceLine;
};

// An attempt at free practice (scale 10: room to wander) driven with a tick-by-tick mix of every
// kind of key from a fixed generator, at no more than one speed step either
// way, then straight ahead at full speed until the body leaves the ground.
struct LiveAttempt {
  AttemptRecording recording;
  std::vector<Seen> seen;  // [t]: after tick t; [0] is the start
  Fault verdict;

  LiveAttempt() {
    Simulation sim = startedRun(Item::自由练习, Mode::练习模式);
    beginRecording(recording, sim);
    seen.push_back({sim.motion, sim.run.judgeStage, sim.selection.bodyTraceLine.checked});
    const int keysByChance[] = {keys::W, keys::S, keys::A, keys::D, keys::F, keys::Digit1, keys::Left, keys::Right};
    const auto slow = [&](int key) {
      return (key != keys::W || sim.motion.speed <= 0) && (key != keys::S || sim.motion.speed >= 0);
    };
    unsigned state = 12345;
    for (long t = 1; t < 20000; ++t) {
      state = state * 1103515245u + 12345u;
      if (t > 1500) {
        // Straight on, full speed, until off the ground.
        handleRecordedKey(recording, sim, sim.motion.steerAngle > 0 ? keys::A : keys::D);
        if (sim.motion.steerAngle == 0) handleRecordedKey(recording, sim, keys::W);
      } else if ((state >> 16) % 4 == 0 && slow(keysByChance[(state >> 20) % 8])) {
        handleRecordedKey(recording, sim, keysByChance[(state >> 20) % 8]);
        if ((state >> 24) % 3 == 0) handleRecordedKey(recording, sim, keys::F);  // two in one tick
      }
      const TickResult result = testing::tickOnce(sim);
      recordTick(recording, sim, result);
      seen.push_back({sim.motion, sim.run.judgeStage, sim.selection.bodyTraceLine.checked});
      if (result.ended) {
        verdict = result.verdict;
        return;
      }
    }
  }
};

const LiveAttempt& live() {
  static const LiveAttempt attempt;
  return attempt;
}

void expectAsLive(const ReplayCursor& c, long tick) {
  ASSERT_EQ(c.tick, tick);
  const Seen& s = live().seen[static_cast<std::size_t>(tick)];
  EXPECT_TRUE(samePose(c.sim.motion, s.motion)) << "tick " << tick;
  EXPECT_EQ(c.sim.run.judgeStage, s.judgeStage) << "tick " << tick;
  EXPECT_EQ(c.sim.selection.bodyTraceLine.checked, s.bodyTraceLine) << "tick " << tick;
}

TEST(Replay, TheLiveAttemptIsLongAndEndsOffTheGround) {
  const AttemptRecording& r = live().recording;
  ASSERT_EQ(live().verdict.text, "车身出界!");
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.verdict.text, "车身出界!");
  EXPECT_GT(r.lastTick, 1500);
  EXPECT_EQ(static_cast<long>(r.checkpoints.size()), r.lastTick / kCheckpointInterval + 1);
  ASSERT_EQ(r.marks.size(), 1u);
  EXPECT_EQ(r.marks[0].tick, r.lastTick);
  EXPECT_EQ(r.marks[0].kind, TimeMarkKind::fault);
}

// Played from the start, the replay is the whole attempt simulated again from
// Start with the logged commands: it passes through every checkpoint as well.
TEST(Replay, PlayingReproducesEveryTickOfTheAttemptBitForBit) {
  const AttemptRecording& r = live().recording;
  ReplayCursor c = openReplay(r);
  expectAsLive(c, 0);
  EXPECT_TRUE(c.playing);
  for (long t = 1; t <= r.lastTick; ++t) {
    playReplay(c, r);
    expectAsLive(c, t);
    if (t % kCheckpointInterval == 0) {
      EXPECT_TRUE(samePose(c.sim.motion, r.checkpoints[static_cast<std::size_t>(t / kCheckpointInterval)].motion));
    }
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_FALSE(c.playing) << "it pauses at the fault";
  playReplay(c, r);
  EXPECT_EQ(c.tick, r.lastTick);
}

TEST(Replay, AJumpToAnyTickLandsOnThatTicksPose) {
  const AttemptRecording& r = live().recording;
  const long last = r.lastTick;
  ReplayCursor c = openReplay(r);
  // Forward and back, within an interval and across checkpoints, on them and beside them.
  for (const long t : {last, 1L, 99L, 100L, 101L, 57L, 1234L, 1233L, 1300L, last - 1, 0L, 250L, last / 2}) {
    seekReplay(c, r, t);
    expectAsLive(c, t);
  }
  // Just after each checkpoint, coming back from the end: the commands logged
  // before the checkpoint's tick are in its state already and must not count twice.
  int commandsOnACheckpoint = 0;
  for (const LoggedCommand& logged : r.commands) commandsOnACheckpoint += logged.tick % kCheckpointInterval == 0;
  ASSERT_GT(commandsOnACheckpoint, 0) << "the attempt does not try it";
  for (long k = 1; k * kCheckpointInterval < last; ++k) {
    seekReplay(c, r, last);
    seekReplay(c, r, k * kCheckpointInterval + 5);
    expectAsLive(c, k * kCheckpointInterval + 5);
  }
  seekReplay(c, r, last + 50);
  EXPECT_EQ(c.tick, last) << "no further than the end";
  seekReplay(c, r, -3);
  expectAsLive(c, 0);
}

TEST(Replay, AStepBackAndAStepOnLandOnTheSamePose) {
  const AttemptRecording& r = live().recording;
  ReplayCursor c = openReplay(r);
  for (const long t : {1L, 100L, 101L, 777L, r.lastTick}) {
    seekReplay(c, r, t);
    const MotionState here = c.sim.motion;
    ASSERT_TRUE(applyReplayKey(c, r, keys::Left));
    ASSERT_TRUE(applyReplayKey(c, r, keys::Right));
    EXPECT_EQ(c.tick, t);
    EXPECT_TRUE(samePose(c.sim.motion, here)) << t;
    EXPECT_FALSE(c.playing) << "a step pauses";
  }
}

TEST(Replay, KeysPauseStepJumpAndClose) {
  const AttemptRecording& r = live().recording;
  ReplayCursor c = openReplay(r);
  EXPECT_TRUE(applyReplayKey(c, r, keys::Space));
  EXPECT_FALSE(c.playing);
  playReplay(c, r);
  EXPECT_EQ(c.tick, 0) << "paused";
  EXPECT_TRUE(applyReplayKey(c, r, keys::Space));
  playReplay(c, r);
  EXPECT_EQ(c.tick, 1);

  EXPECT_TRUE(applyReplayKey(c, r, keys::End));
  EXPECT_EQ(c.tick, r.lastTick);
  EXPECT_FALSE(c.playing);
  ASSERT_NE(faultAtCursor(c, r), nullptr);
  const double seconds = static_cast<double>(r.lastTick) * 0.06;
  EXPECT_EQ(replayCaption(c, r).rfind(faultLine(r.verdict, seconds), 0), 0u) << replayCaption(c, r);
  EXPECT_TRUE(applyReplayKey(c, r, keys::Right));
  EXPECT_EQ(c.tick, r.lastTick) << "nothing after the fault";

  // Space at the end plays it again from the start.
  EXPECT_TRUE(applyReplayKey(c, r, keys::Space));
  EXPECT_EQ(c.tick, 0);
  EXPECT_TRUE(c.playing);
  EXPECT_EQ(faultAtCursor(c, r), nullptr);
  EXPECT_EQ(replayCaption(c, r).rfind("回放 00:00.0 / " + runClockText(seconds), 0), 0u) << replayCaption(c, r);

  seekReplay(c, r, 300);
  EXPECT_TRUE(applyReplayKey(c, r, keys::Home));
  EXPECT_EQ(c.tick, 0);
  EXPECT_TRUE(applyReplayKey(c, r, keys::W)) << "other keys do nothing";
  EXPECT_EQ(c.tick, 0);
  EXPECT_FALSE(applyReplayKey(c, r, keys::Esc));
}

TEST(Replay, ATickThatEndsOnACheckpointKeepsOneCheckpointForIt) {
  Simulation sim = startedRun(Item::桩考, Mode::练习模式);
  AttemptRecording r;
  beginRecording(r, sim);
  for (int t = 1; t <= 2 * kCheckpointInterval; ++t) recordTick(r, sim, testing::tickOnce(sim));
  EXPECT_EQ(r.checkpoints.size(), 3u);
  // A screen that shrank ends the run without a tick: no second checkpoint for the same tick.
  recordTick(r, sim, tick(sim, 100, 100));
  EXPECT_EQ(r.checkpoints.size(), 3u);
  EXPECT_TRUE(r.ended);
  EXPECT_TRUE(r.marks.empty()) << "a shrunken screen breaks no rule";
}

// Under 逐次响应 a burst of presses waits in the run's queue, and a wheel sends
// absolute angles: the replay submits the logged commands as the run did, so
// the queue fills and empties at the same ticks and every pose is the same.
TEST(Replay, QueuedPressesAndAWheelReplayAsDriven) {
  Session session = sessionWith({findVehiclePreset("东南菱帅"), Item::自由练习, Mode::练习模式, false, KeyMode::逐次响应});
  beginStart(session);
  startRun(session.sim, testing::defaultEnvironment());
  Simulation& sim = session.sim;
  AttemptRecording r;
  beginRecording(r, sim);
  std::vector<MotionState> seen{sim.motion};
  for (long t = 1; t <= 400; ++t) {
    if (t % 50 == 1)
      for (int key : {keys::W, keys::D, keys::D, keys::D}) handleRecordedKey(r, sim, key);  // one burst
    if (t % 50 == 25) applyRecorded(r, sim, {CommandKind::setSteering, 0, -0.2});  // the wheel turned left
    recordTick(r, sim, testing::tickOnce(sim));
    seen.push_back(sim.motion);
  }
  ASSERT_NE(seen[2].steerAngle, seen[4].steerAngle) << "the burst lands over several ticks";
  ReplayCursor c = openReplay(r);
  for (long t = 1; t <= 400; ++t) {
    playReplay(c, r);
    ASSERT_TRUE(samePose(c.sim.motion, seen[static_cast<std::size_t>(t)])) << "tick " << t;
  }
}

}  // namespace
}  // namespace pelvoro
