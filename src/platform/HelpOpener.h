#pragma once
// Hands a help page to the user's viewer for HTML files.

#include <QObject>
#include <QString>

namespace zelq {

class Ui;

// The notice when no program can show the page at `path`.
QString NoViewerText(const QString& path);

// Opens pages with the desktop's opener (xdg-open on Linux, the shell's
// "open" on Windows): the path goes as a file URL, never into a command
// line. HelpOpenerPosix.cpp and HelpOpenerWindows.cpp are the two systems'.
class HelpOpener {
 public:
  // `ui` hears of a page no program could show; it outlives the opener.
  explicit HelpOpener(Ui& ui) : ui_(ui) {}
  ~HelpOpener();
  HelpOpener(const HelpOpener&) = delete;
  HelpOpener& operator=(const HelpOpener&) = delete;

  // Starts the viewer on the page at `path` and returns at once. A missing
  // page does nothing. When no program can show it, a notice names the
  // page: at once, or once the opener in the background has given up.
  void Open(const QString& path);

 private:
  Ui& ui_;
  QObject running_;  // the openers still running (Linux)
};

}  // namespace zelq
