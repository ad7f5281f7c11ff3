// The file operations on Windows: files are named in UTF-16, a replacement
// is flushed and moved over the old file with write-through, and a second
// name is a hard link where the volume has them (NTFS), a copy where not.

#include <windows.h>

#include <QFile>
#include <QRandomGenerator>

#include "core/ErrorReport.h"
#include "core/Files.h"

namespace zelq {
namespace {

LPCWSTR Wide(const QString& path) { return reinterpret_cast<LPCWSTR>(path.utf16()); }

// Windows' error number and its text in the user's language.
AppError SystemError(DWORD code = ::GetLastError()) {
  wchar_t* text = nullptr;
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
  QString description = length ? QString::fromWCharArray(text, length).trimmed()
                               : QStringLiteral("Windows error %1").arg(code);
  if (text) ::LocalFree(text);
  return {static_cast<int>(code), description};
}

[[noreturn]] void ThrowLastError() { throw SystemError(); }

class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() { Close(); }
  void Close() {
    if (valid()) ::CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Creates the file `path`, failing when it exists.
HANDLE CreateNew(const QString& path, DWORD flags = FILE_ATTRIBUTE_NORMAL) {
  return ::CreateFileW(Wide(path), GENERIC_WRITE, 0, nullptr, CREATE_NEW, flags, nullptr);
}

bool IsTaken(DWORD error) { return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS; }

void WriteAll(HANDLE file, const QByteArray& bytes) {
  const char* data = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const DWORD want = static_cast<DWORD>(std::min<qsizetype>(left, 1 << 30));
    DWORD written = 0;
    if (!::WriteFile(file, data, want, &written, nullptr)) ThrowLastError();
    data += written;
    left -= written;
  }
}

void Sync(HANDLE file) {
  if (!::FlushFileBuffers(file)) ThrowLastError();
}

QString RandomTail() {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  QString tail;
  for (int i = 0; i < 6; ++i)
    tail += QLatin1Char(kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters) - 1)]);
  return tail;
}

// The volume and the file's number on it, which together name the file; of
// a symbolic link or a junction, those of the link itself.
bool FileIdentity(const QString& path, BY_HANDLE_FILE_INFORMATION& info) {
  const Handle file(
      ::CreateFileW(Wide(path), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  return file.valid() && ::GetFileInformationByHandle(file.get(), &info);
}

}  // namespace

QByteArray LibraryPath(const QString& path) { return path.toUtf8(); }

bool ReadFileHead(const QString& path, qsizetype maxBytes, QByteArray& bytes,
                  const std::function<bool(const QByteArray&)>& enough) {
  const Handle file(::CreateFileW(Wide(path), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) {
    const DWORD error = ::GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return false;
    throw SystemError(error);
  }
  if (::GetFileType(file.get()) != FILE_TYPE_DISK) {
    throw AppError{kErrFileAccess, QStringLiteral("Path/File access error: not a regular file")};
  }
  char buffer[16384];
  while (!enough(bytes) && bytes.size() < maxBytes) {
    const auto want =
        static_cast<DWORD>(std::min<qsizetype>(sizeof buffer, maxBytes - bytes.size()));
    DWORD n = 0;
    if (!::ReadFile(file.get(), buffer, want, &n, nullptr)) ThrowLastError();
    if (n == 0) break;
    bytes.append(buffer, n);
  }
  return true;
}

void ReplaceFileBytes(const QString& target, const QByteArray& bytes) {
  // The new file takes the permissions the folder gives, as the old one did.
  const QString temp = CreateUniqueFile(target + u'.');
  try {
    {
      const Handle file(::CreateFileW(Wide(temp), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
      if (!file.valid()) ThrowLastError();
      WriteAll(file.get(), bytes);
      Sync(file.get());
    }
    MoveOver(temp, target);
  } catch (...) {
    ::DeleteFileW(Wide(temp));  // the previous file stays as it was
    throw;
  }
}

void MoveOver(const QString& from, const QString& to) {
  if (!::MoveFileExW(Wide(from), Wide(to), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    ThrowLastError();
}

QString CreateUniqueFile(const QString& prefix) {
  for (int attempt = 0;; ++attempt) {
    const QString name = prefix + RandomTail();
    const Handle file(CreateNew(name));
    if (file.valid()) return name;
    const DWORD error = ::GetLastError();
    if (!IsTaken(error) || attempt == 100) throw SystemError(error);
  }
}

NewName LinkFile(const QString& path, const QString& name) {
  if (::CreateHardLinkW(Wide(name), Wide(path), nullptr)) return NewName::Made;
  const DWORD error = ::GetLastError();
  if (IsTaken(error)) return NewName::Taken;
  switch (error) {
    case ERROR_INVALID_FUNCTION:  // FAT and exFAT: no links
    case ERROR_NOT_SUPPORTED:
    case ERROR_NOT_SAME_DEVICE:
    case ERROR_TOO_MANY_LINKS:
    case ERROR_ACCESS_DENIED:
      return NewName::Unsupported;
    default:
      throw SystemError(error);
  }
}

NewName CopyToNewFile(const QString& from, const QString& to) {
  Handle file(CreateNew(to));
  if (!file.valid()) {
    const DWORD error = ::GetLastError();
    if (IsTaken(error)) return NewName::Taken;
    throw SystemError(error);
  }
  try {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) throw AppError{kErrFileAccess, in.errorString()};
    while (!in.atEnd()) {
      const QByteArray chunk = in.read(1 << 20);
      if (chunk.isEmpty()) throw AppError{kErrFileAccess, in.errorString()};
      WriteAll(file.get(), chunk);
    }
    Sync(file.get());
  } catch (...) {
    file.Close();
    ::DeleteFileW(Wide(to));
    throw;
  }
  return NewName::Made;
}

bool SameFile(const QString& a, const QString& b) {
  BY_HANDLE_FILE_INFORMATION ia{}, ib{};
  return FileIdentity(a, ia) && FileIdentity(b, ib) &&
         ia.dwVolumeSerialNumber == ib.dwVolumeSerialNumber &&
         ia.nFileIndexHigh == ib.nFileIndexHigh && ia.nFileIndexLow == ib.nFileIndexLow;
}

// Windows keeps permissions in the folder's inherited rights, not per file.
void CopyPermissions(const QString&, const QString&) {}

bool CanWriteFolder(const QString& folder) {
  // Access rights are lists that only an attempt reads right: a file that
  // is gone again when closed.
  QString probe = folder;
  if (!probe.endsWith(u'/') && !probe.endsWith(u'\\')) probe += u'/';
  const Handle file(CreateNew(probe + QStringLiteral("zelq-write-test-") + RandomTail(),
                              FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE));
  return file.valid();
}

// MoveFileExW's write-through already makes a rename durable.
void SyncFolderOf(const QString&) {}

}  // namespace zelq
