// The instance lock on Windows: a mutex in the session's namespace whose name
// is made from the runtime folder, so that tests can hold locks of their own.

#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>

#include "app/InstanceLock.h"

namespace zelq {

namespace {

// The session-wide message a later start broadcasts; named like the mutex.
UINT RaiseMessage(const QString& mutexName) {
  const QString name = mutexName + QStringLiteral("-raise");
  return ::RegisterWindowMessageW(reinterpret_cast<LPCWSTR>(name.utf16()));
}

// Watches the program's window messages for the raise request.
class RaiseListener : public QObject, public QAbstractNativeEventFilter {
 public:
  RaiseListener(UINT message, std::function<void()> raise)
      : message_(message), raise_(std::move(raise)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~RaiseListener() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

  bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
    if (message_ == 0 || static_cast<const MSG*>(message)->message != message_) return false;
    // Every top-level window hears the broadcast; one raise is enough.
    if (!pending_) {
      pending_ = true;
      QMetaObject::invokeMethod(
          this,
          [this] {
            pending_ = false;
            raise_();
          },
          Qt::QueuedConnection);
    }
    return true;
  }

 private:
  UINT message_;
  std::function<void()> raise_;
  bool pending_ = false;
};

}  // namespace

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

void InstanceLock::OnRaiseRequest(std::function<void()> raise) {
  listener_ = std::make_unique<RaiseListener>(RaiseMessage(path_), std::move(raise));
}

// The running instance may take the foreground: this process, which the
// user just started, has the right to hand it on.
void InstanceLock::RequestRaise() {
  const UINT message = RaiseMessage(path_);
  if (message == 0) return;
  ::AllowSetForegroundWindow(ASFW_ANY);
  ::PostMessageW(HWND_BROADCAST, message, 0, 0);
}

}  // namespace zelq
