// Opening and closing the question database, and the cursor over it.

#include <QFile>
#include <QRandomGenerator>

#include "StoreTest.h"

namespace zelq::test {
namespace {

using DatabaseTest = StoreTest;

// Question 2 has an empty genre and its second answer set to 5; the tests below read these back.
std::vector<QuestionRow> ThreeQuestions() {
  std::vector<QuestionRow> rows = {Question(1, QStringLiteral("P1"), QStringLiteral("29")),
                                   Question(2, QString(), QStringLiteral("30"), 4),
                                   Question(3, QStringLiteral("K1"), QStringLiteral("31"))};
  rows[1].kaito2 = 5;
  return rows;
}

// The AppError number that `action` throws, or 0.
template <class F>
int ThrownNumber(F&& action) {
  // Only AppError is caught; any other exception leaves the test.
  try {
    action();
  } catch (const AppError& e) {
    return e.number;
  }
  return 0;
}

TEST_F(DatabaseTest, OpenDbWithoutFileReturnsFalseQuietly) {
  // With no file at the path, the result is false, no box is shown and no database is kept.
  EXPECT_FALSE(Open_DB(s, ui, dir.filePath(QStringLiteral("S3_ZELQ.mdb")), DatabasePassword()));
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_EQ(s.Db, nullptr);
}

TEST_F(DatabaseTest, OpenDbRefusalIsReportedOnce) {
  // A real database made with another key and a file of random bytes must both be refused.
  const QString wrongKey = MakeDatabase(dir.path(), ThreeQuestions(), QStringLiteral("not it"));
  const QString randomBytes = dir.filePath(QStringLiteral("random.mdb"));
  QFile file(randomBytes);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  QByteArray noise(8192, '\0');
  // A fixed seed keeps the random file the same on every run.
  QRandomGenerator rng(7);
  for (char& c : noise) c = static_cast<char>(rng.bounded(256));
  file.write(noise);
  file.close();

  for (const QString& path : {wrongKey, randomBytes}) {
    // A fresh recorder for each path counts each refusal on its own.
    RecordingUi refusal;
    EXPECT_FALSE(Open_DB(s, refusal, path, DatabasePassword()));
    ExpectOneReport(refusal, QStringLiteral("dbMod.Open_DB"), QStringLiteral("26 : "));
    // A refused file leaves no database open.
    EXPECT_EQ(s.Db, nullptr);
  }
}

// A keyed database at `path` made by `sql` (nothing: an empty file).
QByteArray MakeFile(const QString& path, const char* sql) {
  // With no SQL the file is created empty; the temporary QFile closes at the end of its statement.
  if (sql) {
    const auto db = Database::Create(path, DatabasePassword());
    db->Execute(QString::fromUtf8(sql));
  } else {
    QFile(path).open(QIODevice::WriteOnly);
  }
  QFile file(path);
  // Returns the bytes as they were before the open attempt, or empty if the file cannot be read,
  // so the test can prove Open_DB left them alone.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(DatabaseTest, OpenRefusesAFileWithoutTheQuestionTableOrOneOfItsColumns) {
  struct Case {
    const char* name;
    const char* sql;
    QString report;
  };
  // A missing table and a missing column are each refused with their own number and text; the
  // third case lacks only [解説].
  const std::vector<Case> cases = {
      {"empty file", nullptr, "3078 : The question file has no table 'tblMain'."},
      {"other table", "CREATE TABLE tblOther ([NO] INTEGER)",
       "3078 : The question file has no table 'tblMain'."},
      {"no explanation",
       "CREATE TABLE tblMain ([NO] INTEGER PRIMARY KEY, [ジャンル], [回], [問題], [JPG], [解答], "
       "[解答2], [履歴1], [履歴2], [履歴3], [履歴4], [履歴5], [履歴6], [履歴7], [履歴8], [履歴9], "
       "[履歴10], [正解])",
       "3265 : Item not found in this collection: tblMain has no column [解説]."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".mdb"));
    const QByteArray before = MakeFile(path, c.sql);
    RecordingUi refusal;
    EXPECT_FALSE(Open_DB(s, refusal, path, DatabasePassword()));
    ExpectOneReport(refusal, QStringLiteral("dbMod.Open_DB"), c.report);
    EXPECT_EQ(s.Db, nullptr);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A refused file is left byte for byte as it was.
    EXPECT_EQ(file.readAll(), before);
  }
}

// Every column goes by its name, the answer history and [正解] too.
TEST_F(DatabaseTest, ATableWithItsColumnsInAnotherOrderWorks) {
  // The fixture's path is pointed at this file, so Open_DB and the later checks use it.
  path = dir.filePath(QStringLiteral("S3_ZELQ.mdb"));
  // The columns are in reverse order, and row 1 starts out correct with '×' as its newest mark.
  MakeFile(path,
           "CREATE TABLE tblMain ([正解] TEXT, [履歴10], [履歴9], [履歴8], [履歴7], [履歴6], "
           "[履歴5], [履歴4], [履歴3], [履歴2], [履歴1], [解答2], [解答], [解説], [JPG], [問題], "
           "[回], [ジャンル], [NO] INTEGER PRIMARY KEY);"
           "INSERT INTO tblMain ([NO], [正解], [履歴10]) VALUES (1, 'ON', '×')");
  ASSERT_TRUE(Open_DB(s, ui, path, DatabasePassword()));
  s.SeqMode = ReviewMode::Sequential;
  MakeRst(s, ui);
  // The new mark enters 履歴10 and pushes '×' down to 履歴9; the clear then turns [正解] from ON to OFF.
  RirekiSet(*s.Rst, QStringLiteral("○"), ui);
  RirekiClear(s, ui);

  EXPECT_TRUE(ui.shown.empty()) << ui.Lines().join('\n').toStdString();
  const auto db = Database::Open(path, DatabasePassword());
  const auto row = db->OpenRecordset(QStringLiteral("tblMain"));
  EXPECT_EQ(row->Field(QStringLiteral("履歴10")), QVariant(QStringLiteral("○")));
  EXPECT_EQ(row->Field(QStringLiteral("履歴9")), QVariant(QStringLiteral("×")));
  EXPECT_EQ(row->Field(QStringLiteral("正解")), QVariant(QStringLiteral("OFF")));
}

TEST_F(DatabaseTest, CloseDbClosesTheSetThenTheDatabase) {
  Open(ThreeQuestions());
  s.SeqMode = ReviewMode::Sequential;
  MakeRst(s, ui);
  ASSERT_TRUE(s.RstOpen);
  // A copy of the set's pointer keeps the object alive after Close_DB drops its own, so its closed
  // state can be tested.
  std::shared_ptr<Recordset> kept = s.Rst;  // a handle that outlives both

  Close_DB(s, ui);
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_EQ(s.Rst, nullptr);
  EXPECT_EQ(s.Db, nullptr);
  EXPECT_FALSE(s.RstOpen);
  // The set was closed, not just released: using it throws 3420.
  EXPECT_EQ(ThrownNumber([&] { kept->MoveNext(); }), 3420);

  // Without a set only the database is closed.
  ASSERT_TRUE(Open_DB(s, ui, path, DatabasePassword()));
  Close_DB(s, ui);
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_EQ(s.Db, nullptr);
}

TEST_F(DatabaseTest, CloseDbGoesOnAfterAFailingStep) {
  Open(ThreeQuestions());
  // With RstOpen set but no set present, closing the set fails with 91, and the database is still
  // closed after the report.
  s.RstOpen = true;  // claims a set that is not there
  Close_DB(s, ui);
  ExpectOneReport(ui, QStringLiteral("dbMod.Close_DB"), QStringLiteral("91 : "));
  EXPECT_EQ(s.Db, nullptr);
}

TEST_F(DatabaseTest, FieldsByNameAndPositionWithTheirTypes) {
  Open(ThreeQuestions());
  auto rst = s.Db->OpenRecordset(QStringLiteral("tblMain"));
  ASSERT_FALSE(rst->Bof());
  rst->MoveNext();
  // Integers come back as qlonglong, and position 0 is [NO].
  EXPECT_EQ(rst->Field(QStringLiteral("NO")), QVariant(qlonglong{2}));
  EXPECT_EQ(rst->Field(0), QVariant(qlonglong{2}));
  EXPECT_TRUE(rst->Field(QStringLiteral("ジャンル")).isNull());
  EXPECT_EQ(rst->Field(QStringLiteral("問題")), QVariant(QStringLiteral("問題 2")));
  EXPECT_EQ(rst->Field(QStringLiteral("解答")).typeId(), QMetaType::LongLong);
  EXPECT_EQ(rst->Field(QStringLiteral("解答2")).toInt(), 5);
  // Position 8 is the oldest history slot, which is empty for question 2.
  EXPECT_TRUE(rst->Field(8).isNull());
  EXPECT_EQ(rst->Field(kSeikai), QVariant(QStringLiteral("OFF")));
  // The kSeikai position and the [正解] name reach the same column.
  EXPECT_EQ(rst->Field(QStringLiteral("正解")), rst->Field(kSeikai));
}

TEST_F(DatabaseTest, CursorFailuresCarryTheirNumbers) {
  Open(ThreeQuestions());
  auto rst = s.Db->OpenRecordset(QStringLiteral("SELECT * FROM tblMain WHERE [NO] = 3"));
  // An unknown name and positions 19 and -1 all give 3265, so positions 0 to 18 are valid.
  EXPECT_EQ(ThrownNumber([&] { rst->Field(QStringLiteral("番号")); }), 3265);
  EXPECT_EQ(ThrownNumber([&] { rst->Field(19); }), 3265);
  EXPECT_EQ(ThrownNumber([&] { rst->Field(-1); }), 3265);
  // Changing or saving a row without Edit gives 3020.
  EXPECT_EQ(ThrownNumber([&] { rst->SetField(kSeikai, QStringLiteral("ON")); }), 3020);
  EXPECT_EQ(ThrownNumber([&] { rst->Update(); }), 3020);
  rst->MoveNext();
  EXPECT_TRUE(rst->Eof());
  EXPECT_FALSE(rst->Bof());
  // Past the end, reading, editing and moving all give 3021, while MoveFirst still brings the row
  // back.
  EXPECT_EQ(ThrownNumber([&] { rst->Field(QStringLiteral("NO")); }), 3021);
  EXPECT_EQ(ThrownNumber([&] { rst->Edit(); }), 3021);
  EXPECT_EQ(ThrownNumber([&] { rst->MoveNext(); }), 3021);
  rst->MoveFirst();
  EXPECT_EQ(rst->Field(QStringLiteral("NO")).toInt(), 3);
  rst->Close();
  // After Close every call, even Eof, gives 3420.
  EXPECT_EQ(ThrownNumber([&] { rst->Eof(); }), 3420);

  auto empty = s.Db->OpenRecordset(QStringLiteral("SELECT * FROM tblMain WHERE [NO] > 3"));
  // An empty set is at both its start and its end, and has no first row to move to.
  EXPECT_TRUE(empty->Bof());
  EXPECT_TRUE(empty->Eof());
  EXPECT_EQ(ThrownNumber([&] { empty->MoveFirst(); }), 3021);

  EXPECT_EQ(ThrownNumber([&] { s.Db->OpenRecordset(QStringLiteral("tblNone")); }),
            1);  // SQLITE_ERROR: no such table
}

TEST_F(DatabaseTest, UpdateWritesOnlyTheChangedColumnsToDisk) {
  Open(ThreeQuestions());
  auto rst = s.Db->OpenRecordset(QStringLiteral("tblMain"));
  // The edit is held until Update; meanwhile a second connection changes [問題] on the same row.
  rst->Edit();
  rst->SetField(QStringLiteral("正解"), QStringLiteral("ON"));
  // Another connection changes a column that this edit does not touch.
  Database::Open(path, DatabasePassword())
      ->Execute(QStringLiteral("UPDATE tblMain SET [問題] = 'changed' WHERE [NO] = 1"));
  // Only [正解] is written, so the other connection's 'changed' survives, and the row read back
  // afterwards shows it.
  rst->Update();
  EXPECT_EQ(OnDisk(1, kSeikai), QVariant(QStringLiteral("ON")));
  EXPECT_EQ(OnDisk(1, 3), QVariant(QStringLiteral("changed")));
  EXPECT_EQ(rst->Field(QStringLiteral("問題")), QVariant(QStringLiteral("changed")));
  EXPECT_EQ(rst->Field(QStringLiteral("NO")).toInt(), 1);  // still the current row
}

TEST_F(DatabaseTest, ValuesAreBoundNotSpliced) {
  Open(ThreeQuestions());
  // The value holds quotes, a bracket and a second statement; spliced into the SQL it could drop
  // the table, but bound it is stored exactly as written.
  const QString tricky = QStringLiteral("it's ]'; DROP TABLE tblMain; --");
  auto rst = s.Db->OpenRecordset(QStringLiteral("tblMain"));
  rst->Edit();
  rst->SetField(QStringLiteral("問題"), tricky);
  rst->SetField(QStringLiteral("解答"), 4);
  // An empty QVariant writes NULL.
  rst->SetField(QStringLiteral("解説"), QVariant());
  rst->SetField(17, QStringLiteral("○"));
  EXPECT_EQ(rst->Field(17), QVariant(QStringLiteral("○")));  // the edit shows before Update
  rst->Update();
  EXPECT_EQ(OnDisk(1, 3), QVariant(tricky));
  // An integer set here comes back as a 64-bit integer.
  EXPECT_EQ(OnDisk(1, 6), QVariant(qlonglong{4}));
  EXPECT_TRUE(OnDisk(1, 5).isNull());
  EXPECT_EQ(OnDisk(1, 17), QVariant(QStringLiteral("○")));
}

TEST_F(DatabaseTest, RowsAreFixedAtOpenValuesAreReadWhenReached) {
  Open(ThreeQuestions());
  // The row list is fixed here, so question 2 stays in it even though it no longer matches once
  // changed.
  auto rst = s.Db->OpenRecordset(QStringLiteral("SELECT * FROM tblMain WHERE [正解] = 'OFF'"));
  Database::Open(path, DatabasePassword())
      ->Execute(QStringLiteral("UPDATE tblMain SET [正解] = 'ON', [問題] = 'new' WHERE [NO] = 2"));
  rst->MoveNext();
  // Values are read when the row is reached, so they show the other connection's change.
  EXPECT_EQ(rst->Field(QStringLiteral("問題")), QVariant(QStringLiteral("new")));
  EXPECT_EQ(rst->Field(QStringLiteral("正解")), QVariant(QStringLiteral("ON")));
  rst->MoveFirst();
  EXPECT_EQ(Walk(*rst), (std::vector<int>{1, 2, 3}));
}

TEST_F(DatabaseTest, FailedUpdateIsUndoneAndThrowsTheEngineError) {
  Open(ThreeQuestions());
  // The trigger refuses updates to row 2 only.
  s.Db->Execute(
      QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON tblMain WHEN OLD.[NO] = 2 "
                     "BEGIN SELECT RAISE(ABORT, 'row 2 is locked'); END"));
  auto rst = s.Db->OpenRecordset(QStringLiteral("tblMain"));
  rst->MoveNext();
  rst->Edit();
  rst->SetField(kSeikai, QStringLiteral("ON"));
  try {
    rst->Update();
    ADD_FAILURE() << "Update did not fail";
  } catch (const AppError& e) {
    // The engine's number and message are passed through unchanged.
    EXPECT_EQ(e.number, 19);  // SQLITE_CONSTRAINT
    EXPECT_EQ(e.description, QStringLiteral("row 2 is locked"));
  }
  // The failed write left row 2 as it was.
  EXPECT_EQ(OnDisk(2, kSeikai), QVariant(QStringLiteral("OFF")));
  rst->MoveNext();  // no transaction was left open
  rst->Edit();
  rst->SetField(kSeikai, QStringLiteral("ON"));
  rst->Update();
  EXPECT_EQ(OnDisk(3, kSeikai), QVariant(QStringLiteral("ON")));
}

}  // namespace
}  // namespace zelq::test
