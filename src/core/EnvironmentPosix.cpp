// Taking a variable out of the environment on Linux (and any POSIX system).

#include <cstdlib>
#include <cstring>

#include "core/Environment.h"

namespace zelq {

std::optional<QString> TakeEnvironmentVariable(const char* name) {
  char* value = std::getenv(name);
  if (!value) return std::nullopt;
  const QString taken = QString::fromLocal8Bit(value);
  // For a variable the process was started with, getenv points into the
  // block the kernel laid out at the start, which /proc/<pid>/environ shows
  // for the whole run; unsetenv only drops the pointer to it.
  std::memset(value, 0, std::strlen(value));
  ::unsetenv(name);
  return taken;
}

}  // namespace zelq
