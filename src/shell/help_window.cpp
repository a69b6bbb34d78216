/*
 * Builds the help window: a toolbar with back, forward and a find line, over a splitter that holds
 * a contents tree and a text browser. showFile reloads only a different page, then clears its
 * history and rebuilds the tree from the document's heading blocks. Each tree entry keeps its
 * block number, anchor and level in item data roles. goTo moves to an entry through the source URL
 * when the entry has an anchor, so the move enters history, and otherwise scrolls to its block.
 * HelpViewer makes one window on first use, centres it on the parent's screen and reuses it.
 */
#include "shell/help_window.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <vector>

#include "platform/paths.h"

namespace pelvoro {

namespace {

constexpr QSize kHelpWindowSize{960, 680};
constexpr int kContentsWidth = 230;
// These roles hold each contents entry's data: goTo reads the block and the anchor, and
// buildContents reads the level to pick a parent.
constexpr int kBlockRole = Qt::UserRole;       // the heading's block number
constexpr int kAnchorRole = Qt::UserRole + 1;  // its anchor, "" when it has none
constexpr int kLevelRole = Qt::UserRole + 2;   // 1 for <h1>, 2 for <h2> ...

// The anchor a heading carries (<h2 id="...">), which history can return to.
QString anchorOf(const QTextBlock& block) {
  // The first anchor name on any fragment of the block wins; with none, the empty result makes
  // goTo fall back to the block number.
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QStringList names = it.fragment().charFormat().anchorNames();
    if (!names.isEmpty()) return names.front();
  }
  return {};
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("helpWindow"));
  setWindowTitle(QStringLiteral("帮助"));

  back_ = new QPushButton(QStringLiteral("后退"));
  forward_ = new QPushButton(QStringLiteral("前进"));
  findBox_ = new QLineEdit;
  findBox_->setPlaceholderText(QStringLiteral("在本页中查找"));
  findBox_->setClearButtonEnabled(true);
  auto* previous = new QPushButton(QStringLiteral("上一个"));
  auto* next = new QPushButton(QStringLiteral("下一个"));
  findStatus_ = new QLabel;
  for (QPushButton* b : {back_, forward_, previous, next}) b->setAutoDefault(false);

  auto* bar = new QHBoxLayout;
  bar->addWidget(back_);
  bar->addWidget(forward_);
  bar->addSpacing(24);
  bar->addWidget(new QLabel(QStringLiteral("查找:")));
  bar->addWidget(findBox_, 1);
  bar->addWidget(previous);
  bar->addWidget(next);
  bar->addWidget(findStatus_, 1);

  contents_ = new QTreeWidget;
  contents_->setHeaderLabel(QStringLiteral("目录"));
  browser_ = new QTextBrowser;
  browser_->setOpenExternalLinks(true);
  auto* splitter = new QSplitter;
  splitter->addWidget(contents_);
  splitter->addWidget(browser_);
  splitter->setStretchFactor(1, 1);
  // The contents pane gets 230 pixels and the browser the remaining 730 of the 960-pixel width;
  // stretch factor 1 gives later width changes to the browser.
  splitter->setSizes({kContentsWidth, kHelpWindowSize.width() - kContentsWidth});

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(splitter, 1);
  resize(kHelpWindowSize);

  // Both start disabled; the browser's backwardAvailable and forwardAvailable signals then switch
  // them as history grows or shrinks.
  back_->setEnabled(false);
  forward_->setEnabled(false);
  connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
  connect(contents_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* entry) { goTo(entry); });
  connect(contents_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* entry) { goTo(entry); });
  connect(findBox_, &QLineEdit::returnPressed, this, [this] { find(findBox_->text()); });
  // Any edit clears the last "wrapped" or "not found" message.
  connect(findBox_, &QLineEdit::textChanged, findStatus_, &QLabel::clear);
  connect(next, &QPushButton::clicked, this, [this] { find(findBox_->text()); });
  connect(previous, &QPushButton::clicked, this, [this] { find(findBox_->text(), true); });
  connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
    findBox_->setFocus();
    findBox_->selectAll();
  });
  connect(new QShortcut(QKeySequence::FindNext, this), &QShortcut::activated, this, [this] { find(findBox_->text()); });
  connect(new QShortcut(QKeySequence::FindPrevious, this), &QShortcut::activated, this,
          [this] { find(findBox_->text(), true); });
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::showFile(const std::filesystem::path& file) {
  const QUrl url = QUrl::fromLocalFile(toQString(file));
  // The fragment is dropped before comparing, so a page already shown at some anchor is not
  // reloaded and keeps its history and contents.
  if (browser_->source().adjusted(QUrl::RemoveFragment) != url) {
    browser_->setSource(url);
    // Cleared after setSource, so Back cannot return to an earlier page whose contents tree is no
    // longer the one built.
    browser_->clearHistory();
    buildContents();
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? QStringLiteral("帮助") : title);
  }
  show();
  // Clears only the minimized bit, so a maximized window stays maximized.
  setWindowState(windowState() & ~Qt::WindowMinimized);
  raise();
  activateWindow();
}

