// The instance lock on Windows: a mutex in the session's namespace whose name
// is made from the runtime folder, so that tests can hold locks of their own.

#include <windows.h>

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>

#include "app/InstanceLock.h"

namespace zelq {

InstanceLock::InstanceLock(QString runtimeDir) {
  if (runtimeDir.isEmpty())
    runtimeDir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  // Mutex names may not hold "\" and are case-sensitive; a hash of the
  // folder's canonical spelling names it.
  const QByteArray folder = QDir::cleanPath(QDir(runtimeDir).absolutePath()).toLower().toUtf8();
  path_ = QStringLiteral("Local\\zelq-") +
          QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex());
}

InstanceLock::~InstanceLock() {
  if (handle_ != -1) ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

bool InstanceLock::Acquire() {
  if (handle_ != -1) return true;
  HANDLE mutex = ::CreateMutexW(nullptr, TRUE, reinterpret_cast<LPCWSTR>(path_.utf16()));
  // Without a mutex we cannot tell; running is better than refusing.
  if (!mutex) return true;
  if (::GetLastError() == ERROR_ALREADY_EXISTS) {
    ::CloseHandle(mutex);
    return false;
  }
  handle_ = reinterpret_cast<qintptr>(mutex);
  return true;
}

}  // namespace zelq
