// Wheels, pedals and gamepads as the core sees them: raw readings in, driver commands out.
#include "run/device_controls.h"

#include <gtest/gtest.h>

#include <set>

#include "run_fixture.h"

namespace pelvoro {
namespace {

using testing::startedRun;
using testing::tickOnce;

// A wheel as most are numbered: the wheel, the accelerator and the brake
// (both resting at the top of their range), and two buttons.
struct Wheel {
  int steering = 0, accelerator = kAxisMax, brake = kAxisMax;
  bool gearButton = false, brakeButton = false;
  DeviceReading reading() const {
    return {"wheel-1", "测试方向盘", false, {steering, accelerator, brake}, {gearButton, brakeButton}};
  }
};

// The raw value of a pedal resting at kAxisMax pressed down by `share` of its travel.
int pedal(double share) { return static_cast<int>(kAxisMax - share * (static_cast<double>(kAxisMax) - kAxisMin)); }

// A reading during a run, its commands submitted as the window submits them.
void drive(Simulation& sim, DeviceControls& controls, std::span<const DeviceReading> readings) {
  for (const DriverCommand& c : deviceCommands(controls, readings, sim.vehicle)) submitCommand(sim, c);
}

void read(Simulation& sim, DeviceControls& controls, const Wheel& wheel) {
  const DeviceReading r = wheel.reading();
  drive(sim, controls, {&r, 1});
}

void unplugged(Simulation& sim, DeviceControls& controls) { drive(sim, controls, {}); }

TEST(DeviceControls, CalibratedAxesReadAsPositionsAndPedalTravel) {
  struct Case {
    const char* name;
    AxisCalibration c;
    int raw;
    double position, travel;
  };
  const AxisCalibration full{0, kAxisMin, kAxisMax, 0.05};
  const AxisCalibration offCentre{1000, -20000, 31000, 0};
  const AxisCalibration pedalAtTop{kAxisMax, kAxisMin, kAxisMax, 0.1};
  const AxisCalibration trigger{0, 0, kAxisMax, 0};
  const Case cases[] = {
      {"centre", full, 0, 0, 0},
      // Read as a pedal, a centred axis counts towards its farther end, here the low one by a unit.
      {"full left", full, kAxisMin, -1, 1},
      {"full right", full, kAxisMax, 1, 0},
      {"inside the dead zone", full, 1500, 0, 0},
      {"past the dead zone, scaled from its edge", full, kAxisMin / 2, -(0.5 - 0.05) / 0.95, (0.5 - 0.05) / 0.95},
      {"beyond the calibrated end", offCentre, 32000, 1, 1},
      {"the short side of an off-centre rest", offCentre, -9500, -0.5, 0},
      {"the long side of an off-centre rest", offCentre, 16000, 0.5, 0.5},
      {"pedal released at the top", pedalAtTop, kAxisMax, 0, 0},
      {"pedal pressed half", pedalAtTop, pedal(0.55), -0.5, 0.5},
      {"pedal pressed down", pedalAtTop, kAxisMin, -1, 1},
      {"trigger half", trigger, kAxisMax / 2, 0.5, 0.5},
      {"nothing below a trigger's rest", trigger, -500, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(axisPosition(c.c, c.raw), c.position, 1e-4);
    EXPECT_NEAR(pedalTravel(c.c, c.raw), c.travel, 1e-4);
  }
  AxisCalibration recorded{kAxisMax};
  startTravel(recorded);
  EXPECT_EQ(pedalTravel(recorded, 0), 0) << "no travel recorded yet: the axis reads as rest";
  for (int raw : {30000, -31000, 12}) widenTravel(recorded, raw);
  EXPECT_EQ(recorded.low, -31000);
  EXPECT_EQ(recorded.high, kAxisMax);
}

TEST(DeviceControls, AValueMovesToAnotherStepOnlyThreeQuartersOfAStepAway) {
  struct Case {
    double value;
    int current, landed;
  };
  const Case cases[] = {{0.7, 0, 0}, {0.76, 0, 1}, {1.3, 2, 2}, {1.2, 2, 1}, {-0.8, 0, -1}, {5.9, 5, 6}, {3.4, 0, 3}};
  for (const Case& c : cases) EXPECT_EQ(landOnStep(c.value, c.current), c.landed) << c.value << " from " << c.current;
}

TEST(DeviceControls, FullLeftIsFullLockAndThePedalsTravelMapsToSpeed) {
  Simulation sim = startedRun(Item::桩考, Mode::练习模式);
  DeviceControls controls;
  Wheel wheel;
  read(sim, controls, wheel);  // first seen at rest: nothing moves
  EXPECT_EQ(sim.motion.steerAngle, 0);
  EXPECT_EQ(sim.motion.speed, 0);

  wheel.steering = kAxisMin;
  wheel.accelerator = pedal(1);
  read(sim, controls, wheel);
  EXPECT_NEAR(sim.motion.steerAngle, -sim.vehicle.maxSteerAngle, 1e-12);
  EXPECT_NEAR(sim.motion.speed, sim.vehicle.maxSpeed, 1e-9);

  const double step = sim.vehicle.speedStep;
  struct Case {
    double travel;
    int steps;
  };
  // Down from full speed: a step is left once the pedal is three quarters of a step below it.
  for (const Case c : {Case{0.5, 5}, Case{0.27, 3}, Case{0.2, 2}, Case{0.02, 0}}) {
    wheel.accelerator = pedal(0.05 + 0.95 * c.travel);  // past the dead zone by `travel`
    read(sim, controls, wheel);
    EXPECT_NEAR(sim.motion.speed, c.steps * step, 1e-9) << c.travel;
  }
  wheel.steering = kAxisMax / 2;
  read(sim, controls, wheel);
  EXPECT_NEAR(sim.motion.steerAngle, 3 * sim.vehicle.steerStep, 1e-12);
}

TEST(DeviceControls, ATremblingWheelBetweenTwoStepsRecordsOneLine) {
  Simulation sim = startedRun(Item::桩考, Mode::练习模式);
  DeviceControls controls;
  Wheel wheel;
  read(sim, controls, wheel);
  // 2.5 steps of six to the right, ± a fifth of a step of tremor at every tick.
  const auto rawAt = [](double steps) { return static_cast<int>(0.05 * kAxisMax + steps / 6 * 0.95 * kAxisMax); };
  for (int t = 0; t < 200; ++t) {
    wheel.steering = rawAt(t % 2 ? 2.5 + 0.2 : 2.5 - 0.2);
    read(sim, controls, wheel);
    ASSERT_FALSE(tickOnce(sim).ended);
  }
  EXPECT_EQ(sim.demo.demoLineIndex, 1) << "one change of the wheel, not a line per tremor";
}

TEST(DeviceControls, UnpluggedWhileDrivingCentresTheWheelAndStops) {
  Simulation sim = startedRun(Item::桩考, Mode::练习模式);
  DeviceControls controls;
  Wheel wheel;
  read(sim, controls, wheel);
  wheel.steering = kAxisMin / 2;
  wheel.accelerator = pedal(0.6);
  read(sim, controls, wheel);
  ASSERT_NE(sim.motion.speed, 0);
  ASSERT_NE(sim.motion.steerAngle, 0);
  unplugged(sim, controls);
  EXPECT_EQ(sim.motion.steerAngle, 0);
  EXPECT_EQ(sim.motion.speed, 0);
  EXPECT_FALSE(controls.devices.at(0).present);

  // Plugged in again, the setting is the one chosen before.
  controls.devices[0].setting.axes[0].calibration.deadZone = 0.2;
  read(sim, controls, wheel);
  EXPECT_EQ(controls.devices.size(), 1u);
  EXPECT_EQ(controls.devices[0].setting.axes[0].calibration.deadZone, 0.2);

  // Pulled out between runs, it has nothing to stop in the next one.
  Simulation next = startedRun(Item::自由练习, Mode::练习模式);
  const double startSteering = next.motion.steerAngle;  // free practice starts at a random angle
  ASSERT_NE(startSteering, 0);
  beginRunWithDevices(controls);
  unplugged(next, controls);
  EXPECT_EQ(next.motion.steerAngle, startSteering);
  read(sim, controls, wheel);

  // A device that drives nothing stops nothing when it goes.
  handleRunKey(sim, 87);  // W
  controls.devices[0].setting = DeviceSetting{true, {{}, {}, {}}, {ButtonAction::none, ButtonAction::none}};
  read(sim, controls, wheel);
  const double speed = sim.motion.speed;
  unplugged(sim, controls);
  EXPECT_EQ(sim.motion.speed, speed);
}

TEST(DeviceControls, GearButtonReversesThroughStandstillAndTheBrakeHoldsTheAccelerator) {
  Simulation sim = startedRun(Item::桩考, Mode::考试模式);
  DeviceControls controls;
  Wheel wheel;
  read(sim, controls, wheel);
  wheel.gearButton = true;  // reverse
  read(sim, controls, wheel);
  read(sim, controls, wheel);  // still held: one press
  wheel.gearButton = false;
  wheel.accelerator = pedal(0.05 + 0.95 * 0.3);
  read(sim, controls, wheel);
  const double step = sim.vehicle.speedStep;
  EXPECT_NEAR(sim.motion.speed, -3 * step, 1e-9);
  EXPECT_EQ(sim.run.judgeStage, 1) << "reversing off counts as the pole test's first move";
  tickOnce(sim);

  wheel.brake = pedal(0.5);
  for (int t = 0; t < 2; ++t) {
    read(sim, controls, wheel);
    tickOnce(sim);
  }
  EXPECT_NEAR(sim.motion.speed, -step, 1e-9) << "a step off at every reading, the accelerator waiting";
  wheel.brake = kAxisMax;
  read(sim, controls, wheel);
  EXPECT_NEAR(sim.motion.speed, -3 * step, 1e-9) << "released: the accelerator is sent again";

  wheel.gearButton = true;  // forward again, through standstill
  read(sim, controls, wheel);
  EXPECT_NEAR(sim.motion.speed, 3 * step, 1e-9);
  EXPECT_EQ(sim.run.judgeStage, 2);
}

TEST(DeviceControls, NewDevicesGetTheirLayoutsDefaultsAndStepButtonsFollowTheKeyMode) {
  const DeviceReading pad{"pad", "手柄", true, {0, 0, 0, 0, 0, 0}, std::vector<bool>(15, false)};
  const DeviceSetting padSetting = defaultSetting(pad);
  EXPECT_EQ(padSetting.axes[0].role, AxisRole::steering);
  EXPECT_EQ(padSetting.axes[5].role, AxisRole::accelerator);
  EXPECT_EQ(padSetting.axes[4].role, AxisRole::brake);
  EXPECT_EQ(padSetting.buttons[0], ButtonAction::reverseGear);
  EXPECT_EQ(padSetting.buttons[1], ButtonAction::brake);
  EXPECT_EQ(pedalTravel(padSetting.axes[5].calibration, kAxisMax), 1) << "a trigger pulled all the way";
  EXPECT_EQ(pedalTravel(padSetting.axes[5].calibration, 0), 0);
  const DeviceReading stick{"stick", "摇杆", false, {0}, {}};
  EXPECT_EQ(defaultSetting(stick).axes.size(), 1u) << "roles only for the axes there are";

  for (const KeyMode mode : {KeyMode::经典, KeyMode::逐次响应}) {
    Simulation sim = startedRun(Item::桩考, Mode::练习模式);
    sim.selection.keyMode = mode;
    DeviceControls controls;
    Wheel wheel;
    read(sim, controls, wheel);
    controls.devices[0].setting.buttons = {ButtonAction::steerRight, ButtonAction::steerRight};
    wheel.gearButton = wheel.brakeButton = true;  // two presses of one reading
    read(sim, controls, wheel);
    tickOnce(sim);
    tickOnce(sim);
    EXPECT_NEAR(sim.motion.steerAngle, (mode == KeyMode::经典 ? 1 : 2) * sim.vehicle.steerStep, 1e-12);
  }
  std::set<std::string_view> captions;
  for (const ButtonActionRow& row : buttonActions()) EXPECT_TRUE(captions.insert(row.caption).second) << row.caption;
}

}  // namespace
}  // namespace pelvoro
