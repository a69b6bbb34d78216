// The developers' test switch: with PELVORO_TEST_WHEEL=FILE in the
// environment the program plugs in a virtual wheel (virtual_wheel.h) and moves
// it on the script in FILE, so that the real window can be driven with a
// "wheel" on a machine without one. One step per line, '#' starts a comment:
//   N axis A VALUE     axis A (0 wheel, 1 accelerator, 2 brake) to VALUE (-32768 .. 32767)
//   N button B 0|1     button B released or held
//   N unplug           the wheel pulled out
// N counts the polls from 1: one per tick during a run, and one every 60 ms
// while the 输入设备 dialog is open.
#pragma once

#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "platform/seams.h"
#include "platform/virtual_wheel.h"

namespace pelvoro {

struct WheelStep {
  enum class What { axis, button, unplug };
  long poll;
  What what;
  int index = 0;
  int value = 0;
};

struct WheelScript {
  std::vector<WheelStep> steps;  // in the order of their polls
  std::string error;             // "line N: reason"; "" when the script is good
};

WheelScript parseWheelScript(std::istream& in);

// Moves the wheel to each poll's steps, then reads every device through `devices`.
class ScriptedWheel : public GameDevices {
 public:
  ScriptedWheel(GameDevices& devices, WheelScript script);
  std::vector<DeviceReading> poll() override;

 private:
  GameDevices& devices_;
  VirtualWheel wheel_;
  WheelScript script_;
  long polls_ = 0;
  std::size_t next_ = 0;
};

// The switch read from the environment: none without PELVORO_TEST_WHEEL, and
// none after a message on the standard error when its file is unreadable or wrong.
std::unique_ptr<ScriptedWheel> scriptedWheelFromEnvironment(GameDevices& devices);

}  // namespace pelvoro
