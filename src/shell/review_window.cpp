// The main window's help for learning from an attempt: the demonstration and
// the route beside a practice run, and the replay of an attempt that ended in a fault.
#include <QStringList>

#include "demo/demo_file.h"
#include "render/time_bar.h"
#include "review/route.h"
#include "session/choices.h"
#include "session/run_control.h"
#include "shell/main_window.h"
#include "shell/pane_widget.h"

namespace pelvoro {

namespace {

// Converts with QString::fromStdString, which reads the std::string as UTF-8, so the Chinese step
// texts and notes arrive intact.
QString text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// ---- beside a practice run

FrameGuides MainWindow::teachingGuides(long tick) {
  FrameGuides guides;
  // With no demonstration loaded the guides stay empty, whatever the options say: the options only
  // choose among what the demonstration provides.
  if (!demoGuide_) return guides;
  const Selection& sel = session_.sim.selection;
  // The outline is the demonstration's pose at the same tick as the frame, so practice and
  // demonstration are compared tick for tick.
  if (sel.demoOutline.on()) guides.demoOutline = &demoPoseAt(*demoGuide_, tick);
  if (sel.routeHints.on()) guides.routeMarkers = demoGuide_->markers;
  return guides;
}

FrameGuides MainWindow::stoppedGuides() {
  // ticksRun is the tick the run stopped on, so the outline matches the stopped frame; the fault
  // mark is added only when the verdict names a vehicle part.
  FrameGuides guides = teachingGuides(session_.sim.run.ticksRun);
  if (session_.verdict.part != VehiclePart::none) guides.fault = &session_.verdict;
  return guides;
}

void MainWindow::prepareDemoGuide(const StartEnvironment& env) {
  // Reset first, so a run that does not qualify, or whose file does not load, keeps no guide from
  // the previous run.
  demoGuide_.reset();
  const Selection& sel = session_.sim.selection;
  // Only practice mode on an item that has ground gets a guide.
  if (sel.mode != Mode::练习模式 || !hasGround(sel.item)) return;
  const DemoChoice choice = demoChoice(sel);
  // A file that does not load leaves the guide empty without any message, and the run goes on
  // without it.
  if (const auto lines = loadDemoFile(demoReadFolder(demoFolders(), choice), choice))
    demoGuide_ = runDemonstration(sel, env, *lines);
}

void MainWindow::showHintPanel(const Simulation& sim) {
  const HintPanel panel = hintPanel(sim, demoGuide_.has_value());
  // Hidden while idle or when the panel has nothing to show.
  if (isIdle(session_) || !panel.shown()) {
    hintPanel_->hide();
    return;
  }
  QStringList lines;
  // The heading appears only when there are steps; a note alone shows without it.
  if (!panel.steps.empty()) lines << QStringLiteral("<b>路线提示</b>");
  for (std::size_t i = 0; i < panel.steps.size(); ++i) {
    const QString step = text(panel.steps[i]).toHtmlEscaped();
    // The current step is shown in bold red behind an arrow; the others are indented with three
    // non-breaking spaces.
    lines << (panel.current == i ? QStringLiteral("<span style=\"color:#c00000; font-weight:bold\">▶ %1</span>").arg(step)
                                 : QStringLiteral("&nbsp;&nbsp;&nbsp;%1").arg(step));
  }
  if (!panel.note.empty()) lines << QStringLiteral("<i>%1</i>").arg(text(panel.note).toHtmlEscaped());
  const QString html = lines.join(QStringLiteral("<br>"));
  // The text is set and the label resized only when the HTML changes, because showFrame calls this
  // on every frame.
  if (hintPanel_->text() != html) {
    hintPanel_->setText(html);
    hintPanel_->adjustSize();
  }
  // The position comes from the last applied layout; raise keeps the panel above the panes.
  hintPanel_->move(layout_.hintPanel.left, layout_.hintPanel.top);
  hintPanel_->show();
  hintPanel_->raise();
}

// ---- the replay

void MainWindow::openReplayView() {
  enterReplay(session_);
  // enterReplay decides whether a replay may start; if the phase is not Replaying afterwards, the
  // window is left unchanged.
  if (session_.phase != Phase::Replaying) return;
  seams_.timer2.stop();  // the follow-up waits for the replay
  picture3_->hide();
  replay_ = openReplay(attempt_);
  timeBarPanel_->show();
  timeBarPanel_->raise();
  refreshMenus();
  drawReplayFrame();
  // Timer1 plays the replay at the run's own tick interval; Timer1_Timer checks the phase and
  // advances the cursor instead of the simulation.
  seams_.timer1.start(static_cast<int>(session_.sim.run.tickInterval));
}

// This undoes openReplayView: it stops the tick, drops the cursor and redraws the stopped frame
// with the verdict panel. Timer2 restarts with the full message time, so the follow-up comes after
// the replay closes.
void MainWindow::closeReplayView() {
  seams_.timer1.stop();
  replay_.reset();
  leaveReplay(session_);
  timeBarPanel_->hide();
  showFrame(session_.sim, stoppedGuides());
  picture3_->setVisible(!session_.verdict.text.empty());
  picture3_->raise();
  refreshMenus();
  seams_.timer2.start(kMessageMilliseconds);
}

void MainWindow::replayKey(int key) {
  // A false result means the key ended the replay, so the view closes.
  if (applyReplayKey(*replay_, attempt_, key))
    drawReplayFrame();
  else
    closeReplayView();
}

void MainWindow::drawReplayFrame() {
  const ReplayCursor& cursor = *replay_;
  FrameGuides guides = teachingGuides(cursor.tick);
  // The fault mark is whatever faultAtCursor gives for the cursor, in place of the one
  // teachingGuides leaves empty.
  guides.fault = faultAtCursor(cursor, attempt_);
  showFrame(cursor.sim, guides);
  replayCaption_->setText(text(replayCaption(cursor, attempt_)));
  timeBar_->setDisplayList(timeBar(attempt_.lastTick, cursor.tick, attempt_.marks, timeBar_->width(), timeBar_->height()));
}

}  // namespace pelvoro
