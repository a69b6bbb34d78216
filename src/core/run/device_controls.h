// Steering wheels, pedals and gamepads as driver commands. The platform only
// reads each device's raw axes and buttons; here is decided which axis or
// button does what, how an axis is calibrated, and which commands a reading
// leads to. The wheel and the accelerator land on the model's steps with a
// little hysteresis, so that a trembling wheel does not dither between two
// steps (each change is a line of the demonstration recording).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "run/driver_commands.h"

namespace pelvoro {

struct Simulation;
struct VehicleParameters;

inline constexpr int kAxisMin = -32768;  // the raw range of an axis
inline constexpr int kAxisMax = 32767;

// One plugged-in device as the platform reads it.
struct DeviceReading {
  std::string key;   // the same for the same device while the program runs, across a re-plug too
  std::string name;
  // A gamepad in the standard layout: axes left stick x, y, right stick x, y,
  // left trigger, right trigger; button 0 the lower face button. Otherwise a
  // wheel or joystick in its own order.
  bool gameController = false;
  std::vector<int> axes;  // kAxisMin .. kAxisMax
  std::vector<bool> buttons;
};

enum class AxisRole : std::uint8_t { none, steering, accelerator, brake };
inline constexpr AxisRole kAxisRoles[] = {AxisRole::none, AxisRole::steering, AxisRole::accelerator, AxisRole::brake};
std::string_view caption(AxisRole role);  // "无", "方向盘", "油门", "刹车"

struct AxisCalibration {
  int rest = 0;         // the raw value of the wheel straight or the pedal released
  int low = kAxisMin;   // the raw values at the two ends of the travel
  int high = kAxisMax;
  double deadZone = 0.05;  // the share of the travel next to rest that reads as rest
};

struct AxisSetting {
  AxisRole role = AxisRole::none;
  AxisCalibration calibration;
};

// What a button does. A row of buttonActions() each; a new driver command
// gets its row there (and its value here) to be put on a button.
enum class ButtonAction : std::uint8_t { none, reverseGear, brake, steerLeft, steerRight, speedUp, speedDown };

struct ButtonActionRow {
  ButtonAction action;
  std::string_view caption;              // as the device dialog lists it
  std::optional<DriverCommand> command;  // submitted on a press; none for no action and for the gear
  bool whileHeld;                        // submitted again at every reading while the button is held
};

std::span<const ButtonActionRow> buttonActions();
const ButtonActionRow& buttonActionRow(ButtonAction action);

// What the user chose for one device; it holds while the program runs.
struct DeviceSetting {
  bool enabled = true;
  std::vector<AxisSetting> axes;
  std::vector<ButtonAction> buttons;
};

// A device seen since the program started.
struct KnownDevice {
  std::string key, name;
  bool gameController = false;
  DeviceSetting setting;
  bool present = false;
  std::vector<int> axes;      // the last reading
  std::vector<bool> buttons;
  std::vector<bool> buttonsBefore;  // the reading before, so that a press is seen once
  // What the commands remember between readings.
  bool reverse = false;    // the gear: the accelerator drives backwards
  int steeringSteps = 0;   // the wheel and the accelerator as last sent, in steps
  int speedSteps = 0;
  bool braking = false;
};

struct DeviceControls {
  std::vector<KnownDevice> devices;  // in the order they were first seen
};

// The setting of a device not seen before. The wheel or stick steers, a pedal
// or trigger accelerates and another brakes, the first button changes gear
// and the second brakes; the rest positions are taken from this first reading,
// so that nothing moves when a device is plugged in.
DeviceSetting defaultSetting(const DeviceReading& first);

// A two-sided axis: −1 at `low`, 0 at rest (within the dead zone), +1 at `high`.
double axisPosition(const AxisCalibration& c, int raw);
// A pedal or trigger: 0 released (within the dead zone) to 1 at the end of the
// travel farther from rest.
double pedalTravel(const AxisCalibration& c, int raw);

// The whole step a value in steps lands on, given the step in force: it moves
// only once the value is three quarters of a step away, so a value between
// two steps keeps the step it came from.
int landOnStep(double valueInSteps, int current);

// Takes in the devices plugged in now: new ones get their default setting,
// readings and presence are kept. The device dialog calls it on its own.
void takeReadings(DeviceControls& controls, std::span<const DeviceReading> readings);

// One reading during a run: takeReadings, then the commands of every enabled
// device that is plugged in. A device that was driving and is gone centres
// the wheel and stops the vehicle.
std::vector<DriverCommand> deviceCommands(DeviceControls& controls, std::span<const DeviceReading> readings,
                                          const VehicleParameters& vehicle);

// At Start: the vehicle stands straight, so what the devices hold is sent
// afresh at the first reading; the gear is forward again. A device pulled out
// between runs has nothing to stop.
void beginRunWithDevices(DeviceControls& controls);

// Calibration in the dialog: the reading at rest, and the travel widened to
// every value seen while it is being recorded.
void setRest(AxisCalibration& c, int raw);
void startTravel(AxisCalibration& c);
void widenTravel(AxisCalibration& c, int raw);

}  // namespace pelvoro
