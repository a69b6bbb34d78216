// One copy of the program per user. The first copy holds a lock file and
// listens on a local socket beside it; a later copy finds the lock taken and
// asks the first, over the socket, to bring its window to the front.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QString>
#include <functional>
#include <memory>

class QLocalSocket;

namespace pelvoro {

class SingleInstance {
 public:
  // The claim of this copy on `name` ("<folder>/pelvoro": the lock is
  // name + ".lock", the socket name + ".socket"); nullptr when another copy
  // holds it. A lock left by a copy that crashed is taken over.
  static std::unique_ptr<SingleInstance> claim(const QString& name);

  // From a later copy: asks the copy holding `name` to show its window.
  // True when it answered within `timeoutMs`.
  static bool askRunningCopyToShow(const QString& name, int timeoutMs = 3000);

  // What to do when a later copy asks; runs on the user-interface thread.
  void onShowRequest(std::function<void()> show) { show_ = std::move(show); }

  SingleInstance(const QString& name, std::unique_ptr<QLockFile> lock);

 private:
  void answer(QLocalSocket* socket);

  std::unique_ptr<QLockFile> lock_;
  QLocalServer server_;
  std::function<void()> show_;
};

// "<the user's runtime folder>/pelvoro".
QString defaultInstanceName();

}  // namespace pelvoro
