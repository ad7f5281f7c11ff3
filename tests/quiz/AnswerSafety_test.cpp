// A judged answer on disk: whole while another program reads the file, and
// whole (or not at all) whenever the program is killed.

#include <sqlcipher/sqlite3.h>

#include <QProcess>
#include <future>
#include <map>
#include <random>
#include <thread>

#include "QuizProgram.h"
#include "core/AppFile.h"
#include "store/QuestionTable.h"

namespace zelq::test {
namespace {

const QString kMdb = QStringLiteral("S3_ZELQ.mdb");

std::vector<QuestionRow> RightWithChoiceOne(int count) {
  std::vector<QuestionRow> rows = Questions(1, count, "K1", "35");
  for (QuestionRow& row : rows) row.kaito = row.no % 3 == 0 ? 2 : 1;  // every third is wrong
  return rows;
}

QString IntegrityOf(const QString& path) {
  const auto db = Database::Open(path, DatabasePassword());
  sqlite3_stmt* check = nullptr;
  sqlite3_prepare_v2(db->handle(), "PRAGMA integrity_check", -1, &check, nullptr);
  QString result = QStringLiteral("(no answer)");
  if (sqlite3_step(check) == SQLITE_ROW) {
    result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)));
  }
  sqlite3_finalize(check);
  return result;
}

// [NO] -> its answer history, oldest first, without the empty slots.
std::map<int, QStringList> Histories(const QString& path) {
  const auto db = Database::Open(path, DatabasePassword());
  const auto rst = db->OpenRecordset(QStringLiteral("SELECT * FROM tblMain ORDER BY [NO]"));
  std::map<int, QStringList> histories;
  for (; !rst->Eof(); rst->MoveNext()) {
    QStringList& marks = histories[rst->Field(QStringLiteral("NO")).toInt()];
    for (int i = 0; i < kHistorySlots; ++i) {
      const QVariant mark = rst->Field(HistoryColumn(i));
      if (!mark.isNull()) marks << mark.toString();
    }
    if (rst->Field(QStringLiteral("正解")).toString() == QStringLiteral("ON")) marks.prepend("ON");
  }
  return histories;
}

TEST(AnswerSafetyTest, AnAnswerJudgedWhileAnotherProgramReadsTheFileIsRecorded) {
  QuizProgram p(RightWithChoiceOne(3), Mode::Review);
  p.m.frmShow();
  std::promise<void> reading;
  std::thread reader([&, path = p.pf.Path(kMdb)] {
    const auto db = Database::Open(path, DatabasePassword());
    db->Execute(QStringLiteral("BEGIN"));
    db->OpenRecordset(QStringLiteral("tblMain"));  // holds the read lock
    reading.set_value();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    db->Execute(QStringLiteral("COMMIT"));
  });
  reading.get_future().wait();
  p.Answer(1);
  reader.join();

  EXPECT_EQ(p.ui.Lines(), QStringList());
  EXPECT_EQ(p.OnDisk(QStringLiteral("正解")).front(), QStringLiteral("ON"));
  EXPECT_EQ(p.OnDisk(QStringLiteral("履歴10")).front(), QStringLiteral("○"));
}

std::unique_ptr<QProcess> StartChild(const ProgramFolder& pf, const char* mode) {
  auto child = std::make_unique<QProcess>();
  child->start(QStringLiteral(ZELQ_DRILL_CHILD), {pf.dir.path(), QString::fromLatin1(mode)});
  EXPECT_TRUE(child->waitForStarted());
  return child;
}

TEST(AnswerSafetyTest, AKillBetweenTheWritesOfOneAnswerLeavesNeitherOnDisk) {
  ProgramFolder pf(RightWithChoiceOne(3));
  auto child = StartChild(pf, "inside-answer");
  ASSERT_TRUE(child->waitForFinished(60000));
  EXPECT_EQ(child->exitStatus(), QProcess::CrashExit)
      << child->readAllStandardError().toStdString();

  EXPECT_EQ(IntegrityOf(pf.Path(kMdb)), QStringLiteral("ok"));
  EXPECT_EQ(Histories(pf.Path(kMdb))[1], QStringList());  // no "ON" without its mark
}

