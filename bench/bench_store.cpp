// zelq_bench_store: the question store's hot paths on real SQLCipher files.
//
// BM_MakeRst             rebuild the question set (genre mode, all genres,
//                        MSyuMode 0) over a table of N questions, after a
//                        first rebuild has filled the page cache
// BM_OpenAndFirstMakeRst open the database and build the first set
// BM_AnswerWrites        one judged answer: [正解] set through the cursor, then
//                        RirekiSet, each durable when it returns
// BM_AnswerWritesWal     the same on a file in WAL mode, for comparison
// BM_RirekiClear         clear every [正解] of a 2,100-question table
// BM_OpenDb              open and key the database (start-up)
// BM_FirstStartScreenSet open the database and build the start screen's set
//                        (genre K1, questions answered right left out) with
//                        SQLite's page cache empty, as at start-up
// BM_StartScreenSet      the same set again: returning to the start screen
// BM_ReviewSet           the whole table in number order: the review chord
// BM_ReviewJump          the review set, then the move to question N/2: the
//                        start-number dialog's jump

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <memory>

#include "BenchData.h"
#include "core/AppState.h"
#include "core/Ui.h"
#include "dbbuild/QuestionSource.h"
#include "store/Database.h"
#include "store/GenreCode.h"
#include "store/dbMod.h"

namespace zelq {
namespace {

using bench::CountingUi;
using bench::RealisticQuestion;

// One database file per size and journal mode, built once per run.
QString DatabaseFile(int questions, bool wal = false) {
  static QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/zelq_bench_XXXXXX"));
  static std::map<std::pair<int, bool>, QString> built;
  const auto key = std::make_pair(questions, wal);
  if (auto it = built.find(key); it != built.end()) return it->second;
  std::vector<QuestionRow> rows;
  for (int no = 1; no <= questions; ++no) rows.push_back(RealisticQuestion(no));
  const QString path = dir.filePath(QStringLiteral("q%1%2.mdb").arg(questions).arg(wal ? "w" : ""));
  QString error;
  if (!BuildQuestionDatabase(path, DatabasePassword(), rows, &error))
    qFatal("%s", qPrintable(error));
  if (wal) {
    Database::Open(path, DatabasePassword())->Execute(QStringLiteral("PRAGMA journal_mode = WAL"));
  }
  return built[key] = path;
}

// An AppState with the database open and the genre-mode options.
struct Session {
  explicit Session(const QString& path) {
    if (!Open_DB(s, ui, path, DatabasePassword())) qFatal("cannot open %s", qPrintable(path));
    s.JSyuFlag.fill(GenreFlag::Chosen);
    s.MSyuMode = AnsweredFilter::AskAll;
  }
  ~Session() { Close_DB(s, ui); }
  AppState s;
  CountingUi ui;
};

void BM_MakeRst(benchmark::State& state) {
  const int questions = static_cast<int>(state.range(0));
  Session session(DatabaseFile(questions));
  MakeRst(session.s, session.ui);  // the first rebuild decrypts the pages
  for (auto _ : state) {
    MakeRst(session.s, session.ui);
  }
  // Beyond 32,767 rows every rebuild reports the 16-bit overflow by design.
  if (questions <= INT16_MAX && session.ui.shown) state.SkipWithError(qPrintable(session.ui.last));
  const QuestionRow sample = RealisticQuestion(questions);
  state.counters["text bytes/row"] =
      static_cast<double>(sample.mondai->toUtf8().size() + sample.kaisetsu->toUtf8().size());
  state.counters["rows/s"] = benchmark::Counter(static_cast<double>(questions),
                                                benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_MakeRst)->Arg(2100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Start-up and the first question set: key derivation plus decrypting the
// table once.
void BM_OpenAndFirstMakeRst(benchmark::State& state) {
  const QString path = DatabaseFile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Session session(path);
    MakeRst(session.s, session.ui);
  }
}
BENCHMARK(BM_OpenAndFirstMakeRst)->Arg(2100)->Unit(benchmark::kMillisecond);

void AnswerWrites(benchmark::State& state, bool wal) {
  Session session(DatabaseFile(2100, wal));
  MakeRst(session.s, session.ui);
  Recordset& rst = *session.s.Rst;
  for (auto _ : state) {
    rst.Edit();
    rst.SetField(QStringLiteral("正解"), QStringLiteral("ON"));
    rst.Update();
    RirekiSet(rst, QStringLiteral("○"), session.ui);
    rst.MoveNext();
    if (rst.Eof()) rst.MoveFirst();
  }
  if (session.ui.shown) state.SkipWithError(qPrintable(session.ui.last));
}
void BM_AnswerWrites(benchmark::State& state) { AnswerWrites(state, false); }
void BM_AnswerWritesWal(benchmark::State& state) { AnswerWrites(state, true); }
BENCHMARK(BM_AnswerWrites)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_AnswerWritesWal)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RirekiClear(benchmark::State& state) {
  Session session(DatabaseFile(2100));
  for (auto _ : state) RirekiClear(session.s, session.ui);
  if (session.ui.shown) state.SkipWithError(qPrintable(session.ui.last));
}
BENCHMARK(BM_RirekiClear)->Unit(benchmark::kMillisecond);

// The start screen's options on the first run.
void StartScreenOptions(AppState& s) {
  s.JSyuFlag.fill(GenreFlag::Off);
  s.JSyuFlag[8] = GenreFlag::Chosen;  // K1
  s.MSyuMode = AnsweredFilter::LeaveOutCorrect;
}

void BM_FirstStartScreenSet(benchmark::State& state) {
  const QString path = DatabaseFile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Session session(path);
    StartScreenOptions(session.s);
    MakeRst(session.s, session.ui);
  }
}
BENCHMARK(BM_FirstStartScreenSet)->Arg(2100)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_StartScreenSet(benchmark::State& state) {
  Session session(DatabaseFile(static_cast<int>(state.range(0))));
  StartScreenOptions(session.s);
  for (auto _ : state) MakeRst(session.s, session.ui);
  state.counters["questions"] = session.s.RstCount;
}
BENCHMARK(BM_StartScreenSet)->Arg(2100)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ReviewSet(benchmark::State& state) {
  Session session(DatabaseFile(static_cast<int>(state.range(0))));
  session.s.SeqMode = ReviewMode::Sequential;
  for (auto _ : state) MakeRst(session.s, session.ui);
}
BENCHMARK(BM_ReviewSet)->Arg(2100)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ReviewJump(benchmark::State& state) {
  const int questions = static_cast<int>(state.range(0));
  Session session(DatabaseFile(questions));
  session.s.SeqMode = ReviewMode::Sequential;
  for (auto _ : state) {
    MakeRst(session.s, session.ui);
    mvMondaiIdx(session.s, static_cast<int16_t>(std::min(questions / 2, 30000)), session.ui);
  }
}
BENCHMARK(BM_ReviewJump)->Arg(2100)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_OpenDb(benchmark::State& state) {
  const QString path = DatabaseFile(2100);
  for (auto _ : state) benchmark::DoNotOptimize(Database::Open(path, DatabasePassword()));
}
BENCHMARK(BM_OpenDb)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelq

BENCHMARK_MAIN();
