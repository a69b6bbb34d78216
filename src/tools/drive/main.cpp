// pelvoro-drive: runs a scripted drive headless and prints the outcome as JSON.
//
//   pelvoro-drive --vehicle CAPTION --item CAPTION [--mode 考试模式|练习模式|演示模式] [--start-right]
//                 [--key-mode 经典|逐次响应] [--ground WxH] [--closeup WxH] [--seed N] [--max-ticks N] [--trace]
//                 --keys FILE [--demo FILE] [--save-demo FILE] [--snapshot FILE.png]
//
// --key-mode 逐次响应 queues every step press for the ticks, as the program's
// 按键方式 entry does; the default 经典 keeps one step of each kind per tick.
// --demo replays a demonstration file in 演示模式 (keys are then optional and
// ignored, as in the program); --save-demo writes the run as a demonstration
// file when an exam ends with a success (and exits with 1 when it does not); --snapshot draws both panes of the
// last tick side by side, as the window shows them, with the place of the fault that ended the run marked.
//
// Exit status: 0 when the drive ran, 1 when the run could not start or the
// demonstration could not be saved, 2 for bad arguments or keys (a snapshot of
// more than 50 million pixels among them).
//
// The keys file is read twice, as a stream each time: once to check it whole
// before the drive starts, then tick by tick as the drive reaches its keys.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "demo/demo_file.h"
#include "demo/shuffle.h"
#include "drive.h"
#include "json.h"
#include "platform/snapshot.h"
#include "report.h"

namespace {

using namespace pelvoro;
using namespace pelvoro::drive;

struct Arguments {
  DriveSetup setup;
  long maxTicks = kDefaultMaxTicks;
  bool trace = false;
  std::string keysFile;
  std::string demoFile;
  std::string saveDemoFile;
  std::string snapshotFile;
};

[[noreturn]] void usageError(const std::string& message) {
  std::cerr << "pelvoro-drive: " << message << "\n"
            << "usage: pelvoro-drive --vehicle CAPTION --item CAPTION [--mode 考试模式|练习模式|演示模式]"
               " [--start-right] [--key-mode 经典|逐次响应] [--ground WxH] [--closeup WxH] [--seed N] [--max-ticks N]"
               " [--trace] --keys FILE"
               " [--demo FILE] [--save-demo FILE] [--snapshot FILE.png]\n";
  std::exit(2);
}

QSize closeUpSize(const DriveSetup& setup) {
  return {static_cast<int>(setup.closeUpWidth), static_cast<int>(setup.closeUpHeight)};
}
QSize groundSize(const DriveSetup& setup) {
  return {static_cast<int>(setup.groundWidth), static_cast<int>(setup.groundHeight)};
}

// "WxH" with both sides whole numbers from 1 to 100000 pixels.
bool parseSize(std::string_view text, double& width, double& height) {
  const auto x = text.find('x');
  if (x == std::string_view::npos) return false;
  const auto w = parseWhole<long>(text.substr(0, x)), h = parseWhole<long>(text.substr(x + 1));
  if (!w || !h || *w < 1 || *h < 1 || *w > 100000 || *h > 100000) return false;
  width = static_cast<double>(*w);
  height = static_cast<double>(*h);
  return true;
}

Arguments parseArguments(int argc, char** argv) {
  Arguments a;
  std::string vehicle, item, mode = "考试模式", keyMode = "经典";
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    const auto value = [&]() -> std::string_view {
      if (i + 1 >= argc) usageError(std::string(flag) + " needs a value");
      return argv[++i];
    };
    if (flag == "--vehicle") vehicle = value();
    else if (flag == "--item") item = value();
    else if (flag == "--mode") mode = value();
    else if (flag == "--start-right") a.setup.startRight = true;
    else if (flag == "--key-mode") keyMode = value();
    else if (flag == "--trace") a.trace = true;
    else if (flag == "--keys") a.keysFile = value();
    else if (flag == "--demo") a.demoFile = value();
    else if (flag == "--save-demo") a.saveDemoFile = value();
    else if (flag == "--snapshot") a.snapshotFile = value();
    else if (flag == "--ground") {
      if (!parseSize(value(), a.setup.groundWidth, a.setup.groundHeight)) usageError("--ground needs WxH, e.g. 478x1000");
    } else if (flag == "--closeup") {
      if (!parseSize(value(), a.setup.closeUpWidth, a.setup.closeUpHeight)) usageError("--closeup needs WxH, e.g. 1436x1000");
    } else if (flag == "--seed") {
      const auto seed = parseWhole<std::uint64_t>(value());
      if (!seed) usageError("--seed needs a whole number");
      a.setup.seed = *seed;
    } else if (flag == "--max-ticks") {
      const auto ticks = parseWhole<long>(value());
      if (!ticks || *ticks < 0) usageError("--max-ticks needs a whole number >= 0");
      a.maxTicks = *ticks;
    } else {
      usageError("unknown option " + echoed(flag));
    }
  }
  a.setup.vehicle = findVehiclePreset(vehicle);
  if (!a.setup.vehicle) usageError("unknown vehicle \"" + echoed(vehicle) + "\"");
  const auto itemValue = itemFromCaption(item);
  if (!itemValue) usageError("unknown item \"" + echoed(item) + "\"");
  a.setup.item = *itemValue;
  const auto modeValue = modeFromCaption(mode);
  if (!modeValue) usageError("unknown mode \"" + echoed(mode) + "\"");
  a.setup.mode = *modeValue;
  const auto keyModeValue = keyModeFromCaption(keyMode);
  if (!keyModeValue) usageError("unknown key mode \"" + keyMode + "\"");
  a.setup.keyMode = *keyModeValue;
  if (a.setup.mode == Mode::考试模式 && !hasGround(a.setup.item)) usageError("自由练习 has no exam; use --mode 练习模式");
  const bool demonstration = a.setup.mode == Mode::演示模式;
  if (demonstration != !a.demoFile.empty()) usageError("--demo FILE goes with --mode 演示模式, and only with it");
  if (a.keysFile.empty() && !demonstration) usageError("--keys FILE is required");
  // Refused before the drive: a picture beyond this takes gigabytes and minutes to draw.
  const long long pixels = snapshotPixels(closeUpSize(a.setup), groundSize(a.setup));
  if (!a.snapshotFile.empty() && pixels > kLargestSnapshotPixels)
    usageError("--snapshot: the two panes would make a picture of " + std::to_string(pixels) +
               " pixels; at most " + std::to_string(kLargestSnapshotPixels) + ", choose smaller --closeup and --ground");
  return a;
}

