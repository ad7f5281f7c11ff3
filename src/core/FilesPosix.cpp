// The file operations on Linux (and any POSIX system).

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

#include "core/ErrorReport.h"
#include "core/Files.h"

namespace zelq {
namespace {

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

[[noreturn]] void ThrowErrno() { throw ErrnoError(errno); }

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

void RequireRegularFile(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) ThrowErrno();
  if (S_ISDIR(st.st_mode)) throw ErrnoError(EISDIR);
  if (!S_ISREG(st.st_mode)) {
    throw AppError{kErrFileAccess, QStringLiteral("Path/File access error: not a regular file")};
  }
}

// Writes all of `bytes` to the open file `fd`.
void WriteAll(int fd, const QByteArray& bytes) {
  const char* data = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
    if (n >= 0) {
      data += n;
      left -= n;
    } else if (errno != EINTR) {
      ThrowErrno();
    }
  }
}

void Sync(int fd) {
  if (::fsync(fd) != 0) ThrowErrno();
}

// The mode every new file is created with; the kernel takes the umask (or
// the folder's default access list) from it, as for any program's new file.
constexpr mode_t kNewFileMode = 0666;

QByteArray RandomTail() {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  QByteArray tail(6, '0');
  for (char& c : tail) c = kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters) - 1)];
  return tail;
}

// Creates a file named `prefix` and a few random characters, never taking a
// name that exists, a link included; `name` receives its name. The open file,
// or -1 with errno set.
int CreateUnique(const QByteArray& prefix, QByteArray& name) {
  for (int attempt = 0;; ++attempt) {
    name = prefix + RandomTail();
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
    if (fd >= 0 || errno != EEXIST || attempt == 100) return fd;
  }
}

// A replacement keeps the permission bits of the file it replaces; with no
// file there it keeps those it was created with.
void TakeModeOf(const QByteArray& target, int fd) {
  struct stat st {};
  if (::stat(target.constData(), &st) == 0 && ::fchmod(fd, st.st_mode & 07777) != 0) ThrowErrno();
}

}  // namespace

QByteArray LibraryPath(const QString& path) { return Native(path); }

bool ReadFileHead(const QString& path, qsizetype maxBytes, QByteArray& bytes,
                  const std::function<bool(const QByteArray&)>& enough) {
  // O_NONBLOCK: opening a FIFO must not wait for a writer.
  const Fd fd(::open(Native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return false;
    ThrowErrno();
  }
  RequireRegularFile(fd.get());
  char buffer[16384];
  while (!enough(bytes) && bytes.size() < maxBytes) {
    const auto want =
        static_cast<size_t>(std::min<qsizetype>(sizeof buffer, maxBytes - bytes.size()));
    const ssize_t n = ::read(fd.get(), buffer, want);
    if (n == 0) break;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ThrowErrno();
    bytes.append(buffer, n);
  }
  return true;
}

void ReplaceFileBytes(const QString& target, const QByteArray& bytes) {
  const QByteArray native = Native(target);
  QByteArray temp;
  const Fd fd(CreateUnique(native + '.', temp));
  if (fd.get() < 0) ThrowErrno();
  try {
    TakeModeOf(native, fd.get());
    WriteAll(fd.get(), bytes);
    Sync(fd.get());
    if (::rename(temp.constData(), native.constData()) != 0) ThrowErrno();
  } catch (...) {
    ::unlink(temp.constData());  // the previous file stays as it was
    throw;
  }
  SyncFolderOf(target);
}

void MoveOver(const QString& from, const QString& to) {
  if (::rename(Native(from).constData(), Native(to).constData()) != 0) ThrowErrno();
  SyncFolderOf(to);
}

QString CreateUniqueFile(const QString& prefix) {
  QByteArray name;
  const Fd fd(CreateUnique(Native(prefix), name));
  if (fd.get() < 0) ThrowErrno();
  return QFile::decodeName(name);
}

NewName LinkFile(const QString& path, const QString& name) {
  if (::link(Native(path).constData(), Native(name).constData()) == 0) return NewName::Made;
  switch (errno) {
    case EEXIST:
      return NewName::Taken;
    case EPERM:
    case EXDEV:
    case EOPNOTSUPP:
    case EMLINK:
      return NewName::Unsupported;
    default:
      ThrowErrno();
  }
}

NewName CopyToNewFile(const QString& from, const QString& to) {
  const Fd fd(
      ::open(Native(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode));
  if (fd.get() < 0) {
    if (errno == EEXIST) return NewName::Taken;
    ThrowErrno();
  }
  try {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) throw AppError{kErrFileAccess, in.errorString()};
    while (!in.atEnd()) {
      const QByteArray chunk = in.read(1 << 20);
      if (chunk.isEmpty()) throw AppError{kErrFileAccess, in.errorString()};
      WriteAll(fd.get(), chunk);
    }
    Sync(fd.get());
  } catch (...) {
    ::unlink(Native(to).constData());
    throw;
  }
  return NewName::Made;
}

bool SameFile(const QString& a, const QString& b) {
  struct stat sa {
  }, sb{};
  return ::lstat(Native(a).constData(), &sa) == 0 && ::lstat(Native(b).constData(), &sb) == 0 &&
         sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

void CopyPermissions(const QString& from, const QString& to) {
  struct stat st {};
  if (::stat(Native(from).constData(), &st) == 0)
    ::chmod(Native(to).constData(), st.st_mode & 07777);
}

bool CanWriteFolder(const QString& folder) {
  return ::access(Native(folder).constData(), W_OK | X_OK) == 0;
}

void SyncFolderOf(const QString& file) {
  const QByteArray folder = Native(QFileInfo(file).absolutePath());
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace zelq
