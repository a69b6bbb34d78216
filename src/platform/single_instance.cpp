#include "platform/single_instance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace pelvoro {

namespace {
// One line each way: the request, and the answer once the window is in front.
constexpr char kShowRequest[] = "show\n";
constexpr char kShown[] = "shown\n";

QString socketName(const QString& name) { return name + QStringLiteral(".socket"); }
}  // namespace

std::unique_ptr<SingleInstance> SingleInstance::claim(const QString& name) {
  auto lock = std::make_unique<QLockFile>(name + QStringLiteral(".lock"));
  if (!lock->tryLock(0)) return nullptr;
  return std::make_unique<SingleInstance>(name, std::move(lock));
}

SingleInstance::SingleInstance(const QString& name, std::unique_ptr<QLockFile> lock) : lock_(std::move(lock)) {
  // Holding the lock, any socket of that name is a leftover of a copy that crashed.
  QLocalServer::removeServer(socketName(name));
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  // Should listening fail, this copy still runs; a later copy then says that it got no answer.
  server_.listen(socketName(name));
  QObject::connect(&server_, &QLocalServer::newConnection, [this] {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
      QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] { answer(socket); });
    }
  });
}

void SingleInstance::answer(QLocalSocket* socket) {
  if (!socket->canReadLine()) return;
  if (socket->readLine() == kShowRequest && show_) {
    show_();
    socket->write(kShown);
    socket->flush();
  }
  socket->disconnectFromServer();
}

bool SingleInstance::askRunningCopyToShow(const QString& name, int timeoutMs) {
  QLocalSocket socket;
  socket.connectToServer(socketName(name));
  if (!socket.waitForConnected(timeoutMs)) return false;
  socket.write(kShowRequest);
  if (!socket.waitForBytesWritten(timeoutMs)) return false;
  while (!socket.canReadLine())
    if (!socket.waitForReadyRead(timeoutMs)) return false;
  return socket.readLine() == kShown;
}

QString defaultInstanceName() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return QDir(folder).filePath(QStringLiteral("pelvoro"));
}

}  // namespace pelvoro
