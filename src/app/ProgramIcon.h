#pragma once
// The program icon on every window: drawn at build time at the desktop's
// usual sizes up to 128 pixels and compiled in as raw pixels
// (src/app/CMakeLists.txt).

#include <QIcon>

namespace zelq {

// The icon at every size compiled in.
QIcon ProgramIcon();

// Makes it the icon of every window of the application, dialogs included.
void ApplyProgramIcon();

}  // namespace zelq
