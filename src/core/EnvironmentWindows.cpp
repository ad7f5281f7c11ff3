// Taking a variable out of the environment on Windows. The C runtime keeps
// its own copies of the variables (narrow and wide), made from the system's
// environment block at the start: all three lose the variable.

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

#include "core/Environment.h"

namespace zelq {

std::optional<QString> TakeEnvironmentVariable(const char* name) {
  const std::wstring wideName = QString::fromLatin1(name).toStdWString();
  wchar_t* value = ::_wgetenv(wideName.c_str());
  if (!value) return std::nullopt;
  const QString taken = QString::fromWCharArray(value);
  ::SecureZeroMemory(value, std::wcslen(value) * sizeof(wchar_t));
  if (char* narrow = std::getenv(name)) ::SecureZeroMemory(narrow, std::strlen(narrow));
  // "NAME=" removes the variable from the runtime's tables; the system's
  // block closes up over it when the variable is removed there.
  ::_wputenv((wideName + L'=').c_str());
  ::SetEnvironmentVariableW(wideName.c_str(), nullptr);
  return taken;
}

}  // namespace zelq