[[noreturn]] void keysError(const std::string& file, const ScriptError& error) {
  std::cerr << "pelvoro-drive: " << echoed(file) << ":" << error.line << ": " << error.reason << "\n";
  std::exit(2);
}

// Checks the whole keys file before the drive starts, so that a bad line is
// refused before any output; the drive then reads it again as it goes.
void checkKeys(const std::string& file) {
  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    usageError("the keys file " + echoed(file) + " is read twice, so it must be a regular file (not a pipe)");
  std::ifstream in(file);
  if (!in) usageError("cannot read the keys file " + echoed(file));
  KeyScriptReader keys(in);
  while (keys.next()) {
  }
  if (keys.error()) keysError(file, *keys.error());
}

std::size_t seedLength(const DriveSetup& setup) {
  return shuffleSeedLength(setup.vehicle->caption, caption(setup.item));
}

}  // namespace

int main(int argc, char** argv) {
  const Arguments args = parseArguments(argc, argv);
  if (!args.keysFile.empty()) checkKeys(args.keysFile);

  StartEnvironment env = startEnvironmentFor(args.setup);
  std::optional<DemoLines> demoLines;
  if (!args.demoFile.empty()) {
    demoLines = readDemoFile(args.demoFile, seedLength(args.setup));
    if (!demoLines) {
      std::cerr << "pelvoro-drive: " << invalidDemoFileMessage(echoed(args.demoFile)) << "\n";
      std::cout << "{\"error\":" << jsonString("不是有效的演示文件!") << "}\n";
      return 1;
    }
    env.demoLines = &*demoLines;
  }

  Simulation sim = simulationFor(args.setup);
  if (startRun(sim, env) == StartResult::VehicleTooLarge) {
    std::cout << "{\"error\":" << jsonString("你选的车型太大了!") << "}\n";
    return 1;
  }

  const auto printTrace = [&](long t, const TickResult& r) { std::cout << traceLine(sim, t, r) << "\n"; };
  // Without a keys file (a demonstration) the stream is empty.
  std::ifstream keysFile;
  if (!args.keysFile.empty()) {
    keysFile.open(args.keysFile);
    if (!keysFile) usageError("cannot read the keys file " + echoed(args.keysFile) + " again");
  }
  KeyScriptReader keys(keysFile);
  const DriveOutcome outcome =
      runTicks(sim, keys, args.maxTicks, args.trace ? printTrace : std::function<void(long, const TickResult&)>{});
  if (keys.error()) keysError(args.keysFile, *keys.error());  // the file changed since it was checked
  std::cout << finalLine(sim, outcome) << "\n";

  if (!args.snapshotFile.empty()) {
    if (!saveFrameSnapshot(snapshotFrame(sim, outcome), closeUpSize(args.setup), groundSize(args.setup),
                           QString::fromStdString(args.snapshotFile))) {
      std::cerr << "pelvoro-drive: cannot write " << echoed(args.snapshotFile) << "\n";
      return 1;
    }
  }

  if (!args.saveDemoFile.empty()) {
    if (sim.selection.mode != Mode::考试模式 || outcome.verdict.kind != FaultKind::pass) {
      std::cerr << "pelvoro-drive: not saved as a demonstration: the exam did not pass\n";
      return 1;
    }
    const DemoSaveResult saved = writeDemoFile(args.saveDemoFile, seedLength(args.setup), sim.demo.demoLines);
    if (!saved.saved) {
      std::cerr << "pelvoro-drive: " << saved.reason << "\n";
      return 1;
    }
  }
  return 0;
}
