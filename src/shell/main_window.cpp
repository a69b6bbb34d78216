/*
 * Sets up the main window from a menu table and keeps its widgets in step with the session.
 * Construction runs in a fixed order: actions, then the menus that hold them, the controls, the
 * status bars and the timer handlers, and last the defaults, which need all the widgets. Each menu
 * choice goes through onMenu to a session function; afterwards refreshMenus sets every action's
 * text, check, visibility and enabled state from the session. 设定边界 measures the widgets, has the
 * layout computed from those measurements, places each widget, and runs again on every resize of
 * the client area.
 */
#include "shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <cmath>
#include <functional>

#include "platform/paths.h"
#include "platform/qt_colour.h"
#include "platform/snapshot.h"
#include "session/choices.h"
#include "session/menu_state.h"
#include "session/run_control.h"
#include "shell/pane_widget.h"

namespace pelvoro {

namespace {

// The window's size at start-up, which Return restores.
constexpr QSize kDesignClientSize{860, 600};
constexpr int kBannerSubtitlePoints = 20;
constexpr int kMessagePoints = 42;
constexpr int kPlacePoints = 16;     // the fault's place and the replay offer below the verdict
constexpr int kTimeBarPixels = 18;   // the replay's time bar below its caption
constexpr int kReplayCaptionPoints = 14;
constexpr int kHintPoints = 12;      // the route's steps over the close-up
// Object names of the status panels; createStatusBar gives each panel the key at its own position.
constexpr std::array<const char*, kStatusPanelCount> kStatusPanelKeys{"总历时", "行驶状态", "车速", "纵轴方向角",
                                                                        "行车雷达", "转向角", "转弯直径", "驻车制动"};

// The client area below the menu bar; the controls sit on it at the places 设定边界 gives.
class ClientArea : public QWidget {
 public:
  // resized_ runs on every resize of this area, and the window passes in a call that re-runs the
  // layout.
  ClientArea(QWidget* parent, std::function<void()> resized) : QWidget(parent), resized_(std::move(resized)) {}

 protected:
  void resizeEvent(QResizeEvent*) override { resized_(); }

