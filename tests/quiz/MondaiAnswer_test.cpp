// One question at a time: choosing, judging against the accepted answers,
// the score labels, reviewing a judged slot, the pictures and the figure
// thumbnail, the explanation chord, and an answer the file refuses.

#include <QFile>

#include "QuizProgram.h"
#include "platform/QStringPrinter.h"

namespace zelq::test {
namespace {

// Lines() gives each report as this title, the source, "|", then the error text, as the expected
// strings below show.
const QString kReportTitle = QStringLiteral("国家試験問題 Error - ");

// The five answer-button captions with the chosen one, counted from 1, in 【】. Zero means none is
// chosen, so Captions(2) brackets "２".
std::array<QString, kChoices> Captions(int bracketed) {
  std::array<QString, kChoices> captions = {"１", "２", "３", "４", "５"};
  if (bracketed > 0) captions[bracketed - 1] = "【" + captions[bracketed - 1] + "】";
  return captions;
}

// Each case edits the current row's 解答 and 解答2, asks Kotaeawase about every choice, then moves to
// the next row, so the rows are used one per case.
TEST(AnswerTest, TheAcceptedAnswersDecideWhichChoicesAreRight) {
  struct Case {
    const char* name;
    QVariant kaito, kaito2;
    std::vector<int> right;
    QString report;  // shown once for every choice judged, "" = none
  };
  // Text answers round half to even, so "2.5" gives 2 and "3.5" gives 4. A non-number or a value
  // beyond 16 bits matches nothing and is reported once per choice asked, while a valid second
  // answer still counts.
  const std::vector<Case> cases = {
      {"answer 3 only", 3, QVariant(), {3}, ""},
      {"answers 2 and 4", 2, 4, {2, 4}, ""},
      {"none recorded", QVariant(), QVariant(), {1, 2, 3, 4, 5}, ""},
      {"not a number", "abc", QVariant(), {}, "frmMondai.Kotaeawase|13 : Type mismatch"},
      {"not a number beside 4", "abc", 4, {4}, "frmMondai.Kotaeawase|13 : Type mismatch"},
      {"text 2.5 rounds to even", "2.5", QVariant(), {2}, ""},
      {"text 3.5 rounds to even", "3.5", QVariant(), {4}, ""},
      {"beyond 16 bits", 70000, QVariant(), {}, "frmMondai.Kotaeawase|6 : Overflow"},
  };
  QuizProgram p(Questions(1, int(cases.size()), "K1", "35"), Mode::Examination);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p.s.Rst->Edit();
    p.s.Rst->SetField("解答", c.kaito);
    p.s.Rst->SetField("解答2", c.kaito2);
    p.s.Rst->Update();
    p.ui.shown.clear();
    std::vector<int> right;
    for (int16_t sel = 1; sel <= kChoices; ++sel) {
      if (p.m.Kotaeawase(sel)) right.push_back(sel);
    }
    EXPECT_EQ(right, c.right);
    // Either no reports, or kChoices identical ones.
    const QStringList reports(c.report.isEmpty() ? 0 : kChoices, kReportTitle + c.report);
    EXPECT_EQ(p.ui.Lines(), reports);
    p.s.Rst->MoveNext();
  }
}

// With 解答 unset, choice 5 is still judged right: the last slot gets the right mark and 正解 is
// stored as ON.
TEST(AnswerTest, AQuestionWithNoAnswerRecordedTakesAnyChoiceAndIsMarkedOn) {
  auto row = Question(1, "K1", "35");
  row.kaito.reset();
  QuizProgram p({row}, Mode::Genre);
  p.m.frmShow();
  p.Answer(5);
  EXPECT_EQ(p.m.View().cmdResult[9], kMarkRight);
  EXPECT_EQ(p.OnDisk("正解"), std::vector<QVariant>{"ON"});
}

// Clicks take zero-based indexes while SelNo and Captions count from one. Clicking 1 then 3 leaves
// choice 4 chosen, bracketed and judged right against the recorded answer 4.
TEST(AnswerTest, OnlyTheLastChoiceBeforeJudgingCounts) {
  auto row = Question(1, "K1", "35", 4);
  QuizProgram p({row}, Mode::Genre);
  p.m.frmShow();
  EXPECT_EQ(p.m.View().cmdSelect, Captions(0));
  p.m.cmdSelect_Click(1);
  EXPECT_EQ(p.m.View().cmdSelect, Captions(2));
  p.m.cmdSelect_Click(3);
  EXPECT_EQ(p.m.View().cmdSelect, Captions(4));
  p.m.cmdHantei_Click(kAt);
  EXPECT_EQ(p.m.SelNo[9], 4);
  EXPECT_EQ(p.m.View().cmdResult[9], kMarkRight);
  p.m.cmdSelect_Click(0);  // judged: the answer buttons rest
  EXPECT_EQ(p.m.View().cmdSelect, Captions(4));
  EXPECT_EQ(p.m.SelNo[9], 4);
}

// lblLSeiseki counts the history as right / counted, where only "○" and "×" count. Row 2 gives "3
// / 5" because "－", "maru" and nulls are skipped.
TEST(AnswerTest, TheLabelsShowPastResultsAndTheDrillsProgress) {
  auto rows = Questions(1, 12, "K1", "35");
  rows[1].rireki = {std::nullopt, "○", "×",    "○",          "－",
                    "○",          "×", "maru", std::nullopt, std::nullopt};
  QuizProgram genre({rows[0], rows[1], rows[2]}, Mode::Genre);
  genre.m.frmShow();
  // lblKeika is right / judged over the ten slots. In Genre, three questions take the last three
  // slots, and the seven empty ones count as right, so the first right answer shows "8 / 8".
  const std::vector<std::pair<QString, QString>> expected = {
      {"0 / 0", "8 / 8"}, {"3 / 5", "9 / 9"}, {"0 / 0", "10 / 10"}};
  for (const auto& [past, progress] : expected) {
    EXPECT_EQ(genre.m.View().lblLSeiseki, past);
    genre.Answer(1);
    EXPECT_EQ(genre.m.View().lblLSeiseki, past);  // not refreshed by judging
    EXPECT_EQ(genre.m.View().lblKeika, progress);
    genre.m.cmdHantei_Click(kAt);
  }

  // Across blocks: the earlier blocks and the short block's empty slots count.
  QuizProgram exam(rows, Mode::Examination);
  exam.m.frmShow();
  // Choice 2 on question 3 is the one wrong answer of the first ten, giving "9 / 10". The second
  // block holds two questions: its eight empty slots plus one wrong answer add up to 9+8 right
  // over 10+9 judged, which is "17 / 19".
  RunDrill(
      exam, [](int no) { return no == 3 ? 2 : 1; }, 10);
  EXPECT_EQ(exam.m.View().lblKeika, "9 / 10");
  exam.m.cmdHantei_Click(kAt);
  exam.Answer(2);
  EXPECT_EQ(exam.m.View().lblKeika, "17 / 19");
}

// The three questions sit in slots 7 to 9. Reviewing a slot shows what was judged there, and a
// click on a slot with no mark leaves the view as it was.
TEST(AnswerTest, AResultButtonReviewsItsSlotAndChangesNothingElse) {
  QuizProgram p(Questions(1, 3, "K1", "35"), Mode::Genre);
  p.AddPicture("e3.jpg");
  p.m.frmShow();
  const MondaiView waiting = p.m.View();
  p.m.cmdResult_Click(7);  // no mark yet
  EXPECT_EQ(p.m.View().txtMondai, waiting.txtMondai);
  EXPECT_EQ(p.m.View().lblLSeiseki, waiting.lblLSeiseki);

  p.Answer(3);  // slot 8, wrong
  p.m.cmdHantei_Click(kAt);
  p.Answer(1);  // slot 9, right
  const MondaiView judged = p.m.View();
  EXPECT_EQ(judged.imgHantei, p.Picture("e3.jpg"));
  // Slot 0 is empty, so ViewIdx stays at the last answered slot.
  p.m.cmdResult_Click(0);  // an empty slot of the short block
  EXPECT_EQ(p.m.ViewIdx, 8);

  // Review restores slot 7's question, explanation, chosen caption and judgement picture, and
  // clears lblLSeiseki. The result buttons, progress, SlotNo and current record stay where the
  // drill left them, so the next click goes on to question 3.
  p.m.cmdResult_Click(7);
  const MondaiView& v = p.m.View();
  EXPECT_EQ(v.txtMondai, "問題 1");
  EXPECT_EQ(v.txtKaito, "1 解説");
  EXPECT_EQ(v.lblLSeiseki, "");
  EXPECT_EQ(v.imgHantei, p.Picture("e.jpg"));
  EXPECT_EQ(v.cmdSelect, Captions(3));
  EXPECT_EQ(p.m.ViewIdx, 7);
  EXPECT_EQ(v.cmdHantei, kHanteiNext);
  EXPECT_EQ(v.cmdResult, judged.cmdResult);
  EXPECT_EQ(v.lblKeika, judged.lblKeika);
  EXPECT_EQ(p.m.SlotNo, 10);
  EXPECT_EQ(p.CurrentNo(), 3);

  p.m.cmdHantei_Click(kAt);  // the drill goes on with the next question
  EXPECT_EQ(p.m.View().txtMondai, "問題 3");
  const MondaiView third = p.m.View();
  // While an answer is awaited, result clicks change nothing, not even ViewIdx.
  p.m.cmdResult_Click(8);  // waiting for an answer: no review
  EXPECT_EQ(p.m.View().txtMondai, third.txtMondai);
  EXPECT_EQ(p.m.View().cmdSelect, third.cmdSelect);
  EXPECT_EQ(p.m.ViewIdx, 9);
  EXPECT_TRUE(p.ui.shown.empty());
}

// Only the frmShow picture is unguarded, so a missing e.jpg there gives a single File not found
// report. Later, a picture whose file is absent keeps the previous one until the file is added.
TEST(AnswerTest, JudgementPicturesAreShownOnlyWhenTheyExist) {
  QuizProgram p(Questions(1, 4, "K1", "35"), Mode::Examination);
  QFile::remove(p.Picture("e.jpg"));
  p.AddPicture("e3.jpg");
  p.m.frmShow();  // the first picture is not looked for: a missing one is reported
  EXPECT_EQ(p.ui.Lines(), QStringList{kReportTitle + "frmMondai.frmShow|53 : File not found"});
  EXPECT_EQ(p.m.View().imgHantei, p.Picture("e.jpg"));
  EXPECT_EQ(p.m.View().txtMondai, "問題 1");

  p.Answer(1);
  EXPECT_EQ(p.m.View().imgHantei, p.Picture("e3.jpg"));
  p.m.cmdHantei_Click(kAt);
  EXPECT_EQ(p.m.View().imgHantei, p.Picture("e3.jpg"));  // no e.jpg: kept
  p.Answer(2);
  EXPECT_EQ(p.m.View().imgHantei, p.Picture("e3.jpg"));  // no f3.jpg: kept
  p.AddPicture("f3.jpg");
  p.m.cmdHantei_Click(kAt);
  p.Answer(2);
  EXPECT_EQ(p.m.View().imgHantei, p.Picture("f3.jpg"));
  p.AddPicture("e.jpg");
  p.m.cmdHantei_Click(kAt);
  EXPECT_EQ(p.m.View().imgHantei, p.Picture("e.jpg"));
  EXPECT_EQ(p.ui.shown.size(), 1u);
}

// Figure names resolve against ZuhanPath. Null, empty, missing, "." and ".." show nothing, as does
// any name leaving the folder through "/" or "\". A subfolder inside the figure folder is allowed.
TEST(AnswerTest, TheThumbnailShowsOnlyAFileInsideTheFigureFolder) {
  struct Case {
    std::optional<QString> jpg;
    QString shown;  // the file shown, in the figure folder; "" = none
  };
  const std::vector<Case> cases = {
      {"fig1.jpg", "fig1.jpg"}, {std::nullopt, ""}, {"", ""},  {"missing.jpg", ""},
      {"../secret.jpg", ""},    {"..", ""},         {".", ""}, {"sub/fig2.jpg", "sub/fig2.jpg"},
      {"..\\secret.jpg", ""},
  };
  std::vector<QuestionRow> rows;
  for (const Case& c : cases) {
    rows.push_back(Question(int(rows.size()) + 1, "K1", "35"));
    rows.back().jpg = c.jpg;
  }
  QuizProgram p(rows, Mode::Examination);
  QDir(p.pf.dir.path()).mkpath("zuhan/sub");
  for (const char* file : {"zuhan/fig1.jpg", "zuhan/sub/fig2.jpg", "secret.jpg"})
    p.pf.Write(file, "jpeg");
  p.s.ZuhanPath = p.pf.Path("zuhan/");
  const QString figure = p.s.ZuhanPath + "fig1.jpg";
  p.m.frmShow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jpg.value_or("Null").toStdString());
    EXPECT_EQ(p.m.View().imgMondai, c.shown.isEmpty() ? "" : p.s.ZuhanPath + c.shown);
    p.Answer(1);
    p.m.cmdHantei_Click(kAt);
  }
  // The questions fill the last slots of the block, so the first one sits kSlots less the case
  // count.
  const int firstSlot = kSlots - int(cases.size());
  // Review follows the current ZuhanMode: WithoutFigures hides a figure even for a slot that has
  // one.
  p.s.ZuhanMode = FigureMode::WithoutFigures;  // questions without figures
  p.m.cmdResult_Click(firstSlot);
  EXPECT_EQ(p.m.View().imgMondai, "");
  p.s.ZuhanMode = FigureMode::WithFigures;
  p.m.cmdResult_Click(firstSlot);
  EXPECT_EQ(p.m.View().imgMondai, figure);
  p.m.cmdResult_Click(firstSlot + 1);
  EXPECT_EQ(p.m.View().imgMondai, "");
}

