// The window driven by a wheel: SDL's devices, with a virtual wheel plugged in by the test.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdl_game_devices.h"
#include "platform/virtual_wheel.h"
#include "render/readouts.h"
#include "run/keys.h"
#include "shell/device_dialog.h"
#include "shell/fakes.h"
#include "shell/width_gates_aim.h"

namespace pelvoro::testing {
namespace {

using enum MenuId;

// Axis 0 steers and axis 1 is the accelerator, the same roles the dialog shows by default below.
constexpr int kWheel = 0, kAccelerator = 1;

// The raw wheel position that reads as `steps` of the six to full lock (the default 5 % dead zone).
int wheelAt(double steps) {
  // The result lies past the 5 % dead zone by the share of six steps. Example: steps 2 gives share
  // 1/3, so raw = (0.05 + 0.95/3)·kAxisMax, about 0.367·kAxisMax, rounded to the nearest integer.
  // Negative steps mirror this to the left, and 6 steps gives exactly kAxisMax.
  const double share = std::abs(steps) / 6;
  const double raw = (0.05 + 0.95 * share) * kAxisMax;
  return static_cast<int>(std::lround(steps < 0 ? -raw : raw));
}

// A pedal resting at the top pressed down by `share` past its dead zone.
int pedalAt(double share) {
  // The pedal's travel is the full range from kAxisMax down to kAxisMin. Share 0 lands at the dead
  // zone's edge and share 1 at kAxisMin. Example: share 0.3 places the pedal 0.05 + 0.285 = 0.335
  // of the range below the top.
  return static_cast<int>(std::lround(kAxisMax - (0.05 + 0.95 * share) * (static_cast<double>(kAxisMax) - kAxisMin)));
}

// Finds a status-bar label by its object name. The result is used without a check, so a misspelt
// name crashes the test instead of failing it.
QString panel(MainWindow& w, const char* name) { return w.findChild<QLabel*>(QString::fromUtf8(name))->text(); }

// A window reading SDL's devices, a virtual wheel plugged in.
struct WheelFixture : WindowFixture {
  SdlGameDevices sdl;
  VirtualWheel wheel;
  // This runs in the constructor, before open(), because open() passes *devices into the window's
  // seams.
  WheelFixture() { devices = &sdl; }
  const Simulation& sim() const { return session().sim; }
};

TEST(Devices, AWheelSteersToFullLockAndThePedalSetsTheSpeedAsTheStatusBarShows) {
  WheelFixture f;
  ASSERT_TRUE(f.wheel.pluggedIn());
  MainWindow& w = f.open();
  f.choose(mnu练习模式);
  f.choose(mnu状态栏);
  f.choose(mnu开始);
  // The first tick sees the wheel centred and the pedal up.
  f.timer1.fire();  // first seen at rest: nothing moves
  EXPECT_EQ(f.sim().motion.steerAngle, 0);
  EXPECT_EQ(panel(w, "转向角"), QStringLiteral("正前"));

  // Wheel at kAxisMin is full left lock, which reads as a negative angle. The accelerator at
  // kAxisMin is fully pressed and gives maxSpeed, shown as 20.00 km/h.
  f.wheel.setAxis(kWheel, kAxisMin);
  f.wheel.setAxis(kAccelerator, kAxisMin);
  f.timer1.fire();
  EXPECT_NEAR(f.sim().motion.steerAngle, -f.sim().vehicle.maxSteerAngle, 1e-12);
  EXPECT_NEAR(f.sim().motion.speed, f.sim().vehicle.maxSpeed, 1e-9);
  EXPECT_EQ(panel(w, "转向角").toStdString(), statusReadouts(f.sim())[5]);
  EXPECT_TRUE(panel(w, "转向角").startsWith(QStringLiteral("左转")));
  EXPECT_EQ(panel(w, "车速"), QStringLiteral("20.00公里/小时"));

  // Three steps of the ten match 0.3 of the pedal's travel. wheelAt(2) reads as two steer steps to
  // the right.
  f.wheel.setAxis(kAccelerator, pedalAt(0.3));
  f.wheel.setAxis(kWheel, wheelAt(2));
  f.timer1.fire();
  EXPECT_EQ(panel(w, "车速"), QStringLiteral("6.00公里/小时")) << "three steps of the ten";
  EXPECT_NEAR(f.sim().motion.steerAngle, 2 * f.sim().vehicle.steerStep, 1e-12);
}

TEST(Devices, UnpluggedMidRunTheWheelCentresAndTheVehicleStops) {
  WheelFixture f;
  f.open();
  f.choose(mnu练习模式);
  f.choose(mnu开始);
  f.timer1.fire();
  f.wheel.setAxis(kWheel, wheelAt(-3));
  f.wheel.setAxis(kAccelerator, pedalAt(0.5));
  f.timer1.fire();
  ASSERT_NE(f.sim().motion.speed, 0);
  // Unplugging mid-run must centre the steering and zero the speed on the next tick, while the
  // keyboard still drives.
  f.wheel.unplug();
  f.timer1.fire();
  EXPECT_EQ(f.sim().motion.steerAngle, 0);
  EXPECT_EQ(f.sim().motion.speed, 0);
  EXPECT_TRUE(f.timer1.isActive()) << "the run goes on, with the keys";
  EXPECT_TRUE(f.dialogs.shown.empty()) << "and nothing to click away";
  f.window->Form_KeyDown(keys::W);
  EXPECT_GT(f.sim().motion.speed, 0);
}

TEST(Devices, AnExamPassedWithTheWheelIsSavedAndReplaysAsADemonstration) {
  WheelFixture f;
  MainWindow& w = f.open();
  f.choose(mnu限速通过限宽门);
  f.choose(mnu开始);
  f.timer1.fire();
  f.wheel.setAxis(kAccelerator, kAxisMin);  // one step is the full 20 km/h in this exam
  for (int i = 0; i < 3000 && f.timer1.isActive(); ++i) {
    // On each tick the wheel is set to the steps that gateSteeringSteps works out from the current
    // state, so the wheel steers the vehicle through the gate. The loop ends when timer1 stops or
    // after 3000 ticks.
    f.wheel.setAxis(kWheel, wheelAt(static_cast<double>(gateSteeringSteps(f.sim()))));
    f.timer1.fire();
  }
  ASSERT_EQ(f.session().verdict.text, "祝贺你!");
  const double passedAtY = f.sim().motion.vehicleY;
  const int lines = f.sim().demo.demoLineIndex;
  EXPECT_GT(lines, 3);
  EXPECT_LT(lines, 200) << "a line per change of a step, well within the file's 1001";

  // Answers Yes to the save question asked when timer2 fires after the pass.
  f.dialogs.answers = {true};
  f.timer2.fire();
  ASSERT_TRUE(w.action(mnu演示模式)->isEnabled()) << "saved";
  f.wheel.setAxis(kAccelerator, kAxisMax);
  f.choose(mnu演示模式);
  f.choose(mnu开始);
  ASSERT_TRUE(f.tickUntilEnd(3000));
  EXPECT_EQ(f.session().verdict.text, "演示结束!");
  // The replay is judged by where the vehicle ends, within one currentScale of the vehicleY where
  // the recorded run passed.
  EXPECT_NEAR(f.sim().motion.vehicleY, passedAtY, f.sim().view.currentScale)
      << "the replay drives the recorded run to where it passed";
}

// The check does not stop the test, so a missing child is reported and then crashes the caller
// when it uses the null pointer.
template <typename T>
T* child(QWidget* dialog, const QString& name) {
  T* found = dialog->findChild<T*>(name);
  EXPECT_NE(found, nullptr) << name.toStdString();
  return found;
}

TEST(Devices, TheDialogListsTheWheelLiveAndItsCalibrationAndButtonsDriveTheNextRun) {
  WheelFixture f;
  MainWindow& w = f.open();
  bool shown = false;
  QTimer::singleShot(0, &w, [&] {
    auto* dialog = dynamic_cast<DeviceDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    shown = true;
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("输入设备"));
    auto* list = child<QComboBox>(dialog, QStringLiteral("devices"));
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->currentText(), QStringLiteral("Virtual Wheel"));
    EXPECT_TRUE(child<QLabel>(dialog, QStringLiteral("noDevice"))->isHidden());
    EXPECT_EQ(child<QComboBox>(dialog, QStringLiteral("axisRole0"))->currentText(), QStringLiteral("方向盘"));
    EXPECT_EQ(child<QComboBox>(dialog, QStringLiteral("axisRole1"))->currentText(), QStringLiteral("油门"));

    f.wheel.setAxis(kWheel, -20000);
    dialog->refresh();
    EXPECT_EQ(child<QProgressBar>(dialog, QStringLiteral("axisRaw0"))->value(), -20000);
    EXPECT_TRUE(child<QLabel>(dialog, QStringLiteral("axisReads0"))->text().startsWith(QStringLiteral("左 ")));

    // A pedal that reaches only half way down: its travel recorded, then all of it reads as 100 %.
    child<QPushButton>(dialog, QStringLiteral("axisTravel1"))->click();
    for (int raw : {20000, 0, 12000}) {
      f.wheel.setAxis(kAccelerator, raw);
      dialog->refresh();
    }
    child<QPushButton>(dialog, QStringLiteral("axisTravel1"))->click();
    f.wheel.setAxis(kAccelerator, 0);
    dialog->refresh();
    EXPECT_EQ(child<QLabel>(dialog, QStringLiteral("axisReads1"))->text(), QStringLiteral("踩下 100%"));

    f.wheel.setAxis(kWheel, 0);
    child<QSpinBox>(dialog, QStringLiteral("axisDeadZone0"))->setValue(20);
    child<QComboBox>(dialog, QStringLiteral("buttonAction2"))->setCurrentText(QStringLiteral("向左一格"));
    f.wheel.setButton(2, true);
    dialog->refresh();
    EXPECT_EQ(child<QLabel>(dialog, QStringLiteral("buttonState2"))->text(), QStringLiteral("按下"));
    f.wheel.setButton(2, false);
    // The pedal is back at rest before the dialog closes, so the next run starts with no throttle.
    f.wheel.setAxis(kAccelerator, kAxisMax);
    dialog->refresh();
    dialog->reject();
  });
  f.choose(mnu输入设备);
  ASSERT_TRUE(shown);

