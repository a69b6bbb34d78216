/*
 * Tests the run phases of the main window through a WindowFixture with driveable timers, sound and
 * dialogs. Starting goes full screen and starts timer1 at 60 ms; each fire is one tick of the run,
 * and keys arrive either as real QKeyEvents or straight through Form_KeyDown. A run that ends
 * shows its verdict in Label5 on the Picture3 panel and starts timer2 at 3000 ms; firing timer2
 * then either starts the same item again, asks whether to save a passed exam as a demonstration,
 * or goes back to idle. R during a shown verdict opens a replay on a time bar, and Esc or the
 * return entry can cut any of these phases short. The helpers drive a run to a known end, write
 * demonstration files and look into a pane's last frame.
 */
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "demo/demo_file.h"
#include "demo/shuffle.h"
#include "run/keys.h"
#include "render/fault_marks.h"
#include "render/guides.h"
#include "session/choices.h"
#include "shell/fakes.h"
#include "shell/pane_widget.h"
#include "shell/width_gates_aim.h"

namespace pelvoro::testing {
namespace {

using enum MenuId;

// These look widgets up by object name; the notice line is the idle status bar whose current
// message the tests read.
QLabel* label(MainWindow& w, const char* name) { return w.findChild<QLabel*>(QString::fromUtf8(name)); }
QWidget* widget(MainWindow& w, const char* name) { return w.findChild<QWidget*>(QString::fromUtf8(name)); }
QString noticeLine(MainWindow& w) { return w.findChild<QStatusBar*>(QStringLiteral("noticeLine"))->currentMessage(); }

// Reads the whole file as raw bytes so a file can be compared before and after a run.
std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Full speed ahead until the body leaves the ground: "车身出界!" in practice mode.
void driveOffTheGround(WindowFixture& f) {
  // Each W is followed by a tick because a key takes effect at most once per tick, so ten presses
  // need ten ticks to build up speed.
  for (int i = 0; i < 10; ++i) {
    f.window->Form_KeyDown(keys::W);
    f.timer1.fire();
  }
  // The helper fails if tickUntilEnd, bounded by 5000, reports no end of the run.
  ASSERT_TRUE(f.tickUntilEnd(5000));
}

// The exam of the width gates, driven through the window's keys: one W for the
// full 20 km/h, then steering one step per tick at the next gate's centre.
void passWidthGates(WindowFixture& f) {
  MainWindow& w = *f.window;
  w.Form_KeyDown(keys::W);
  // Stops as soon as timer1 stops, which is when the run has ended, with 3000 ticks as the bound.
  for (int i = 0; i < 3000 && f.timer1.isActive(); ++i) {
    const Simulation& sim = f.session().sim;
    const long wanted = gateSteeringSteps(sim);
    // The current steering in whole steps: an angle of 2.9999 steps rounds to 3, so floating error
    // cannot cause an extra press.
    const long now = std::lround(sim.motion.steerAngle / sim.vehicle.steerStep);
    // One press of D or A per tick moves the steering one step toward the next gate's wanted
    // value; with 2 steps now and 3 wanted, D is pressed once.
    if (wanted > now) w.Form_KeyDown(keys::D);
    if (wanted < now) w.Form_KeyDown(keys::A);
    f.timer1.fire();
  }
}

void writeDemo(WindowFixture& f, const std::vector<std::string>& records) {
  // The first records go into the leading lines and the rest stay value-initialised; there must be
  // no more records than DemoLines holds.
  DemoLines lines{};
  std::copy(records.begin(), records.end(), lines.begin());
  const Selection& sel = f.session().sim.selection;
  // Saves into the program folder under the demonstration choice of the current selection, so the
  // file belongs to the model and item chosen at that moment.
  ASSERT_TRUE(saveDemoFile(f.folder.path(), demoChoice(sel), lines).saved);
}

TEST(RunWindow, StartGoesFullScreenAndReturnRestoresTheIdleWindow) {
  WindowFixture f;
  MainWindow& w = f.open();
  const QSize idleSize = w.size();
  f.choose(mnu左小右大);
  f.choose(mnu开始);

  // The title names model, item and mode; the mode entries are turned off because the mode must
  // not change mid-run.
  EXPECT_TRUE(w.isFullScreen());
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Pelvoro - 东南菱帅 - 桩考 - 考试模式"));
  EXPECT_EQ(label(w, "Label1")->text(), QStringLiteral("车辆俯视图:"));
  EXPECT_EQ(label(w, "Label2")->text(), QStringLiteral("场地俯视图:"));
  EXPECT_TRUE(f.timer1.isActive());
  EXPECT_EQ(f.timer1.interval, 60);
  EXPECT_TRUE(w.action(mnu返回)->isVisible());
  EXPECT_FALSE(w.action(mnu开始)->isVisible());
  EXPECT_FALSE(w.action(mnu车型)->isEnabled());
  EXPECT_FALSE(w.action(mnu练习模式)->isEnabled()) << "F3 must not change the mode during a run";
  EXPECT_TRUE(label(w, "Label3")->isHidden());
  // The run's split on the whole screen, and the scale fitted to the ground pane it lays out.
  const LayoutResult& l = w.layout();
  // During a run the close-up pane takes a quarter of the screen width less 3, against three
  // quarters of the central widget when idle, checked at the end of the test.
  EXPECT_NEAR(l.closeUpPane.width, 0.25 * w.screen()->geometry().width() - 3, 1);
  // The ground pane's laid-out width is handed to the simulation, and the scale is fitted to it,
  // so it moves away from the idle 30.
  EXPECT_EQ(f.session().sim.view.groundPaneRight, l.groundPane.width);
  const double scale = f.session().sim.view.currentScale;
  EXPECT_NE(scale, 30);
  EXPECT_EQ(w.action(mnu当前比例)->text(), QString::fromStdString(scaleCaption(scale)));

  f.timer1.fire();
  // The engine sound starts on the first tick, not on start.
  EXPECT_EQ(f.sound.plays(Sound::引擎), 1) << "the engine starts with the first tick";
  f.choose(mnu返回);
  EXPECT_FALSE(w.isFullScreen());
  EXPECT_EQ(w.size(), idleSize);
  EXPECT_NEAR(w.frameGeometry().center().x(), w.screen()->geometry().center().x(), 1) << "centred";
  EXPECT_NEAR(w.frameGeometry().center().y(), w.screen()->geometry().center().y(), 1);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Pelvoro"));
  EXPECT_EQ(w.action(mnu当前比例)->text(), QStringLiteral("当前比例 30"));
  EXPECT_EQ(label(w, "Label1")->text(), QStringLiteral("车型:东南菱帅"));
  EXPECT_FALSE(f.timer1.isActive());
  // The last sound call names the engine with play false, which stops it on return.
  EXPECT_EQ(f.sound.calls.back(), (SoundCall{Sound::引擎, false, false}));
  EXPECT_NEAR(w.layout().closeUpPane.width, 0.75 * w.centralWidget()->width() - 3, 1) << "idle splits 3 : 1";
}

TEST(RunWindow, KeyEventsReachTheWindowAsVirtualKeys) {
  WindowFixture f;
  MainWindow& w = f.open();
  // Sends real key events, so this checks the window's translation into virtual keys and not only
  // Form_KeyDown.
  const auto press = [&](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&w, &event);
  };
  press(Qt::Key_Return);
  ASSERT_TRUE(f.timer1.isActive());
  press(Qt::Key_S);
  // S at rest gives a negative speed, that is, reversing.
  EXPECT_LT(f.session().sim.motion.speed, 0);
  press(Qt::Key_Escape);
  EXPECT_TRUE(isIdle(f.session()));
  EXPECT_TRUE(w.isVisible());
  press(Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible()) << "Esc while idle closes the window, which ends the program";
}

TEST(RunWindow, RightClickOnAPicturePopsUpItsMenuOnlyWhileIdle) {
  WindowFixture f;
  MainWindow& w = f.open();
  // Sends a right-button release and returns the title of any popup menu that opened, closing it
  // so the next click starts with no popup.
  const auto rightClick = [&](const char* name) {
    QWidget* target = widget(w, name);
    const QPointF at(5, 5);
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    const QString title = popup ? popup->title() : QString();
    if (popup) popup->close();
    return title;
  };
  EXPECT_EQ(rightClick("Picture1"), QStringLiteral("车型(&C)"));
  EXPECT_EQ(rightClick("Picture2"), QStringLiteral("项目(&X)"));
  // The subtitle label pops up the same model menu as the close-up picture.
  EXPECT_EQ(rightClick("Label4"), QStringLiteral("车型(&C)"));
  f.choose(mnu开始);
  // During a run no popup appears, so the empty title is expected.
  EXPECT_EQ(rightClick("Picture2"), QString());
}

// Unlike the default item, whose scale goes back to 30 on return, free practice keeps the scale
// the user set.
TEST(RunWindow, FreePracticeKeepsItsScaleAfterReturn) {
  WindowFixture f;
  MainWindow& w = f.open();
  f.choose(mnu自由练习);
  f.choose(mnu比例加10);
  f.choose(mnu开始);
  EXPECT_EQ(f.session().sim.view.currentScale, 20);
  f.choose(mnu返回);
  EXPECT_EQ(w.action(mnu当前比例)->text(), QStringLiteral("当前比例 20"));
}

TEST(RunWindow, KeysTakeOneStepPerTickAndTheDigitsTickTheTraceLines) {
  WindowFixture f;
  MainWindow& w = f.open();
  f.choose(mnu练习模式);
  f.choose(mnu状态栏);
  w.Form_KeyDown(keys::Enter);
  ASSERT_TRUE(f.timer1.isActive());
  EXPECT_FALSE(widget(w, "StatusBar1")->isHidden());
  const double step = f.session().sim.vehicle.steerStep;
  // Three presses before a tick move the steering by one step only; the next press counts again
  // after a tick.
  for (int i = 0; i < 3; ++i) w.Form_KeyDown(keys::Right);
  EXPECT_DOUBLE_EQ(f.session().sim.motion.steerAngle, step);
  f.timer1.fire();
  w.Form_KeyDown(keys::Right);
  EXPECT_DOUBLE_EQ(f.session().sim.motion.steerAngle, 2 * step);
  w.Form_KeyDown(keys::Enter);
  EXPECT_TRUE(f.timer1.isActive()) << "Enter does nothing during a run";

  // Digit1 turns the trace-line entry on, and Numpad1 then turns it off.
  w.Form_KeyDown(keys::Digit1);
  EXPECT_TRUE(w.action(mnu车身轨迹线)->isChecked());
  w.Form_KeyDown(keys::Numpad1);
  EXPECT_FALSE(w.action(mnu车身轨迹线)->isChecked());
  // The status bar shows the readouts of the last frame.
  EXPECT_FALSE(w.findChild<QLabel*>(QStringLiteral("车速"))->text().isEmpty());
}

TEST(RunWindow, UnderEachPressCountsQuickTapsLandOnePerTickAndTheStatusBarShowsEach) {
  WindowFixture f;
  MainWindow& w = f.open();
  f.choose(mnu练习模式);
  f.choose(mnu状态栏);
  // With this entry the presses are queued instead of merged, and each tick lands one of them.
  f.choose(mnu逐次响应);
  EXPECT_TRUE(w.action(mnu逐次响应)->isChecked());
  EXPECT_FALSE(w.action(mnu经典)->isChecked());
  w.Form_KeyDown(keys::Enter);
  for (int i = 0; i < 3; ++i) w.Form_KeyDown(keys::Right);
  QStringList steering;
  for (int t = 0; t < 4; ++t) {
    f.timer1.fire();
    steering << label(w, "转向角")->text();
  }
  // Three queued presses land as one step per tick, each step about 5.8 degrees, so the fourth
  // tick shows the same 17.3 as the third.
  EXPECT_EQ(steering, (QStringList{"右转5.8度", "右转11.6度", "右转17.3度", "右转17.3度"}));

  for (int i = 0; i < 3; ++i) w.Form_KeyDown(keys::Left);
  f.choose(mnu返回);
  f.choose(mnu开始);
  f.timer1.fire();
  // Left presses queued before the return are dropped, so the next run starts with no steering.
  EXPECT_EQ(f.session().sim.motion.steerAngle, 0) << "presses of a run left behind never land";
}

TEST(RunWindow, SpaceAppliesAndReleasesTheParkingBrakeAndTheStatusBarShowsIt) {
  WindowFixture f;
  MainWindow& w = f.open();
  f.choose(mnu坡道定点停车和起步);
  f.choose(mnu练习模式);
  f.choose(mnu状态栏);
  const auto press = [&](int key, bool autoRepeat = false) {
    // The last argument marks the event as an auto-repeat of a held key.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(&w, &event);
  };
  press(Qt::Key_Return);
  ASSERT_TRUE(f.timer1.isActive());
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Pelvoro - 东南菱帅 - 坡道定点停车和起步 - 练习模式"));
  const QLabel* panel = w.findChild<QLabel*>(QStringLiteral("驻车制动"));
  ASSERT_NE(panel, nullptr);
  // Space applies the parking brake at once, and the panel shows it after the next tick.
  press(Qt::Key_Space);
  EXPECT_TRUE(f.session().sim.motion.parkingBrake);
  f.timer1.fire();
  EXPECT_EQ(panel->text(), QStringLiteral("驻车制动:拉紧"));
  press(Qt::Key_Space, true);  // the key held down: its repeats change nothing
  EXPECT_TRUE(f.session().sim.motion.parkingBrake);
  const double y = f.session().sim.motion.vehicleY;
  press(Qt::Key_W);
  f.timer1.fire();
  f.timer1.fire();
  // With the brake on, two ticks after W leave the car where it was.
  EXPECT_EQ(f.session().sim.motion.vehicleY, y) << "held by the parking brake";
  press(Qt::Key_Space);
  f.timer1.fire();
  // Once released, the next tick moves the car to a smaller Y.
  EXPECT_LT(f.session().sim.motion.vehicleY, y);
  EXPECT_EQ(panel->text(), QStringLiteral("驻车制动:松开"));
}

TEST(RunWindow, ReverseGarageStartsOnTheMirroredGroundWhenStartingToTheRight) {
  WindowFixture f;
  MainWindow& w = f.open();
  f.choose(mnu倒车入库);
  f.choose(mnu起步向右);
  f.choose(mnu开始);
  ASSERT_TRUE(f.timer1.isActive());
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Pelvoro - 东南菱帅 - 倒车入库 - 考试模式"));
  const Simulation& sim = f.session().sim;
  // Starting to the right mirrors the ground, and the car starts beyond the left control line.
  EXPECT_TRUE(sim.field.startToRight);
  EXPECT_LT(sim.motion.frontAxleX, sim.field.reverseGarage.leftControlX) << "beyond the left control line";
  w.Form_KeyDown(keys::W);  // forward first: the route begins with a reversal
  f.timer1.fire();
  // Driving forward first is a route fault, so the run stops after a single tick.
  EXPECT_FALSE(f.timer1.isActive());
  EXPECT_EQ(label(w, "Label5")->text(), QStringLiteral("不按规定路线、顺序行驶!"));
}

TEST(RunWindow, FaultShowsItsVerdictThenTheSameItemStartsAgain) {
  WindowFixture f;
  MainWindow& w = f.open();
  f.choose(mnu练习模式);
  f.choose(mnu开始);
  driveOffTheGround(f);

  EXPECT_EQ(label(w, "Label5")->text(), QStringLiteral("车身出界!"));
  // A fault verdict is red, 42-point and bold on a panel centred in the window, with the crash and
  // jeer sounds once each and no foul sound.
  EXPECT_EQ(label(w, "Label5")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(label(w, "Label5")->font().pointSize(), 42);
  EXPECT_TRUE(label(w, "Label5")->font().bold());
  QWidget* panel = widget(w, "Picture3");
  EXPECT_TRUE(panel->isVisible());
  EXPECT_NEAR(panel->geometry().center().x(), w.centralWidget()->width() / 2, 1);
  EXPECT_TRUE(f.timer2.isActive());
  EXPECT_EQ(f.timer2.interval, 3000);
  EXPECT_EQ(f.sound.plays(Sound::撞车), 1);
  EXPECT_EQ(f.sound.plays(Sound::起哄), 1);
  EXPECT_EQ(f.sound.plays(Sound::犯规), 0);

  const double speed = f.session().sim.motion.speed;
  w.Form_KeyDown(keys::S);
  // Keys are dropped while the verdict panel is up.
  EXPECT_EQ(f.session().sim.motion.speed, speed) << "keys are ignored while the verdict is shown";

  // In practice mode the delayed timer starts the same item again from rest: elapsed time and
  // speed are 0 and the window stays full screen.
  f.timer2.fire();
  EXPECT_FALSE(panel->isVisible());
  EXPECT_FALSE(f.timer2.isActive());
  EXPECT_TRUE(f.timer1.isActive());
  EXPECT_EQ(f.session().sim.run.elapsedSeconds, 0);
  EXPECT_EQ(f.session().sim.motion.speed, 0);
  EXPECT_TRUE(w.isFullScreen());
}

TEST(RunWindow, EscOrReturnWhileAVerdictIsShownGoesBackToIdleAtOnce) {
  for (const bool byMenu : {false, true}) {
    SCOPED_TRACE(byMenu ? "menu" : "Esc");
    WindowFixture f;
    MainWindow& w = f.open();
    f.choose(mnu练习模式);
    f.choose(mnu开始);
    driveOffTheGround(f);
    if (byMenu)
      f.choose(mnu返回);
    else
      w.Form_KeyDown(keys::Esc);
    EXPECT_TRUE(isIdle(f.session()));
    EXPECT_FALSE(f.timer1.isActive());
    // Both ways must stop timer2 too; left running it would start a run again from the idle
    // window.
    EXPECT_FALSE(f.timer2.isActive()) << "no timer left to start a run after the return";
    EXPECT_FALSE(w.isFullScreen());
  }
}

TEST(RunWindow, SoundOffPlaysNothingButTheVerdictIsTheSame) {
  WindowFixture f;
  MainWindow& w = f.open();
  f.choose(mnu练习模式);
  f.choose(mnu音效);
  f.choose(mnu开始);
  driveOffTheGround(f);
  // With sound off every call still reaches the sound fake but with play false, and the verdict
  // and its timer are unchanged.
  for (const SoundCall& c : f.sound.calls) EXPECT_FALSE(c.play);
  EXPECT_EQ(label(w, "Label5")->text(), QStringLiteral("车身出界!"));
  EXPECT_TRUE(f.timer2.isActive());
}

TEST(RunWindow, CloseBoxEndsTheRunAndASecondCloseTheProgram) {
  WindowFixture f;
  MainWindow& w = f.open();
  f.choose(mnu开始);
  // The first close request from the close box during a run is refused but ends the run, and a
  // second one is accepted.
  EXPECT_FALSE(w.closeRequest(true));
  EXPECT_TRUE(isIdle(f.session()));
  EXPECT_FALSE(f.timer1.isActive());
  EXPECT_TRUE(w.closeRequest(true));

  f.choose(mnu开始);
  // A close request that does not come from the close box is accepted even during a run and stops
  // its timer.
  EXPECT_TRUE(w.closeRequest(false)) << "a close from the program ends it even during a run";
  EXPECT_FALSE(f.timer1.isActive());
}

TEST(RunWindow, DemonstrationReplaysItsFileAndEndsWithThePrompt) {
  WindowFixture f;
  MainWindow& w = f.open();
  EXPECT_FALSE(w.action(mnu演示模式)->isEnabled());
  writeDemo(f, {"abc=0.12, def=0, gh=1;", "abc=0.6, def=0, gh=0;"});
  f.choose(mnu东南菱帅);  // availability is checked when a choice changes
  ASSERT_TRUE(w.action(mnu演示模式)->isEnabled());
  f.choose(mnu演示模式);
  // Demonstration mode changes the start caption, and driving keys leave the speed at 0.
  EXPECT_EQ(w.action(mnu开始)->text(), QStringLiteral("开始演示(&S)..."));
  f.choose(mnu开始);
  ASSERT_TRUE(f.timer1.isActive());
  w.Form_KeyDown(keys::W);
  EXPECT_EQ(f.session().sim.motion.speed, 0) << "keys do not drive a demonstration";
  ASSERT_TRUE(f.tickUntilEnd(100));
  EXPECT_EQ(label(w, "Label5")->text(), QStringLiteral("演示结束!"));
  // A demonstration ends with its own prompt and the hint sound once, and timer2 then goes back to
  // idle.
  EXPECT_EQ(f.sound.plays(Sound::提示), 1);
  f.timer2.fire();
  EXPECT_TRUE(isIdle(f.session()));
  EXPECT_TRUE(w.action(mnu演示模式)->isChecked()) << "the file is still there";
}

// As installed: the program's folder ships a demonstration and cannot be
// written. The save goes to the user's folder, which is read first from then on.
TEST(RunWindow, PassedExamIsSavedInTheUserFolderAndReplaysAsADemonstration) {
  WindowFixture f;
  MainWindow& w = f.open();
  f.choose(mnu限速通过限宽门);
  writeDemo(f, {"abc=0.12, def=0, gh=1;", "abc=0.6, def=0, gh=0;"});
  const std::filesystem::path shipped = demoFilePath(f.folder.path(), demoChoice(f.session().sim.selection));
  // The shipped file's bytes are kept, then the folder's write permission is removed so a save
  // there would fail.
  const std::string shippedBytes = readBytes(shipped);
  std::filesystem::permissions(shipped.parent_path(), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  f.choose(mnu考试模式);
  f.choose(mnu开始);
  passWidthGates(f);
  ASSERT_EQ(label(w, "Label5")->text(), QStringLiteral("祝贺你!"));
  EXPECT_EQ(label(w, "Label5")->palette().color(QPalette::WindowText), QColor(0, 255, 0));
  EXPECT_EQ(f.sound.plays(Sound::祝贺), 1);
  EXPECT_EQ(f.sound.plays(Sound::鼓励), 1);
  const double passedAtY = f.session().sim.motion.vehicleY;
  // A pass shows no place line and no replay offer, and R leaves the phase unchanged.
  EXPECT_FALSE(label(w, "Label6")->isVisible()) << "a pass offers no replay";
  w.Form_KeyDown(keys::R);
  EXPECT_EQ(f.session().phase, Phase::MessageShown);

  // The dialog fake answers yes to the save prompt that comes when timer2 fires.
  f.dialogs.answers = {true};
  f.timer2.fire();
  ASSERT_EQ(f.dialogs.asked.size(), 1u);
  EXPECT_EQ(f.dialogs.asked[0].text, "是否保存为演示? ");
  EXPECT_TRUE(f.dialogs.shown.empty());
  EXPECT_TRUE(isIdle(f.session()));
  // The save lands in the user folder, in a demonstration folder, under the model and item names
  // joined by an underscore.
  const std::filesystem::path saved = f.folder.userFolder() / u8"演示" / u8"东南菱帅_限速通过限宽门.dem";
  EXPECT_TRUE(std::filesystem::exists(saved));
  EXPECT_EQ(readBytes(shipped), shippedBytes) << "the shipped demonstration is never overwritten";
  EXPECT_EQ(noticeLine(w), QString::fromStdString("演示已保存到 " + pathText(saved)));
  ASSERT_TRUE(w.action(mnu演示模式)->isEnabled());

  f.choose(mnu演示模式);
  f.choose(mnu开始);
  ASSERT_TRUE(f.tickUntilEnd(3000));
  EXPECT_EQ(label(w, "Label5")->text(), QStringLiteral("演示结束!"));
  // The replay has to end within one scale unit of where the passed run ended, which only the
  // saved run does.
  EXPECT_NEAR(f.session().sim.motion.vehicleY, passedAtY, f.session().sim.view.currentScale)
      << "the replay drives the saved run, not the shipped one, to where it passed";
  // Gives the write permission back so the temporary folder can be removed; an ASSERT failing
  // earlier skips this.
  std::filesystem::permissions(shipped.parent_path(), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
}

TEST(RunWindow, FailedSaveIsReportedAndNoDemonstrationIsOffered) {
  WindowFixture f;
  MainWindow& w = f.open();
  std::filesystem::create_directories(f.folder.userFolder());
  // A plain file where the user's demonstration folder should be makes creating that folder fail.
  std::ofstream(f.folder.userFolder() / u8"演示") << "a file where the folder should be";
  f.choose(mnu限速通过限宽门);
  f.choose(mnu开始);
  passWidthGates(f);
  ASSERT_EQ(f.session().verdict.text, "祝贺你!");
  f.dialogs.answers = {true};
  f.timer2.fire();
  ASSERT_EQ(f.dialogs.shown.size(), 1u);
  EXPECT_EQ(f.dialogs.shown[0].icon, MessageIcon::Error);
  EXPECT_EQ(f.dialogs.shown[0].text,
            "演示文件没有保存!\n\n无法创建演示文件夹\"" + pathText(f.folder.userFolder() / u8"演示") +
                "\"：路径上有同名的文件!");
  EXPECT_TRUE(isIdle(f.session()));
  // After the failed save no demonstration is offered and the notice line stays empty.
  EXPECT_FALSE(w.action(mnu演示模式)->isEnabled());
  EXPECT_EQ(noticeLine(w), QString());
}

// Esc on an open menu leaves the menu bar holding the keyboard. The keys after
// it are the window's again: Enter starts (not the menu again), Esc returns
// during a run and quits while idle.
TEST(RunWindow, AfterAMenuClosesEnterAndEscActOnTheWindow) {
  WindowFixture f;
  MainWindow& w = f.open();
  w.activateWindow();
  QApplication::processEvents();
  const auto press = [](QWidget* target, int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
    QApplication::processEvents();
  };
  // Where the keyboard's keys go: the focus widget, else the active window.
  const auto keyboard = [&] { return QApplication::focusWidget() ? QApplication::focusWidget() : &w; };
  // Opens the first menu and closes it with Esc; the ASSERTs inside the lambda only leave the
  // lambda.
  const auto openAndEscapeTheMenu = [&] {
    w.menuBar()->setActiveAction(w.action(mnu程序));
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    // As on a desktop, the window stays active while its menu is open (the offscreen platform moves it).
    w.activateWindow();
    QApplication::processEvents();
    press(popup, Qt::Key_Escape);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
  };

  openAndEscapeTheMenu();
  // Keys go to whatever holds the focus, as a real keyboard would, so this shows where the
  // keyboard ends up after the menu.
  press(keyboard(), Qt::Key_Return);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Enter opened the menu again";
  EXPECT_TRUE(f.timer1.isActive()) << "Enter starts";
  press(keyboard(), Qt::Key_Escape);
  EXPECT_TRUE(isIdle(f.session())) << "Esc returns";

  openAndEscapeTheMenu();
  press(keyboard(), Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible()) << "Esc while idle quits";
}

TEST(RunWindow, AModeChangedByAnotherChoiceIsNoticedInTheStatusLine) {
  WindowFixture f;
  MainWindow& w = f.open();
  auto* line = w.findChild<QStatusBar*>(QStringLiteral("noticeLine"));
  // The model entry is chosen again after writing, since demonstration mode is only enabled when a
  // choice changes.
  writeDemo(f, {"abc=0.12, def=0, gh=1;", "abc=0.6, def=0, gh=0;"});
  f.choose(mnu东南菱帅);
  f.choose(mnu演示模式);
  EXPECT_EQ(noticeLine(w), QString());
  EXPECT_TRUE(line->isVisible());

  f.choose(mnu金龙海格);
  // A model with no demonstration for the item switches demonstration mode to practice and says so
  // in the notice line.
  EXPECT_TRUE(w.action(mnu练习模式)->isChecked());
  EXPECT_EQ(noticeLine(w), QStringLiteral("金龙海格的桩考没有演示，已改为练习模式!"));
  f.choose(mnu音效);
  EXPECT_EQ(noticeLine(w), QString()) << "the next choice clears the notice";

  f.choose(mnu考试模式);
  f.choose(mnu自由练习);
  // Free practice only has practice mode, so leaving exam mode chosen is switched over with a
  // notice.
  EXPECT_EQ(noticeLine(w), QStringLiteral("自由练习只有练习模式，已改为练习模式!"));
  f.choose(mnu开始);
  EXPECT_TRUE(line->isHidden()) << "a run has the whole window";
  f.choose(mnu返回);
  EXPECT_TRUE(line->isVisible());
}

TEST(RunWindow, UnreadableDemonstrationIsReportedAndTheRunDoesNotStart) {
  WindowFixture f;
  MainWindow& w = f.open();
  // Puts text that is no demonstration where the default selection's file is looked for.
  const auto file = demoFilePath(f.folder.path(), demoChoice(f.session().sim.selection));
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << "not a demonstration\r\n";
  f.choose(mnu桩考);
  f.choose(mnu演示模式);
  f.choose(mnu开始);
  ASSERT_EQ(f.dialogs.shown.size(), 1u);
  // The file is read on start, so a bad file is reported then and the run never begins.
  EXPECT_EQ(f.dialogs.shown[0].text, "\"" + pathText(file) + "\"不是有效的演示文件!");
  EXPECT_TRUE(isIdle(f.session()));
  EXPECT_FALSE(f.timer1.isActive());
  EXPECT_FALSE(w.isFullScreen());
}

TEST(RunWindow, EmptyVerdictShowsTheUnknownErrorAndReturns) {
  WindowFixture f;
  MainWindow& w = f.open();
  writeDemo(f, {"abc=zz, def=0, gh=0;"});  // a time that is no number ends the replay without a text
  f.choose(mnu东南菱帅);
  f.choose(mnu演示模式);
  f.choose(mnu开始);
  ASSERT_TRUE(f.tickUntilEnd(10));
  ASSERT_EQ(f.dialogs.shown.size(), 1u);
  EXPECT_EQ(f.dialogs.shown[0].text, "遇到未知错误!");
  EXPECT_EQ(f.dialogs.shown[0].icon, MessageIcon::Error);
  EXPECT_FALSE(widget(w, "Picture3")->isVisible());
  // Apart from the engine, no sound is played for the empty verdict.
  for (const SoundCall& c : f.sound.calls) EXPECT_FALSE(c.play && c.sound != Sound::引擎);
  f.timer2.fire();
  EXPECT_TRUE(isIdle(f.session()));
}

// Whether the pane's last frame holds a filled polygon drawn in `colour` with `alpha`.
bool fillsIn(MainWindow& w, const char* pane, Rgb colour, std::uint8_t alpha) {
  // Scans the primitives in drawing order, keeping the pen colour and alpha last set, starting
  // from an opaque default.
  const DisplayList& list = w.findChild<PaneWidget*>(QString::fromUtf8(pane))->displayList();
  Rgb pen{};
  std::uint8_t penAlpha = 255;
  for (const Primitive& p : list.primitives) {
    if (p.kind == PrimitiveKind::penColour) {
      pen = p.colour;
      penAlpha = p.alpha;
    }
    // The first polygon drawn with the matching pen is enough to answer true.
    if (p.kind == PrimitiveKind::polygon && pen == colour && penAlpha == alpha) return true;
  }
  return false;
}

// A practice attempt at the pole test that has just ended off the ground.
MainWindow& windowAtAPracticeFault(WindowFixture& f) {
  MainWindow& w = f.open();
  f.choose(mnu练习模式);
  f.choose(mnu开始);
  driveOffTheGround(f);
  return w;
}

TEST(RunWindow, RAfterAFaultOpensTheReplayAndEscGoesOnWithTheFollowUp) {
  WindowFixture f;
  MainWindow& w = windowAtAPracticeFault(f);

  // Before any replay: the place under the verdict, the offer, and the corner marked in both panes.
  QLabel* place = label(w, "Label6");
  // Before any replay the line under the verdict names the corner that left the ground and ends
  // with the replay offer, and the panel is tall enough for both labels.
  EXPECT_TRUE(place->isVisible());
  EXPECT_TRUE(place->text().contains(QStringLiteral("角出界 "))) << place->text().toStdString();
  EXPECT_TRUE(place->text().endsWith(QStringLiteral("回放 (R)")));
  QWidget* panel = widget(w, "Picture3");
  EXPECT_GE(panel->height(), label(w, "Label5")->height() + place->height());
  // The fault's place is marked in both the close-up and the ground pane.
  EXPECT_TRUE(fillsIn(w, "Picture1", kMarkColour, 255));
  EXPECT_TRUE(fillsIn(w, "Picture2", kMarkColour, 255));

  // R opens the replay: timer2 stops, the panel gives way to the time bar, and timer1 drives the
  // replay.
  w.Form_KeyDown(keys::R);
  EXPECT_EQ(f.session().phase, Phase::Replaying);
  EXPECT_FALSE(f.timer2.isActive()) << "the follow-up waits while the replay is open";
  EXPECT_FALSE(panel->isVisible());
  EXPECT_TRUE(widget(w, "TimeBarPanel")->isVisible());
  EXPECT_TRUE(f.timer1.isActive()) << "the replay plays with the clock";
  QLabel* caption = label(w, "ReplayCaption");
  EXPECT_TRUE(caption->text().startsWith(QStringLiteral("回放 00:00.0 / "))) << caption->text().toStdString();
  EXPECT_FALSE(fillsIn(w, "Picture2", kMarkColour, 255)) << "the start has nothing marked";
  f.timer1.fire();
  f.timer1.fire();
  // Two ticks show 00:00.1, which fits two 60 ms steps, 0.12 seconds, shown to a tenth.
  EXPECT_TRUE(caption->text().startsWith(QStringLiteral("回放 00:00.1 / "))) << caption->text().toStdString();

  // End jumps to the fault's frame, where the caption shows the fault's text and the mark is drawn
  // again.
  w.Form_KeyDown(keys::End);
  EXPECT_TRUE(caption->text().startsWith(QStringLiteral("车身出界! "))) << "at the fault, the fault's own line";
  EXPECT_TRUE(fillsIn(w, "Picture2", kMarkColour, 255));
  w.Form_KeyDown(keys::Left);
  EXPECT_TRUE(caption->text().startsWith(QStringLiteral("回放 "))) << "a tick before the fault";
  w.Form_KeyDown(keys::S);
  EXPECT_EQ(f.session().phase, Phase::Replaying) << "driving keys do nothing in the replay";

  // Esc closes the replay back to the shown verdict, restarts timer2 and puts back the frame where
  // the attempt stopped.
  w.Form_KeyDown(keys::Esc);
  EXPECT_EQ(f.session().phase, Phase::MessageShown);
  EXPECT_FALSE(widget(w, "TimeBarPanel")->isVisible());
  EXPECT_TRUE(panel->isVisible());
  EXPECT_FALSE(f.timer1.isActive());
  EXPECT_TRUE(f.timer2.isActive()) << "the follow-up goes on";
  EXPECT_TRUE(fillsIn(w, "Picture2", kMarkColour, 255)) << "back on the frame where the attempt stopped";
  f.timer2.fire();
  // The delayed timer then starts the same practice item again.
  EXPECT_EQ(f.session().phase, Phase::Running) << "the same item starts again";
  EXPECT_TRUE(f.timer1.isActive());
}

TEST(RunWindow, ReturnDuringAReplayGoesBackToIdleWithNoTimerLeft) {
  WindowFixture f;
  MainWindow& w = windowAtAPracticeFault(f);
  w.Form_KeyDown(keys::R);
  ASSERT_EQ(f.session().phase, Phase::Replaying);
  // Returning from a replay leaves neither timer running and hides the time bar.
  f.choose(mnu返回);
  EXPECT_TRUE(isIdle(f.session()));
  EXPECT_FALSE(f.timer1.isActive());
  EXPECT_FALSE(f.timer2.isActive());
  EXPECT_FALSE(widget(w, "TimeBarPanel")->isVisible());
}

TEST(RunWindow, PracticeShowsTheRouteAndTheDemonstrationBesideTheRun) {
  WindowFixture f;
  MainWindow& w = f.open();
  f.choose(mnu练习模式);
  f.choose(mnu路线提示);
  f.choose(mnu示范对照);
  f.choose(mnu开始);
  QLabel* hints = label(w, "HintPanel");
  EXPECT_TRUE(hints->isVisible());
  // The route hints show the first step and a note that this model has no demonstration of the
  // item.
  EXPECT_TRUE(hints->text().contains(QStringLiteral("1. 从起点1倒车"))) << hints->text().toStdString();
  EXPECT_TRUE(hints->text().contains(QStringLiteral("本车型没有该项目的演示")));
  f.timer1.fire();
  // With no demonstration file no outline of the demonstration's body is drawn in the ground pane.
  EXPECT_FALSE(fillsIn(w, "Picture2", ColourTable{}.bodyColour, kOutlineFillAlpha)) << "no demonstration to draw";
  f.choose(mnu返回);
  EXPECT_FALSE(hints->isVisible()) << "nothing of it while idle";

  // With the item's demonstration at hand: its body beside the run, and no note.
  writeDemo(f, {"abc=0.12, def=0, gh=-1;", "abc=1.2, def=0, gh=0;"});
  f.choose(mnu开始);
  f.timer1.fire();
  // The demonstration's body is drawn with the outline alpha in both panes.
  EXPECT_TRUE(fillsIn(w, "Picture2", ColourTable{}.bodyColour, kOutlineFillAlpha));
  EXPECT_TRUE(fillsIn(w, "Picture1", ColourTable{}.bodyColour, kOutlineFillAlpha));
  EXPECT_FALSE(hints->text().contains(QStringLiteral("本车型没有该项目的演示")));
  // Choosing the entry again during the run turns the comparison off, and the next tick draws
  // without it.
  f.choose(mnu示范对照);
  f.timer1.fire();
  EXPECT_FALSE(fillsIn(w, "Picture2", ColourTable{}.bodyColour, kOutlineFillAlpha)) << "switched off during the run";
}

}  // namespace
}  // namespace pelvoro::testing
