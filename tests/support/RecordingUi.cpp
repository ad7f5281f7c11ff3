/*
 * Records every message box and Yes/No question in shown, each marked with whether a progress was
 * unfinished at that moment. Questions are answered from the front of answers, and zoom requests
 * are capped at zoomFits.
 */
#include "support/RecordingUi.h"

#include <algorithm>

namespace zelq::test {

void RecordingUi::MsgBox(const QString& text, const QString& title, MsgIcon icon) {
  shown.push_back({text, title, icon, false, inProgress});
  // Runs after the box is recorded, so the callback already finds it in shown.
  if (whileShown) whileShown();
}

bool RecordingUi::AskYesNo(const QString& text, const QString& title) {
  shown.push_back({text, title, MsgIcon::None, true, inProgress});
  // When the script is used up, every further question is answered No.
  if (answers.empty()) return false;
  const bool yes = answers.front();
  answers.pop_front();
  return yes;
}

// A progress counts as going on while done is below total: 3 of 10 sets it, 10 of 10 clears it.
void RecordingUi::Progress(const QString&, int done, int total) { inProgress = done < total; }

int RecordingUi::ZoomThatFits(int percent) { return std::min(percent, zoomFits); }

void RecordingUi::Zoom(int percent) { zooms.push_back(percent); }

QStringList RecordingUi::Lines() const {
  QStringList out;
  for (const auto& s : shown) out << s.title + QLatin1Char('|') + s.text;
  return out;
}

}  // namespace zelq::test
