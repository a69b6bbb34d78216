// The program's own help viewer, so that F1 needs no browser: the help page
// in a text browser, a table of contents made from its headings, a find box
// with next and previous, and back and forward through the places visited.
#pragma once

#include <QPointer>
#include <QWidget>
#include <filesystem>

#include "platform/seams.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace pelvoro {

class HelpWindow : public QWidget {
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Loads the page (unless it is the one shown), then shows the window in front.
  void showFile(const std::filesystem::path& file);
  // Finds the text after (or before) the selection, going round the page once;
  // false, with "未找到" in the find line, when the page does not hold it.
  bool find(const QString& text, bool backward = false);

  QTextBrowser* browser() const { return browser_; }
  QTreeWidget* contents() const { return contents_; }
  QLineEdit* findBox() const { return findBox_; }
  QLabel* findStatus() const { return findStatus_; }

 private:
  void buildContents();
  void goTo(QTreeWidgetItem* entry);

  QTextBrowser* browser_ = nullptr;
  QTreeWidget* contents_ = nullptr;
  QPushButton* back_ = nullptr;
  QPushButton* forward_ = nullptr;
  QLineEdit* findBox_ = nullptr;
  QLabel* findStatus_ = nullptr;
};

// The help viewer behind the window's seam: one help window, made on first use.
class HelpViewer : public DocumentViewer {
 public:
  // The main window: the help window closes with it.
  void setParent(QWidget* parent) { parent_ = parent; }
  void open(const std::filesystem::path& file) override;
  HelpWindow* window() const { return window_; }

 private:
  QPointer<QWidget> parent_;
  QPointer<HelpWindow> window_;
};

}  // namespace pelvoro