void HelpWindow::buildContents() {
  contents_->clear();
  // The latest entry of each heading level, under which deeper headings go.
  std::vector<QTreeWidgetItem*> open;
  for (QTextBlock block = browser_->document()->begin(); block.isValid(); block = block.next()) {
    const int level = block.blockFormat().headingLevel();
    if (level <= 0) continue;
    while (!open.empty() && open.back()->data(0, kLevelRole).toInt() >= level) open.pop_back();
    // With nothing open the heading becomes top-level, as does an h2 that comes before any h1.
    auto* entry = open.empty() ? new QTreeWidgetItem(contents_) : new QTreeWidgetItem(open.back());
    entry->setText(0, block.text().trimmed());
    entry->setData(0, kBlockRole, block.blockNumber());
    entry->setData(0, kAnchorRole, anchorOf(block));
    entry->setData(0, kLevelRole, level);
    open.push_back(entry);
  }
  contents_->expandAll();
}

void HelpWindow::goTo(QTreeWidgetItem* entry) {
  const QString anchor = entry->data(0, kAnchorRole).toString();
  if (!anchor.isEmpty()) {
    // Through the source, so that the place enters the history.
    QUrl url = browser_->source();
    url.setFragment(anchor);
    browser_->setSource(url);
    return;
  }
  // Without an anchor the cursor goes to the block and the view scrolls so its top edge is at the
  // top; this move does not enter history.
  const QTextBlock block = browser_->document()->findBlockByNumber(entry->data(0, kBlockRole).toInt());
  browser_->setTextCursor(QTextCursor(block));
  browser_->verticalScrollBar()->setValue(
      static_cast<int>(browser_->document()->documentLayout()->blockBoundingRect(block).top()));
}

bool HelpWindow::find(const QString& text, bool backward) {
  findStatus_->clear();
  if (text.isEmpty()) return false;
  const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
  if (browser_->find(text, flags)) return true;
  // Round the page once: from the other end.
  const QTextCursor kept = browser_->textCursor();
  QTextCursor from(browser_->document());
  // A forward search restarts at the document's start, a backward one at its end.
  from.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
  browser_->setTextCursor(from);
  if (browser_->find(text, flags)) {
    findStatus_->setText(backward ? QStringLiteral("已从末尾重新查找") : QStringLiteral("已从开头重新查找"));
    return true;
  }
  // Restores the cursor and selection from before the search, so a failed find leaves the view
  // where it was.
  browser_->setTextCursor(kept);
  findStatus_->setText(QStringLiteral("未找到“") + text + QStringLiteral("”"));
  return false;
}

void HelpViewer::open(const std::filesystem::path& file) {
  if (!window_) {
    // The QPointer becomes null if the window is destroyed, and the next open then makes a new
    // one.
    window_ = new HelpWindow(parent_);
    // On the main window's screen, whole and in the middle, rather than where a window manager would cascade it.
    if (const QScreen* screen = parent_ ? parent_->screen() : QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      // Shrinks to at most 90% of the available area in each direction: on a 1000 by 700 area a
      // 960 by 680 window becomes 900 by 630.
      window_->resize(window_->size().boundedTo(area.size() * 0.9));
      // Puts the window's centre on the area's centre; rect() is in the window's own coordinates,
      // so its centre is half the size.
      window_->move(area.center() - window_->rect().center());
    }
  }
  window_->showFile(file);
}

}  // namespace pelvoro
