#pragma once
// Hands a help page to the user's viewer for HTML files.

#include <QString>

namespace zelq {

// Opens the page at `path` with the desktop's opener (xdg-open on Linux, the
// shell's "open" on Windows): the path goes as a file URL, never into a
// command line. A missing page or viewer fails quietly.
void OpenHelpPage(const QString& path);

}  // namespace zelq
