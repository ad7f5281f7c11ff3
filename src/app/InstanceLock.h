#pragma once
// One running instance per user: an exclusive lock named by the user's
// runtime folder, held for the life of the process and released by the
// system when the process ends, however it ends. InstanceLockPosix.cpp locks
// a file there; InstanceLockWindows.cpp holds a named mutex of the session.

#include <QString>
#include <QtGlobal>

namespace zelq {

class InstanceLock {
 public:
  // `runtimeDir` empty: the user's runtime folder.
  explicit InstanceLock(QString runtimeDir = QString());
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // True when this is the only instance; false when another one holds the lock.
  bool Acquire();

 private:
  QString path_;
  qintptr handle_ = -1;  // the lock file's descriptor, or the mutex's handle
};

}  // namespace zelq