  const KnownDevice& wheel = w.deviceControls().devices.at(0);
  EXPECT_EQ(wheel.setting.axes[kAccelerator].calibration.low, 0) << "down to half way, from rest at the top";
  EXPECT_EQ(wheel.setting.axes[kAccelerator].calibration.high, kAxisMax);
  EXPECT_EQ(wheel.setting.axes[0].calibration.deadZone, 0.2);
  EXPECT_EQ(wheel.setting.buttons[2], ButtonAction::steerLeft);

  f.choose(mnu练习模式);
  f.choose(mnu开始);
  f.timer1.fire();
  f.wheel.setButton(2, true);
  f.timer1.fire();
  EXPECT_NEAR(f.sim().motion.steerAngle, -f.sim().vehicle.steerStep, 1e-12) << "the button took a step left";
  // 16000 is about halfway through the recorded 0..kAxisMax travel, which reads as five of the
  // speed steps.
  f.wheel.setAxis(kAccelerator, 16000);  // half the recorded travel
  f.timer1.fire();
  EXPECT_NEAR(f.sim().motion.speed, 5 * f.sim().vehicle.speedStep, 1e-9);
}

TEST(Devices, TheDialogSaysWhenNothingIsPluggedInAndMarksAnUnpluggedDevice) {
  WindowFixture none;
  MainWindow& w = none.open();
  // deviceControls() returns a const reference, so it is cast for the dialog. With NoDevices the
  // list is empty and the noDevice label shows.
  DeviceDialog empty(const_cast<DeviceControls&>(w.deviceControls()), *none.devices, &w);
  EXPECT_FALSE(child<QLabel>(&empty, QStringLiteral("noDevice"))->isHidden());
  EXPECT_EQ(child<QComboBox>(&empty, QStringLiteral("devices"))->count(), 0);

  SdlGameDevices sdl;
  DeviceControls controls;
  auto wheel = std::make_unique<VirtualWheel>();
  DeviceDialog dialog(controls, sdl, nullptr);
  auto* list = child<QComboBox>(&dialog, QStringLiteral("devices"));
  ASSERT_EQ(list->count(), 1);
  // Destroying the VirtualWheel unplugs it. After refresh the dialog keeps the entry and marks it
  // as not connected.
  wheel.reset();
  dialog.refresh();
  EXPECT_EQ(list->currentText(), QStringLiteral("Virtual Wheel（未连接）"));
}

}  // namespace
}  // namespace pelvoro::testing