 private:
  std::function<void()> resized_;
};

// Reads the view as UTF-8 by its length, so it need not end in a null character.
QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
QRect toQRect(const Rect& r) { return QRect(r.left, r.top, r.width, r.height); }

void setTextColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

// adjustSize lets the label's size follow the new font, since measuredLayout reads the banners'
// and panels' current sizes, not their size hints.
void setPointSize(QLabel* label, double points, bool bold = false) {
  QFont font = label->font();
  font.setPointSizeF(points);
  font.setBold(bold);
  label->setFont(font);
  label->adjustSize();
}

}  // namespace

// Order matters: createMenus adds the actions createActions made, and loadDefaults lays out and
// refreshes widgets that the earlier steps built.
MainWindow::MainWindow(ShellSeams seams, QWidget* parent) : QMainWindow(parent), seams_(seams) {
  createActions();
  createMenus();
  createControls();
  createStatusBar();
  connectTimers();
  loadDefaults();
}

MainWindow::~MainWindow() {
  // Both timers stop first, so neither handler, which captures this, runs on a window being
  // destroyed.
  seams_.timer1.stop();
  seams_.timer2.stop();
}

// ---- construction

void MainWindow::createActions() {
  for (const MenuEntry& entry : menuTree()) {
    // A submenu gets no action here; createMenus stores the submenu's own menuAction in that slot.
    if (entry.role == MenuRole::Submenu) continue;
    auto* act = new QAction(text(entry.caption), this);
    // Separators still get an action, so refreshMenus finds one for every entry.
    act->setSeparator(entry.role == MenuRole::Separator);
    act->setShortcut(QKeySequence(text(entry.shortcut)));
    act->setCheckable(entry.role == MenuRole::Vehicle || entry.role == MenuRole::Item || entry.role == MenuRole::Mode ||
                      entry.role == MenuRole::Split || entry.role == MenuRole::Option ||
                      entry.role == MenuRole::KeyMode);
    const MenuId id = entry.id;
    connect(act, &QAction::triggered, this, [this, id] { onMenu(id); });
    actions_[static_cast<std::size_t>(id)] = act;
  }
}

void MainWindow::createMenus() {
  for (const MenuEntry& entry : menuTree()) {
    // Each parent submenu must come before its entries in menuTree, or menus_.at throws
    // std::out_of_range.
    QMenu* parentMenu = entry.parent ? menus_.at(*entry.parent) : nullptr;
    if (entry.role == MenuRole::Submenu) {
      QMenu* menu = parentMenu ? parentMenu->addMenu(text(entry.caption)) : menuBar()->addMenu(text(entry.caption));
      // When any submenu closes, the keyboard is handed back from the menu bar.
      connect(menu, &QMenu::aboutToHide, this, &MainWindow::takeKeyboardBackFromMenuBar);
      menus_[entry.id] = menu;
      actions_[static_cast<std::size_t>(entry.id)] = menu->menuAction();
    } else {
      parentMenu->addAction(action(entry.id));
    }
  }
}

void MainWindow::createControls() {
  // Each resize of the client area lays the controls out again at its new size.
  client_ = new ClientArea(this, [this] { 设定边界(client_->size()); });
  setCentralWidget(client_);
  setFocusPolicy(Qt::StrongFocus);

  label1_ = new QLabel(client_);
  label2_ = new QLabel(client_);
  picture1_ = new PaneWidget(client_);
  picture2_ = new PaneWidget(client_);
  auto* splitter = new QFrame(client_);
  splitter->setFrameShape(QFrame::VLine);
  splitter->setCursor(Qt::SplitHCursor);  // a splitter to look at; the split changes only through the menus
  splitter_ = splitter;

  // The banner labels are children of the close-up pane, so they move with it and are drawn over
  // its picture.
  label3_ = new QLabel(QStringLiteral("Pelvoro"), picture1_);
  label4_ = new QLabel(QStringLiteral("场地驾驶考试模拟软件"), picture1_);
  // 0 matches a pictureMissing of 0; measuredLayout sets the size again from
  // session_.pictureMissing on every layout.
  setPointSize(label3_, bannerFontPoints(0));
  setPointSize(label4_, kBannerSubtitlePoints);

  picture3_ = new QWidget(client_);
  picture3_->setAutoFillBackground(true);
  label5_ = new QLabel(picture3_);
  setPointSize(label5_, kMessagePoints, true);
  label6_ = new QLabel(picture3_);
  setPointSize(label6_, kPlacePoints, true);
  label6_->hide();
  picture3_->hide();

  // The notes over the close-up and the replay's bar lie over the panes, created after them.
  hintPanel_ = new QLabel(client_);
  hintPanel_->setTextFormat(Qt::RichText);
  setPointSize(hintPanel_, kHintPoints);
  hintPanel_->setStyleSheet(QStringLiteral(
      "QLabel { background: rgba(255, 255, 255, 215); color: black; border: 1px solid #808080; padding: 6px; }"));
  hintPanel_->hide();
  timeBarPanel_ = new QWidget(client_);
  timeBarPanel_->setStyleSheet(QStringLiteral("background: rgb(48, 48, 48);"));
  // Lets a plain QWidget paint its style-sheet background.
  timeBarPanel_->setAttribute(Qt::WA_StyledBackground);
  replayCaption_ = new QLabel(timeBarPanel_);
  replayCaption_->setStyleSheet(QStringLiteral("QLabel { color: white; }"));
  setPointSize(replayCaption_, kReplayCaptionPoints, true);
  timeBar_ = new PaneWidget(timeBarPanel_);
  timeBarPanel_->hide();

  const std::pair<QWidget*, const char*> names[] = {
      {label1_, "Label1"},     {label2_, "Label2"}, {picture1_, "Picture1"}, {picture2_, "Picture2"},
      {splitter_, "Picture窗体分割条"}, {label3_, "Label3"}, {label4_, "Label4"}, {picture3_, "Picture3"},
      {label5_, "Label5"},     {label6_, "Label6"}, {hintPanel_, "HintPanel"}, {timeBarPanel_, "TimeBarPanel"},
      {replayCaption_, "ReplayCaption"}, {timeBar_, "TimeBar"}};
  for (const auto& [widget, name] : names) widget->setObjectName(QString::fromUtf8(name));
  // Right-button releases on the two panes and the two banners reach eventFilter, which opens the
  // vehicle or item menu.
  for (QObject* watched : std::initializer_list<QObject*>{picture1_, picture2_, label3_, label4_})
    watched->installEventFilter(this);
}

void MainWindow::createStatusBar() {
  // This panel bar is a child of the client area, placed by the layout rather than by the window;
  // it starts hidden, and 控件显示 shows it when controlDisplay asks.
  statusBar1_ = new QStatusBar(client_);
  statusBar1_->setObjectName(QStringLiteral("StatusBar1"));
  statusBar1_->setSizeGripEnabled(false);
  for (std::size_t i = 0; i < statusPanels_.size(); ++i) {
    auto* panel = new QLabel(statusBar1_);
    panel->setObjectName(QString::fromUtf8(kStatusPanelKeys[i]));
    panel->setFrameShape(QFrame::StyledPanel);
    statusBar1_->addWidget(panel);
    statusPanels_[i] = panel;
  }
  statusBar1_->hide();

  // The window's own status bar carries one-line notices; 控件显示 shows it only while the session is
  // idle.
  noticeLine_ = new QStatusBar(this);
  noticeLine_->setObjectName(QStringLiteral("noticeLine"));
  noticeLine_->setSizeGripEnabled(false);
  setStatusBar(noticeLine_);
}

void MainWindow::connectTimers() {
  seams_.timer1.setHandler([this] { Timer1_Timer(); });
  seams_.timer2.setHandler([this] { Timer2_Timer(); });
}

// Form_Load after the sound: the defaults, their pictures and the first layout.
void MainWindow::loadDefaults() {
  // Previews load first, because showIdlePictures, reached through 车型附加 and 项目附加, looks them up.
  itemPreviews_ = itemPreviews();
  // Seeded from the clock before randomizeBannerColours draws from the generator.
  random_.seed(seams_.clock.randomSeed());
  session_ = newSession();
  randomizeBannerColours();
  ColourSwatches swatches{};
  // Fills colours_ before applyGroundColour reads its ground colour.
  缺省颜色(swatches, colours_, true);
  applyGroundColour();
  车型附加();
  项目附加();
  setWindowTitle(text(pelvoro::windowTitle(session_)));
  // The menu bar's and notice line's heights are added so the client area itself starts at 860 by
  // 600.
  resize(kDesignClientSize.width(),
         kDesignClientSize.height() + menuBar()->sizeHint().height() + noticeLine_->sizeHint().height());
  设定边界(clientSize());
  // Recorded after the first layout, as the size Return restores.
  savedWindowSize_ = size();
  refreshMenus();
}

// ---- menus and layout

void MainWindow::onMenu(MenuId id) {
  const MenuEntry& entry = menuEntry(id);
  // Kept so that a mode changed as a side effect of this entry can be reported afterwards.
  const Mode modeBefore = session_.sim.selection.mode;
  // Clears any earlier notice; the command or the mode check may post a new one.
  showNotice("");
  switch (entry.role) {
    case MenuRole::Vehicle:
      // Each vehicle entry's caption must name a preset, since the found preset is used directly.
      chooseVehicle(session_, *findVehiclePreset(entry.caption));
      车型附加();
      break;
    case MenuRole::Item:
      // An item caption with no matching item leaves the selection as it was.
      if (const auto item = itemFromCaption(entry.caption)) {
        chooseItem(session_, *item);
        项目附加();
      }
      break;
    case MenuRole::Mode: chooseMode(session_, *modeFromCaption(entry.caption)); break;
    case MenuRole::Split: chooseSplit(session_, id); break;
    case MenuRole::KeyMode: chooseKeyMode(session_, *keyModeFromCaption(entry.caption)); break;
    case MenuRole::Option:
      toggleOption(session_, id);
      // For this option the idle pictures and demo availability are redone, both of which read the
      // selection.
      if (id == MenuId::mnu起步向右) {
        showIdlePictures();
        updateDemoAvailability();
      }
      break;
    case MenuRole::Command: {
      using Handler = void (MainWindow::*)();
      // Built once on first use; a command id missing from the map does nothing.
      static const std::map<MenuId, Handler> commands{
          {MenuId::mnu开始, &MainWindow::mnu开始_Click},           {MenuId::mnu返回, &MainWindow::mnu返回_Click},
          {MenuId::mnu退出, &MainWindow::mnu退出_Click},           {MenuId::mnu比例减10, &MainWindow::mnu比例减10_Click},
          {MenuId::mnu比例加10, &MainWindow::mnu比例加10_Click},   {MenuId::mnu自定义颜色, &MainWindow::mnu自定义颜色_Click},
          {MenuId::mnu输入设备, &MainWindow::mnu输入设备_Click},
          {MenuId::mnu帮助主题, &MainWindow::mnu帮助主题_Click},   {MenuId::mnu关于, &MainWindow::mnu关于_Click},
      };
      if (const auto it = commands.find(id); it != commands.end()) (this->*it->second)();
      break;
    }
    case MenuRole::Submenu:
    case MenuRole::Separator: break;
  }
  // Mode entries never post the mode-change notice; other entries do whenever modeChangeNotice
  // returns text.
  if (entry.role != MenuRole::Mode) noticeModeChange(modeBefore);
  refreshMenus();
}

void MainWindow::showNotice(const std::string& notice) {
  if (notice.empty())
    noticeLine_->clearMessage();
  else
    noticeLine_->showMessage(text(notice));
}

void MainWindow::noticeModeChange(Mode before) {
  const std::string notice = modeChangeNotice(before, session_.sim.selection);
  if (!notice.empty()) showNotice(notice);
}

void MainWindow::takeKeyboardBackFromMenuBar() {
  // Esc on an open menu leaves the menu bar holding the keyboard, and Enter
  // would open the menu again. Once no menu is open, the window takes it back.
  QTimer::singleShot(0, this, [this] {
    // The zero-delay timer defers the check until the menu has finished hiding; focus is taken
    // only if no popup remains and the menu bar still holds it.
    if (!QApplication::activePopupWidget() && focusWidget() == menuBar()) setFocus(Qt::OtherFocusReason);
  });
}

void MainWindow::bringToFront() {
  // Clears only the minimized bit, keeping a maximized state, then shows, raises and activates the
  // window.
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void MainWindow::refreshMenus() {
  for (const MenuEntry& entry : menuTree()) {
    QAction* act = action(entry.id);
    const MenuEntryState st = menuEntryState(session_, entry.id);
    // Separators keep their empty text; other captions come from the session, so an entry's
    // wording can change.
    if (entry.role != MenuRole::Separator) act->setText(text(st.caption));
    act->setChecked(st.checked);
    act->setVisible(st.visible);
    // An entry under a locked menu must not answer its shortcut either.
    act->setEnabled(entry.parent ? menuEntryUsable(session_, entry.id) : st.enabled);
  }
}

QSize MainWindow::clientSize() const { return client_->size(); }

LayoutInput MainWindow::measuredLayout(QSize client) {
  // The message panel and banner font are resized before measuring, since the layout reads their
  // current sizes.
  sizeMessagePanel();
  setPointSize(label3_, bannerFontPoints(session_.pictureMissing));

  const auto size = [](QSize s) { return Size{static_cast<double>(s.width()), static_cast<double>(s.height())}; };
  LayoutInput in;
  in.client = size(client);
  in.ratio = layoutRatio(session_);
  in.statusBarVisible = !statusBar1_->isHidden();
  in.statusBarHeight = statusBar1_->sizeHint().height();
  in.captionHeight = label1_->sizeHint().height();
  in.banner = size(label3_->size());
  in.subtitle = size(label4_->size());
  in.messagePanel = size(picture3_->size());
  in.hintPanel = size(hintPanel_->size());
  // Caption, an 18-pixel time bar and 6 pixels of spacing: with a 20-pixel caption, 44, where 设定边界
  // puts the caption at y 2 and the bar from 24 to 42.
  in.timeBarHeight = replayCaption_->sizeHint().height() + kTimeBarPixels + 6;
  in.pictureMissing = session_.pictureMissing;
  in.caption1Text = size(label1_->sizeHint());
  in.caption2Text = size(label2_->sizeHint());
  in.closeUpPicture = size(picture1_->pictureSize());
  in.groundPicture = size(picture2_->pictureSize());
  return in;
}

void MainWindow::updateMinimumSize() {
  // Outside idle the client area has no minimum; while idle it cannot shrink below what the idle
  // layout needs, rounded up to whole pixels.
  if (!isIdle(session_)) {
    client_->setMinimumSize(0, 0);
    return;
  }
  const Size least = minimumIdleClientSize(measuredLayout(clientSize()));
  client_->setMinimumSize(static_cast<int>(std::ceil(least.width)), static_cast<int>(std::ceil(least.height)));
}

void MainWindow::设定边界(QSize client) {
  const LayoutInput in = measuredLayout(client);
  layout_ = pelvoro::设定边界(in);
  const int captionHeight = replayCaption_->sizeHint().height();

  const Rect& c1 = layout_.caption1;
  const Rect& c2 = layout_.caption2;
  // Captions take their pane's width, not their own text width.
  label1_->setGeometry(c1.left, c1.top, layout_.closeUpPane.width, c1.height);
  label2_->setGeometry(c2.left, c2.top, layout_.groundPane.width, c2.height);
  picture1_->setGeometry(toQRect(layout_.closeUpPane));
  splitter_->setGeometry(toQRect(layout_.splitter));
  picture2_->setGeometry(toQRect(layout_.groundPane));
  if (layout_.clearCloseUpPicture) picture1_->clearPicture();
  label3_->move(layout_.banner.left, layout_.banner.top);
  label4_->move(layout_.subtitle.left, layout_.subtitle.top);
  picture3_->move(layout_.messagePanel.left, layout_.messagePanel.top);
  hintPanel_->move(layout_.hintPanel.left, layout_.hintPanel.top);
  timeBarPanel_->setGeometry(toQRect(layout_.timeBar));
  // Inside the bar the caption is inset 8 pixels on each side from y 2, and the full-width time
  // bar starts 2 pixels below the caption.
  replayCaption_->setGeometry(8, 2, layout_.timeBar.width - 16, captionHeight);
  timeBar_->setGeometry(0, captionHeight + 4, layout_.timeBar.width, kTimeBarPixels);
  statusBar1_->setGeometry(toQRect(layout_.statusBar));
  // Each status panel gets the fixed width the layout gives for its position.
  for (std::size_t i = 0; i < statusPanels_.size(); ++i) statusPanels_[i]->setFixedWidth(layout_.statusPanelWidths[i]);
  applyPaneBounds(session_.sim.view, layout_);
}

void MainWindow::控件显示() {
  // The banner colours are drawn again each time visibility is updated.
  randomizeBannerColours();
  const ControlDisplay d = controlDisplay(session_);
  label3_->setVisible(d.banners);
  label4_->setVisible(d.banners);
  statusBar1_->setVisible(d.statusBar);
  noticeLine_->setVisible(isIdle(session_));
  refreshMenus();
}

void MainWindow::popUpMenu(MenuId menu, const QPoint& globalPosition) { menus_.at(menu)->popup(globalPosition); }

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    const bool banner = watched == label3_ || watched == label4_;
    // A right-click on either banner always opens the vehicle menu; on the close-up pane it does
    // so, and on the ground pane it opens the item menu, only while idle. The event then always
    // goes on to the base filter.
    if (banner || (watched == picture1_ && isIdle(session_))) popUpMenu(MenuId::mnu车型, at);
    else if (watched == picture2_ && isIdle(session_)) popUpMenu(MenuId::mnu项目, at);
  }
  return QMainWindow::eventFilter(watched, event);
}

