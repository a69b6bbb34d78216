/*
 * Checks how menu choices on a Session change the selection and each menu entry's caption, tick
 * and enabled state, read back through menuEntryState. Choices interact: an item can force a mode,
 * a vehicle or item without a demonstration file drops 演示模式 back to 练习模式, and a ticked option
 * keeps its tick while on() reports whether it counts in the current mode. updateDemoAvailability
 * is called after a vehicle or item change so the demonstration entry matches the file, which
 * chooseVehicleNamed bundles. The split ratio chosen takes effect only between beginStart and
 * returnToIdle.
 */
#include "session/choices.h"

#include <gtest/gtest.h>

#include "session/menu_state.h"
#include "session/run_control.h"

namespace pelvoro {
namespace {

using enum MenuId;

bool checked(const Session& s, MenuId id) { return menuEntryState(s, id).checked; }
bool enabled(const Session& s, MenuId id) { return menuEntryState(s, id).enabled; }
std::string captionOf(const Session& s, MenuId id) { return menuEntryState(s, id).caption; }

// findVehiclePreset's result is dereferenced without a check, so the name must be one of the known
// presets.
void chooseVehicleNamed(Session& s, std::string_view name, bool demoFileExists) {
  chooseVehicle(s, *findVehiclePreset(name));
  updateDemoAvailability(s, demoFileExists);
}

TEST(Choices, StartUpStateIsTheExamOfThePoleTestWith东南菱帅) {
  Session s = newSession();
  updateDemoAvailability(s, false);
  EXPECT_EQ(captionOf(s, mnu开始), "开始考试(&S)...");
  EXPECT_EQ(captionOf(s, mnu当前比例), "当前比例 30");
  EXPECT_EQ(windowTitle(s), "Pelvoro");
  // A new session has 东南菱帅, 桩考, 考试模式, 左大右小 and 音效 ticked, and the unticked entries listed after it
  // off.
  for (MenuId on : {mnu东南菱帅, mnu桩考, mnu考试模式, mnu左大右小, mnu音效}) EXPECT_TRUE(checked(s, on));
  for (MenuId off : {mnu一汽捷达, mnu自由练习, mnu练习模式, mnu左右等宽, mnu起步向右, mnu车身轨迹线, mnu状态栏})
    EXPECT_FALSE(checked(s, off));
  // 起步向右 starts disabled because 桩考 is the chosen item, and the trace lines and status bar because
  // 考试模式 is the chosen mode.
  for (MenuId disabled : {mnu演示模式, mnu起步向右, mnu车身轨迹线, mnu前轮轨迹线, mnu后轮轨迹线, mnu状态栏, mnu示范对照,
                          mnu路线提示, mnu当前比例, mnu牵引车, mnu起伏路行驶, mnu百米加减档})
    EXPECT_FALSE(enabled(s, disabled)) << menuEntry(disabled).caption;
  EXPECT_FALSE(menuEntryState(s, mnu返回).visible);
  EXPECT_TRUE(menuEntryState(s, mnu退出).visible);
  // 0.75 is the ratio of the ticked 左大右小 entry.
  EXPECT_EQ(s.splitRatio, 0.75);
}

// The 起步向右 tick is kept when the item changes: it stays ticked while disabled for 桩考, and choosing
// 直角转弯 brings the _右 suffix back into the preview and demonstration file names.
TEST(Choices, StartSideFollowsTheItemAndKeepsItsTick) {
  Session s = newSession();
  chooseItem(s, Item::通过单边桥);
  EXPECT_TRUE(enabled(s, mnu起步向右));
  toggleOption(s, mnu起步向右);
  EXPECT_EQ(previewKey(s.sim.selection), "通过单边桥_右");
  EXPECT_EQ(s.sim.selection.startSide(), "_右");

  chooseItem(s, Item::桩考);
  EXPECT_FALSE(enabled(s, mnu起步向右));
  EXPECT_TRUE(checked(s, mnu起步向右));
  EXPECT_EQ(previewKey(s.sim.selection), "桩考");
  chooseItem(s, Item::直角转弯);
  EXPECT_EQ(previewKey(s.sim.selection), "直角转弯_右");
  // The demonstration file lives under the given folder in 演示, named vehicle_item with the side
  // suffix and .dem.
  EXPECT_EQ(demoFilePath("程序", demoChoice(s.sim.selection)),
            std::filesystem::path(u8"程序") / u8"演示" / u8"东南菱帅_直角转弯_右.dem");
  chooseItem(s, Item::桩考);
  EXPECT_EQ(demoFilePath("", demoChoice(s.sim.selection)).filename(), std::filesystem::path(u8"东南菱帅_桩考.dem"));
}

// 自由练习 forces 练习模式 and scale 10 and disables 考试模式; going back to 桩考 enables 考试模式 again but leaves
// the mode at 练习模式.
TEST(Choices, FreePracticeForcesPracticeAndScale10AndLocksTheExam) {
  Session s = newSession();
  chooseItem(s, Item::自由练习);
  EXPECT_EQ(s.sim.selection.mode, Mode::练习模式);
  EXPECT_EQ(captionOf(s, mnu开始), "开始练习(&S)...");
  EXPECT_EQ(captionOf(s, mnu当前比例), "当前比例 10");
  EXPECT_FALSE(enabled(s, mnu考试模式));
  EXPECT_TRUE(enabled(s, mnu当前比例));
  EXPECT_TRUE(enabled(s, mnu状态栏));

  chooseItem(s, Item::桩考);
  EXPECT_TRUE(enabled(s, mnu考试模式));
  EXPECT_FALSE(enabled(s, mnu当前比例));
  EXPECT_EQ(s.sim.selection.mode, Mode::练习模式);
}

TEST(Choices, DemonstrationModeIsOfferedExactlyWhereAFileExists) {
  Session s = newSession();
  updateDemoAvailability(s, true);
  ASSERT_TRUE(enabled(s, mnu演示模式));
  chooseMode(s, Mode::演示模式);
  EXPECT_EQ(captionOf(s, mnu开始), "开始演示(&S)...");
  EXPECT_FALSE(enabled(s, mnu车身轨迹线));

  // With no file for 金龙海格 the demonstration entry is disabled and the mode falls back to 练习模式 with
  // its practice caption.
  chooseVehicleNamed(s, "金龙海格", false);
  EXPECT_FALSE(enabled(s, mnu演示模式));
  EXPECT_TRUE(checked(s, mnu练习模式));
  EXPECT_FALSE(checked(s, mnu演示模式));
  EXPECT_EQ(captionOf(s, mnu开始), "开始练习(&S)...");
  // The fallback is a real practice mode: its trace lines and status bar can be used.
  EXPECT_TRUE(enabled(s, mnu车身轨迹线));
  EXPECT_TRUE(enabled(s, mnu状态栏));

  // Making a demonstration available again enables the entry but does not switch back to 演示模式.
  chooseVehicleNamed(s, "东南菱帅", true);
  EXPECT_TRUE(enabled(s, mnu演示模式));
  EXPECT_EQ(s.sim.selection.mode, Mode::练习模式);
}

TEST(Choices, AModeChangedByAnotherChoiceIsNoticed) {
  Session s = newSession();
  updateDemoAvailability(s, true);
  chooseMode(s, Mode::演示模式);
  Mode before = s.sim.selection.mode;
  chooseVehicleNamed(s, "金龙海格", false);
  // modeChangeNotice compares the mode from before the choice with the current selection and names
  // the vehicle and item that lack a demonstration.
  EXPECT_EQ(modeChangeNotice(before, s.sim.selection), "金龙海格的桩考没有演示，已改为练习模式!");

  before = s.sim.selection.mode;
  chooseVehicleNamed(s, "东南菱帅", true);
  EXPECT_EQ(modeChangeNotice(before, s.sim.selection), "") << "practice stays practice";

  chooseItem(s, Item::直角转弯);
  toggleOption(s, mnu起步向右);
  updateDemoAvailability(s, true);
  chooseMode(s, Mode::演示模式);
  before = s.sim.selection.mode;
  // Here the availability alone changes, with no new choice, and the notice adds the start side
  // for the 起步向右 variant.
  updateDemoAvailability(s, false);
  EXPECT_EQ(modeChangeNotice(before, s.sim.selection), "东南菱帅的直角转弯（起步向右）没有演示，已改为练习模式!");

  chooseMode(s, Mode::考试模式);
  before = s.sim.selection.mode;
  chooseItem(s, Item::自由练习);
  // A forced change away from 考试模式 gets its own notice.
  EXPECT_EQ(modeChangeNotice(before, s.sim.selection), "自由练习只有练习模式，已改为练习模式!");
}

// The status bar is usable only in 练习模式; its tick survives the switch to 考试模式, where on() is
// false, and counts again after switching back.
TEST(Choices, StatusBarTickIsUsableOnlyInPracticeAndSurvivesModeChanges) {
  Session s = newSession();
  EXPECT_FALSE(menuEntryUsable(s, mnu状态栏));
  chooseMode(s, Mode::练习模式);
  ASSERT_TRUE(menuEntryUsable(s, mnu状态栏));
  toggleOption(s, mnu状态栏);
  chooseMode(s, Mode::考试模式);
  EXPECT_TRUE(checked(s, mnu状态栏));
  EXPECT_FALSE(s.sim.selection.statusBar.on());
  chooseMode(s, Mode::练习模式);
  EXPECT_TRUE(s.sim.selection.statusBar.on());
}

TEST(Choices, TheDemonstrationOutlineAndRouteHintsAreOffByDefaultAndCountOnlyInPractice) {
  // Each pair maps a menu entry to the Selection member it controls, read through a pointer to
  // member so both options share one loop.
  const std::pair<MenuId, MenuOption Selection::*> options[] = {{mnu示范对照, &Selection::demoOutline},
                                                                {mnu路线提示, &Selection::routeHints}};
  for (const auto& [id, member] : options) {
    SCOPED_TRACE(menuEntry(id).caption);
    Session s = newSession();
    chooseMode(s, Mode::练习模式);
    EXPECT_FALSE(checked(s, id));
    ASSERT_TRUE(menuEntryUsable(s, id));
    toggleOption(s, id);
    EXPECT_TRUE((s.sim.selection.*member).on());
    beginStart(s);
    // The entry stays usable after beginStart, so it can be switched during a run.
    EXPECT_TRUE(menuEntryUsable(s, id)) << "switched during a run, as the trace lines are";
    returnToIdle(s);
    chooseMode(s, Mode::考试模式);
    EXPECT_TRUE(checked(s, id));
    EXPECT_FALSE((s.sim.selection.*member).on());
    EXPECT_FALSE(menuEntryUsable(s, id));
  }
}

// The scale starts at 30 and moves in steps of 10; decreasing stops at 10 and disables the
// decrease entry, and twenty increases from 20 reach 220 with no upper limit met.
TEST(Choices, ScaleStepsStopBeforeZero) {
  Session s = newSession();
  decreaseScale(s);
  EXPECT_EQ(captionOf(s, mnu当前比例), "当前比例 20");
  EXPECT_TRUE(enabled(s, mnu比例减10));
  decreaseScale(s);
  EXPECT_EQ(s.sim.view.currentScale, 10);
  EXPECT_FALSE(enabled(s, mnu比例减10));
  decreaseScale(s);
  EXPECT_EQ(s.sim.view.currentScale, 10);
  increaseScale(s);
  EXPECT_EQ(s.sim.view.currentScale, 20);
  EXPECT_TRUE(enabled(s, mnu比例减10));
  for (int i = 0; i < 20; ++i) increaseScale(s);
  EXPECT_EQ(captionOf(s, mnu当前比例), "当前比例 220");
}

// Each split entry sets splitRatio and its tick at once, but layoutRatio stays 0.75 while idle and
// uses the chosen ratio only once a run has begun.
TEST(Choices, SplitEntriesSetTheRatioOfTheNextRun) {
  const std::pair<MenuId, double> cases[] = {{mnu左小右大, 0.25}, {mnu左右等宽, 0.5}, {mnu左大右小, 0.75}};
  Session s = newSession();
  for (const auto& [entry, ratio] : cases) {
    chooseSplit(s, entry);
    EXPECT_EQ(s.splitRatio, ratio);
    EXPECT_TRUE(checked(s, entry));
    EXPECT_EQ(layoutRatio(s), 0.75) << "idle always splits 3 : 1";
    beginStart(s);
    EXPECT_EQ(layoutRatio(s), ratio);
    returnToIdle(s);
  }
  // Only the last split chosen stays ticked, so the first entry is unticked again.
  EXPECT_FALSE(checked(s, mnu左小右大));
}

// Toggling 音效 twice returns its tick, and toggling one trace line leaves the others untouched.
TEST(Choices, SoundAndTraceLinesOnlyInvertTheirTicks) {
  Session s = newSession();
  chooseMode(s, Mode::练习模式);
  toggleOption(s, mnu音效);
  toggleOption(s, mnu前轮轨迹线);
  EXPECT_FALSE(s.sim.selection.sound);
  EXPECT_TRUE(s.sim.selection.frontWheelTraceLine.on());
  EXPECT_FALSE(s.sim.selection.bodyTraceLine.checked);
  toggleOption(s, mnu音效);
  EXPECT_TRUE(checked(s, mnu音效));
}

}  // namespace
}  // namespace pelvoro
