/*
 * Checks the help window against a page built for the test. The window's title and its contents
 * tree come from the page's title and headings. Activating a contents entry scrolls the browser to
 * that heading and adds a step to its back and forward history. find moves the text cursor from
 * match to match, wraps round at either end and reports a wrap or a miss in a status label.
 * writePage writes the page into a temporary folder that each test owns, and entryTexts flattens
 * the tree into strings so its shape can be compared in one expectation.
 */
#include "shell/help_window.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/paths.h"

namespace pelvoro::testing {
namespace {

// A page long enough to scroll: a heading without an anchor, nested levels,
// and a word found twice.
std::filesystem::path writePage(const QTemporaryDir& dir) {
  // Sixty paragraphs go between headings so that each heading sits at its own scroll offset; on a
  // page that fit the view every jump would leave the scroll bar at 0.
  std::string filler;
  for (int i = 0; i < 60; ++i) filler += "<p>第 " + std::to_string(i) + " 段文字。</p>";
  const std::filesystem::path file = toPath(dir.path()) / "help.html";
  // The phrase appears twice, once under the anchored second-level heading and once under the one
  // without an id, which gives the find test exactly two matches to cycle through.
  std::ofstream(file) << "<html><head><meta charset=\"utf-8\"><title>测试帮助</title></head><body>"
                      << "<h1 id=\"top\">总览</h1>" << filler << "<h2 id=\"keys\">按键</h2><p>倒车入库</p>" << filler
                      << "<h3 id=\"brake\">刹车</h3>" << filler << "<h2>没有锚点</h2><p>倒车入库</p>" << filler
                      << "</body></html>";
  return file;
}

// Walks the tree in pre-order and prefixes each text with one hyphen per ancestor, so a
// third-level heading under a second-level one under the top entry becomes "--" plus its text; the
// const_cast is there because the iterator takes a non-const tree.
QStringList entryTexts(const QTreeWidget* contents) {
  QStringList texts;
  for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(contents)); *it; ++it) {
    int depth = 0;
    for (const QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent()) ++depth;
    texts << QString(depth, QLatin1Char('-')) + (*it)->text(0);
  }
  return texts;
}

TEST(HelpWindow, ContentsFollowTheHeadingsAndLeadToThem) {
  QTemporaryDir dir;
  HelpWindow help;
  help.showFile(writePage(dir));
  EXPECT_TRUE(help.isVisible());
  EXPECT_EQ(help.windowTitle(), QStringLiteral("测试帮助"));
  // The page's one first-level heading is the only top-level entry, and each lower heading level
  // sits one step deeper in the tree.
  EXPECT_EQ(entryTexts(help.contents()),
            (QStringList{QStringLiteral("总览"), QStringLiteral("-按键"), QStringLiteral("--刹车"),
                         QStringLiteral("-没有锚点")}));

  QScrollBar* scroll = help.browser()->verticalScrollBar();
  ASSERT_EQ(scroll->value(), 0);
  QTreeWidgetItem* keys = help.contents()->topLevelItem(0)->child(0);
  QTreeWidgetItem* brake = keys->child(0);
  QTreeWidgetItem* noAnchor = help.contents()->topLevelItem(0)->child(1);
  // Emitting the signal directly stands in for a double-click, so this passes only if the window
  // connected itemActivated to scrolling.
  emit help.contents()->itemActivated(keys, 0);
  const int atKeys = scroll->value();
  emit help.contents()->itemActivated(brake, 0);
  const int atBrake = scroll->value();
  EXPECT_GT(atKeys, 0);
  // The third-level heading lies further down the page than the second-level one, so its offset
  // must be larger.
  EXPECT_GT(atBrake, atKeys);

  // Back and forward through the places visited.
  ASSERT_TRUE(help.browser()->isBackwardAvailable());
  help.browser()->backward();
  EXPECT_EQ(scroll->value(), atKeys);
  help.browser()->forward();
  EXPECT_EQ(scroll->value(), atBrake);

  // The heading without an anchor is the last on the page, so reaching it must scroll past every
  // earlier offset.
  emit help.contents()->itemActivated(noAnchor, 0);
  EXPECT_GT(scroll->value(), atBrake) << "a heading without an anchor is reached too";
}

TEST(HelpWindow, FindGoesRoundThePageAndSaysWhenNothingIsFound) {
  QTemporaryDir dir;
  HelpWindow help;
  help.showFile(writePage(dir));
  ASSERT_TRUE(help.find(QStringLiteral("倒车入库")));
  // The first two finds land on the two occurrences in page order, and the status stays empty as
  // long as no wrap has happened.
  const int first = help.browser()->textCursor().position();
  ASSERT_TRUE(help.find(QStringLiteral("倒车入库")));
  const int second = help.browser()->textCursor().position();
  EXPECT_GT(second, first);
  EXPECT_TRUE(help.findStatus()->text().isEmpty());
  ASSERT_TRUE(help.find(QStringLiteral("倒车入库")));
  EXPECT_EQ(help.browser()->textCursor().position(), first) << "round to the first again";
  EXPECT_EQ(help.findStatus()->text(), QStringLiteral("已从开头重新查找"));
  // A backward find from the first match wraps round to the last one, here the second.
  ASSERT_TRUE(help.find(QStringLiteral("倒车入库"), true));
  EXPECT_EQ(help.browser()->textCursor().position(), second) << "backwards round to the last";
  EXPECT_EQ(help.findStatus()->text(), QStringLiteral("已从末尾重新查找"));

  EXPECT_FALSE(help.find(QStringLiteral("侧方停车")));
  EXPECT_EQ(help.findStatus()->text(), QStringLiteral("未找到“侧方停车”"));
  EXPECT_EQ(help.browser()->textCursor().position(), second) << "the place found last stays";

  // From the find box: Enter finds the next, editing clears the status.
  help.findBox()->setText(QStringLiteral("刹车"));
  // Enter in the find box runs a find for its text; the selection shows what was matched.
  emit help.findBox()->returnPressed();
  EXPECT_EQ(help.browser()->textCursor().selectedText(), QStringLiteral("刹车"));
  help.findBox()->setText(QStringLiteral("x"));
  EXPECT_TRUE(help.findStatus()->text().isEmpty());
}

}  // namespace
}  // namespace pelvoro::testing
