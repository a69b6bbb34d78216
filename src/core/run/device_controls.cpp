/*
 * Turns raw device readings into driver commands. deviceCommands first runs takeReadings, which
 * matches readings to known devices by key, gives new ones their default setting and keeps the
 * previous buttons for press detection. commandsOf then turns each present device that drives into
 * commands, in a fixed order: buttons, then the wheel, then the brake or the accelerator.
 * KnownDevice keeps the gear, the steps last sent and whether it is braking, so a command goes out
 * only on a change; beginRunWithDevices clears that state when a run starts. The calibration
 * helpers map raw values onto −1..1 or 0..1 for the step logic.
 */
#include "run/device_controls.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "model/catalogue.h"
#include "run/simulation.h"

namespace pelvoro {

namespace {

// There is one row for each of the seven ButtonAction values. buttonActionRow dereferences its
// search result unchecked, so a new value needs its row here. Only the brake row repeats while
// held. The gear row has no command because commandsOf handles it itself.
constexpr std::array kButtonActions{
    ButtonActionRow{ButtonAction::none, "无", std::nullopt, false},
    ButtonActionRow{ButtonAction::reverseGear, "前进/倒车", std::nullopt, false},
    ButtonActionRow{ButtonAction::brake, "刹车", DriverCommand{CommandKind::brake}, true},
    ButtonActionRow{ButtonAction::steerLeft, "向左一格", DriverCommand{CommandKind::steerStep, -1}, false},
    ButtonActionRow{ButtonAction::steerRight, "向右一格", DriverCommand{CommandKind::steerStep, +1}, false},
    ButtonActionRow{ButtonAction::speedUp, "加一档", DriverCommand{CommandKind::speedStep, +1}, false},
    ButtonActionRow{ButtonAction::speedDown, "减一档", DriverCommand{CommandKind::speedStep, -1}, false},
};

// A value this far from the step in force, in steps, moves to another step.
constexpr double kStepChange = 0.75;

// Axis indices, one set per device kind, that defaultSetting gives the steering, accelerator and
// brake roles.
struct Layout {
  int steering, accelerator, brake;
};
constexpr Layout kGameControllerLayout{0, 5, 4};  // left stick x, right trigger, left trigger
// defaultSetting sets the low end of gamepad axes from this index on to 0, matching the triggers'
// range.
constexpr int kFirstTrigger = 4;                   // a gamepad's triggers read 0 .. kAxisMax
constexpr Layout kWheelLayout{0, 1, 2};           // the wheel, then the pedals as most wheels number them
constexpr std::array kDefaultButtons{ButtonAction::reverseGear, ButtonAction::brake};

// Rescales the part beyond the dead zone to 0..1 and keeps the sign, so the output starts from 0
// at the zone's edge instead of jumping. With deadZone 0.05, 0.525 gives (0.525−0.05)/0.95 = 0.5,
// and −1 stays −1.
double withoutDeadZone(double v, double deadZone) {
  const double magnitude = std::abs(v);
  if (magnitude <= deadZone) return 0;
  const double beyond = std::min((magnitude - deadZone) / (1 - deadZone), 1.0);
  return v < 0 ? -beyond : beyond;
}

// The fraction of the way from `from` to `to` at `raw`. It is 0 when the two ends are equal, which
// avoids dividing by zero on a collapsed travel. For example, side(0, −32768, −16384) is 0.5.
double side(int from, int to, int raw) { return to == from ? 0 : static_cast<double>(raw - from) / (to - from); }

int stepsOf(double limit, double step) { return static_cast<int>(std::lround(limit / step)); }

// A device drives only when it is enabled and has at least one axis role or button action. Other
// devices send nothing, not even when unplugged.
bool drives(const DeviceSetting& s) {
  const bool axis = std::any_of(s.axes.begin(), s.axes.end(), [](const AxisSetting& a) { return a.role != AxisRole::none; });
  return s.enabled && (axis || std::any_of(s.buttons.begin(), s.buttons.end(),
                                           [](ButtonAction b) { return b != ButtonAction::none; }));
}

// The travel of the first axis with this role, 0 when there is none.
double roleValue(const KnownDevice& d, AxisRole role, bool twoSided) {
  // Only indices present in both the setting and the last reading are looked at.
  for (std::size_t i = 0; i < d.setting.axes.size() && i < d.axes.size(); ++i) {
    const AxisSetting& a = d.setting.axes[i];
    if (a.role == role) return twoSided ? axisPosition(a.calibration, d.axes[i]) : pedalTravel(a.calibration, d.axes[i]);
  }
  return 0;
}

// speedSteps keeps what was last sent, so an unchanged accelerator sends nothing at the next
// reading.
void setSpeedSteps(KnownDevice& d, int steps, double speedStep, std::vector<DriverCommand>& out) {
  d.speedSteps = steps;
  out.push_back({CommandKind::setSpeed, 0, steps * speedStep});
}

void commandsOf(KnownDevice& d, const VehicleParameters& v, std::vector<DriverCommand>& out) {
  // The buttons first, so that a change of gear is in force when the accelerator is read.
  for (std::size_t i = 0; i < d.buttons.size() && i < d.setting.buttons.size(); ++i) {
    const ButtonActionRow& row = buttonActionRow(d.setting.buttons[i]);
    const bool held = i < d.buttonsBefore.size() && d.buttonsBefore[i];
    // A button acts on the reading where it goes down. If it was already down in the previous
    // reading, only a whileHeld row acts again.
    if (!d.buttons[i] || (held && !row.whileHeld)) continue;
    if (row.action == ButtonAction::reverseGear) {
      d.reverse = !d.reverse;
      // Through standstill, as the keys go, so that the new direction counts as a start.
      if (d.speedSteps != 0) setSpeedSteps(d, 0, v.speedStep, out);
    } else if (row.command) {
      out.push_back(*row.command);
    }
  }

  // The axis position (−1..1) is scaled to ±lockSteps and landed with hysteresis, and an angle is
  // sent only on a change. If maxSteerAngle were 30 and steerStep 5, lockSteps would be 6; a
  // position of 0.5 gives 3.0, which from step 2 lands on 3 and is sent as 15.
  const int lockSteps = stepsOf(v.maxSteerAngle, v.steerStep);
  const int steering = landOnStep(roleValue(d, AxisRole::steering, true) * lockSteps, d.steeringSteps);
  if (steering != d.steeringSteps) {
    d.steeringSteps = steering;
    out.push_back({CommandKind::setSteering, 0, steering * v.maxSteerAngle / lockSteps});
  }

  // While the brake is down it takes a speed step off at every reading and the
  // accelerator waits; once released, the accelerator is sent afresh.
  if (roleValue(d, AxisRole::brake, false) > 0) {
    d.braking = true;
    out.push_back({CommandKind::brake});
    return;
  }
  // The remembered speed is reset to 0 after the brake is released. An accelerator still held then
  // sends its setSpeed at once, and a released one sends nothing.
  if (d.braking) {
    d.braking = false;
    d.speedSteps = 0;
  }
  const int speedSteps = stepsOf(v.maxSpeed, v.speedStep);
  // The hysteresis works on the magnitude, so forward and reverse land alike; the gear supplies
  // the sign afterwards.
  const int forward = landOnStep(roleValue(d, AxisRole::accelerator, false) * speedSteps, std::abs(d.speedSteps));
  const int speed = d.reverse ? -forward : forward;
  if (speed != d.speedSteps) setSpeedSteps(d, speed, v.speedStep, out);
}

}  // namespace

std::string_view caption(AxisRole role) {
  switch (role) {
    case AxisRole::steering: return "方向盘";
    case AxisRole::accelerator: return "油门";
    case AxisRole::brake: return "刹车";
    case AxisRole::none: break;
  }
  return "无";
}

std::span<const ButtonActionRow> buttonActions() { return kButtonActions; }

const ButtonActionRow& buttonActionRow(ButtonAction action) {
  return *std::find_if(kButtonActions.begin(), kButtonActions.end(),
                       [action](const ButtonActionRow& r) { return r.action == action; });
}

DeviceSetting defaultSetting(const DeviceReading& first) {
  DeviceSetting s;
  s.axes.resize(first.axes.size());
  for (std::size_t i = 0; i < first.axes.size(); ++i) {
    setRest(s.axes[i].calibration, first.axes[i]);
    // These are the gamepad triggers, which read from 0 upwards.
    if (first.gameController && i >= kFirstTrigger) s.axes[i].calibration.low = 0;
  }
  const Layout layout = first.gameController ? kGameControllerLayout : kWheelLayout;
  const std::pair<int, AxisRole> roles[] = {
      {layout.steering, AxisRole::steering}, {layout.accelerator, AxisRole::accelerator}, {layout.brake, AxisRole::brake}};
  // A role whose index lies past the device's axis count is left unassigned.
  for (const auto& [axis, role] : roles)
    if (static_cast<std::size_t>(axis) < s.axes.size()) s.axes[static_cast<std::size_t>(axis)].role = role;
  s.buttons.assign(first.buttons.size(), ButtonAction::none);
  // Only the first two buttons get actions, gear and brake; the rest get none.
  for (std::size_t i = 0; i < kDefaultButtons.size() && i < s.buttons.size(); ++i) s.buttons[i] = kDefaultButtons[i];
  return s;
}

double axisPosition(const AxisCalibration& c, int raw) {
  // Below rest, the way toward `low` is measured and then negated. The clamp keeps readings beyond
  // the calibrated ends within ±1. With rest 0 and low −32768, a raw −16384 gives −0.5, about
  // −0.474 after a 0.05 dead zone.
  const double v = raw < c.rest ? -side(c.rest, c.low, raw) : side(c.rest, c.high, raw);
  return withoutDeadZone(std::clamp(v, -1.0, 1.0), c.deadZone);
}

double pedalTravel(const AxisCalibration& c, int raw) {
  // The full end is whichever end lies farther from rest, high on a tie, so a pedal whose value
  // rises and one whose value falls both work; movement the other way clamps to 0. With rest
  // 32767, low −32768 and high 32767, the full end is low, and a raw 0 gives about 0.5 before the
  // dead zone.
  const int full = std::abs(c.high - c.rest) >= std::abs(c.rest - c.low) ? c.high : c.low;
  return withoutDeadZone(std::clamp(side(c.rest, full, raw), 0.0, 1.0), c.deadZone);
}

int landOnStep(double valueInSteps, int current) {
  // Starting from step 2: 2.6 stays 2, 2.8 goes to 3, 1.2 goes to 1, and 4.4 goes straight to 4.
  if (std::abs(valueInSteps - current) < kStepChange) return current;
  return static_cast<int>(std::lround(valueInSteps));
}

void takeReadings(DeviceControls& controls, std::span<const DeviceReading> readings) {
  // Presence is cleared first, so any device missing from `readings` ends up absent.
  for (KnownDevice& d : controls.devices) d.present = false;
  for (const DeviceReading& r : readings) {
    auto known = std::find_if(controls.devices.begin(), controls.devices.end(),
                              [&](const KnownDevice& d) { return d.key == r.key; });
    // New devices are only ever appended, so existing indices never move; deviceCommands pairs
    // wasPresent with devices by index.
    if (known == controls.devices.end()) {
      KnownDevice added;
      added.key = r.key;
      added.name = r.name;
      added.gameController = r.gameController;
      added.setting = defaultSetting(r);
      controls.devices.push_back(std::move(added));
      known = std::prev(controls.devices.end());
    }
    known->present = true;
    known->axes = r.axes;
    // A button held when the device is first seen is not a press.
    known->buttonsBefore = known->buttons.empty() ? r.buttons : std::move(known->buttons);
    known->buttons = r.buttons;
  }
}

std::vector<DriverCommand> deviceCommands(DeviceControls& controls, std::span<const DeviceReading> readings,
                                          const VehicleParameters& vehicle) {
  // Presence is taken before takeReadings, so an unplug is acted on only at the reading where the
  // device disappears. At later readings wasPresent is false and nothing more is sent.
  std::vector<bool> wasPresent;
  for (const KnownDevice& d : controls.devices) wasPresent.push_back(d.present);
  takeReadings(controls, readings);

  std::vector<DriverCommand> out;
  for (std::size_t i = 0; i < controls.devices.size(); ++i) {
    KnownDevice& d = controls.devices[i];
    if (!drives(d.setting)) continue;
    if (d.present) {
      commandsOf(d, vehicle, out);
    } else if (i < wasPresent.size() && wasPresent[i]) {
      // Unplugged while driving: the wheel centres and the vehicle stops.
      out.push_back({CommandKind::setSteering, 0, 0});
      out.push_back({CommandKind::setSpeed, 0, 0});
      // With the remembered steps at zero, the positions held on re-plugging differ from them and
      // are sent afresh.
      d.steeringSteps = d.speedSteps = 0;
      d.braking = false;
    }
  }
  return out;
}

void beginRunWithDevices(DeviceControls& controls) {
  for (KnownDevice& d : controls.devices) {
    d.present = false;  // a device pulled out between runs stops nothing at the first reading
    // Forward gear, zero steps and no braking match a vehicle standing straight, so a wheel or
    // pedal held at the first reading differs from these and is sent.
    d.reverse = false;
    d.steeringSteps = 0;
    d.speedSteps = 0;
    d.braking = false;
  }
}

void setRest(AxisCalibration& c, int raw) { c.rest = raw; }
// Collapses the travel to the rest value. It needs setRest first, so that widenTravel then grows
// the travel to just the values seen.
void startTravel(AxisCalibration& c) { c.low = c.high = c.rest; }
void widenTravel(AxisCalibration& c, int raw) {
  c.low = std::min(c.low, raw);
  c.high = std::max(c.high, raw);
}

}  // namespace pelvoro
