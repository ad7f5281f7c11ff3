// Question files in the Jet format: converted once at start-up into the
// program's database, every value carried over, the original kept beside it;
// a file that cannot be converted is refused and left as it was.

#include "store/JetConversion.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <random>
#include <thread>

#include "store/JetPassword.h"
#include "support/JetQuestions.h"
#include "support/ProgramFolder.h"

namespace zelq::test {
namespace {

// The question file the program opens, and the name its Jet original is kept under once converted.
const QString kMdb = QStringLiteral("S3_ZELQ.mdb");
const QString kKept = QStringLiteral("S3_ZELQ.jet.mdb");
// kReport is the first part of a refusal's line in ui.Lines(), up to the '|' before the error
// text; kOpenFailed is the second line that each refusal case here expects.
const QString kReport = QStringLiteral("国家試験問題 Error - dbMod.Open_DB|");
const QString kOpenFailed =
    QStringLiteral("国家試験問題 Error - MainMod.Main|Error : DBオープンに失敗しました");

// Prints the type name and the first 40 characters, so a failure shows a value of the right text
// but the wrong type, such as an integer against a string of the same digits; the full comparison
// after it catches differences past the 40 characters.
QString Show(const QVariant& v) {
  return v.isNull() ? QStringLiteral("Null")
                    : QString::fromLatin1(v.typeName()) + ' ' + v.toString().left(40);
}

// The size assertion comes first so the indexing below stays in range; each failure names the
// row's NO and the column's name.
void ExpectSameRows(const std::vector<QuestionValues>& actual,
                    const std::vector<QuestionValues>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t r = 0; r < actual.size(); ++r) {
    for (int c = 0; c < kQuestionColumnCount; ++c) {
      EXPECT_EQ(Show(actual[r][c]), Show(expected[r][c]))
          << "NO " << expected[r][kNoColumn].toLongLong() << " ["
          << QuestionColumnNames()[c].toStdString() << "]";
      EXPECT_EQ(actual[r][c], expected[r][c]);
    }
  }
}

// Regular files only, sorted by name: "S3_ZELQ.jet.mdb" comes before "S3_ZELQ.mdb" because 'j'
// sorts before 'm', which is why the expected lists put kKept first.
QStringList Files(const ProgramFolder& pf) {
  return QDir(pf.dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

// Removes the first column with that name and the value at the same position in every row, so rows
// stay aligned; with no such column the copy comes back unchanged, and the caller's table is never
// touched because it is taken by value.
jet::Table Without(jet::Table table, const QString& column) {
  for (size_t c = 0; c < table.columns.size(); ++c) {
    if (table.columns[c].name != column) continue;
    table.columns.erase(table.columns.begin() + c);
    for (auto& row : table.rows) row.erase(row.begin() + c);
    break;
  }
  return table;
}

// Runs each test once per Jet version, each in a fresh folder.
class JetFileTest : public ::testing::TestWithParam<jet::Version> {
 protected:
  // Records the bytes as written, so tests can check that the original survives unchanged.
  void Place(const std::vector<jet::Table>& tables) {
    WriteJet(pf.Path(kMdb), GetParam(), tables);
    original = pf.Read(kMdb);
  }

  ProgramFolder pf{{}, false};
  QByteArray original;
};

// The other table is placed first, so the questions cannot simply be taken from the first table in
// the file.
TEST_P(JetFileTest, IsConvertedOnceWithEveryValueAndTheOriginalKeptBesideIt) {
  const jet::Table questions = jet::DemoQuestionTable(30);
  jet::Table other{QStringLiteral("tblOther"), {{"NO", jet::Type::Long}}, {{1}, {2}}};
  Place({other, questions});

  ASSERT_EQ(pf.Start(), StartResult::ShowMenu);
  EXPECT_EQ(pf.ui.Lines(), QStringList());
  EXPECT_EQ(pf.Read(kKept), original);
  EXPECT_EQ(Files(pf), QStringList({kKept, kMdb}));
  ExpectSameRows(StoredValues(pf.Path(kMdb)), ExpectedValues(questions));

  // The converted file is the program's own from now on.
  const QByteArray converted = pf.Read(kMdb);
  // A second start with fresh state and its own lock folder must find the converted file and leave
  // it byte for byte as it was, with no second kept copy.
  AppState again;
  QDir(pf.dir.path()).mkpath(QStringLiteral("run2"));
  InstanceLock lock(pf.Path(QStringLiteral("run2")));
  EXPECT_EQ(Main(again, pf.services, lock, pf.dir.path()), StartResult::ShowMenu);
  EXPECT_EQ(pf.Read(kMdb), converted);
  EXPECT_EQ(Files(pf), QStringList({kKept, kMdb}));
}

// Columns and row values are reversed together, so each value stays under its own column while
// every position changes; the extra column at the end carries values that must not appear in what
// is stored.
TEST_P(JetFileTest, FindsTheColumnsByNameInAnyOrder) {
  jet::Table table = jet::DemoQuestionTable(10);
  std::reverse(table.columns.begin(), table.columns.end());
  for (auto& row : table.rows) std::reverse(row.begin(), row.end());
  table.columns.push_back({QStringLiteral("備考"), jet::Type::Text});
  for (auto& row : table.rows) row.push_back(QStringLiteral("ignored"));
  Place({table});

  ASSERT_EQ(pf.Start(), StartResult::ShowMenu);
  ExpectSameRows(StoredValues(pf.Path(kMdb)), ExpectedValues(table));
}

// The expected values come from the untouched copy, so the renamed columns at positions 8 to 17
// have to be read by position.
TEST_P(JetFileTest, TakesAnAnswerHistoryNamedOtherwiseFromItsPlaces) {
  jet::Table table = jet::DemoQuestionTable(10);
  const jet::Table expected = table;
  // For example, i = 0 renames the column at position 8 to "記録1".
  for (int i = 0; i < 10; ++i) table.columns[8 + i].name = QStringLiteral("記録%1").arg(i + 1);
  Place({table});

  ASSERT_EQ(pf.Start(), StartResult::ShowMenu);
  ExpectSameRows(StoredValues(pf.Path(kMdb)), ExpectedValues(expected));
}

// The name for the kept original is taken, so the original goes under the "-2" name and the file
// already there keeps its content.
TEST_P(JetFileTest, NeverOverwritesAFileUnderTheNameOfTheKeptOriginal) {
  Place({jet::DemoQuestionTable(10)});
  pf.Write(kKept, "someone else's file");

  ASSERT_EQ(pf.Start(), StartResult::ShowMenu);
  EXPECT_EQ(pf.Read(kKept), "someone else's file");
  EXPECT_EQ(pf.Read(QStringLiteral("S3_ZELQ.jet-2.mdb")), original);
}

TEST_P(JetFileTest, ThatCannotBeConvertedIsRefusedAndLeftAsItWas) {
  struct Case {
    const char* name;
    std::vector<jet::Table> tables;
    qint64 cutTo;  // bytes kept, -1 = whole file
    QString report;
  };
  const jet::Table questions = jet::DemoQuestionTable(12);
  jet::Table unnumbered = questions;
  // Clears the first value of the fourth row, so one question has no number.
  unnumbered.rows[3][0] = QVariant();
  // Page size for each version. With Jet4, 5 * 4096 + 100 = 20580 bytes stops 100 bytes into the
  // sixth page, while 20480 ends exactly on a page boundary, so the file reads but the table is
  // incomplete; 100 bytes leaves only part of the header.
  const qint64 page = GetParam() == jet::Version::Jet3 ? 2048 : 4096;
  const std::vector<Case> cases = {
      {"no tblMain",
       {jet::Table{QStringLiteral("tblOther"), {{"NO", jet::Type::Long}}, {{1}}}},
       -1,
       "3078 : The question file has no table 'tblMain'."},
      {"no explanation column",
       {Without(questions, QStringLiteral("解説"))},
       -1,
       "3265 : Item not found in this collection: tblMain has no column [解説]."},
      {"a question without a number",
       {unnumbered},
       -1,
       "3058 : Index or primary key cannot contain a Null value: a row of tblMain has no [NO]."},
      {"cut inside a page",
       {questions},
       5 * page + 100,
       "3049 : Cannot open the question file: the file is cut off."},
      {"last pages missing",
       {questions},
       5 * page,
       "3049 : Cannot open the question file: the table tblMain is damaged."},
      {"header only",
       {questions},
       100,
       "3049 : Cannot open the question file: the file is cut off."},
  };
  // Each case uses its own folder, because a refused file must stay alone and unchanged.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramFolder folder{{}, false};
    WriteJet(folder.Path(kMdb), GetParam(), c.tables);
    // Rewrites the file with only its first cutTo bytes.
    if (c.cutTo >= 0) folder.Write(kMdb, folder.Read(kMdb).left(c.cutTo));
    const QByteArray before = folder.Read(kMdb);

    // A refusal returns NoDatabase, shows the cause and then the open failure, changes no byte and
    // keeps no copy.
    EXPECT_EQ(folder.Start(), StartResult::NoDatabase);
    EXPECT_EQ(folder.ui.Lines(), QStringList({kReport + c.report, kOpenFailed}));
    EXPECT_EQ(folder.Read(kMdb), before);
    EXPECT_EQ(Files(folder), QStringList({kMdb}));
  }
}

// A file kept with another password than the one the program opens its
// questions with (another, one letter off) is refused as the engine refuses a
// wrong password, and left as it was; one kept without a password, or with
// the user's own given to the conversion, is converted.
TEST_P(JetFileTest, IsConvertedOnlyWithTheRightPassword) {
  const jet::Table questions = jet::DemoQuestionTable(5);
  const QString right = DatabasePassword();
  // The wrong passwords include the right one missing its last character, the right one with a
  // character added, and one that is not ASCII.
  const QString others[] = {QStringLiteral("another"), right.left(right.size() - 1), right + 'x',
                            QStringLiteral("問題の鍵")};
  for (const QString& other : others) {
    SCOPED_TRACE(other.toStdString());
    ProgramFolder folder{{}, false};
    WriteJet(folder.Path(kMdb), GetParam(), {questions}, other);
    // Confirms the file really carries this password before the program tries it.
    EXPECT_EQ(JetFilePassword(folder.Path(kMdb)), other);
    const QByteArray before = folder.Read(kMdb);
    EXPECT_EQ(folder.Start(), StartResult::NoDatabase);
    EXPECT_EQ(folder.ui.Lines(),
              QStringList({kReport + "3031 : Not a valid password.", kOpenFailed}));
    EXPECT_EQ(folder.Read(kMdb), before);
    EXPECT_EQ(Files(folder), QStringList({kMdb}));
  }
  // Given the file's own password, a direct conversion succeeds and reports all 5 rows written.
  WriteJet(pf.Path(kMdb), GetParam(), {questions}, QStringLiteral("問題の鍵"));
  EXPECT_EQ(ConvertJetFile(pf.Path(kMdb), QStringLiteral("問題の鍵")).rowsWritten, 5);
  ProgramFolder none{{}, false};
  // An empty QString writes a file with no password, which a normal start converts without showing
  // any box.
  WriteJet(none.Path(kMdb), GetParam(), {questions}, QString());
  EXPECT_EQ(JetFilePassword(none.Path(kMdb)), "");
  EXPECT_EQ(none.Start(), StartResult::ShowMenu);
  EXPECT_TRUE(none.ui.shown.empty());
}

// A long file refused part way: its progress ends before the report, so that
// no progress dialog opens over the box.
TEST_P(JetFileTest, ARefusalPartWayEndsTheProgressBeforeItsBox) {
  // The question without a number comes late in 300 rows, so the refusal happens after progress
  // has started.
  jet::Table questions = jet::DemoQuestionTable(300);
  questions.rows[250][0] = QVariant();
  Place({questions});
  EXPECT_EQ(pf.Start(), StartResult::NoDatabase);
  // The two boxes are the refusal's cause and the open failure; the first must not be shown over
  // progress, and progress must have ended.
  ASSERT_EQ(pf.ui.shown.size(), 2u);
  EXPECT_FALSE(pf.ui.shown[0].overProgress);
  EXPECT_FALSE(pf.ui.inProgress);
  EXPECT_EQ(pf.Read(kMdb), original);
}

// The third argument names each instantiation Jet3 or Jet4 instead of by index.
INSTANTIATE_TEST_SUITE_P(Versions, JetFileTest,
                         ::testing::Values(jet::Version::Jet4, jet::Version::Jet3),
                         [](const auto& info) {
                           return info.param == jet::Version::Jet3 ? "Jet3" : "Jet4";
                         });

// Runs the builder named by ZELQ_MKDB on a Jet3 file, then on a missing file: the second run must
// exit with 1 and leave the earlier output unchanged.
TEST(JetConversionToolTest, TheBuilderConvertsAFileOfflineAndSaysHowManyRows) {
  QTemporaryDir dir;
  const jet::Table questions = jet::DemoQuestionTable(30);
  WriteJet(dir.filePath(QStringLiteral("old.mdb")), jet::Version::Jet3, {questions});
  QProcess tool;
  tool.start(QStringLiteral(ZELQ_MKDB),
             {"--from-jet", dir.filePath(QStringLiteral("old.mdb")), dir.filePath(kMdb)});
  // Allows up to 60 seconds for the process to finish.
  ASSERT_TRUE(tool.waitForFinished(60000));
  EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
  const QString said = QString::fromUtf8(tool.readAllStandardOutput());
  EXPECT_TRUE(said.contains(QStringLiteral("read 30 rows"))) << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral("wrote 30 rows"))) << said.toStdString();
  ExpectSameRows(StoredValues(dir.filePath(kMdb)), ExpectedValues(questions));