// ---- selections

void MainWindow::车型附加() {
  randomizeBannerColours();
  showIdlePictures();
  showPaneCaptions();
  // Unlike 项目附加, a vehicle change also recolours the banners and lays out again at the current
  // size.
  updateMinimumSize();
  设定边界(clientSize());
  updateDemoAvailability();
}

void MainWindow::项目附加() {
  showIdlePictures();
  showPaneCaptions();
  updateMinimumSize();
  updateDemoAvailability();
}

void MainWindow::showPaneCaptions() {
  const PaneCaptions captions = paneCaptions(session_);
  label1_->setText(text(captions.closeUp));
  label2_->setText(text(captions.ground));
}

DemoFolders MainWindow::demoFolders() const {
  const UserHome home = seams_.folder.userHome();
  return pelvoro::demoFolders(home.xdgDataHome, home.home, seams_.folder.path());
}

bool MainWindow::demoFileExists() const {
  const DemoFolders folders = demoFolders();
  const DemoChoice choice = demoChoice(session_.sim.selection);
  std::error_code ec;
  // The error_code form makes a path that cannot be checked count as missing instead of throwing.
  return std::filesystem::is_regular_file(demoFilePath(demoReadFolder(folders, choice), choice), ec);
}

void MainWindow::updateDemoAvailability() {
  pelvoro::updateDemoAvailability(session_, demoFileExists());
  refreshMenus();
}

void MainWindow::showIdlePictures() {
  const Selection& sel = session_.sim.selection;
  const std::string photo = std::string(sel.vehicleCaption()) + ".jpg";
  // A failed load of the vehicle's photo sets pictureMissing, which is only ever set here, never
  // cleared.
  if (!picture1_->loadPicture(toQString(resourcePath(seams_.folder.path(), kPictureFolder, photo))))
    session_.pictureMissing = 1;
  // A preview key missing from the map gives a null image, so the ground pane gets an empty
  // pixmap.
  picture2_->setPicture(QPixmap::fromImage(itemPreviews_.value(QString::fromStdString(previewKey(sel)))));
}

// ---- colours

void MainWindow::applyGroundColour() {
  picture1_->setBackground(toQColor(colours_.groundColour));
  picture2_->setBackground(toQColor(colours_.groundColour));
}

void MainWindow::randomizeBannerColours() {
  // Banner text colours are drawn at random against the ground colour.
  const TitleColours c = randomizeTitleColours(random_, colours_.groundColour);
  setTextColour(label3_, toQColor(c.label3));
  setTextColour(label4_, toQColor(c.label4));
}

}  // namespace pelvoro
