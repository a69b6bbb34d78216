/*
 * Qt versions of the program's dialogs, clock, program folder and timer. The dialogs are modal
 * over the widget given to setParent. The clock seeds from the current time in milliseconds. The
 * folder answers from the running executable and the environment. The timer forwards each QTimer
 * timeout to the handler most recently set.
 */
#include "platform/qt_seams.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QMessageBox>

#include "platform/paths.h"

namespace pelvoro {

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::None: break;
  }
  // None, and any value the switch does not list, gives no icon.
  return QMessageBox::NoIcon;
}

}  // namespace

void QtDialogs::message(const std::string& title, const std::string& text, MessageIcon icon) {
  QMessageBox box(boxIcon(icon), QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok,
                  parent_);
  // exec blocks until the box is closed, so message returns only after the user dismisses it.
  box.exec();
}

bool QtDialogs::ask(const std::string& title, const std::string& text) {
  return QMessageBox::question(parent_, QString::fromStdString(title), QString::fromStdString(text),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::uint64_t SystemClock::randomSeed() { return static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()); }

std::filesystem::path ApplicationFolder::path() const { return toPath(QCoreApplication::applicationDirPath()); }

std::string ApplicationFolder::executableName() const {
  return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
}

UserHome ApplicationFolder::userHome() const {
  // A variable that is not set comes back as an empty string.
  return {qgetenv("XDG_DATA_HOME").toStdString(), qgetenv("HOME").toStdString()};
}

QtTimer::QtTimer() {
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    // A timeout with no handler set does nothing.
    if (handler_) handler_();
  });
}

void QtTimer::setHandler(std::function<void()> handler) { handler_ = std::move(handler); }
void QtTimer::start(int intervalMs) { timer_.start(intervalMs); }
void QtTimer::stop() { timer_.stop(); }
bool QtTimer::isActive() const { return timer_.isActive(); }

}  // namespace pelvoro
