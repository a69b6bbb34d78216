/*
 * Tests the route hints for each item. routeSteps gives the step texts, empty for items without a
 * ground, with changed wording on the mirrored ground only for items that have a mirrored layout.
 * currentRouteStep maps the run's judgeStage to a step index. hintPanel builds the steps, the
 * current step and a note from the session's menu options and mode, and it is read again after
 * each option change.
 */
#include "review/route.h"

#include <gtest/gtest.h>

#include "core/run/run_fixture.h"
#include "review/demonstration.h"
#include "session/choices.h"

namespace pelvoro {
namespace {

using testing::startedRun;

TEST(Route, EveryItemWithAGroundHasStepsAndTheMirroredGroundSwapsTheSides) {
  for (const Item item : allItems()) {
    SCOPED_TRACE(caption(item));
    const std::vector<std::string> plain = routeSteps(item, false);
    EXPECT_EQ(plain.empty(), !hasGround(item));
    const std::vector<std::string> right = routeSteps(item, true);
    // The sizes must match before the loop below indexes right[i].
    ASSERT_EQ(right.size(), plain.size());
    bool differs = false;
    for (std::size_t i = 0; i < plain.size(); ++i) differs = differs || right[i] != plain[i];
    EXPECT_EQ(differs, hasMirroredLayout(item)) << "only the mirrored grounds change their words";
  }
  // 直角转弯 is checked by its wording: full lock to the left on the plain ground, to the right on the
  // mirrored one.
  const std::vector<std::string> left = routeSteps(Item::直角转弯, false), right = routeSteps(Item::直角转弯, true);
  EXPECT_NE(left[1].find("向左打满"), std::string::npos);
  EXPECT_NE(right[1].find("向右打满"), std::string::npos);
  EXPECT_NE(right[0].find("车道左侧"), std::string::npos);
}

TEST(Route, TheItemsThatCountTheirMovesFollowTheJudgingCounter) {
  struct Case {
    Item item;
    int judgeStage;
    std::size_t step;
  };
  // Stages -1, 0 and 1 all give the first step, and 桩考 stages 8 and 9 both give step 7, so stages
  // past the last step stay on it.
  const Case cases[] = {
      {Item::桩考, -1, 0}, {Item::桩考, 0, 0},  {Item::桩考, 1, 0}, {Item::桩考, 5, 4}, {Item::桩考, 8, 7},
      {Item::桩考, 9, 7},  {Item::侧方停车, 2, 1}, {Item::侧方停车, 3, 1}, {Item::场地公路调头, 4, 3},
      {Item::场地公路调头, 6, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << caption(c.item) << " stage " << c.judgeStage);
    Simulation sim = startedRun(c.item, Mode::练习模式);
    // judgeStage is set directly rather than driven, so only the mapping is tested.
    sim.run.judgeStage = c.judgeStage;
    EXPECT_EQ(currentRouteStep(sim), c.step);
  }
}

TEST(Route, ThePanelShowsTheStepsAndSaysWhenTheDemonstrationIsMissing) {
  Session s = sessionWith({findVehiclePreset("东南菱帅"), Item::侧方停车, Mode::练习模式});
  beginStart(s);
  Simulation& sim = s.sim;
  startRun(sim, testing::defaultEnvironment());
  EXPECT_FALSE(hintPanel(sim, true).shown()) << "off by default";

  toggleOption(s, MenuId::mnu路线提示);
  sim.run.judgeStage = 2;
  HintPanel panel = hintPanel(sim, true);
  ASSERT_EQ(panel.steps.size(), 2u);
  EXPECT_EQ(panel.steps[0].rfind("1. 沿车道前进", 0), 0u);
  EXPECT_EQ(panel.current, 1u);
  EXPECT_EQ(panel.note, "");
  // With the second argument false, the note becomes kNoDemonstration instead of staying empty.
  EXPECT_EQ(hintPanel(sim, false).note, kNoDemonstration);

  toggleOption(s, MenuId::mnu路线提示);
  toggleOption(s, MenuId::mnu示范对照);
  // With route hints off and 示范对照 on, the panel has no steps and only the note, and with true it
  // is not shown.
  panel = hintPanel(sim, false);
  EXPECT_TRUE(panel.steps.empty());
  EXPECT_EQ(panel.note, kNoDemonstration);
  EXPECT_FALSE(hintPanel(sim, true).shown());

  chooseMode(s, Mode::考试模式);
  EXPECT_FALSE(hintPanel(sim, false).shown()) << "the exam shows no help";
}

TEST(Route, FreePracticeHasNoRouteToShow) {
  Session s = sessionWith({findVehiclePreset("东南菱帅"), Item::自由练习, Mode::练习模式});
  // No run is started here; the panel is read straight from the session's sim.
  toggleOption(s, MenuId::mnu路线提示);
  const HintPanel panel = hintPanel(s.sim, false);
  EXPECT_TRUE(panel.steps.empty());
  EXPECT_EQ(panel.note, "自由练习没有规定的路线和演示");
}

}  // namespace
}  // namespace pelvoro
