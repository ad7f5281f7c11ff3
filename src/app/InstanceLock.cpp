/*
 * Keeps one instance per user by holding a non-blocking exclusive flock on zelq.lock in the
 * runtime folder; the descriptor stays open until the destructor, so the lock lasts as long as the
 * object.
 */
#include "app/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QStandardPaths>

namespace zelq {

InstanceLock::InstanceLock(QString runtimeDir) {
  if (runtimeDir.isEmpty())
    runtimeDir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  path_ = QDir(runtimeDir).filePath(QStringLiteral("zelq.lock"));
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}

// A second call after success returns true at once, without opening the file again.
bool InstanceLock::Acquire() {
  if (fd_ >= 0) return true;
  const int fd = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // Without a lock file we cannot tell; running is better than refusing.
  if (fd < 0) return true;
  // When another process holds the lock, flock fails at once instead of waiting.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

}  // namespace zelq