struct Reported {
  std::map<int, QStringList> marks;  // [NO] -> marks judged, in order
  int lastWrite = 0;                 // serial of the last settings file written
};

Reported ReadReports(const QByteArray& out) {
  Reported r;
  for (const QByteArray& line : out.split('\n')) {
    const QList<QByteArray> f = line.split(' ');
    if (f.size() == 3 && f[0] == "J") r.marks[f[1].toInt()] << QString::fromUtf8(f[2]);
    if (f.size() == 2 && f[0] == "W") r.lastWrite = f[1].toInt();
  }
  return r;
}

// What the file says for one question, given what the child reported: the
// reported marks (the last ten), "ON" in front once one was right.
QStringList Expected(const QStringList& judged) {
  QStringList marks = judged.mid(std::max<qsizetype>(0, judged.size() - kHistorySlots));
  if (judged.contains(QStringLiteral("○"))) marks.prepend("ON");
  return marks;
}

// At most one answer, the one in flight, may be on disk without its report;
// every reported one is there whole.
void ExpectEveryReportedAnswerWhole(const Reported& r, const std::map<int, QStringList>& onDisk) {
  int inFlight = 0;
  for (const auto& [no, marks] : onDisk) {
    const QStringList reported = r.marks.count(no) ? r.marks.at(no) : QStringList();
    if (marks == Expected(reported)) continue;
    bool extra = false;
    for (const QString& mark : {QStringLiteral("○"), QStringLiteral("×")}) {
      extra = extra || marks == Expected(reported + QStringList{mark});
    }
    EXPECT_TRUE(extra) << "NO " << no << ": " << marks.join(',').toStdString() << " after "
                       << reported.join(',').toStdString();
    ++inFlight;
  }
  EXPECT_LE(inFlight, 1);
}

// The settings file is the old one (none) or a whole new one, never older
// than the last write that returned.
void ExpectWholeSettings(const ProgramFolder& pf, int lastWrite) {
  const QByteArray bytes = pf.Read(QStringLiteral("zelq.txt"));
  if (bytes.isEmpty() && lastWrite == 0) return;
  AppState s;
  s.SetDefaults();
  RecordingUi ui;
  ApplyAppFileBytes(s, bytes, ui);
  EXPECT_EQ(ui.Lines(), QStringList());
  EXPECT_EQ(AppFileBytes(s), bytes);
  EXPECT_GE(s.JikeiScore.back(), lastWrite);
  EXPECT_LE(s.JikeiScore.back(), lastWrite + 1);
}

TEST(CrashConsistencyTest, KillsAtRandomMomentsOfDrillsLoseNoAnswerAndTearNoFile) {
  const int kills = qEnvironmentVariableIntValue("ZELQ_KILLS") > 0
                        ? qEnvironmentVariableIntValue("ZELQ_KILLS")
                        : 30;
  std::mt19937 random(20261213);
  int answers = 0;
  for (int i = 0; i < kills; ++i) {
    SCOPED_TRACE(i);
    ProgramFolder pf(RightWithChoiceOne(40));
    auto child = StartChild(pf, "drill");
    std::this_thread::sleep_for(std::chrono::milliseconds(50 + random() % 400));
    child->kill();  // SIGKILL, or TerminateProcess on Windows
    ASSERT_TRUE(child->waitForFinished(60000));
    const Reported reported = ReadReports(child->readAllStandardOutput());
    for (const auto& [no, marks] : reported.marks) answers += static_cast<int>(marks.size());

    EXPECT_EQ(IntegrityOf(pf.Path(kMdb)), QStringLiteral("ok"));
    ExpectEveryReportedAnswerWhole(reported, Histories(pf.Path(kMdb)));
    ExpectWholeSettings(pf, reported.lastWrite);
  }
  std::printf("kills: %d, answers judged before them: %d\n", kills, answers);
}

}  // namespace
}  // namespace zelq::test
