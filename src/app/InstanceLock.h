#pragma once
// One running instance per user: an exclusive lock on a file in the user's
// runtime folder, held for the life of the process and released by the
// kernel when the process ends, however it ends.

#include <QString>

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
  int fd_ = -1;
};

}  // namespace zelq
