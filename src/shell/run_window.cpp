// The main window during a run: Start, the tick, the keys, the verdict and Return.
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>

#include "demo/demo_file.h"
#include "platform/key_codes.h"
#include "platform/paths.h"
#include "render/fault_marks.h"
#include "run/start.h"
#include "run/tick.h"
#include "session/choices.h"
#include "session/run_control.h"
#include "shell/main_window.h"
#include "shell/pane_widget.h"

namespace pelvoro {

namespace {

namespace fs = std::filesystem;

// Green for a pass, red for every other verdict, on both lines of the message panel.
constexpr QColor kSuccessColour{0, 255, 0};
constexpr QColor kFaultColour{255, 0, 0};
const char* const kTitle = "Pelvoro";

QString text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void MainWindow::mnu开始_Click() {
  // beginStart runs first, so the title and the demo choice below read the session as Start has
  // left it.
  beginStart(session_);
  label5_->clear();
  setWindowTitle(text(pelvoro::windowTitle(session_)));

  const Selection& sel = session_.sim.selection;
  std::optional<DemoLines> demo;
  // In demonstration mode the file must load before anything on screen changes. On failure the
  // message names the file's path and the window goes back to idle.
  if (sel.mode == Mode::演示模式) {
    const fs::path folder = demoReadFolder(demoFolders(), demoChoice(sel));
    demo = loadDemoFile(folder, demoChoice(sel));
    if (!demo) {
      seams_.dialogs.message(kTitle, invalidDemoFileMessage(demoFilePath(folder, demoChoice(sel))),
                             MessageIcon::None);
      seams_.timer1.stop();
      returnToIdle();
      return;
    }
  }

  showNotice("");
  控件显示();
  updateMinimumSize();
  // The panes stay hidden while the window goes full screen and 设定边界 lays them out again.
  setPanesVisible(false);
  showPaneCaptions();
  applyGroundColour();
  picture1_->clearPicture();
  picture2_->clearPicture();

  // The run's layout is needed now for the scale fit; the window system's
  // resize lays the panes out again when it arrives. The geometry is set too,
  // for a desktop without a window manager to honour the full-screen state.
  const QRect screenArea = screen()->geometry();
  setGeometry(screenArea);
  setWindowState(windowState() | Qt::WindowFullScreen);
  // The client height is the screen height minus the menu bar's size hint: on a 1080-pixel screen
  // with a 24-pixel bar the client is 1056 high.
  设定边界(QSize(screenArea.width(), screenArea.height() - menuBar()->sizeHint().height()));
  setPanesVisible(true);

  StartEnvironment env;
  // The pane sizes come from the layout just applied, so startRun fits the scale to the
  // full-screen panes.
  env.vehPaneWidth = layout_.closeUpPane.width;
  env.vehPaneHeight = layout_.closeUpPane.height;
  env.groundPaneWidth = layout_.groundPane.width;
  env.groundPaneHeight = layout_.groundPane.height;
  env.screenWidth = screenArea.width();
  env.screenHeight = screenArea.height();
  env.randomSeed = seams_.clock.randomSeed();
  // env and the demo it points to are locals, valid through startRun and prepareDemoGuide below.
  env.demoLines = demo ? &*demo : nullptr;
  // A vehicle too large for the panes ends Start with a message before any device, recording or
  // timer is set up.
  if (startRun(session_.sim, env) == StartResult::VehicleTooLarge) {
    seams_.dialogs.message(kTitle, "你选的车型太大了!", MessageIcon::None);
    returnToIdle();
    return;
  }
  // These steps follow only a successful start. The timer starts last, so the first tick finds the
  // devices, the recording and the guide ready.
  beginRunWithDevices(deviceControls_);
  beginRecording(attempt_, session_.sim);
  prepareDemoGuide(env);
  showHintPanel(session_.sim);
  refreshMenus();
  seams_.timer1.start(static_cast<int>(session_.sim.run.tickInterval));
}

// The menu entry, Esc and the close box: a verdict still on screen is acted on
// first, so that its timer cannot start a run after the return to idle.
void MainWindow::mnu返回_Click() {
  // Each step runs only if the phase still calls for it after the step before.
  if (session_.phase == Phase::Replaying) closeReplayView();
  if (session_.phase == Phase::MessageShown) Timer2_Timer();
  // If Timer2_Timer started a run again, this check returns that run to idle at once.
  if (!isIdle(session_)) returnToIdle();
}

void MainWindow::setPanesVisible(bool visible) {
  for (QWidget* w : std::initializer_list<QWidget*>{label1_, label2_, picture1_, picture2_}) w->setVisible(visible);
}

void MainWindow::returnToIdle() {
  seams_.sound.stop(Sound::引擎);
  seams_.timer1.stop();
  // The mode is read before the session's returnToIdle, so noticeModeChange can compare the mode
  // before with the mode after.
  const Mode modeBefore = session_.sim.selection.mode;
  pelvoro::returnToIdle(session_);
  demoGuide_.reset();
  hintPanel_->hide();
  applyGroundColour();
  setPanesVisible(false);

  // The window leaves full screen, gets its idle size back and is centred on the screen: on a
  // 1920x1080 screen an 800x600 frame moves to (560, 240).
  setWindowState(windowState() & ~Qt::WindowFullScreen);
  resize(savedWindowSize_);
  const QRect screenArea = screen()->geometry();
  move((screenArea.width() - frameGeometry().width()) / 2, (screenArea.height() - frameGeometry().height()) / 2);

  showPaneCaptions();
  showIdlePictures();
  控件显示();
  updateDemoAvailability();
  noticeModeChange(modeBefore);
  updateMinimumSize();
  // The layout is computed after the minimum size is updated, for the client size the window now
  // has.
  设定边界(clientSize());
  setPanesVisible(true);
  setWindowTitle(text(pelvoro::windowTitle(session_)));
  refreshMenus();
}

void MainWindow::Timer1_Timer() {
  // During a replay the same timer advances the replay cursor instead of the simulation.
  if (session_.phase == Phase::Replaying) {
    playReplay(*replay_, attempt_);
    drawReplayFrame();
    return;
  }
  const Selection& sel = session_.sim.selection;
  // The sound option is read on every tick, so a change takes effect at the next tick.
  if (sel.sound)
    seams_.sound.play(Sound::引擎, true);
  else
    seams_.sound.stop(Sound::引擎);

  // The devices are read once per tick, just before it, as a key pressed then would be.
  for (const DriverCommand& c : deviceCommands(deviceControls_, seams_.devices.poll(), session_.sim.vehicle))
    applyRecorded(attempt_, session_.sim, c);
  const QSize screenSize = screen()->geometry().size();
  // The tick gets the screen size in pixels, read afresh each time.
  TickResult result = tick(session_.sim, screenSize.width(), screenSize.height());
  recordTick(attempt_, session_.sim, result);
  // Only a tick that moved is redrawn; the end of the run is handled after the drawing, so the
  // last frame is on screen before the verdict.
  if (result.moved) drawFrame();
  if (result.ended) endOfRun(std::move(result.verdict));
}

void MainWindow::endOfRun(Fault verdict) {
  // Sound and tick stop before endRun, so nothing goes on running while the verdict is shown.
  seams_.sound.stop(Sound::引擎);
  seams_.timer1.stop();
  endRun(session_, std::move(verdict));

  // From here on the verdict is read from the session, because the argument has been moved into
  // it.
  const Fault& shown = session_.verdict;
  const FaultKind kind = shown.kind;
  // The frame where the attempt stopped, with the fault's place marked.
  if (shown.part != VehiclePart::none) showFrame(session_.sim, stoppedGuides());
  label5_->setText(text(shown.text));
  QPalette palette = label5_->palette();
  palette.setColor(QPalette::WindowText, kind == FaultKind::pass ? kSuccessColour : kFaultColour);
  label5_->setPalette(palette);
  label6_->setPalette(palette);
  std::string place = shown.part != VehiclePart::none ? faultPlace(shown, session_.sim.run.elapsedSeconds) : "";
  // An ideographic space joins the place and the replay offer; with no place, the offer stands
  // alone.
  if (replayOffered(session_)) place += (place.empty() ? "" : "　") + std::string(kReplayOffer);
  label6_->setText(text(place));
  label6_->setVisible(!place.empty());
  sizeMessagePanel();
  const QSize client = clientSize();
  // The panel is centred in the client: in a 1920x1056 client a 400x80 panel goes to (760, 488).
  picture3_->move(client.width() / 2 - picture3_->width() / 2, client.height() / 2 - picture3_->height() / 2);
  picture3_->setVisible(!session_.verdict.text.empty());
  picture3_->raise();
  // Timer2 starts before the unknown-error check, so that case also gets its follow-up.
  seams_.timer2.start(kMessageMilliseconds);

  // A verdict of kind none is an unknown error: it shows an error box and plays no end-of-run
  // sounds.
  if (kind == FaultKind::none) {
    seams_.dialogs.message(kTitle, std::string(kUnknownErrorMessage), MessageIcon::Error);
    return;
  }
  if (session_.sim.selection.sound)
    for (Sound s : endOfRunSounds(kind)) seams_.sound.play(s, false);
}

void MainWindow::Timer2_Timer() {
  // The timer stops itself first, so it fires once per verdict. messageFollowUp then chooses
  // between starting again, returning, or offering to save first.
  seams_.timer2.stop();
  picture3_->hide();
  switch (messageFollowUp(session_)) {
    case FollowUp::StartAgain: mnu开始_Click(); return;
    case FollowUp::Return: returnToIdle(); return;
    case FollowUp::OfferSaveThenReturn:
      // The demonstration is saved only on a yes; the return to idle follows either way.
      if (seams_.dialogs.ask(kTitle, "是否保存为演示? ")) saveDemonstration();
      returnToIdle();
      return;
  }
}

void MainWindow::drawFrame() { showFrame(session_.sim, teachingGuides(session_.sim.run.ticksRun)); }

void MainWindow::showFrame(const Simulation& sim, const FrameGuides& guides) {
  const QScreen* s = screen();
  FrameSettings settings;
  settings.screenWidth = s->geometry().width();
  settings.screenHeight = s->geometry().height();
  // The frame is scaled with the screen's logical DPI and the window's inner width, both read on
  // every frame.
  settings.logicalDpi = s->logicalDotsPerInch();
  settings.windowInnerWidth = clientSize().width();
  settings.colours = colours_;
  Frame frame = guidedFrame(sim, settings, guides);
  picture1_->setDisplayList(std::move(frame.closeUp));
  picture2_->setDisplayList(std::move(frame.ground));
  for (std::size_t i = 0; i < statusPanels_.size(); ++i) statusPanels_[i]->setText(text(frame.readouts[i]));
  // The hint panel is refreshed with every frame, so its current step follows the run.
  showHintPanel(sim);
}

// label6 sits just below label5. The panel is as wide as the wider label and as high as both, or
// only as label5 when label6 is empty: 300x40 and 420x24 give 420x64.
void MainWindow::sizeMessagePanel() {
  label5_->adjustSize();
  label5_->move(0, 0);
  label6_->adjustSize();
  label6_->move(0, label5_->height());
  const bool place = !label6_->text().isEmpty();
  picture3_->resize(std::max(label5_->width(), place ? label6_->width() : 0),
                    label5_->height() + (place ? label6_->height() : 0));
}

void MainWindow::saveDemonstration() {
  const Selection& sel = session_.sim.selection;
  const DemoFolders folders = demoFolders();
  // The demonstration lines recorded during the run are saved. Success shows the path in the user
  // folder on the notice line; failure shows a dialog with the reason.
  const DemoSaveResult saved = saveDemoFile(folders, demoChoice(sel), session_.sim.demo.demoLines);
  if (saved.saved)
    showNotice("演示已保存到 " + pathText(demoFilePath(folders.user, demoChoice(sel))));
  else
    seams_.dialogs.message(kTitle, "演示文件没有保存!\n\n" + saved.reason, MessageIcon::Error);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  const int key = virtualKeyOf(event->key(), event->modifiers());
  // Auto-repeats are dropped, except for keys that repeatsWhenHeld allows.
  if (event->isAutoRepeat() && !repeatsWhenHeld(key)) return;
  Form_KeyDown(key);
}

void MainWindow::Form_KeyDown(int key) {
  // windowKeyAction maps the key according to the session's phase; each action goes to the same
  // handler as its menu entry.
  switch (windowKeyAction(session_, key)) {
    case KeyAction::Start: mnu开始_Click(); return;
    case KeyAction::Quit: mnu退出_Click(); return;
    case KeyAction::Return:
    case KeyAction::ActOnMessageThenReturn: mnu返回_Click(); return;
    case KeyAction::Ignore: return;
    case KeyAction::Drive:
      handleRecordedKey(attempt_, session_.sim, key);
      refreshMenus();  // keys 1 to 3 tick the trace lines
      return;
    case KeyAction::OpenReplay: openReplayView(); return;
    case KeyAction::Replay: replayKey(key); return;
  }
}

bool MainWindow::closeRequest(bool fromCloseBox) {
  // When the close ends the program, both timers and every sound are stopped first. Otherwise the
  // close acts as Return and the window stays open.
  if (closeEndsProgram(session_, fromCloseBox)) {
    seams_.timer1.stop();
    seams_.timer2.stop();
    // Every sound is stopped by index, from 0 to kSoundCount - 1.
    for (int i = 0; i < kSoundCount; ++i) seams_.sound.stop(static_cast<Sound>(i));
    return true;
  }
  mnu返回_Click();
  return false;
}

// Accepting the event lets Qt close the window; ignoring it keeps the window open.
void MainWindow::closeEvent(QCloseEvent* event) {
  // The close box and the window manager send spontaneous events; close() from the program does not.
  if (closeRequest(event->spontaneous()))
    event->accept();
  else
    event->ignore();
}

// close() sends a non-spontaneous close event, so closeRequest sees fromCloseBox as false.
void MainWindow::mnu退出_Click() { close(); }

}  // namespace pelvoro
