#pragma once
// One running instance per user: an exclusive lock named by the user's
// runtime folder, held for the life of the process and released by the
// system when the process ends, however it ends. InstanceLockPosix.cpp locks
// a file there; InstanceLockWindows.cpp holds a named mutex of the session.
// A later start asks the running instance to come to the front: through a
// local socket beside the lock file, or a window message of the session.

#include <QObject>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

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

  // The instance that holds the lock: `raise` runs, in the event loop,
  // whenever a later start asks for the program.
  void OnRaiseRequest(std::function<void()> raise);
  // A later start: asks the running instance to come to the front, and
  // returns without waiting for it.
  void RequestRaise();

 private:
  QString path_;
  qintptr handle_ = -1;  // the lock file's descriptor, or the mutex's handle
  std::unique_ptr<QObject> listener_;
};

}  // namespace zelq
