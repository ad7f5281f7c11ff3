#pragma once
// The open question set as a drill sees it: the question under the cursor as
// one value, moving through the set, and recording one judged answer. The
// table behind it is the store's business alone.

#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>

#include "core/AppState.h"
#include "core/Ui.h"

namespace zelq {

inline constexpr int kAnswerHistorySlots = 10;

// One question of the set.
struct Question {
  QString text;         // the question and its five answers
  QString figure;       // the figure's file name, "" for none
  QString explanation;  // shown once the question is judged
  QVariant answer;      // the accepted answer 1..5 as stored, Null when none is recorded
  QVariant answer2;     // a second accepted answer, Null when none
  int16_t genre = -1;   // genre index 0..12, -1 for Null or an unknown code
  // The question's last judgements, oldest first: kMarkRight, kMarkWrong,
  // or "" where none was written yet.
  std::array<QString, kAnswerHistorySlots> history;
};

// A view of s.Rst; every call throws AppError as the engine reports it, and
// one with no set open throws ObjectNotSetError().
class QuestionSet {
 public:
  explicit QuestionSet(AppState& s) : s_(s) {}

  bool IsOpen() const { return s_.Rst != nullptr; }
  // True when the cursor stands past the last question.
  bool AtEnd() const;
  // The question under the cursor.
  Question Current() const;
  // Moves to the next question; false when that passes the end of the set.
  bool Next();
  // Back to the first question.
  void Rewind();

  // Records a judged answer on the current question as one durable step, all
  // of it or nothing: a right one marks the question answered right (a wrong
  // one never takes that back), and `mark` becomes the newest of its history.
  // Each failing step is reported naming `source` (the history's own steps
  // naming "dbMod.RirekiSet") and the next step still runs; what did not all
  // reach the file is undone. When the file takes no transaction (read-only,
  // or another program's lock held past the busy timeout) nothing is
  // written, and each write is reported as its failure would be.
  void RecordAnswer(bool right, const QString& mark, Ui& ui, const QString& source);

 private:
  AppState& s_;
};

}  // namespace zelq
