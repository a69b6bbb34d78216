/*
 * Reads a wheel script and plays it into a virtual wheel one poll at a time. parseWheelScript
 * turns the text into steps sorted by poll, or stops at the first bad line. ScriptedWheel::poll
 * counts its calls and applies every step whose poll has been reached. It then reads all devices
 * through the wrapped GameDevices.
 */
#include "platform/scripted_wheel.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "run/device_controls.h"

namespace pelvoro {

WheelScript parseWheelScript(std::istream& in) {
  WheelScript script;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // Everything from the first '#' is cut, so a line holding only a comment becomes blank.
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    WheelStep step{};
    std::string what;
    if (!(words >> step.poll)) {
      // Blank lines are skipped; any other line that does not start with a number ends the parse
      // with an error.
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      script.error = "line " + std::to_string(number) + ": expected the poll number first";
      return script;
    }
    words >> what;
    // Poll numbers start at 1, so a step at 0 or below makes the line wrong whatever follows.
    bool good = step.poll >= 1;
    if (what == "axis") {
      step.what = WheelStep::What::axis;
      good = good && words >> step.index >> step.value && step.index >= 0 && step.index < VirtualWheel::kAxes &&
             step.value >= kAxisMin && step.value <= kAxisMax;
    } else if (what == "button") {
      step.what = WheelStep::What::button;
      good = good && words >> step.index >> step.value && step.index >= 0 && step.index < VirtualWheel::kButtons &&
             (step.value == 0 || step.value == 1);
    } else if (what == "unplug") {
      step.what = WheelStep::What::unplug;
    } else {
      good = false;
    }
    std::string rest;
    // Extra words make the line wrong too: "5 unplug now" fails.
    if (!good || words >> rest) {
      script.error = "line " + std::to_string(number) + ": expected \"N axis A VALUE\", \"N button B 0|1\" or \"N unplug\"";
      return script;
    }
    script.steps.push_back(step);
  }
  // The sort is stable, so lines with the same poll are applied in file order.
  std::stable_sort(script.steps.begin(), script.steps.end(),
                   [](const WheelStep& a, const WheelStep& b) { return a.poll < b.poll; });
  return script;
}

ScriptedWheel::ScriptedWheel(GameDevices& devices, WheelScript script)
    : devices_(devices), script_(std::move(script)) {}

std::vector<DeviceReading> ScriptedWheel::poll() {
  ++polls_;
  // Every step due by this poll is applied and next_ only moves forward: with steps at polls 2, 2
  // and 5, the second call applies both 2s and the fifth call applies the 5.
  for (; next_ < script_.steps.size() && script_.steps[next_].poll <= polls_; ++next_) {
    const WheelStep& s = script_.steps[next_];
    switch (s.what) {
      case WheelStep::What::axis: wheel_.setAxis(s.index, s.value); break;
      case WheelStep::What::button: wheel_.setButton(s.index, s.value != 0); break;
      case WheelStep::What::unplug: wheel_.unplug(); break;
    }
  }
  // The readings come from the wrapped devices after this poll's steps are applied.
  return devices_.poll();
}

std::unique_ptr<ScriptedWheel> scriptedWheelFromEnvironment(GameDevices& devices) {
  const char* file = std::getenv("PELVORO_TEST_WHEEL");
  // When the variable is unset or empty there is no scripted wheel and no message.
  if (!file || !*file) return nullptr;
  std::ifstream in(file);
  if (!in) {
    std::cerr << "pelvoro: PELVORO_TEST_WHEEL: cannot read " << file << "\n";
    return nullptr;
  }
  WheelScript script = parseWheelScript(in);
  if (!script.error.empty()) {
    std::cerr << "pelvoro: PELVORO_TEST_WHEEL: " << file << ": " << script.error << "\n";
    return nullptr;
  }
  return std::make_unique<ScriptedWheel>(devices, std::move(script));
}

}  // namespace pelvoro