// The gist runs from after the first blank to the next line break, even when a break comes
// earlier. With no blank, it is the first line.
TEST(AnswerTest, TheExplanationChordShowsTheGistOfTheWaitingExplanation) {
  struct Case {
    const char* name;
    QString explanation, gist;
  };
  const std::vector<Case> cases = {
      {"blank, then CR LF", "3 上腕二頭筋である\r\n二行目 です", "上腕二頭筋である"},
      {"blank, then LF", "4 肘関節の屈曲\n次の行 です", "肘関節の屈曲"},
      {"no line break after the blank", "2 終わりまで 続く", "終わりまで 続く"},
      {"line break before the blank", "見出し\r\n1 本文\r\n続き", "本文"},
      {"no blank", "空白なし\r\n二行目", "空白なし"},
      {"no blank, one line", "一行だけ", "一行だけ"},
  };
  std::vector<QuestionRow> rows;
  for (const Case& c : cases) {
    rows.push_back(Question(int(rows.size()) + 1, "K1", "35"));
    rows.back().kaisetsu = c.explanation;
  }
  QuizProgram p(rows, Mode::Examination);
  p.m.frmShow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p.ui.shown.clear();
    // Shift alone, Ctrl, the chord plus Alt, or another key with the chord all show nothing.
    for (const auto& [key, shift] : std::vector<std::pair<int, int>>{{'K', kShiftMask},
                                                                     {'K', kCtrlMask},
                                                                     {'K', kChordShift | kAltMask},
                                                                     {'R', kChordShift}}) {
      p.m.cmdHantei_KeyDown(key, shift);
    }
    EXPECT_TRUE(p.ui.shown.empty());
    p.m.cmdHantei_KeyDown(kExplanationChordKey, kChordShift);
    EXPECT_EQ(p.ui.Lines(), QStringList{"メッセージ|" + c.gist});
    // The gist appears only as a message; txtKaito stays empty.
    EXPECT_EQ(p.m.View().txtKaito, "");
    p.Answer(1);
    // Once the question is judged, the chord shows nothing, so the count stays at one.
    p.m.cmdHantei_KeyDown(kExplanationChordKey, kChordShift);  // judged: not "判定"
    EXPECT_EQ(p.ui.shown.size(), 1u);
    p.m.cmdHantei_Click(kAt);
  }
}

