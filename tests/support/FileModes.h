#pragma once
// POSIX permission bits in tests: a file's own, and the umask for a while.

#include <sys/stat.h>

#include <QFile>
#include <QString>

namespace zelq::test {

// The permission bits of `path` itself (of a link, the link's); 0 when
// there is nothing.
inline mode_t ModeOf(const QString& path) {
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// The process's umask is `mask` while this lives.
class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : before_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(before_); }
  ScopedUmask(const ScopedUmask&) = delete;
  ScopedUmask& operator=(const ScopedUmask&) = delete;

 private:
  mode_t before_;
};

inline constexpr mode_t kUmasks[] = {077, 022, 002};

}  // namespace zelq::test
