// Reviewing an attempt: jumping to any tick of a 10-minute attempt (10,000
// ticks), and what a recorded four-hour attempt costs in memory. The attempt
// is free practice in circles at full lock, one speed step forward, with a
// steering command in every tick (more than a learner gives), recorded as
// the window records it.
#include <benchmark/benchmark.h>

#include <vector>

#include "drive.h"
#include "model/catalogue.h"
#include "review/replay.h"
#include "run/keys.h"

namespace {

using namespace pelvoro;
using namespace pelvoro::drive;

constexpr long kTenMinutes = 10000;   // ticks
constexpr long kFourHours = 240000;  // ticks: the run's timeout

std::vector<KeyEvent> circlingKeys(long ticks) {
  std::vector<KeyEvent> keys{{1, keys::W}};
  for (long t = 1; t <= 6; ++t) keys.push_back({t, keys::A});
  // Between full lock and one step less, a command in every tick.
  for (long t = 7; t <= ticks; ++t) keys.push_back({t, t % 2 ? keys::D : keys::A});
  return keys;
}

AttemptRecording recordedAttempt(long ticks) {
  DriveSetup setup;
  setup.vehicle = findVehiclePreset("东南菱帅");
  setup.item = Item::自由练习;
  setup.mode = Mode::练习模式;
  setup.seed = 1;  // a random start from which the circles stay on the ground for four hours
  Simulation sim = simulationFor(setup);
  startRun(sim, startEnvironmentFor(setup));
  AttemptRecording recording;
  beginRecording(recording, sim);
  runTicks(sim, circlingKeys(ticks), ticks, {}, &recording);
  return recording;
}

// A jump from wherever the last one left the replay to a tick drawn at random.
void BM_JumpToAnyTick(benchmark::State& state) {
  const AttemptRecording recording = recordedAttempt(kTenMinutes);
  if (recording.ended || recording.lastTick != kTenMinutes) state.SkipWithError("the attempt did not last");
  ReplayCursor cursor = openReplay(recording);
  unsigned random = 1;
  for (auto _ : state) {
    random = random * 1103515245u + 12345u;
    seekReplay(cursor, recording, static_cast<long>((random >> 8) % (kTenMinutes + 1)));
    benchmark::DoNotOptimize(cursor.sim.motion.vehicleX);
  }
}
BENCHMARK(BM_JumpToAnyTick)->Unit(benchmark::kMicrosecond);

// The slowest jump there is: back from the end to the tick before a checkpoint,
// 99 ticks re-simulated from the one before.
void BM_JumpToTheWorstTick(benchmark::State& state) {
  const AttemptRecording recording = recordedAttempt(kTenMinutes);
  ReplayCursor cursor = openReplay(recording);
  for (auto _ : state) {
    state.PauseTiming();
    seekReplay(cursor, recording, kTenMinutes);
    state.ResumeTiming();
    seekReplay(cursor, recording, kTenMinutes - 1);
    benchmark::DoNotOptimize(cursor.sim.motion.vehicleX);
  }
}
BENCHMARK(BM_JumpToTheWorstTick)->Unit(benchmark::kMicrosecond);

// Opening the replay (R) and going to the end of the attempt (End).
void BM_OpenAndJumpToTheEnd(benchmark::State& state) {
  const AttemptRecording recording = recordedAttempt(kTenMinutes);
  for (auto _ : state) {
    ReplayCursor cursor = openReplay(recording);
    seekReplay(cursor, recording, recording.lastTick);
    benchmark::DoNotOptimize(cursor.sim.motion.vehicleX);
  }
}
BENCHMARK(BM_OpenAndJumpToTheEnd)->Unit(benchmark::kMicrosecond);

// Driving and recording four hours; the counters give the recording's size.
void BM_FourHourAttempt(benchmark::State& state) {
  AttemptRecording recording;
  for (auto _ : state) recording = recordedAttempt(kFourHours);
  const double bytes = static_cast<double>(sizeof recording) +
                       static_cast<double>(recording.commands.capacity() * sizeof(LoggedCommand)) +
                       static_cast<double>(recording.checkpoints.capacity() * sizeof(RunCheckpoint)) +
                       static_cast<double>(recording.marks.capacity() * sizeof(TimeMark));
  state.counters["MB"] = bytes / 1e6;
  state.counters["commands"] = static_cast<double>(recording.commands.size());
  state.counters["checkpoints"] = static_cast<double>(recording.checkpoints.size());
  state.counters["ticks"] = static_cast<double>(recording.lastTick);
}
BENCHMARK(BM_FourHourAttempt)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
