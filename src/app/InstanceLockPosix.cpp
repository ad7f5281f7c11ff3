#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include "app/InstanceLock.h"

namespace zelq {

namespace {

constexpr int kConnectWaitMs = 1000;

}  // namespace

InstanceLock::InstanceLock(QString runtimeDir) {
  if (runtimeDir.isEmpty())
    runtimeDir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  path_ = QDir(runtimeDir).filePath(QStringLiteral("zelq.lock"));
}

InstanceLock::~InstanceLock() {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

bool InstanceLock::Acquire() {
  if (handle_ >= 0) return true;
  const int fd = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // Without a lock file we cannot tell; running is better than refusing.
  if (fd < 0) return true;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  handle_ = fd;
  return true;
}

// A socket left by an instance that ended without removing it is stale: this
// process holds the lock now.
void InstanceLock::OnRaiseRequest(std::function<void()> raise) {
  const QString name = path_ + QStringLiteral(".raise");
  QLocalServer::removeServer(name);
  auto server = std::make_unique<QLocalServer>();
  server->setSocketOptions(QLocalServer::UserAccessOption);
  QObject::connect(server.get(), &QLocalServer::newConnection, server.get(),
                   [server = server.get(), raise = std::move(raise)] {
                     while (QLocalSocket* socket = server->nextPendingConnection()) {
                       socket->disconnectFromServer();
                       socket->deleteLater();
                       raise();
                     }
                   });
  // Without the socket the program still runs; a later start then ends quietly.
  if (server->listen(name)) listener_ = std::move(server);
}

void InstanceLock::RequestRaise() {
  QLocalSocket socket;
  socket.connectToServer(path_ + QStringLiteral(".raise"));
  if (socket.waitForConnected(kConnectWaitMs)) socket.disconnectFromServer();
}

}  // namespace zelq
