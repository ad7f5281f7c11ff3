#pragma once
// A Ui that lists every message box shown and answers Yes/No from a script.

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "core/Ui.h"

namespace zelq::test {

struct Shown {
  QString text;
  QString title;
  MsgIcon icon = MsgIcon::None;
  bool question = false;
  bool overProgress = false;  // shown while a progress was going on
};

class RecordingUi : public Ui {
 public:
  void MsgBox(const QString& text, const QString& title, MsgIcon icon) override;
  bool AskYesNo(const QString& text, const QString& title) override;
  // Notes whether a progress is going on.
  void Progress(const QString& text, int done, int total) override;
  // The screen holds steps up to `zoomFits`; every zoom drawn is recorded.
  int ZoomThatFits(int percent) override;
  void Zoom(int percent) override;

  std::vector<Shown> shown;
  // Runs while each message box is up, once it is in `shown`: what happens
  // before the user presses OK.
  std::function<void()> whileShown;
  std::deque<bool> answers;  // next Yes/No answers; No when empty
  std::vector<int> zooms;    // every zoom drawn
  int zoomFits = 200;
  bool inProgress = false;

  // "title|text" of every box, for compact assertions.
  QStringList Lines() const;
};

}  // namespace zelq::test
