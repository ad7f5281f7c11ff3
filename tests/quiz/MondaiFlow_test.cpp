// Whole drills through the quiz screen's handlers: which questions a drill
// presents and where, the judge button's states, and what a drill leaves in
// the database and in the result history.

#include "QuizProgram.h"

namespace zelq::test {
namespace {

const QString kChooseAnswer = QStringLiteral("メッセージ|答えを選択してください。");

// Builds `count` rows numbered from 1, all with the same two codes. Every drill in this file runs
// over such a set, so genre index 8 is the only genre that these drills mark.
std::vector<QuestionRow> Set(int count) { return Questions(1, count, "K1", "35"); }

// Questions 1..count in order, ten to a block; a last short block takes the
// last slots.
std::vector<Presented> InOrder(int count) {
  std::vector<Presented> out;
  // `block` advances once per pass, and `no` is advanced only inside the inner loop, so the outer
  // loop ends when every question has been placed.
  for (int no = 1, block = 1; no <= count; ++block) {
    // Counts the remaining questions, capped at a block. At no 21 of 25 this gives 25 - 21 + 1 =
    // 5.
    const int inBlock = std::min(kSlots, count - no + 1);
    for (int slot = kSlots + 1 - inBlock; slot <= kSlots; ++slot)
      out.push_back({block, slot, no++});
  }
  return out;
}

// A single block whose slot k holds numbers[k - 1]. `numbers` needs at least kSlots entries.
std::vector<Presented> OneBlock(const std::vector<int>& numbers) {
  std::vector<Presented> out;
  for (int slot = 1; slot <= kSlots; ++slot) out.push_back({1, slot, numbers[slot - 1]});
  return out;
}

// What a fresh generator draws, one record from each tenth: with two records
// a tenth slot k gets record 2k-1 or 2k, and records past 20 are never drawn.
const std::vector<int> kDrawnFromTwoATenth = {2, 4, 6, 7, 9, 12, 13, 16, 18, 20};
// With three records a tenth, slot k gets one of records 3k-2..3k. For example, slot 10 gets 29
// from 28..30.
const std::vector<int> kDrawnFromThreeATenth = {2, 5, 8, 11, 14, 18, 19, 24, 27, 29};

TEST(DrillTest, HowManyQuestionsADrillPresentsAndInWhichSlots) {
  struct Case {
    Mode mode;
    int size;
    std::vector<Presented> expected;
  };
  // Genre mode presents sets below ten in order and caps 19 at one ordered block. From 20 on it
  // draws one block. Examination mode presents every question in order.
  const std::vector<Case> cases = {
      {Mode::Genre, 1, InOrder(1)},
      {Mode::Genre, 9, InOrder(9)},
      {Mode::Genre, 10, InOrder(10)},
      {Mode::Genre, 19, InOrder(10)},
      {Mode::Genre, 20, OneBlock(kDrawnFromTwoATenth)},
      {Mode::Genre, 25, OneBlock(kDrawnFromTwoATenth)},
      {Mode::Genre, 29, OneBlock(kDrawnFromTwoATenth)},
      {Mode::Genre, 30, OneBlock(kDrawnFromThreeATenth)},
      {Mode::Examination, 1, InOrder(1)},
      {Mode::Examination, 9, InOrder(9)},
      {Mode::Examination, 10, InOrder(10)},
      {Mode::Examination, 19, InOrder(19)},
      {Mode::Examination, 20, InOrder(20)},
      {Mode::Examination, 25, InOrder(25)},
      {Mode::Examination, 29, InOrder(29)},
      {Mode::Examination, 30, InOrder(30)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << (c.mode == Mode::Genre ? "genre " : "examination ") << c.size);
    QuizProgram p(Set(c.size), c.mode);
    p.m.frmShow();
    EXPECT_EQ(RunDrill(p), c.expected);
    EXPECT_EQ(p.m.View().cmdHantei, kHanteiBack);
    // A genre drill reports one judgement to the navigator when it ends; an examination drill
    // reports none.
    EXPECT_EQ(p.pf.nav.judgements.size(), c.mode == Mode::Genre ? 1u : 0u);
    // An empty `shown` means no message box came up during the drill.
    EXPECT_TRUE(p.ui.shown.empty());
  }
}

TEST(DrillTest, TheJudgeButtonActsOnTheDrillsStateAndShowsItsCaption) {
  const std::vector<std::pair<DrillState, QString>> captions = {
      {DrillState::NotStarted, ""},
      {DrillState::Waiting, kHanteiJudge},
      {DrillState::Judged, kHanteiNext},
      {DrillState::BlockDone, kHanteiNextBlock},
      {DrillState::Over, kHanteiBack}};
  for (const auto& [state, caption] : captions) EXPECT_EQ(HanteiCaption(state), caption);

  // Eleven questions by examination: a block of ten, then one in slot 10.
  QuizProgram p(Set(11), Mode::Examination);
  p.m.frmShow();
  std::vector<DrillState> states = {p.m.State()};
  // Each pass answers choice 0 if a question waits, presses the judge button once, and records the
  // new state.
  while (p.m.State() != DrillState::Over) {
    if (p.m.State() == DrillState::Waiting) p.m.cmdSelect_Click(0);
    EXPECT_EQ(p.m.cmdHantei_Click(kAt), MondaiAfter::Stay);
    states.push_back(p.m.State());
  }
  // Judging slots 1..9 gives Judged, and the next press gives Waiting. Judging slot 10 ends the
  // block. Question 11 then waits alone and its judgement ends the drill.
  std::vector<DrillState> expected = {DrillState::Waiting};
  for (int slot = 1; slot < kSlots; ++slot) {
    expected.insert(expected.end(), {DrillState::Judged, DrillState::Waiting});
  }
  expected.insert(expected.end(), {DrillState::BlockDone, DrillState::Waiting, DrillState::Over});
  EXPECT_EQ(states, expected);
  // Only a press while the drill is Over closes the screen.
  EXPECT_EQ(p.m.cmdHantei_Click(kAt), MondaiAfter::Close);
}

TEST(DrillTest, OverAnEmptySetNoQuestionWaitsAndTheJudgeButtonRests) {
  // No rows at all: the drill never leaves NotStarted, so both handlers are expected to be no-ops.
  QuizProgram p(std::vector<QuestionRow>{}, Mode::Genre);
  p.m.frmShow();
  EXPECT_EQ(p.m.State(), DrillState::NotStarted);
  EXPECT_EQ(p.m.View().cmdHantei, "");
  EXPECT_EQ(p.m.cmdHantei_Click(kAt), MondaiAfter::Stay);
  p.m.cmdSelect_Click(0);
  EXPECT_EQ(p.m.State(), DrillState::NotStarted);
  EXPECT_TRUE(p.pf.nav.judgements.empty());
}

TEST(DrillTest, GenreDrillWalksTheJudgeButtonToTheMessageWindowAndBack) {
  QuizProgram p(Set(25), Mode::Genre);
  p.m.frmShow();
  const int waiting = p.CurrentNo();

  // Judging with nothing chosen only records the message. The slot, the result marks, the caption
  // and the current record stay as they were.
  EXPECT_EQ(p.m.cmdHantei_Click(kAt), MondaiAfter::Stay);  // no answer chosen
  EXPECT_EQ(p.ui.Lines(), QStringList{kChooseAnswer});
  EXPECT_EQ(p.m.View().cmdHantei, kHanteiJudge);
  EXPECT_EQ(p.m.SlotNo, 1);
  EXPECT_EQ(p.m.View().cmdResult[0], "");
  EXPECT_EQ(p.m.View().lblKeika, "");
  EXPECT_EQ(p.CurrentNo(), waiting);

  for (int slot = 1; slot < kSlots; ++slot) {
    // Slots 1..7 take choice 1 and slots 8..9 take choice 2. The single judgement of 8 below shows
    // that choice 1 is the right one for these rows.
    EXPECT_EQ(p.Answer(slot <= 7 ? 1 : 2), MondaiAfter::Stay);
    EXPECT_EQ(p.m.View().cmdHantei, kHanteiNext);
    // The slot number already moves on at judging, and the next press keeps it.
    EXPECT_EQ(p.m.SlotNo, slot + 1);
    EXPECT_EQ(p.m.cmdHantei_Click(kAt), MondaiAfter::Stay);
    EXPECT_EQ(p.m.View().cmdHantei, kHanteiJudge);
    EXPECT_EQ(p.m.View().cmdSelect[0], "１");
    EXPECT_EQ(p.m.SlotNo, slot + 1);
  }

  TwipPos storedAtDialog;
  // Captures the stored position at the moment the judgement is reported, which shows it is
  // written before that report.
  p.pf.nav.onJudgement = [&](int) { storedAtDialog = {double(p.s.FormLeft), double(p.s.FormTop)}; };
  EXPECT_EQ(p.Answer(1), MondaiAfter::Stay);
  EXPECT_EQ(p.m.View().cmdHantei, kHanteiBack);
  EXPECT_EQ(p.pf.nav.judgements, std::vector<int>{8});
  // kAt is 1234.5, 677.5. Both halves go to the even neighbour, which gives 1234 and 678.
  EXPECT_EQ(storedAtDialog.left, 1234);
  EXPECT_EQ(storedAtDialog.top, 678);
  EXPECT_EQ(p.m.cmdHantei_Click(kAt), MondaiAfter::Close);
  // Still the single line from the start: the whole drill added no other message.
  EXPECT_EQ(p.ui.Lines(), QStringList{kChooseAnswer});
}

TEST(DrillTest, ExaminationDrillGoesFromBlockToBlockWithoutTheMessageWindow) {
  QuizProgram p(Set(25), Mode::Examination);
  p.m.frmShow();
  const auto judgeBlock = [&](int questions) {
    for (int i = 0; i < questions; ++i) {
      // Every question after the first in a block needs a press to bring it up before it is
      // answered.
      if (i > 0) p.m.cmdHantei_Click(kAt);
      p.Answer(1);
    }
  };
  struct Block {
    int questions;
    int16_t firstSlot, seikaiCnt, seikaiSum;
    const char* firstQuestion;
    QString after;
  };
  // Twenty-five questions make blocks of 10, 10 and 5, the last starting at slot 6. SeikaiSum
  // carries the rights of earlier blocks, 10 per block here, since every answer is choice 1.
  for (const Block& b : {Block{10, 1, 0, 0, "問題 1", kHanteiNextBlock},
                         Block{10, 1, 0, 10, "問題 11", kHanteiNextBlock},
                         Block{5, 6, 5, 20, "問題 21", kHanteiBack}}) {
    SCOPED_TRACE(b.firstQuestion);
    EXPECT_EQ(p.m.View().cmdHantei, kHanteiJudge);
    EXPECT_EQ(p.m.SlotNo, b.firstSlot);
    EXPECT_EQ(p.m.SeikaiCnt, b.seikaiCnt);
    EXPECT_EQ(p.m.SeikaiSum, b.seikaiSum);
    EXPECT_EQ(p.m.View().txtMondai, b.firstQuestion);
    EXPECT_EQ(p.m.View().cmdResult, (std::array<QString, kSlots>{}));
    judgeBlock(b.questions);
    EXPECT_EQ(p.m.View().cmdHantei, b.after);
    // After a block, the press moves on to the next block; after the last block, it closes the
    // screen.
    EXPECT_EQ(p.m.cmdHantei_Click(kAt),
              b.after == kHanteiBack ? MondaiAfter::Close : MondaiAfter::Stay);
  }
  EXPECT_EQ(p.m.BlockNo, 3);
  EXPECT_TRUE(p.pf.nav.judgements.empty());
  EXPECT_TRUE(p.ui.shown.empty());
}

TEST(DrillTest, ADrillLeavesItsMarksInTheDatabaseAndTheResultHistory) {
  const auto odd = [](int no) { return no % 2 == 1; };
  struct Case {
    Mode mode;
    int size;
    std::function<bool(int)> right;
    std::vector<int16_t> scores;  // newest last
    QString label;
  };
  // The expected scores count each empty slot as right. Three questions with one right score 80,
  // with seven empty slots plus one. The third examination block scores 80 from five empty slots
  // plus 21, 23 and 25.
  const std::vector<Case> cases = {
      {Mode::Genre, 1, [](int) { return true; }, {100}, "K 1"},
      {Mode::Genre, 3, [](int no) { return no == 1; }, {80}, "K 1"},
      {Mode::Genre, 25, odd, {30}, "K 1"},  // drawn: 7, 9 and 13 are odd
      {Mode::Examination, 25, odd, {50, 50, 80}, "5 K"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size << " questions, " << c.label.toStdString());
    auto rows = Set(c.size);
    // Seeds the newest history column so the test can see it shift for presented questions only.
    for (auto& row : rows) row.rireki[9] = QStringLiteral("○");
    QuizProgram p(rows, c.mode);
    p.m.frmShow();
    std::vector<QString> marks(c.size + 1);  // by question number; "" = not presented
    for (const Presented& q : RunDrill(p, [&](int no) { return c.right(no) ? 1 : 2; })) {
      // Questions that are never presented keep "", which the checks below read as untouched.
      marks[q.no] = c.right(q.no) ? kMarkRight : kMarkWrong;
    }
    const auto seikai = p.OnDisk("正解");
    const auto older = p.OnDisk("履歴9");
    const auto newest = p.OnDisk("履歴10");
    // Starts from a full row of empty marks, so taking the last kResultSlots entries after
    // appending yields the expected genre row.
    std::vector<QString> genreRow(kResultSlots, kMarkNone);
    for (int no = 1; no <= c.size; ++no) {
      const QString& mark = marks[no];
      EXPECT_EQ(seikai[no - 1], mark == kMarkRight ? "ON" : "OFF") << no;
      EXPECT_EQ(older[no - 1], mark.isEmpty() ? QVariant() : QVariant("○")) << no;
      EXPECT_EQ(newest[no - 1], mark.isEmpty() ? "○" : mark) << no;
      if (!mark.isEmpty()) genreRow.push_back(mark);
    }
    const std::vector<QString> lastTwenty(genreRow.end() - kResultSlots, genreRow.end());
    for (int g = 0; g < kGenreCount; ++g) {
      const std::vector<QString> row(p.s.JanruMark[g].begin(), p.s.JanruMark[g].end());
      EXPECT_EQ(row, g == 8 ? lastTwenty : std::vector<QString>(kResultSlots, kMarkNone)) << g;
    }
    const size_t entries = c.scores.size();
    // JikeiScore gains one entry per finished block, newest last. All older slots must stay 0 with
    // an empty label.
    const std::vector<int16_t> scores(p.s.JikeiScore.end() - entries, p.s.JikeiScore.end());
    EXPECT_EQ(scores, c.scores);
    for (size_t i = 0; i < kResultSlots; ++i) {
      const bool written = i >= kResultSlots - entries;
      EXPECT_EQ(p.s.JikeiLabel[i], written ? c.label : "") << i;
      if (!written) {
        EXPECT_EQ(p.s.JikeiScore[i], 0) << i;
      }
    }
  }
}

TEST(DrillTest, AQuestionOfNoKnownGenreIsJudgedButLeavesTheGenreHistoryAlone) {
  // Only the exact code "K1" reaches genre index 8. "Z9", a null code and "k1" are still judged
  // and written to disk.
  std::vector<QuestionRow> rows = {Question(1, "K1", "35"), Question(2, "Z9", "35"),
                                   Question(3, QString(), "35"), Question(4, "k1", "35")};
  QuizProgram p(rows, Mode::Review);
  p.m.frmShow();
  EXPECT_EQ(RunDrill(p, AlwaysFirst, 4).size(), 4u);
  for (int g = 0; g < kGenreCount; ++g) {
    for (int i = 0; i < kResultSlots; ++i) {
      const bool judgedK1 = g == 8 && i == kResultSlots - 1;
      EXPECT_EQ(p.s.JanruMark[g][i], judgedK1 ? kMarkRight : kMarkNone) << g << " " << i;
    }
  }
  EXPECT_EQ(p.OnDisk("履歴10"), std::vector<QVariant>(4, kMarkRight));
  EXPECT_EQ(p.OnDisk("正解"), std::vector<QVariant>(4, "ON"));
}

TEST(DrillTest, SequentialReviewWrapsAroundAndNeverEnds) {
  constexpr int kSet = 12;
  QuizProgram p(Set(kSet), Mode::Review);
  // Leaves the set on its twelfth record, as the start-number dialog would, so the drill begins
  // with question 12.
  for (int i = 1; i < kSet; ++i) p.s.Rst->MoveNext();  // the start-number dialog chose 12
  p.m.frmShow();
  const std::vector<Presented> presented = RunDrill(p, AlwaysFirst, 40);

  // Blocks of 10 and then of the 2 left, over and over: the count starts
  // again once every question has been presented.
  std::vector<Presented> expected;
  for (int block = 1, no = kSet - 1; expected.size() < presented.size(); ++block) {
    // Odd blocks take ten questions from slot 1, and even blocks take the two left in slots 9..10.
    // Forty presentations give six blocks, 36 questions, and four into a seventh block.
    for (int slot = block % 2 == 1 ? 1 : 9; slot <= kSlots; ++slot) {
      expected.push_back({block, slot, no % kSet + 1});
      ++no;
    }
  }
  expected.resize(presented.size());
  EXPECT_EQ(presented, expected);
  EXPECT_EQ(presented[1].no, 1);
  EXPECT_EQ(p.m.View().cmdHantei, kHanteiNext);
  // Six finished blocks, every one all right; the seventh is under way.
  EXPECT_EQ(p.s.JikeiScore[kResultSlots - 7], 0);
  for (int i = kResultSlots - 6; i < kResultSlots; ++i) EXPECT_EQ(p.s.JikeiScore[i], 100) << i;
  EXPECT_TRUE(p.pf.nav.judgements.empty());
  EXPECT_TRUE(p.ui.shown.empty());
}

TEST(DrillTest, ARandomWalkPastTheEndOfTheSetSaysSoAndEndsTheSet) {
  QuizProgram p(Set(30), Mode::Genre);
  p.m.frmShow();
  // With RstCount 40, slot 10's tenth is records 37..40, none of which exist in a set of 30.
  p.s.RstCount = 40;  // four records a tenth: the last tenth lies past the set
  // Slot 9 makes the next draw fall in slot 10's tenth.
  p.m.SlotNo = 9;
  EXPECT_TRUE(p.m.NextRecSet());
  ASSERT_EQ(p.ui.shown.size(), 1u);
  EXPECT_EQ(p.ui.shown[0].text, "エラー : frmMondai.NextRecSet");
  EXPECT_EQ(p.ui.shown[0].title, "");
  EXPECT_EQ(p.ui.shown[0].icon, MsgIcon::None);
}

TEST(DrillTest, LeavingStoresThePositionAndHelpOpensTheDrillPage) {
  QuizProgram p(Set(3), Mode::Genre);
  p.m.frmShow();
  p.m.cmdHelp_Click();
  // Help opens the page menu2.htm under HtmlPath, once.
  EXPECT_EQ(p.pf.api.helpPages, QStringList{p.s.HtmlPath + "menu2.htm"});
  // Unloading stores kAt rounded, the same as the position stored at the judgement report.
  p.m.Form_Unload(kAt);
  EXPECT_EQ(p.s.FormLeft, 1234);
  EXPECT_EQ(p.s.FormTop, 678);
  EXPECT_TRUE(p.ui.shown.empty());
}

}  // namespace
}  // namespace zelq::test
