#pragma once
// A secret handed to the program in an environment variable, taken out of
// the environment so that neither a program started later nor a reader of
// the process's own environment block finds it. EnvironmentPosix.cpp and
// EnvironmentWindows.cpp implement it; CMake builds the one for the target
// system.

#include <QString>
#include <optional>

namespace zelq {

// The value of the variable `name`, or nothing when it is not set. The
// variable is removed from the environment, and its value's bytes are
// overwritten where the system keeps the process's environment.
std::optional<QString> TakeEnvironmentVariable(const char* name);

}  // namespace zelq
