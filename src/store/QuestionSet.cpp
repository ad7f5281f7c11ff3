#include "store/QuestionSet.h"

#include "core/ErrorReport.h"
#include "store/Database.h"
#include "store/GenreCode.h"
#include "store/QuestionTable.h"
#include "store/dbMod.h"

namespace zelq {
namespace {

static_assert(kAnswerHistorySlots == kHistorySlots);

// The writes of one judged answer as one transaction: begun when made, on
// disk at Commit, undone when it is never committed. A failure to commit is
// reported naming `source`.
class AnswerWrite {
 public:
  explicit AnswerWrite(AppState& s) : s_(s) {
    refusal_ = TryStep([&] { Required(s_.Db).Execute(QStringLiteral("BEGIN IMMEDIATE")); });
    open_ = !refusal_;
  }
  ~AnswerWrite() {
    if (open_) Rollback();
  }
  AnswerWrite(const AnswerWrite&) = delete;
  AnswerWrite& operator=(const AnswerWrite&) = delete;

  // Why the transaction could not begin; nothing when it is open.
  const std::optional<AppError>& Refusal() const { return refusal_; }

  void Commit(Ui& ui, const QString& source) {
    if (!open_) return;
    if (!Step(ui, source, [&] { Required(s_.Db).Execute(QStringLiteral("COMMIT")); })) Rollback();
    open_ = false;
  }

 private:
  void Rollback() {
    if (s_.Db) s_.Db->RollbackIfOpen();
    open_ = false;
  }

  AppState& s_;
  std::optional<AppError> refusal_;
  bool open_ = false;
};

}  // namespace

Question QuestionSet::Current() const {
  const Recordset& rst = Required(s_.Rst);
  const auto text = [&](int column) { return rst.Field(ColumnName(column)).toString(); };
  Question q;
  q.text = text(kQuestionColumn);
  q.figure = text(kFigureColumn);
  q.explanation = text(kExplanationColumn);
  q.answer = rst.Field(ColumnName(kAnswerColumn));
  q.answer2 = rst.Field(ColumnName(kAnswer2Column));
  q.genre = static_cast<int16_t>(GenreIndex(rst.Field(ColumnName(kGenreColumn))));
  for (int i = 0; i < kHistorySlots; ++i) q.history[i] = rst.Field(HistoryColumn(i)).toString();
  return q;
}

bool QuestionSet::Next() {
  Recordset& rst = Required(s_.Rst);
  rst.MoveNext();
  return !rst.Eof();
}

bool QuestionSet::AtEnd() const { return Required(s_.Rst).Eof(); }

void QuestionSet::Rewind() { Required(s_.Rst).MoveFirst(); }

void QuestionSet::RecordAnswer(bool right, const QString& mark, Ui& ui, const QString& source) {
  AnswerWrite write(s_);
  if (const std::optional<AppError>& refused = write.Refusal()) {
    // Each write would fail for the same reason, and one tried later could
    // land once the file is free again: none is tried, and each is reported
    // as its own failure would be.
    if (right) ReportError(ui, *refused, source);
    ReportRirekiSetFailure(ui, *refused);
    return;
  }
  if (right) {
    Step(ui, source, [&] { Required(s_.Rst).Edit(); });
    Step(ui, source, [&] { Required(s_.Rst).SetField(ColumnName(kSeikaiColumn), kSeikaiOn); });
    Step(ui, source, [&] { Required(s_.Rst).Update(); });
  }
  Step(ui, source, [&] { RirekiSet(Required(s_.Rst), mark, ui); });
  write.Commit(ui, source);
}

}  // namespace zelq
