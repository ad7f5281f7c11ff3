#include "store/dbMod.h"

#include <QFileInfo>

#include "core/Environment.h"
#include "core/ErrorReport.h"
#include "core/Numeric.h"
#include "store/Database.h"
#include "store/GenreCode.h"
#include "store/JetConversion.h"
#include "store/QuestionTable.h"

namespace zelq {
namespace {

const QString kOpenDb = QStringLiteral("dbMod.Open_DB");
const QString kDefaultPassword = QStringLiteral("wodfrine");
const QString kCloseDb = QStringLiteral("dbMod.Close_DB");
const QString kMakeRst = QStringLiteral("dbMod.MakeRst");
const QString kRirekiSet = QStringLiteral("dbMod.RirekiSet");
const QString kRirekiClear = QStringLiteral("dbMod.RirekiClear");
const QString kMvMondaiIdx = QStringLiteral("dbMod.mvMondaiIdx");

// The SQL fragments of the question set statements.
const QString kSequential = QStringLiteral("SELECT * FROM tblMain ORDER BY [NO] ASC");
const QString kSelectWhere = QStringLiteral("SELECT * FROM tblMain WHERE ");
const QString kOrderByNo = QStringLiteral(" ORDER BY [NO] ASC");
const QString kFirstGenre = QStringLiteral("[ジャンル] = '");
const QString kNextGenre = QStringLiteral(" OR [ジャンル] = '");
const QString kQuote = QStringLiteral("'");
const QString kUnansweredOpen = QStringLiteral(" (");
const QString kUnansweredClose = QStringLiteral(") AND [正解] = 'OFF'");
const QString kPartPt =
    QStringLiteral(" AND ([ジャンル] = 'P1' OR [ジャンル] = 'P2' OR [ジャンル] = 'P3')");
const QString kPartOt = QStringLiteral(
    " AND ([ジャンル] = 'O1' OR [ジャンル] = 'O2' OR [ジャンル] = 'O3' OR [ジャンル] = 'O4' OR "
    "[ジャンル] = 'O5')");
const QString kPartCommon = QStringLiteral(
    " AND ([ジャンル] = 'K1' OR [ジャンル] = 'K2' OR [ジャンル] = 'K3' OR [ジャンル] = 'K4' OR "
    "[ジャンル] = 'K5')");
constexpr int kFirstExamination = 29;
constexpr int kExaminationCount = 7;

std::optional<QString> GenreCondition(const AppState& s) {
  QString condition;
  for (int i = 0; i < kGenreCount; ++i) {
    if (s.JSyuFlag[i] != GenreFlag::Chosen) continue;
    condition += (condition.isEmpty() ? kFirstGenre : kNextGenre) + GenreCodeOf(i) + kQuote;
  }
  if (condition.isEmpty()) return std::nullopt;
  if (s.MSyuMode == AnsweredFilter::LeaveOutCorrect)
    condition = kUnansweredOpen + condition + kUnansweredClose;
  return condition;
}

std::optional<QString> ExaminationCondition(const AppState& s) {
  if (s.NenjiIdx < 0 || s.NenjiIdx >= kExaminationCount) return std::nullopt;
  const QString term = QStringLiteral("[回] = '%1'").arg(kFirstExamination + s.NenjiIdx);
  switch (s.NenjiSyu) {
    case ExamPart::Pt:
      return term + kPartPt;
    case ExamPart::Ot:
      return term + kPartOt;
    default:
      return term + kPartCommon;
  }
}

// One transaction for the pass: a commit per row would sync the file
// thousands of times. A failing row only undoes its own update. A file that
// takes no transaction (read-only, or locked by another program) would refuse
// every row the same way, after the same wait: then the pass stops.
template <class Attempt>
void ClearAll(Database& db, Recordset& all, const Attempt& attempt) {
  if (!attempt([&] { db.Execute(QStringLiteral("BEGIN IMMEDIATE")); })) return;
  while (!all.Eof()) {
    attempt([&] {
      all.Edit();
      all.SetField(ColumnName(kSeikaiColumn), kSeikaiOff);
      all.Update();
    });
    if (!attempt([&] { all.MoveNext(); })) break;
  }
  if (!attempt([&] { db.Execute(QStringLiteral("COMMIT")); })) db.RollbackIfOpen();
}

// A question file in the Jet format becomes a database of ours once, in
// place; the original stays beside it.
bool ConvertIfJet(Ui& ui, const QString& path, const QString& password) {
  if (JetKindOf(path) == JetKind::NotJet) return true;
  const QString text = QStringLiteral("問題ファイルを変換しています…");
  const std::optional<AppError> failure = TryStep([&] {
    ConvertJetFile(path, password, [&](int done, int total) { ui.Progress(text, done, total); });
  });
  ui.Progress(text, 1, 1);  // ended before the report: nothing opens over its box
  if (failure) ReportError(ui, *failure, kOpenDb);
  return !failure;
}

}  // namespace

// The variable is taken out of the environment when first read, so that no
// program started later (the help viewer, and whatever it starts) inherits
// the password, and the process's environment block no longer shows it.
QString DatabasePassword() {
  static QString taken;
  if (std::optional<QString> value = TakeEnvironmentVariable("ZELQ_DB_PASSWORD")) taken = *value;
  return taken.isEmpty() ? kDefaultPassword : taken;
}

Derivation DerivationFor(const QString& password) {
  return password == kDefaultPassword ? Derivation::Fast : Derivation::Standard;
}

bool Open_DB(AppState& s, Ui& ui, const QString& path, const QString& password) {
  if (!QFileInfo::exists(path)) return false;
  if (!ConvertIfJet(ui, path, password)) return false;
  const bool opened = Step(ui, kOpenDb, [&] {
    std::shared_ptr<Database> db = Database::Open(path, password);
    RequireQuestionTable(*db);
    s.Db = std::move(db);
  });
  if (opened) Step(ui, kOpenDb, [&] { UpgradeQuestionTable(*s.Db); });
  return opened;
}

void Close_DB(AppState& s, Ui& ui) {
  if (s.RstOpen) {
    Step(ui, kCloseDb, [&] { Required(s.Rst).Close(); });
    s.Rst.reset();
    s.RstOpen = false;
  }
  Step(ui, kCloseDb, [&] { Required(s.Db).Close(); });
  s.Db.reset();
}

std::optional<QString> RstStatement(const AppState& s) {
  if (s.SeqMode == ReviewMode::Sequential) return kSequential;
  const std::optional<QString> condition =
      s.JanruMode == DrillMode::ByGenre ? GenreCondition(s) : ExaminationCondition(s);
  if (!condition) return std::nullopt;
  return kSelectWhere + *condition + kOrderByNo;
}

void MakeRst(AppState& s, Ui& ui) {
  s.RstCount = 0;
  if (s.RstOpen) {
    Step(ui, kMakeRst, [&] { Required(s.Rst).Close(); });
    s.Rst.reset();
    s.RstOpen = false;
  }
  const std::optional<QString> statement = RstStatement(s);
  if (!statement) return;
  std::shared_ptr<Recordset> rst;
  if (!Step(ui, kMakeRst, [&] { rst = Required(s.Db).OpenRecordset(*statement); })) return;
  if (rst->Bof() || rst->Eof()) {
    Step(ui, kMakeRst, [&] { rst->Close(); });
    return;
  }
  qint64 rows = 0;
  const bool walked = Step(ui, kMakeRst, [&] {
    for (; !rst->Eof(); rst->MoveNext()) ++rows;
    rst->MoveFirst();
  });
  if (!walked) return;
  s.Rst = std::move(rst);
  s.RstOpen = true;
  // One overflow report for a set beyond 16 bits; the set stays usable.
  if (!Step(ui, kMakeRst, [&] { s.RstCount = ToInt16(static_cast<double>(rows)); })) {
    s.RstCount = INT16_MAX;
  }
}

void RirekiSet(Recordset& rst, const QString& mark, Ui& ui) {
  Step(ui, kRirekiSet, [&] { rst.Edit(); });
  for (int i = 0; i + 1 < kHistorySlots; ++i) {
    Step(ui, kRirekiSet, [&] { rst.SetField(HistoryColumn(i), rst.Field(HistoryColumn(i + 1))); });
  }
  Step(ui, kRirekiSet, [&] { rst.SetField(HistoryColumn(kHistorySlots - 1), mark); });
  Step(ui, kRirekiSet, [&] { rst.Update(); });
}

void ReportRirekiSetFailure(Ui& ui, const AppError& error) { ReportError(ui, error, kRirekiSet); }

// Every row is tried; a read-only or locked file would fail each row the same
// way, so the first failure alone is reported, once.
void RirekiClear(AppState& s, Ui& ui) {
  std::optional<AppError> first;
  const auto attempt = [&](auto&& step) {
    const std::optional<AppError> failure = TryStep(step);
    if (failure && !first) first = failure;
    return !failure;
  };
  std::unique_ptr<Recordset> all;
  if (attempt([&] { all = Required(s.Db).OpenRecordset(QStringLiteral("tblMain")); }) &&
      !all->Bof()) {
    ClearAll(*s.Db, *all, attempt);
    attempt([&] { all->Close(); });
  }
  if (first) ReportError(ui, *first, kRirekiClear);
}

void mvMondaiIdx(AppState& s, int16_t no, Ui& ui) {
  Step(ui, kMvMondaiIdx, [&] {
    Recordset& rst = Required(s.Rst);
    while (rst.Key() != no) {
      rst.MoveNext();
      if (rst.Eof()) return;
    }
  });
}

}  // namespace zelq
