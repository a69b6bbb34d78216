// The two key modes on the scripted drives. Quick taps, presses of one kind
// bunched into one tick instead of one per tick (up to half a second of them), drive every drive exactly
// as its script does under 逐次响应; under 经典 they merge and the drive goes
// elsewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "drive_files.h"
#include "report.h"
#include "run/driver_commands.h"
#include "run/press_queue.h"

namespace pelvoro::drive {
namespace {

std::optional<CommandKind> stepKind(int key) {
  const auto command = commandForKey(key);
  if (command && (command->kind == CommandKind::steerStep || command->kind == CommandKind::speedStep))
    return command->kind;
  return std::nullopt;
}

// At most one steering and one speed press in every tick: 经典 loses none of them.
bool noPressLost(const std::vector<KeyEvent>& events) {
  std::map<std::pair<long, CommandKind>, int> presses;
  for (const KeyEvent& e : events)
    if (const auto kind = stepKind(e.key))
      if (++presses[{e.tick, *kind}] > 1) return false;
  return true;
}

// Presses of one kind on consecutive ticks pressed at once, at the first of
// them, in bursts of up to half the queue each, so that both kinds together
// never find it full.
std::vector<KeyEvent> asQuickTaps(std::vector<KeyEvent> events) {
  constexpr long kBurst = kPressQueueCapacity / 2;
  struct Burst {
    long lastTick, firstTick, presses;
  };
  std::map<CommandKind, Burst> bursts;
  for (KeyEvent& e : events) {
    const auto kind = stepKind(e.key);
    if (!kind) continue;
    const auto burst = bursts.find(*kind);
    const bool goesOn = burst != bursts.end() && burst->second.lastTick == e.tick - 1 && burst->second.presses < kBurst;
    const Burst now = goesOn ? Burst{e.tick, burst->second.firstTick, burst->second.presses + 1} : Burst{e.tick, e.tick, 1};
    bursts[*kind] = now;
    e.tick = now.firstTick;
  }
  std::stable_sort(events.begin(), events.end(), [](const KeyEvent& a, const KeyEvent& b) { return a.tick < b.tick; });
  return events;
}

std::vector<std::string> traceOf(DriveSetup setup, KeyMode mode, const std::vector<KeyEvent>& events) {
  setup.keyMode = mode;
  Simulation sim = simulationFor(setup);
  std::vector<std::string> lines;
  if (startRun(sim, startEnvironmentFor(setup)) != StartResult::Running) return lines;
  const DriveOutcome outcome = runTicks(sim, events, kDefaultMaxTicks + 100,
                                        [&](long t, const TickResult& r) { lines.push_back(traceLine(sim, t, r)); });
  lines.push_back(finalLine(sim, outcome));
  return lines;
}

TEST(KeyModes, QuickTapsDriveEveryDriveAsItsScriptUnderEachPressCounts) {
  int compared = 0, bunched = 0, classicLost = 0;
  for (const DriveFile& file : driveFiles()) {
    const ScriptedRun drive = readDrive(file);
    ASSERT_EQ(drive.problem, "") << file.name();
    if (!noPressLost(drive.keys.events)) continue;
    SCOPED_TRACE(file.name());
    const std::vector<KeyEvent> taps = asQuickTaps(drive.keys.events);
    const std::vector<std::string> scripted = traceOf(drive.setup, KeyMode::经典, drive.keys.events);
    EXPECT_EQ(traceOf(drive.setup, KeyMode::逐次响应, drive.keys.events), scripted)
        << "one press per tick: both modes drive alike";
    const std::vector<std::string> tapped = traceOf(drive.setup, KeyMode::逐次响应, taps);
    ASSERT_EQ(tapped.size(), scripted.size());
    for (std::size_t i = 0; i < tapped.size(); ++i) ASSERT_EQ(tapped[i], scripted[i]) << "trace line " << i + 1;
    ++compared;
    if (!noPressLost(taps)) {
      ++bunched;
      classicLost += traceOf(drive.setup, KeyMode::经典, taps) != scripted;
    }
  }
  EXPECT_GT(compared, 100) << "the drives the comparison covers";
  EXPECT_GT(bunched, compared / 2) << "most drives have presses to bunch";
  EXPECT_EQ(classicLost, bunched) << "under 经典 the bunched presses merge, so each of these drives goes elsewhere";
}

}  // namespace
}  // namespace pelvoro::drive
