/*
 * Tests the idle main window as a user sees it before any run. Each test builds a WindowFixture,
 * opens the window through it and picks menu entries with f.choose, then reads the actions'
 * checked and enabled states and the label and pane widgets by object name. Together they cover
 * the defaults of a fresh folder, the photo and banner of the chosen model, how item choices turn
 * other entries on and off, where the help opens, the smallest size the window keeps and how it
 * comes back from being minimised. writePicture puts a photo into the fixture's program folder
 * before the window opens, so the window finds it.
 */
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <gtest/gtest.h>

#include <fstream>

#include "session/menu_state.h"
#include "shell/fakes.h"
#include "shell/help_window.h"
#include "shell/pane_widget.h"

namespace pelvoro::testing {
namespace {

using enum MenuId;

// Both look widgets up by object name; findChild gives null for a name that is absent, so a
// renamed widget crashes the test instead of failing an expectation.
QString labelText(MainWindow& w, const char* name) { return w.findChild<QLabel*>(QString::fromUtf8(name))->text(); }
PaneWidget* pane(MainWindow& w, const char* name) { return w.findChild<PaneWidget*>(QString::fromUtf8(name)); }

// Saves a solid-colour JPEG named after the model into the picture folder; the ASSERT inside this
// void helper only leaves the helper, not the calling test.
void writePicture(const std::filesystem::path& programFolder, std::string_view vehicle, QSize size = {64, 48}) {
  std::filesystem::create_directories(programFolder / kPictureFolder);
  QImage photo(size, QImage::Format_RGB32);
  photo.fill(Qt::darkBlue);
  ASSERT_TRUE(photo.save(toQString(resourcePath(programFolder, kPictureFolder, std::string(vehicle) + ".jpg")), "JPG"));
}

// A fresh folder gives the default model, the pole test, exam mode, sound on and a scale of 30.
TEST(MainWindow, StartsIdleInTheExamOfThePoleTest) {
  WindowFixture f;
  MainWindow& w = f.open();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Pelvoro"));
  EXPECT_EQ(w.action(mnu开始)->text(), QStringLiteral("开始考试(&S)..."));
  EXPECT_EQ(w.action(mnu开始)->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
  EXPECT_FALSE(w.action(mnu返回)->isVisible());
  EXPECT_TRUE(w.action(mnu东南菱帅)->isChecked());
  EXPECT_TRUE(w.action(mnu考试模式)->isChecked());
  EXPECT_TRUE(w.action(mnu音效)->isChecked());
  EXPECT_TRUE(w.action(mnu左大右小)->isChecked());
  EXPECT_FALSE(w.action(mnu演示模式)->isEnabled()) << "no demonstration file in a fresh folder";
  EXPECT_FALSE(w.action(mnu牵引车)->isEnabled());
  EXPECT_EQ(w.action(mnu当前比例)->text(), QStringLiteral("当前比例 30"));
  EXPECT_EQ(labelText(w, "Label1"), QStringLiteral("车型:东南菱帅"));
  EXPECT_EQ(labelText(w, "Label2"), QStringLiteral("项目:桩考"));
  EXPECT_TRUE(w.findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->isHidden());
  EXPECT_TRUE(pane(w, "Picture2")->hasPicture()) << "the item preview";
  // The menu bar holds the seven menus in order.
  QStringList bar;
  // The menu bar's actions in order give the top-level menu titles, mnemonics included.
  for (QAction* a : w.menuBar()->actions()) bar << a->text();
  EXPECT_EQ(bar, (QStringList{"程序(&P)", "车型(&C)", "项目(&X)", "模式(&M)", "视图(&V)", "设置(&S)", "帮助(&H)"}));
}

// Only the second model gets a photo, so the default model opens with pictureMissing at 1 and the
// 72-point banner centred over the empty close-up pane; choosing the second model shows its photo
// and shrinks the banner to 48 points at (10, 0).
TEST(MainWindow, MissingPhotoShowsTheLargeBannerAndAPresentOneShowsThePhoto) {
  WindowFixture f;
  writePicture(f.folder.path(), "金龙海格");
  MainWindow& w = f.open();
  EXPECT_EQ(f.session().pictureMissing, 1);
  EXPECT_FALSE(pane(w, "Picture1")->hasPicture());
  auto* banner = w.findChild<QLabel*>(QStringLiteral("Label3"));
  EXPECT_EQ(banner->font().pointSizeF(), 72);
  // A tolerance of 1 covers the rounding of a centre when a width is odd.
  EXPECT_NEAR(banner->geometry().center().x(), pane(w, "Picture1")->width() / 2, 1);

  f.choose(mnu金龙海格);
  EXPECT_EQ(f.session().pictureMissing, 0);
  EXPECT_TRUE(pane(w, "Picture1")->hasPicture());
  EXPECT_EQ(banner->font().pointSizeF(), 48);
  EXPECT_EQ(banner->pos(), QPoint(10, 0));
  EXPECT_EQ(labelText(w, "Label1"), QStringLiteral("车型:金龙海格"));
  EXPECT_TRUE(w.action(mnu金龙海格)->isChecked());
  EXPECT_FALSE(w.action(mnu东南菱帅)->isChecked());
}

TEST(MainWindow, ItemChoicesFollowTheRules) {
  WindowFixture f;
  MainWindow& w = f.open();
  // Choosing this item turns on the start-to-the-right entry, which is then picked so the item
  // caption can be checked.
  f.choose(mnu通过单边桥);
  ASSERT_TRUE(w.action(mnu起步向右)->isEnabled());
  f.choose(mnu起步向右);
  EXPECT_EQ(labelText(w, "Label2"), QStringLiteral("项目:通过单边桥"));
  // Free practice forces practice mode, turns exam mode off and sets the scale to 10, which one
  // press of the +10 entry raises to 20.
  f.choose(mnu自由练习);
  EXPECT_TRUE(w.action(mnu练习模式)->isChecked());
  EXPECT_FALSE(w.action(mnu考试模式)->isEnabled());
  EXPECT_EQ(w.action(mnu当前比例)->text(), QStringLiteral("当前比例 10"));
  EXPECT_EQ(w.action(mnu开始)->text(), QStringLiteral("开始练习(&S)..."));
  EXPECT_TRUE(w.action(mnu比例加10)->isEnabled());
  f.choose(mnu比例加10);
  EXPECT_EQ(w.action(mnu当前比例)->text(), QStringLiteral("当前比例 20"));
}

TEST(MainWindow, ReverseGarageAndHillStartAreChosenFromTheItemMenu) {
  WindowFixture f;
  MainWindow& w = f.open();
  // The grabbed previews are compared as images, so each item must draw a preview of its own and
  // not merely keep some picture in the pane.
  const QImage poleTestPreview = pane(w, "Picture2")->grab().toImage();
  ASSERT_TRUE(w.action(mnu倒车入库)->isEnabled());
  f.choose(mnu倒车入库);
  EXPECT_TRUE(w.action(mnu倒车入库)->isChecked());
  EXPECT_FALSE(w.action(mnu桩考)->isChecked());
  EXPECT_EQ(labelText(w, "Label2"), QStringLiteral("项目:倒车入库"));
  EXPECT_TRUE(w.action(mnu起步向右)->isEnabled()) << "its ground has a mirror image";
  EXPECT_TRUE(w.action(mnu考试模式)->isEnabled());
  EXPECT_TRUE(pane(w, "Picture2")->hasPicture());
  const QImage reverseGaragePreview = pane(w, "Picture2")->grab().toImage();
  EXPECT_NE(reverseGaragePreview, poleTestPreview);

  ASSERT_TRUE(w.action(mnu坡道定点停车和起步)->isEnabled());
  f.choose(mnu坡道定点停车和起步);
  EXPECT_TRUE(w.action(mnu坡道定点停车和起步)->isChecked());
  EXPECT_EQ(labelText(w, "Label2"), QStringLiteral("项目:坡道定点停车和起步"));
  EXPECT_FALSE(w.action(mnu起步向右)->isEnabled());
  EXPECT_TRUE(w.action(mnu考试模式)->isEnabled());
  EXPECT_NE(pane(w, "Picture2")->grab().toImage(), reverseGaragePreview);
  // A model of a class the reverse garage does not examine still practises it, in either mode.
  f.choose(mnu金龙海格);
  f.choose(mnu倒车入库);
  EXPECT_TRUE(w.action(mnu考试模式)->isEnabled());
  EXPECT_TRUE(w.action(mnu考试模式)->isChecked());
  EXPECT_FALSE(w.action(mnu起伏路行驶)->isEnabled());
  EXPECT_FALSE(w.action(mnu百米加减档)->isEnabled());
}

TEST(MainWindow, HelpOpensTheFileBesideTheProgramOrSaysItIsMissing) {
  WindowFixture f;
  MainWindow& w = f.open();
  EXPECT_EQ(w.action(mnu帮助主题)->shortcut(), QKeySequence(Qt::Key_F1));
  // With no help file beside the program, exactly one error dialog names the path that was looked
  // for, and the viewer is never asked to open anything.
  f.choose(mnu帮助主题);
  ASSERT_EQ(f.dialogs.shown.size(), 1u);
  const std::filesystem::path help = f.folder.path() / "pelvoro.html";
  EXPECT_EQ(f.dialogs.shown[0].title, "帮助");
  EXPECT_EQ(f.dialogs.shown[0].text, "帮助文件没有找到!\n\n" + pathText(help));
  EXPECT_EQ(f.dialogs.shown[0].icon, MessageIcon::Error);
  EXPECT_TRUE(f.viewer.opened.empty());

  std::ofstream(help) << "<html></html>";
  f.choose(mnu帮助主题);
  EXPECT_EQ(f.viewer.opened, std::vector<std::filesystem::path>{help});
  // The count still at 1 shows that the second choice raised no new dialog once the file existed.
  EXPECT_EQ(f.dialogs.shown.size(), 1u);
}

// No browser needed: the help opens in the program's own window, with its contents.
TEST(MainWindow, HelpShowsInTheProgramsOwnWindow) {
  WindowFixture f;
  // PELVORO_HELP_FILE is a path given at build time; copying it in gives the window a real help
  // page with headings.
  std::filesystem::copy_file(PELVORO_HELP_FILE, f.folder.path() / "pelvoro.html");
  HelpViewer help;
  MainWindow& w = f.open(help);
  // The findChildren count below searches the main window's descendants, so the viewer is given
  // the main window as parent first.
  help.setParent(&w);
  f.choose(mnu帮助主题);
  f.choose(mnu帮助主题);  // a second time shows the same window
  ASSERT_NE(help.window(), nullptr);
  // Two choices of the help entry still leave exactly one object named helpWindow, so the second
  // one reuses the window.
  EXPECT_EQ(w.findChildren<QWidget*>(QStringLiteral("helpWindow")).size(), 1);
  EXPECT_TRUE(help.window()->isVisible());
  EXPECT_EQ(help.window()->windowTitle(), QStringLiteral("Pelvoro 帮助"));
  EXPECT_TRUE(help.window()->browser()->toPlainText().contains(QStringLiteral("按键")));
  EXPECT_GT(help.window()->contents()->topLevelItemCount(), 0);
  EXPECT_TRUE(f.dialogs.shown.empty());
}

TEST(MainWindow, TheIdleWindowKeepsASizeAtWhichNothingClips) {
  // Runs once with a 640 by 480 photo and once with no photo, where the large banner takes its
  // place.
  for (const bool photo : {true, false}) {
    SCOPED_TRACE(photo ? "with the photo" : "without it, the large banner");
    WindowFixture f;
    if (photo) writePicture(f.folder.path(), "东南菱帅", {640, 480});
    MainWindow& w = f.open();
    // Picking the item with the longest caption before resizing makes the label-width checks below
    // as strict as they can be.
    f.choose(mnu限速通过限宽门);  // the longest item caption
    QApplication::processEvents();
    // Asking for 120 by 90 is far below what the content needs, so the size the window keeps after
    // the events are processed is its own minimum.
    w.resize(120, 90);
    QApplication::processEvents();

    PaneWidget* closeUp = pane(w, "Picture1");
    const QRect paneArea(QPoint(0, 0), closeUp->size());
    auto* banner = w.findChild<QLabel*>(QStringLiteral("Label3"));
    auto* subtitle = w.findChild<QLabel*>(QStringLiteral("Label4"));
    EXPECT_TRUE(paneArea.contains(banner->geometry())) << "banner";
    EXPECT_TRUE(paneArea.contains(subtitle->geometry())) << "subtitle";
    EXPECT_FALSE(banner->geometry().intersects(subtitle->geometry()));
    for (const char* caption : {"Label1", "Label2"}) {
      auto* l = w.findChild<QLabel*>(QString::fromUtf8(caption));
      EXPECT_GE(l->width(), l->sizeHint().width()) << caption;
    }
    EXPECT_GE(closeUp->width(), closeUp->pictureSize().width());
    EXPECT_GE(closeUp->height(), closeUp->pictureSize().height());
    // The preview pane must keep at least 151 by 414 at that minimum size.
    EXPECT_GE(pane(w, "Picture2")->width(), 151) << "the item preview";
    EXPECT_GE(pane(w, "Picture2")->height(), 414);

    f.choose(mnu开始);
    // Once a run starts the central widget's minimum drops to zero, so the full-screen layout is
    // not held back by the idle minimum.
    EXPECT_EQ(w.centralWidget()->minimumSize(), QSize(0, 0)) << "a run's window is the screen's";
  }
}

TEST(MainWindow, ALaterCopyBringsTheWindowToTheFront) {
  WindowFixture f;
  MainWindow& w = f.open();
  w.showMinimized();
  ASSERT_TRUE(w.isMinimized());
  // bringToFront must undo a minimise and leave the window visible.
  w.bringToFront();
  EXPECT_FALSE(w.isMinimized());
  EXPECT_TRUE(w.isVisible());
}

}  // namespace
}  // namespace pelvoro::testing
