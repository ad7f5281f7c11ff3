// The answer history, the clear of the correct marks and the move to a
// question number.

#include "StoreTest.h"

namespace zelq::test {
namespace {

using AnswerMarksTest = StoreTest;

// Position of the newest of the ten history slots: rireki[9] is read back at position 17 and
// rireki[8] at 16.
constexpr int kNewest = 17;
const QString kRight = QStringLiteral("○");
const QString kWrong = QStringLiteral("×");

class RirekiTest : public AnswerMarksTest {
 protected:
  // Builds `count` P1 questions numbered from 1 and a sequential set over them, and requires the
  // set to be open.
  void OpenSequential(int count) {
    Open(Questions(1, count, QStringLiteral("P1"), QStringLiteral("29")));
    s.SeqMode = ReviewMode::Sequential;
    MakeRst(s, ui);
    ASSERT_TRUE(s.RstOpen);
  }
};

TEST_F(RirekiTest, FirstJudgementFillsTheNewestSlotOnly) {
  OpenSequential(3);
  // Moves to question 2 so the mark lands there, leaving question 1 to compare against.
  s.Rst->MoveNext();
  RirekiSet(*s.Rst, kWrong, ui);
  // There are ten slots, oldest first, and a first mark fills only the last one.
  std::vector<QVariant> expected(10);
  expected[9] = kWrong;
  EXPECT_EQ(HistoryOnDisk(2), expected);
  EXPECT_EQ(s.Rst->Field(QStringLiteral("NO")).toInt(), 2);  // stays current
  EXPECT_EQ(s.Rst->Field(kNewest), QVariant(kWrong));
  EXPECT_EQ(HistoryOnDisk(1), std::vector<QVariant>(10));
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(RirekiTest, ElevenJudgementsKeepTheLastTenOldestFirst) {
  OpenSequential(1);
  std::vector<QString> marks;
  // Marks run right, wrong, wrong, so calls i = 0, 3, 6 and 9 are right; the eleventh call pushes
  // out the first right mark.
  for (int i = 0; i < 11; ++i) {
    marks.push_back(i % 3 == 0 ? kRight : kWrong);
    RirekiSet(*s.Rst, marks.back(), ui);
  }
  // The ten kept marks come from the second through the eleventh calls, oldest first.
  const std::vector<QVariant> expected(marks.begin() + 1, marks.end());
  EXPECT_EQ(HistoryOnDisk(1), expected);
  EXPECT_EQ(OnDisk(1, 3), QVariant(QStringLiteral("問題 1")));  // other columns untouched
  EXPECT_EQ(OnDisk(1, kSeikai), QVariant(QStringLiteral("OFF")));
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(RirekiTest, ASetAfterItsLastRowReportsAndWritesNothing) {
  OpenSequential(1);
  // A one-row set is past its end after one MoveNext.
  s.Rst->MoveNext();
  RirekiSet(*s.Rst, kRight, ui);
  ASSERT_FALSE(ui.shown.empty());
  // Every box carries the RirekiSet title, however many there are.
  for (const Shown& box : ui.shown) {
    EXPECT_EQ(box.title, QStringLiteral("国家試験問題 Error - dbMod.RirekiSet"));
  }
  EXPECT_EQ(ui.shown.front().text, QStringLiteral("3021 : No current record."));
  EXPECT_EQ(HistoryOnDisk(1), std::vector<QVariant>(10));
}

class RirekiClearTest : public AnswerMarksTest {
 protected:
  // Twelve P1 questions; 2, 5 and 9 marked correct, 5 with a history.
  void SetUp() override {
    std::vector<QuestionRow> rows = Questions(1, 12, QStringLiteral("P1"), QStringLiteral("29"));
    // Rows are numbered from 1, so question `no` is rows[no - 1].
    for (const int no : {2, 5, 9}) rows[no - 1].seikai = QStringLiteral("ON");
    rows[4].rireki[8] = kWrong;
    rows[4].rireki[9] = kRight;
    Open(rows);
    // With the first genre chosen and correct questions left out, the set holds 12 - 3 = 9
    // questions.
    s.JSyuFlag[0] = GenreFlag::Chosen;
    s.MSyuMode = AnsweredFilter::LeaveOutCorrect;
  }
};

TEST_F(RirekiClearTest, ClearsEveryMarkKeepsHistoriesAndTheCurrentSet) {
  MakeRst(s, ui);
  ASSERT_EQ(s.RstCount, 9);
  // Question 2 is not in the set, so the second row is question 3.
  s.Rst->MoveNext();

  RirekiClear(s, ui);
  EXPECT_TRUE(ui.shown.empty()) << ui.Lines().join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(OnDisk(kSeikai), std::vector<QVariant>(12, QStringLiteral("OFF")));
  EXPECT_EQ(OnDisk(5, 16), QVariant(kWrong));
  EXPECT_EQ(OnDisk(5, 17), QVariant(kRight));
  EXPECT_EQ(s.Rst->Field(QStringLiteral("NO")).toInt(), 3);  // Rst untouched
  EXPECT_EQ(s.RstCount, 9);

  // Only a rebuilt set sees the cleared marks.
  MakeRst(s, ui);
  EXPECT_EQ(s.RstCount, 12);  // the cleared questions are back
}

TEST_F(RirekiClearTest, ARowThatCannotChangeIsReportedAndThePassGoesOn) {
  // The trigger refuses row 5 only, so it yields one report while later rows such as 9 are still
  // cleared.
  s.Db->Execute(
      QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON tblMain WHEN OLD.[NO] = 5 "
                     "BEGIN SELECT RAISE(ABORT, 'row 5 is locked'); END"));
  RirekiClear(s, ui);
  ExpectOneReport(ui, QStringLiteral("dbMod.RirekiClear"), QStringLiteral("19 : row 5 is locked"));
  std::vector<QVariant> expected(12, QStringLiteral("OFF"));
  expected[4] = QStringLiteral("ON");
  EXPECT_EQ(OnDisk(kSeikai), expected);
}

// A file that refuses every write is reported once, not once a row.
TEST_F(RirekiClearTest, AFileThatTakesNoWriteIsReportedOnce) {
  const std::vector<QVariant> before = OnDisk(kSeikai);
  // With the connection set to query only, every update fails.
  s.Db->Execute(QStringLiteral("PRAGMA query_only = ON"));
  RirekiClear(s, ui);
  ExpectOneReport(ui, QStringLiteral("dbMod.RirekiClear"),
                  QStringLiteral("8 : attempt to write a readonly database"));
  // Nothing changed on disk.
  EXPECT_EQ(OnDisk(kSeikai), before);
}

TEST_F(AnswerMarksTest, RirekiClearOnAnEmptyTableDoesNothing) {
  // With no rows, the pass has nothing to clear and shows nothing.
  Open({});
  RirekiClear(s, ui);
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(AnswerMarksTest, MvMondaiIdxMovesForwardOnly) {
  Open({Question(3, QStringLiteral("P1"), QStringLiteral("29")),
        Question(7, QStringLiteral("P1"), QStringLiteral("29")),
        Question(12, QStringLiteral("P1"), QStringLiteral("29")),
        Question(20, QStringLiteral("P1"), QStringLiteral("29"))});
  // In sequential mode the set runs in question-number order: 3, 7, 12, 20.
  s.SeqMode = ReviewMode::Sequential;
  MakeRst(s, ui);
  const auto current = [&] { return s.Rst->Field(QStringLiteral("NO")).toInt(); };

  mvMondaiIdx(s, 3, ui);  // the current number: no move
  EXPECT_EQ(current(), 3);
  mvMondaiIdx(s, 12, ui);
  EXPECT_EQ(current(), 12);
  mvMondaiIdx(s, 7, ui);  // already passed: runs off the end
  EXPECT_TRUE(s.Rst->Eof());
  EXPECT_TRUE(ui.shown.empty());

  // From past the end, a further move is reported as no current record and the cursor stays where
  // it is.
  mvMondaiIdx(s, 20, ui);
  ExpectOneReport(ui, QStringLiteral("dbMod.mvMondaiIdx"),
                  QStringLiteral("3021 : No current record."));
  EXPECT_TRUE(s.Rst->Eof());

  // The rebuilt set starts again at question 3.
  MakeRst(s, ui);
  mvMondaiIdx(s, 8, ui);  // no such question: the set ends after its last row
  EXPECT_TRUE(s.Rst->Eof());
}

TEST_F(AnswerMarksTest, MvMondaiIdxWithoutASetIsReported) {
  // No set has been made, so the cursor is missing and the call reports 91.
  mvMondaiIdx(s, 1, ui);
  ExpectOneReport(ui, QStringLiteral("dbMod.mvMondaiIdx"),
                  QStringLiteral("91 : Object variable or With block variable not set"));
}

}  // namespace
}  // namespace zelq::test
