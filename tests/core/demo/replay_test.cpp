/*
 * Checks replayDemoLine, which is called once per tick with a DemoBuffer of record lines. When the
 * run's clock is close enough to the time of the line at demoLineIndex, it applies that line to
 * steering, speed and brakes, then advances the index. It returns Continue, Ended or Malformed.
 * replayOnce starts a one-line buffer from a known state (steer 0.2, speed 9, parking brake) so
 * that any change made by the call shows. The tests cover the timing window, the clamping of time
 * and values, the brakes, bad fields, the end of the buffer, and a full round trip of
 * recordChanges output.
 */
#include <gtest/gtest.h>

#include <string>

#include "demo/recording.h"
#include "demo/replay.h"

namespace pelvoro {
namespace {

// 60 ms ticks, 30 pixels per metre, steering limit 0.6 rad, speed limit 300 units/s.
DemoContext at(double elapsedSeconds) { return {elapsedSeconds, 60, 60, 30, 0.6, 300}; }

// Holds all that replayOnce can observe after one call: the step result, the steering, speed and
// brakes passed in by reference, and the buffer's index and lastLineTime.
struct Replayed {
  ReplayStep step;
  double steer, speed;
  int index;
  double lastLineTime;
  DemoBrakes brakes;
};

// Replays `line` as the first line of a buffer at one moment, from steering 0.2,
// speed 9 and the parking brake applied.
Replayed replayOnce(const std::string& line, double elapsedSeconds) {
  DemoBuffer demo;
  demo.demoLines[0] = line;
  double steer = 0.2, speed = 9;
  DemoBrakes brakes = DemoBrakes::parkingBrake;
  const ReplayStep step = replayDemoLine(demo, at(elapsedSeconds), steer, speed, brakes);
  return {step, steer, speed, demo.demoLineIndex, demo.lastLineTime, brakes};
}

TEST(Replay, ALineIsAppliedWithinFourFifthsOfATick) {
  struct Case {
    double elapsed;
    ReplayStep step;
    bool applied;
  };
  // The window is 0.048 s on either side of the line's time.
  for (const Case c : {Case{1.00, ReplayStep::Continue, true}, {0.96, ReplayStep::Continue, true},
                       {1.04, ReplayStep::Continue, true}, {1.05, ReplayStep::Ended, false},
                       {0.95, ReplayStep::Continue, false}, {0.12, ReplayStep::Continue, false},
                       {0.955, ReplayStep::Continue, true}, {1.045, ReplayStep::Continue, true},
                       {0.945, ReplayStep::Continue, false}, {1.055, ReplayStep::Ended, false}}) {
    SCOPED_TRACE(c.elapsed);
    const Replayed r = replayOnce("abc=1, def=-0.1, gh=2;", c.elapsed);
    EXPECT_EQ(r.step, c.step);
    EXPECT_EQ(r.index, c.applied ? 1 : 0);
    EXPECT_EQ(r.steer, c.applied ? -0.1 : 0.2);
    // gh=2 becomes 60 because the line holds metres per second and the run has 30 pixels per
    // metre: 2 × 30 = 60.
    EXPECT_EQ(r.speed, c.applied ? 60 : 9);
    // lastLineTime is 1 in every case, so the line's time is stored even when the line is not
    // applied, for example at 0.12 s.
    EXPECT_EQ(r.lastLineTime, 1);
  }
}

TEST(Replay, TimeAndValuesAreClamped) {
  // Times below the second tick or beyond four hours are moved into that range.
  EXPECT_EQ(replayOnce("abc=-5, def=0, gh=0;", 0.12).index, 1);
  // 20000 is capped at four hours, 14400 s. The line is not due at 0.12 s, but the capped time is
  // still stored.
  EXPECT_EQ(replayOnce("abc=20000, def=0, gh=0;", 0.12).lastLineTime, 14400);

  struct Case {
    const char* line;
    double steer, speed;
  };
  // Steering is bounded to ±0.6 rad, and speed, after the × 30 scaling, to ±300. Thus -9.9 m/s
  // gives -297 and stays, 20 m/s would give 600 and ends at 300, and even 1e308 ends at the limit.
  for (const Case c : {Case{"abc=1, def=1.5, gh=20;", 0.6, 300}, {"abc=1, def=-1.5, gh=-20;", -0.6, -300},
                       {"abc=1, def=0.59, gh=-9.9;", 0.59, -297}, {"abc=1, def=1e300, gh=1e308;", 0.6, 300}}) {
    SCOPED_TRACE(c.line);
    const Replayed r = replayOnce(c.line, 1);
    EXPECT_EQ(r.step, ReplayStep::Continue);
    EXPECT_EQ(r.steer, c.steer);
    EXPECT_EQ(r.speed, c.speed);
  }
}

// Brakes change only when the line is applied. At 0.5 s the starting parking brake stays. A due
// line with ij=7 is Malformed and leaves the brakes as they were.
TEST(Replay, TheBrakesOfADueLineAreApplied) {
  struct Case {
    const char* line;
    double elapsed;
    ReplayStep step;
    DemoBrakes brakes;
  };
  for (const Case c : {Case{"abc=1, def=0, gh=0;", 1, ReplayStep::Continue, DemoBrakes::released},
                       {"abc=1, def=0, gh=0, ij=1;", 1, ReplayStep::Continue, DemoBrakes::parkingBrake},
                       {"abc=1, def=0, gh=0, ij=2;", 1, ReplayStep::Continue, DemoBrakes::footBrakeHold},
                       {"abc=1, def=0, gh=0;", 0.5, ReplayStep::Continue, DemoBrakes::parkingBrake},  // not yet due
                       {"abc=1, def=0, gh=0, ij=7;", 1, ReplayStep::Malformed, DemoBrakes::parkingBrake}}) {
    SCOPED_TRACE(std::string(c.line) + " at " + std::to_string(c.elapsed));
    const Replayed r = replayOnce(c.line, c.elapsed);
    EXPECT_EQ(r.step, c.step);
    EXPECT_EQ(r.brakes, c.brakes);
  }
}

// The time is parsed on every tick to decide whether the line is due, so a bad time is Malformed
// even at 0.5 s. A bad steering value only matters once the line is due. At 2 s the window has
// already passed, and the result is Ended rather than Malformed.
TEST(Replay, NonNumericFields) {
  struct Case {
    const char* line;
    double elapsed;
    ReplayStep step;
  };
  for (const Case c : {Case{"abc=x, def=0, gh=0;", 0.5, ReplayStep::Malformed},  // the time is read every tick
                       {"abc=1, def=zz, gh=0;", 1, ReplayStep::Malformed},
                       {"abc=1, def=0, gh=0.5.;", 1, ReplayStep::Malformed},
                       {"abc=1, def=0, gh=0", 1, ReplayStep::Malformed},
                       {"abc=1,def=0,gh=0;", 1, ReplayStep::Malformed},
                       {"abc=1, def=zz, gh=0;", 0.5, ReplayStep::Continue},  // the others only when due
                       {"abc=1, def=zz, gh=0;", 2, ReplayStep::Ended}}) {
    SCOPED_TRACE(std::string(c.line) + " at " + std::to_string(c.elapsed));
    const Replayed r = replayOnce(c.line, c.elapsed);
    EXPECT_EQ(r.step, c.step);
    EXPECT_EQ(r.index, 0);
    EXPECT_EQ(r.steer, 0.2);  // a bad line changes nothing
    EXPECT_EQ(r.speed, 9);
  }
}

TEST(Replay, EndsAtAnEmptyLineAndAtTheEndOfAFullBuffer) {
  // An empty line at the index means there is nothing left to replay.
  EXPECT_EQ(replayOnce("", 0.06).step, ReplayStep::Ended);

  DemoBuffer demo;
  // Line i is at 0.12 + 0.06 × i. std::to_string writes six decimals, such as "0.120000", which
  // the reader accepts. The clock, built by repeated adds of 0.06, stays well within the 0.048 s
  // window of each line.
  for (std::size_t i = 0; i < kDemoLineCount; ++i)
    demo.demoLines[i] = "abc=" + std::to_string(0.12 + 0.06 * static_cast<double>(i)) + ", def=0, gh=1;";
  double steer = 0, speed = 0, clock = 0.06;
  DemoBrakes brakes = DemoBrakes::released;
  for (std::size_t i = 0; i < kDemoLineCount; ++i) {
    clock += 0.06;
    ASSERT_EQ(replayDemoLine(demo, at(clock), steer, speed, brakes), ReplayStep::Continue);
  }
  // Every slot was applied, one per tick, so the index stands past the last of the kDemoLineCount
  // lines and the next call Ends.
  EXPECT_EQ(demo.demoLineIndex, 1001);
  EXPECT_EQ(replayDemoLine(demo, at(clock + 0.06), steer, speed, brakes), ReplayStep::Ended);
  // A negative index also Ends, instead of reading a line.
  demo.demoLineIndex = -1;
  EXPECT_EQ(replayDemoLine(demo, at(clock + 0.06), steer, speed, brakes), ReplayStep::Ended);
}

TEST(Replay, RepeatsARecordingTickForTick) {
  // Changes at ticks 5, 6 and 20 of a recording are replayed at ticks 2, 3 and 17:
  // the idle time before the first change is left out.
  struct Change {
    int tick;
    double steer, speed;
  };
  constexpr Change kChanges[] = {{5, 0, 15}, {6, 0.1, 15}, {20, -0.35, -7.5}};
  DemoBuffer recorded;
  double clock = 0;
  double steer = 0, speed = 0;
  DemoBrakes brakes = DemoBrakes::released;
  // The first change, at tick 5, is stamped with the second tick's time, 0.12 s, and later lines
  // keep their distance from it. Tick 6 becomes 0.18 s and tick 20 becomes 0.12 + 15 × 0.06 = 1.02
  // s, the clock of replay ticks 2, 3 and 17.
  for (int tick = 1; tick <= 25; ++tick) {
    clock += 0.06;
    for (const Change& c : kChanges)
      if (c.tick == tick) {
        steer = c.steer;
        speed = c.speed;
      }
    recordChanges(recorded, at(clock), steer, speed, DemoBrakes::released);
  }
  // Three changes give three lines, and the unchanged ticks between them add none.
  ASSERT_EQ(recorded.demoLineIndex, 3);

  DemoBuffer demo;
  demo.demoLines = recorded.demoLines;
  // Replay restarts the clock from zero with the same 60 ms tick, so line times match replay
  // clocks directly.
  clock = 0, steer = 0, speed = 0;
  for (int tick = 1; tick <= 17; ++tick) {
    clock += 0.06;
    SCOPED_TRACE(tick);
    const int before = demo.demoLineIndex;
    ASSERT_EQ(replayDemoLine(demo, at(clock), steer, speed, brakes), ReplayStep::Continue);
    const bool applied = demo.demoLineIndex > before;
    EXPECT_EQ(applied, tick == 2 || tick == 3 || tick == 17);
    if (applied) {
      EXPECT_EQ(steer, kChanges[before].steer);
      // The speed went through the division by 30 pixels per metre, 15 significant digits of text
      // and the multiplication back, so it is compared with a tolerance rather than exactly.
      EXPECT_NEAR(speed, kChanges[before].speed, 1e-12);
    }
  }
  clock += 0.06;
  EXPECT_EQ(replayDemoLine(demo, at(clock), steer, speed, brakes), ReplayStep::Ended);  // the empty line after the last
}

}  // namespace
}  // namespace pelvoro
