// FormPelvoro: the one main window. It holds the session and mirrors it; the
// decisions are the session layer's, the window adds the window steps.
#pragma once

#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QStatusBar>
#include <array>
#include <filesystem>
#include <map>
#include <optional>

#include "demo/demo_file.h"
#include "model/random.h"
#include "render/colours.h"
#include "render/frame.h"
#include "render/guides.h"
#include "review/attempt.h"
#include "review/demonstration.h"
#include "review/replay.h"
#include "run/device_controls.h"
#include "session/session.h"
#include "session/set_bounds.h"
#include "shell/shell_seams.h"

class QAction;
class QMenu;

namespace pelvoro {

class PaneWidget;

class MainWindow : public QMainWindow {
 public:
  explicit MainWindow(ShellSeams seams, QWidget* parent = nullptr);
  ~MainWindow() override;

  const Session& session() const { return session_; }
  const ColourTable& colours() const { return colours_; }
  const DeviceControls& deviceControls() const { return deviceControls_; }
  QAction* action(MenuId id) const { return actions_[static_cast<std::size_t>(id)]; }
  // The client area's layout as last applied.
  const LayoutResult& layout() const { return layout_; }

  // A close request: from the close box (or the window manager) or from the program.
  // Returns whether the program ends.
  bool closeRequest(bool fromCloseBox);
  // One key-down, as a virtual-key code.
  void Form_KeyDown(int virtualKey);
  // A later copy of the program asked to be shown: this window comes to the front.
  void bringToFront();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Right-button releases over the panes and banners pop up the vehicle and item menus.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createActions();
  void createMenus();
  void createControls();
  void createStatusBar();
  void connectTimers();
  void loadDefaults();

  // Menus and layout.
  void onMenu(MenuId id);
  void refreshMenus();
  void 设定边界(QSize client);
  // The controls measured at their fonts and texts, for a client of this size.
  LayoutInput measuredLayout(QSize client);
  // While idle the window keeps the size at which all its texts and pictures show whole.
  void updateMinimumSize();
  // After a menu closes the keyboard belongs to the window again, not to the menu bar.
  void takeKeyboardBackFromMenuBar();
  // The status line: a notice of something the program did on its own.
  void showNotice(const std::string& notice);
  void noticeModeChange(Mode before);
  // Idle or running controls, as the session's phase says.
  void 控件显示();
  void popUpMenu(MenuId menu, const QPoint& globalPosition);
  QSize clientSize() const;

  // Selections (while idle).
  void 车型附加();
  void 项目附加();
  void updateDemoAvailability();
  DemoFolders demoFolders() const;
  bool demoFileExists() const;
  void showIdlePictures();
  void showPaneCaptions();

  // Run control.
  void mnu开始_Click();
  void mnu返回_Click();
  void returnToIdle();
  // The two captions and the two panes, hidden while they are being changed.
  void setPanesVisible(bool visible);
  void Timer1_Timer();
  void Timer2_Timer();
  void endOfRun(Fault verdict);
  void saveDemonstration();
  void drawFrame();
  // A frame of `sim` with the guides on both panes and its readouts in the status bar.
  void showFrame(const Simulation& sim, const FrameGuides& guides);
  // The outline and the places to act, as the options in force ask, at tick `tick`.
  FrameGuides teachingGuides(long tick);
  // The same on the frame where the attempt stopped, with the fault's place.
  FrameGuides stoppedGuides();
  // The demonstration of the choices in force beside a practice run, when it has one.
  void prepareDemoGuide(const StartEnvironment& env);
  void showHintPanel(const Simulation& sim);
  // Picture3 around the verdict and, below it, its place and the replay offer.
  void sizeMessagePanel();

  // The replay of the attempt that just ended (R while its verdict is shown).
  void openReplayView();
  void closeReplayView();
  void replayKey(int virtualKey);
  void drawReplayFrame();

  // Other commands.
  void mnu退出_Click();
  void mnu比例减10_Click();
  void mnu比例加10_Click();
  void mnu输入设备_Click();
  void mnu自定义颜色_Click();
  void mnu帮助主题_Click();
  void mnu关于_Click();

  void applyGroundColour();
  void randomizeBannerColours();
  std::filesystem::path helpFile() const;

  static constexpr int kMessageMilliseconds = 3000;  // Timer2: how long a verdict is shown

  ShellSeams seams_;
  Session session_;
  ColourTable colours_;
  DeviceControls deviceControls_;  // every device seen and its setting, while the program runs
  RandomSource random_;  // the banners' colours
  LayoutResult layout_;
  QSize savedWindowSize_;
  QMap<QString, QImage> itemPreviews_;  // ImageList1, keyed by item caption and start side

  AttemptRecording attempt_;            // the run in progress, or the one just ended
  std::optional<ReplayCursor> replay_;  // while the phase is Replaying
  std::optional<DemoGuide> demoGuide_;  // the demonstration beside a practice run

  std::array<QAction*, kMenuEntryCount> actions_{};
  std::map<MenuId, QMenu*> menus_;

  QWidget* client_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  PaneWidget* picture1_ = nullptr;
  QWidget* splitter_ = nullptr;
  PaneWidget* picture2_ = nullptr;
  QLabel* label3_ = nullptr;
  QLabel* label4_ = nullptr;
  QWidget* picture3_ = nullptr;
  QLabel* label5_ = nullptr;
  QLabel* label6_ = nullptr;        // the fault's place and the replay offer, below the verdict
  QLabel* hintPanel_ = nullptr;     // the route's steps, notes about the demonstration
  QWidget* timeBarPanel_ = nullptr; // the replay's caption and time bar
  QLabel* replayCaption_ = nullptr;
  PaneWidget* timeBar_ = nullptr;
  QStatusBar* statusBar1_ = nullptr;
  std::array<QLabel*, kStatusPanelCount> statusPanels_{};
  QStatusBar* noticeLine_ = nullptr;  // below the client area, while idle
};

}  // namespace pelvoro