  tool.start(QStringLiteral(ZELQ_MKDB),
             {"--from-jet", dir.filePath(QStringLiteral("missing.mdb")), dir.filePath(kMdb)});
  ASSERT_TRUE(tool.waitForFinished(60000));
  EXPECT_EQ(tool.exitCode(), 1);
  ExpectSameRows(StoredValues(dir.filePath(kMdb)), ExpectedValues(questions));
}

// A conversion killed at a random moment leaves either the untouched
// original or the finished conversion; the next start completes it.
TEST(JetConversionKillTest, AKillAtAnyMomentLeavesTheOriginalOrTheFinishedConversion) {
  QTemporaryDir master;
  const jet::Table questions = jet::DemoQuestionTable(600);
  const std::vector<QuestionValues> expected = ExpectedValues(questions);
  WriteJet(master.filePath(kMdb), jet::Version::Jet4, {questions});
  QFile file(master.filePath(kMdb));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // These bytes are written into each new folder, so every run starts from the same original.
  const QByteArray original = file.readAll();

  // Starts the conversion child on one file; the caller owns the process and decides when to wait
  // for it or kill it.
  const auto run = [](const QString& path) {
    auto child = std::make_unique<QProcess>();
    child->start(QStringLiteral(ZELQ_CONVERT_CHILD), {path});
    EXPECT_TRUE(child->waitForStarted());
    return child;
  };
  // One uninterrupted conversion is timed, so the kill moments below can be spread across its
  // length.
  QElapsedTimer timer;
  {
    ProgramFolder folder{{}, false};
    folder.Write(kMdb, original);
    timer.start();
    auto child = run(folder.Path(kMdb));
    ASSERT_TRUE(child->waitForFinished(60000));
    ASSERT_EQ(child->exitCode(), 0) << child->readAllStandardError().toStdString();
  }
  // Nanoseconds become microseconds, for example 2,500,000 ns becomes 2500 us; the floor of 1
  // keeps the modulo below from dividing by zero.
  const qint64 full = std::max<qint64>(timer.nsecsElapsed() / 1000, 1);

  // A fixed seed makes the kill moments repeat from run to run.
  std::mt19937 random(20261213);
  // A positive ZELQ_KILLS sets the number of kills; otherwise 24 are made.
  const int kills = qEnvironmentVariableIntValue("ZELQ_KILLS") > 0
                        ? qEnvironmentVariableIntValue("ZELQ_KILLS")
                        : 24;
  int untouched = 0;
  for (int i = 0; i < kills; ++i) {
    SCOPED_TRACE(i);
    ProgramFolder folder{{}, false};
    folder.Write(kMdb, original);
    auto child = run(folder.Path(kMdb));
    // A fifth of the kills come after the child has finished.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % (full + full / 4)));
    child->kill();  // SIGKILL, or TerminateProcess on Windows
    child->waitForFinished(60000);

    // A killed child must leave either the unchanged original or a complete conversion with the
    // original kept; after either one, a normal start must end with the same two files and values.
    if (folder.Read(kMdb) == original) {
      ++untouched;
    } else {
      ExpectSameRows(StoredValues(folder.Path(kMdb)), expected);
      EXPECT_EQ(folder.Read(kKept), original);
    }
    ASSERT_EQ(folder.Start(), StartResult::ShowMenu);
    EXPECT_EQ(folder.ui.Lines(), QStringList());
    ExpectSameRows(StoredValues(folder.Path(kMdb)), expected);
    EXPECT_EQ(folder.Read(kKept), original);
    EXPECT_EQ(Files(folder), QStringList({kKept, kMdb}));
  }
  // Reports how the kills fell between the two outcomes, so a run where every kill left the
  // original untouched can be noticed.
  std::printf("kills: %d in %lld us, original untouched after %d, converted after %d\n", kills,
              static_cast<long long>(full), untouched, kills - untouched);
}

}  // namespace
}  // namespace zelq::test