// Deleting row 1 behind the program makes the answer's write fail. The result is one report from
// cmdHantei_Click, while the mark, JanruMark, progress and next button are set as if the write had
// landed, and the drill goes on.
TEST(AnswerTest, AFailingDatabaseWriteIsReportedAndJudgingGoesOn) {
  QuizProgram p(Questions(1, 3, "K1", "35"), Mode::Genre);
  p.m.frmShow();
  Database::Open(p.pf.Path("S3_ZELQ.mdb"), DatabasePassword())
      ->Execute("DELETE FROM tblMain WHERE [NO] = 1");
  p.Answer(1);
  ASSERT_FALSE(p.ui.shown.empty());
  EXPECT_EQ(p.ui.shown.front().title, kReportTitle + "frmMondai.cmdHantei_Click");
  EXPECT_EQ(p.m.View().cmdResult[7], kMarkRight);
  EXPECT_EQ(p.s.JanruMark[8].back(), kMarkRight);
  EXPECT_EQ(p.m.View().lblKeika, "8 / 8");
  EXPECT_EQ(p.m.View().cmdHantei, kHanteiNext);
  p.m.cmdHantei_Click(kAt);
  EXPECT_EQ(p.m.View().txtMondai, "問題 2");
}

// The answer's transaction refused: another program's write lock held past
// the busy timeout (let go while the second report is up, so that a write
// tried after the refusal would land), or a file that takes no write.
// Nothing is written, and each write is reported as its own failure would be.
TEST(AnswerTest, AnAnswerTheFileRefusesIsWrittenNeitherWholeNorHalf) {
  enum class Refusal { WriteLock, NoWrite };
  const struct {
    Refusal refusal;
    int choice;
    QStringList sources;
  } cases[] = {
      {Refusal::WriteLock, 1, {"frmMondai.cmdHantei_Click", "dbMod.RirekiSet"}},
      {Refusal::WriteLock, 2, {"dbMod.RirekiSet"}},
      {Refusal::NoWrite, 1, {"frmMondai.cmdHantei_Click", "dbMod.RirekiSet"}},
      {Refusal::NoWrite, 2, {"dbMod.RirekiSet"}},
  };
  // Each case starts from a fresh program. A 50 ms busy timeout makes a lock refusal come quickly.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sources.join(", ").toStdString());
    QuizProgram p(Questions(1, 3, "K1", "35"), Mode::Review);
    p.m.frmShow();
    p.s.Db->SetBusyTimeout(50);
    const auto other = Database::Open(p.pf.Path("S3_ZELQ.mdb"), DatabasePassword());
    // Choice 1 is right and is reported from both cmdHantei_Click and dbMod.RirekiSet; choice 2
    // only from the latter.
    QString text = "8 : attempt to write a readonly database";
    if (c.refusal == Refusal::WriteLock) {
      other->Execute("BEGIN IMMEDIATE");
      // whileShown runs while a report is up. Releasing the lock at the second report means any
      // write retried after it would land, so the unchanged file shows none was tried.
      p.ui.whileShown = [&] {
        if (p.ui.shown.size() == 2) other->RollbackIfOpen();
      };
      text = "5 : database is locked";
    } else {
      // query_only makes this connection refuse every write, with the readonly error text set
      // above.
      p.s.Db->Execute("PRAGMA query_only = ON");
    }
    p.Answer(c.choice);
    p.ui.whileShown = nullptr;
    other->RollbackIfOpen();

    QStringList reports;
    for (const QString& source : c.sources) reports << kReportTitle + source + "|" + text;
    EXPECT_EQ(p.ui.Lines(), reports);
    // For every question, 正解 stays OFF and 履歴10 stays null.
    EXPECT_EQ(p.OnDisk("正解"), std::vector<QVariant>(3, "OFF"));
    EXPECT_EQ(p.OnDisk("履歴10"), std::vector<QVariant>(3));
  }
}

}  // namespace
}  // namespace zelq::test
