/*
 * Tests the session's run-control rules: how a key is routed in each phase, and which menu entries
 * are checked, enabled, visible and usable as a session moves from idle through a run, its verdict
 * message and a replay. It also covers what returning to idle restores. Each test builds a fresh
 * Session with newSession and drives it through free functions such as beginStart, endRun,
 * enterReplay, leaveReplay and returnToIdle, in the order the window would call them. It then
 * reads the results back through queries such as menuEntryState, paneCaptions, windowKeyAction and
 * messageFollowUp.
 */
#include "session/run_control.h"

#include <gtest/gtest.h>

#include "run/keys.h"
#include "session/choices.h"
#include "session/menu_state.h"

namespace pelvoro {
namespace {

using enum MenuId;

TEST(RunControl, KeysBeforeTheRunSeesThem) {
  struct Case {
    Phase phase;
    int key;
    KeyAction expected;
  };
  // Enter starts only from Idle; once running, Enter and W both go to the drive and Esc returns.
  // With a message shown only Esc acts, and during a replay each listed key goes to the replay.
  const Case cases[] = {
      {Phase::Idle, keys::Enter, KeyAction::Start},
      {Phase::Idle, keys::Esc, KeyAction::Quit},
      {Phase::Idle, keys::W, KeyAction::Ignore},
      {Phase::Running, keys::Esc, KeyAction::Return},
      {Phase::Running, keys::W, KeyAction::Drive},
      {Phase::Running, keys::Enter, KeyAction::Drive},
      {Phase::MessageShown, keys::Esc, KeyAction::ActOnMessageThenReturn},
      {Phase::MessageShown, keys::W, KeyAction::Ignore},
      {Phase::MessageShown, keys::Enter, KeyAction::Ignore},
      {Phase::MessageShown, keys::R, KeyAction::Ignore},  // unless the session offers a replay
      {Phase::Replaying, keys::Esc, KeyAction::Replay},
      {Phase::Replaying, keys::Space, KeyAction::Replay},
      {Phase::Replaying, keys::Enter, KeyAction::Replay},
  };
  for (const Case& c : cases) {
    // The phase is printed as an int because the enum has no printer of its own.
    SCOPED_TRACE(testing::Message() << "phase " << static_cast<int>(c.phase) << " key " << c.key);
    EXPECT_EQ(windowKeyAction(c.phase, c.key), c.expected);
  }
}

TEST(RunControl, TheKeyModeEntriesTickTheModeInForce) {
  Session s = newSession();
  // The two key-mode entries act as a pair: exactly one is ticked, 经典 at start-up.
  EXPECT_TRUE(menuEntryState(s, mnu经典).checked) << "经典 from start-up";
  EXPECT_FALSE(menuEntryState(s, mnu逐次响应).checked);
  chooseKeyMode(s, KeyMode::逐次响应);
  EXPECT_FALSE(menuEntryState(s, mnu经典).checked);
  EXPECT_TRUE(menuEntryState(s, mnu逐次响应).checked);
  // Choosing a mode afterwards must leave the key mode as it was.
  chooseMode(s, Mode::练习模式);
  EXPECT_TRUE(menuEntryState(s, mnu逐次响应).checked) << "a key mode is kept across the other choices";
}

TEST(RunControl, RunningLocksTheChoiceMenusAndSwapsStartForReturn) {
  Session s = newSession();
  chooseItem(s, Item::通过单边桥);
  // While idle the captions name the vehicle selected by default and the chosen item; beginStart
  // swaps them for the view captions.
  EXPECT_EQ(paneCaptions(s).closeUp, "车型:东南菱帅");
  EXPECT_EQ(paneCaptions(s).ground, "项目:通过单边桥");
  beginStart(s);
  EXPECT_EQ(windowTitle(s), "Pelvoro - 东南菱帅 - 通过单边桥 - 考试模式");
  EXPECT_EQ(paneCaptions(s).closeUp, "车辆俯视图:");
  EXPECT_EQ(paneCaptions(s).ground, "场地俯视图:");
  // Every menu whose choice would change the running setup is disabled for the run.
  for (MenuId locked : {mnu车型, mnu项目, mnu模式, mnu视图, mnu起步向右, mnu当前比例, mnu输入设备})
    EXPECT_FALSE(menuEntryState(s, locked).enabled) << menuEntry(locked).caption;
  EXPECT_FALSE(menuEntryState(s, mnu开始).visible);
  EXPECT_FALSE(menuEntryState(s, mnu退出).visible);
  EXPECT_TRUE(menuEntryState(s, mnu返回).visible);
  // Shortcuts of entries under a locked menu must not act either.
  EXPECT_FALSE(menuEntryUsable(s, mnu练习模式));
  EXPECT_FALSE(menuEntryUsable(s, mnu东南菱帅));
  EXPECT_TRUE(menuEntryUsable(s, mnu自定义颜色));
  EXPECT_TRUE(menuEntryUsable(s, mnu返回));
  EXPECT_TRUE(menuEntryUsable(s, mnu逐次响应)) << "the key mode may change during a run";

  // returnToIdle restores the bare title and the idle captions, and the chosen item survives the
  // run.
  returnToIdle(s);
  EXPECT_EQ(windowTitle(s), "Pelvoro");
  EXPECT_EQ(paneCaptions(s).ground, "项目:通过单边桥");
  EXPECT_TRUE(menuEntryUsable(s, mnu练习模式));
  EXPECT_TRUE(menuEntryUsable(s, mnu起步向右));
}

TEST(RunControl, ReturnPutsScale30BackExceptAfterFreePractice) {
  Session s = newSession();
  beginStart(s);
  s.sim.view.currentScale = 17;  // as the fit of the item left it
  // pictureMissing is set so the test also shows that returnToIdle clears it.
  s.pictureMissing = 1;
  returnToIdle(s);
  // 30 is the scale the idle view returns to after an ordinary item.
  EXPECT_EQ(s.sim.view.currentScale, 30);
  EXPECT_EQ(s.pictureMissing, 0);

  // After free practice the scale set by increaseScale survives Return: the caption reads 20, not
  // 30.
  chooseItem(s, Item::自由练习);
  increaseScale(s);
  beginStart(s);
  returnToIdle(s);
  EXPECT_EQ(menuEntryState(s, mnu当前比例).caption, "当前比例 20");
}

TEST(RunControl, VerdictDecidesTheFollowUp) {
  Session s = newSession();
  beginStart(s);
  // A collision leaves the message up and asks for StartAgain; a pass offers saving before
  // returning; a verdict of kind none only returns.
  endRun(s, {FaultKind::collision, "车身碰杆!"});
  EXPECT_EQ(s.phase, Phase::MessageShown);
  EXPECT_FALSE(isIdle(s));
  EXPECT_EQ(messageFollowUp(s), FollowUp::StartAgain);
  // Starting again from the message clears the previous verdict text.
  beginStart(s);
  EXPECT_TRUE(s.verdict.text.empty());
  endRun(s, {FaultKind::pass, "祝贺你!"});
  EXPECT_EQ(messageFollowUp(s), FollowUp::OfferSaveThenReturn);
  // endRun is applied twice here without a new start; the follow-up tracks only the latest
  // verdict.
  endRun(s, {FaultKind::none, ""});
  EXPECT_EQ(messageFollowUp(s), FollowUp::Return);
}

TEST(RunControl, RIsAReplayAfterAVerdictThatStartsTheItemAgainInPracticeOrExam) {
  struct Case {
    Mode mode;
    FaultKind kind;
    bool offered;
  };
  // A replay is offered after a fault, collision or timeout in exam or practice mode, and never
  // after a pass, a screen verdict, any demo-mode verdict or kind none.
  const Case cases[] = {
      {Mode::考试模式, FaultKind::fault, true},      {Mode::考试模式, FaultKind::collision, true},
      {Mode::练习模式, FaultKind::collision, true},  {Mode::练习模式, FaultKind::timeout, true},
      {Mode::考试模式, FaultKind::pass, false},      {Mode::考试模式, FaultKind::screen, false},
      {Mode::演示模式, FaultKind::demoEnd, false},   {Mode::演示模式, FaultKind::timeout, false},
      {Mode::考试模式, FaultKind::none, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << caption(c.mode) << " " << kindCode(c.kind));
    Session s = newSession();
    updateDemoAvailability(s, true);
    chooseMode(s, c.mode);
    EXPECT_FALSE(replayOffered(s)) << "nothing to replay while idle";
    beginStart(s);
    EXPECT_EQ(windowKeyAction(s, keys::R), KeyAction::Drive) << "R is a key of the run while it goes";
    endRun(s, {c.kind, "x"});
    EXPECT_EQ(replayOffered(s), c.offered);
    EXPECT_EQ(windowKeyAction(s, keys::R), c.offered ? KeyAction::OpenReplay : KeyAction::Ignore);

    // enterReplay is called even when no replay is offered; then the phase must stay MessageShown.
    enterReplay(s);
    EXPECT_EQ(s.phase, c.offered ? Phase::Replaying : Phase::MessageShown);
    if (!c.offered) continue;
    EXPECT_FALSE(isIdle(s));
    EXPECT_FALSE(replayOffered(s)) << "one replay at a time";
    EXPECT_EQ(windowKeyAction(s, keys::R), KeyAction::Replay);
    EXPECT_FALSE(menuEntryUsable(s, mnu练习模式)) << "the choices stay locked during the replay";
    // Leaving the replay goes back to the message, not to idle, so the pending follow-up still
    // applies.
    leaveReplay(s);
    EXPECT_EQ(s.phase, Phase::MessageShown);
    EXPECT_EQ(messageFollowUp(s), FollowUp::StartAgain) << "the verdict's follow-up is still due";
  }
}

TEST(RunControl, CloseBoxEndsOnlyTheRunWhileOneIsGoing) {
  Session s = newSession();
  // Idle: closing ends the program. During a run it does so only with the flag false, and after a
  // verdict the flag true still keeps the program open.
  EXPECT_TRUE(closeEndsProgram(s, true));
  beginStart(s);
  EXPECT_FALSE(closeEndsProgram(s, true));
  EXPECT_TRUE(closeEndsProgram(s, false));
  endRun(s, {FaultKind::fault, "车身出线!"});
  EXPECT_FALSE(closeEndsProgram(s, true));
}

TEST(RunControl, StatusBarShowsOnlyDuringAPracticeRunWhenTicked) {
  Session s = newSession();
  chooseMode(s, Mode::练习模式);
  // Ticking the status bar while idle does not show it; it replaces the banners only once a
  // practice run starts, and an exam run keeps it hidden.
  toggleOption(s, mnu状态栏);
  EXPECT_EQ(controlDisplay(s).statusBar, false);
  EXPECT_EQ(controlDisplay(s).banners, true);
  beginStart(s);
  EXPECT_EQ(controlDisplay(s).statusBar, true);
  EXPECT_EQ(controlDisplay(s).banners, false);
  returnToIdle(s);
  chooseMode(s, Mode::考试模式);
  beginStart(s);
  EXPECT_EQ(controlDisplay(s).statusBar, false);
}

}  // namespace
}  // namespace pelvoro
