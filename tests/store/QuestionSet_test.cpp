// The quiz's view of the open question set: one question as a value, moving
// through the set, and recording a judged answer.

#include "store/QuestionSet.h"

#include "StoreTest.h"

namespace zelq::test {
namespace {

// The middle question has an unknown genre code, a figure, no first answer, a second answer of 4,
// and a history that is wrong in the first slot and right in the last.
class QuestionSetTest : public StoreTest {
 protected:
  // Three K1 questions of examination 35 in sequential review.
  void SetUp() override {
    auto rows = Questions(1, 3, QStringLiteral("K1"), QStringLiteral("35"));
    rows[1].genre = QStringLiteral("X9");
    rows[1].jpg = QStringLiteral("fig2.jpg");
    rows[1].kaito.reset();
    rows[1].kaito2 = 4;
    rows[1].rireki[0] = kMarkWrong;
    rows[1].rireki[9] = kMarkRight;
    Open(rows);
    s.SeqMode = ReviewMode::Sequential;
    MakeRst(s, ui);
    ASSERT_TRUE(s.RstOpen);
  }

  // The set is bound to s when the fixture is built, before SetUp has made the set; the tests then
  // use it on the set SetUp made.
  QuestionSet set{s};
};

TEST_F(QuestionSetTest, TheCurrentQuestionCarriesEveryPartTheDrillUses) {
  const zelq::Question first = set.Current();
  EXPECT_EQ(first.text, QStringLiteral("問題 1"));
  EXPECT_EQ(first.explanation, QStringLiteral("1 解説"));
  EXPECT_EQ(first.figure, QString());
  EXPECT_EQ(first.answer, QVariant(1));
  EXPECT_TRUE(first.answer2.isNull());
  EXPECT_EQ(first.genre, 8);  // K1
  EXPECT_EQ(first.history, (std::array<QString, kAnswerHistorySlots>{}));

  ASSERT_TRUE(set.Next());
  const zelq::Question second = set.Current();
  EXPECT_EQ(second.figure, QStringLiteral("fig2.jpg"));
  EXPECT_TRUE(second.answer.isNull());
  EXPECT_EQ(second.answer2, QVariant(4));
  EXPECT_EQ(second.genre, -1);  // an unknown code
  EXPECT_EQ(second.history.front(), kMarkWrong);
  EXPECT_EQ(second.history.back(), kMarkRight);
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(QuestionSetTest, MovesToTheEndAndBackToTheFirstQuestion) {
  EXPECT_TRUE(set.Next());
  EXPECT_TRUE(set.Next());
  EXPECT_FALSE(set.AtEnd());
  EXPECT_FALSE(set.Next());  // past the third
  EXPECT_TRUE(set.AtEnd());
  EXPECT_THROW(set.Current(), AppError);
  set.Rewind();
  EXPECT_EQ(set.Current().text, QStringLiteral("問題 1"));
}

// The wrong answer after a right one keeps the question marked ON; the history fills from the end,
// so the right answer moves to slot 8 and the wrong one takes slot 9.
TEST_F(QuestionSetTest, ARightAnswerMarksTheQuestionAndAWrongOneNeverUnmarksIt) {
  set.RecordAnswer(true, kMarkRight, ui, QStringLiteral("frmMondai.cmdHantei_Click"));
  set.RecordAnswer(false, kMarkWrong, ui, QStringLiteral("frmMondai.cmdHantei_Click"));
  EXPECT_EQ(OnDisk(1, kSeikai), QVariant(QStringLiteral("ON")));
  std::vector<QVariant> history(kAnswerHistorySlots);
  history[8] = kMarkRight;
  history[9] = kMarkWrong;
  EXPECT_EQ(HistoryOnDisk(1), history);
  EXPECT_EQ(set.Current().history.back(), kMarkWrong);  // the cursor reads it back
  EXPECT_EQ(OnDisk(2, kSeikai), QVariant(QStringLiteral("OFF")));
  EXPECT_TRUE(ui.shown.empty());
}

// Three Next calls move past the end, so the answer is reported as 3021 and nothing is written:
// every mark stays OFF, and only NO 2 keeps the right mark it already had.
TEST_F(QuestionSetTest, AnAnswerThatCannotAllBeWrittenLeavesTheQuestionAsItWas) {
  ASSERT_TRUE(set.Next());
  ASSERT_TRUE(set.Next());
  ASSERT_FALSE(set.Next());  // no current question: every write fails
  set.RecordAnswer(true, kMarkRight, ui, QStringLiteral("frmMondai.cmdHantei_Click"));
  ASSERT_FALSE(ui.shown.empty());
  EXPECT_EQ(ui.shown.front().title,
            QStringLiteral("国家試験問題 Error - frmMondai.cmdHantei_Click"));
  EXPECT_EQ(ui.shown.front().text, QStringLiteral("3021 : No current record."));
  EXPECT_EQ(OnDisk(kSeikai), std::vector<QVariant>(3, QStringLiteral("OFF")));
  for (int no = 1; no <= 3; ++no)
    EXPECT_EQ(HistoryOnDisk(no).back(), no == 2 ? kMarkRight : QVariant());
}

// With no set opened, each step throws AppError carrying kErrObjectNotSet; a step that does not
// throw fails through ADD_FAILURE.
TEST(QuestionSetWithoutASet, EveryStepThrowsTheMissingObjectError) {
  AppState s;
  QuestionSet set(s);
  EXPECT_FALSE(set.IsOpen());
  for (const auto& step :
       std::vector<std::function<void()>>{[&] { set.Current(); }, [&] { set.Next(); },
                                          [&] { set.Rewind(); }, [&] { set.AtEnd(); }}) {
    try {
      step();
      ADD_FAILURE() << "no error";
    } catch (const AppError& e) {
      EXPECT_EQ(e.number, kErrObjectNotSet);
    }
  }
}

}  // namespace
}  // namespace zelq::test
