/*
 * Drives the start screen's logic without any window. Each test starts a program folder over
 * fifteen questions, shows the menu, and then calls its show, click, key and unload handlers.
 * frmShow rebuilds the question set from the current options, and View() reports the count. A
 * handler that leaves the screen stores the given twip position in FormLeft and FormTop and
 * returns the next Screen. A handler that refuses returns nullopt and shows a message. The
 * recording services keep every message, volume lookup and help page, so the tests read back what
 * the logic asked for.
 */
#include "screens/MenuLogic.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/FigureImage.h"
#include "store/Database.h"
#include "store/dbMod.h"
#include "support/FirstRun.h"
#include "support/IsoImage.h"
#include "support/ProgramFolder.h"

namespace zelq::test {
namespace {

// The exact message expected when figures are wanted but no figure volume or image is found;
// compared whole, separator and line break included.
const QString kNoVolume = QStringLiteral(
    "メッセージ|正しいＣＤ－ＲＯＭをいれるか、\r\nオプションで図版なし出題を選択してください。");
// The exact message expected when the chosen set holds no question.
const QString kNoQuestions =
    QStringLiteral("メッセージ|出題する問題がありません。\r\nオプションで選択してください。");
// A position of 1200 by 900 twips; each hand-over below is expected to store it unchanged in
// FormLeft and FormTop.
const TwipPos kAt{1200, 900};

// Ten K1 questions of examination 35 and five P1 questions of examination 29.
std::vector<QuestionRow> SmallSet() {
  // Numbers 1 to 10 and 11 to 15, so the whole table holds 15 rows and the first run's genre mode
  // counts 10.
  auto rows = Questions(1, 10, "K1", "35");
  for (auto& r : Questions(11, 5, "P1", "29")) rows.push_back(r);
  return rows;
}

// Every test starts from a program folder that has passed start-up and a menu that has been shown
// once, so s.Rst and s.RstCount already hold a set.
struct MenuTest : ::testing::Test {
  void SetUp() override {
    // ASSERT in SetUp stops the test before the body runs if start-up ends anywhere but the menu.
    ASSERT_EQ(pf.Start(), StartResult::ShowMenu);
    menu.frmShow();
  }
  // The members are initialised in declaration order, so pf must come before s and menu, which
  // both bind to pf.state.
  ProgramFolder pf{SmallSet()};
  AppState& s = pf.state;
  MenuLogic menu{pf.state, pf.services, pf.nav};
};

TEST_F(MenuTest, ShowingRebuildsTheSetAndShowsTheCountInOneModeOnly) {
  struct Case {
    DrillMode janruMode;
    AnsweredFilter mSyuMode;
    bool visible;
  };
  // The count shows only for genre mode with correct answers left out; the other three pairs hide
  // it.
  constexpr auto kGenre = DrillMode::ByGenre, kExam = DrillMode::ByExamination;
  constexpr auto kAll = AnsweredFilter::AskAll, kUnanswered = AnsweredFilter::LeaveOutCorrect;
  for (const Case c : {Case{kGenre, kUnanswered, true}, Case{kGenre, kAll, false},
                       Case{kExam, kUnanswered, false}, Case{kExam, kAll, false}}) {
    s.JanruMode = c.janruMode;
    s.MSyuMode = c.mSyuMode;
    // Set before each show to prove that frmShow puts the review mode back to Off.
    s.SeqMode = ReviewMode::Sequential;
    menu.frmShow();
    // The streamed numbers identify the failing case in the test output.
    EXPECT_EQ(menu.View().rstCountVisible, c.visible)
        << FileNumber(c.janruMode) << FileNumber(c.mSyuMode);
    EXPECT_EQ(s.SeqMode, ReviewMode::Off);
  }
  s.JanruMode = DrillMode::ByGenre;
  s.MSyuMode = AnsweredFilter::LeaveOutCorrect;
  // With genre mode and correct answers left out, the first run's single genre gives the ten K1
  // rows.
  menu.frmShow();
  EXPECT_EQ(menu.View().rstCount, "10問");
  EXPECT_EQ(menu.View().caption, AppTitle);
}

// Marks every row of the current set correct, so rebuilding with correct answers left out finds
// none and the count reads zero yet stays visible.
TEST_F(MenuTest, EveryChosenQuestionAnsweredRightShowsZeroAndRefusesTheDrill) {
  while (!s.Rst->Eof()) {
    s.Rst->Edit();
    s.Rst->SetField("正解", "ON");
    s.Rst->Update();
    s.Rst->MoveNext();
  }
  menu.frmShow();
  EXPECT_EQ(menu.View().rstCount, "0問");
  EXPECT_TRUE(menu.View().rstCountVisible);
  // Figures are turned off so that the volume check cannot speak first and the empty-set message
  // is the one shown.
  s.ZuhanMode = FigureMode::WithoutFigures;
  EXPECT_EQ(menu.cmdMondai_Click(kAt), std::nullopt);
  EXPECT_EQ(pf.ui.Lines(), QStringList{kNoQuestions});
}

TEST_F(MenuTest, StartingADrillChecksTheFigureVolumeFirst) {
  struct Case {
    const char* name;
    FigureMode zuhanMode;
    QString mount;
    bool emptySet;
    std::optional<Screen> next;
    QStringList messages;
    bool lookups;
  };
  // With figures on, the volume is looked up and its message wins even over an empty set; with
  // figures off, no lookup happens at all.
  const Case cases[] = {
      {"figures on, no volume, empty set",
       FigureMode::WithFigures,
       "",
       true,
       std::nullopt,
       {kNoVolume},
       true},
      {"figures off, empty set",
       FigureMode::WithoutFigures,
       "",
       true,
       std::nullopt,
       {kNoQuestions},
       false},
      {"figures on, volume found",
       FigureMode::WithFigures,
       "/media/disc",
       false,
       Screen::Quiz,
       {},
       true},
      {"figures off", FigureMode::WithoutFigures, "", false, Screen::Quiz, {}, false},
  };
  // Messages, lookups and position are reset per case so that each expectation sees only that
  // case's calls.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pf.ui.shown.clear();
    pf.api.volumeLookups.clear();
    pf.api.volumeMount = c.mount;
    s.ZuhanMode = c.zuhanMode;
    s.JSyuFlag.fill(GenreFlag::Off);
    // Genre 8 alone gives the ten K1 rows; with every flag Off the set is empty.
    if (!c.emptySet) s.JSyuFlag[8] = GenreFlag::Chosen;
    s.FormLeft = s.FormTop = 0;
    menu.frmShow();
    EXPECT_EQ(menu.cmdMondai_Click(kAt), c.next);
    EXPECT_EQ(pf.ui.Lines(), c.messages);
    EXPECT_EQ(pf.api.volumeLookups, c.lookups ? QStringList{"ZELQ_EXAM"} : QStringList{});
    // The position is stored only when the drill starts; a refused start leaves the zeros set
    // above.
    EXPECT_EQ(s.FormLeft, c.next ? 1200 : 0);
  }
}

// The figure folder is the mount path with /Zuhan/ appended, and CdDrive keeps the bare mount
// path.
TEST_F(MenuTest, FoundVolumeGivesTheFigureFolder) {
  pf.api.volumeMount = "/media/user/ZELQ_EXAM";
  ASSERT_EQ(menu.cmdMondai_Click(kAt), Screen::Quiz);
  EXPECT_EQ(s.CdDrive, "/media/user/ZELQ_EXAM");
  EXPECT_EQ(s.ZuhanPath, "/media/user/ZELQ_EXAM/Zuhan/");
}

// Without a mounted volume, the image ZELQ_EXAM.iso in the program folder, or
// else in the data folder, stands in for it; a mounted volume still wins, and
// every start looks again.
TEST_F(MenuTest, TheFigureImageStandsInForAMissingVolume) {
  // Building ISO images needs the external genisoimage tool; without it the test is skipped, not
  // failed.
  if (!CanMakeIsoImages()) GTEST_SKIP() << "no genisoimage";
  QDir().mkpath(pf.Path("content/Zuhan"));
  pf.Write("content/Zuhan/a.jpg", "figure");
  const QString image = pf.Path(kFigureImageName);
  const QString dataImage = pf.Path("data/" + kFigureImageName);
  QDir().mkpath(pf.Path("data"));
  // An empty returned string means the image was made; both copies hold the same content folder.
  ASSERT_EQ(MakeIsoImage(pf.Path("content"), image), QString());
  ASSERT_EQ(MakeIsoImage(pf.Path("content"), dataImage), QString());
  s.DataPath = pf.Path("data/");

  // First start: no mount, so the program folder's image is taken before the data folder's copy,
  // and CdDrive stays empty.
  ASSERT_EQ(menu.cmdMondai_Click(kAt), Screen::Quiz);
  EXPECT_EQ(pf.api.volumeLookups, QStringList{"ZELQ_EXAM"}) << "the volume is asked first";
  EXPECT_EQ(s.CdDrive, "");
  EXPECT_EQ(s.ZuhanImage, image);
  EXPECT_EQ(s.ZuhanPath, image + "/Zuhan/");

  // A mount found on a later start replaces the image and clears ZuhanImage.
  pf.api.volumeMount = "/media/disc";
  ASSERT_EQ(menu.cmdMondai_Click(kAt), Screen::Quiz);
  EXPECT_EQ(s.ZuhanImage, "");
  EXPECT_EQ(s.ZuhanPath, "/media/disc/Zuhan/");

  // With the mount gone and the program folder's image deleted, the data folder's image is found
  // on the next start.
  pf.api.volumeMount.clear();
  ASSERT_TRUE(QFile::remove(image));
  ASSERT_EQ(menu.cmdMondai_Click(kAt), Screen::Quiz);
  EXPECT_EQ(s.ZuhanImage, dataImage);
  EXPECT_EQ(s.ZuhanPath, dataImage + "/Zuhan/");

  // Rebuilt under the label OTHER, the image no longer matches the looked-up label and the start
  // is refused.
  ASSERT_EQ(MakeIsoImage(pf.Path("content"), dataImage, "OTHER"), QString());
  EXPECT_EQ(menu.cmdMondai_Click(kAt), std::nullopt) << "an image labelled otherwise";
  ASSERT_TRUE(QFile::remove(dataImage));
  EXPECT_EQ(menu.cmdMondai_Click(kAt), std::nullopt) << "no image left";
  // Each of the two refusals above adds one no-volume message.
  EXPECT_EQ(pf.ui.Lines(), QStringList({kNoVolume, kNoVolume}));
  EXPECT_EQ(s.ZuhanImage, "");
}

TEST_F(MenuTest, ReviewChordNeedsExactlyShiftAndCtrl) {
  s.ZuhanMode = FigureMode::WithoutFigures;
  // Review needs Shift and Ctrl with nothing else: neither alone, none, or with Alt added is
  // accepted.
  for (int shift : {0, kShiftMask, kCtrlMask, kShiftMask | kCtrlMask | kAltMask})
    EXPECT_EQ(menu.cmdMondai_KeyDown(kReviewChordKey, shift, kAt), std::nullopt) << shift;
  // The right modifiers on a different key do nothing either.
  EXPECT_EQ(menu.cmdMondai_KeyDown('K', kShiftMask | kCtrlMask, kAt), std::nullopt);
  EXPECT_EQ(s.SeqMode, ReviewMode::Off);
}

// The review ignores the genre flags: with an empty chosen set the walk still covers all 15 rows,
// without any volume lookup or message while figures are off.
TEST_F(MenuTest, ReviewChordWalksTheWholeTableEvenWithNoQuestionChosen) {
  s.ZuhanMode = FigureMode::WithoutFigures;
  s.JSyuFlag.fill(GenreFlag::Off);
  menu.frmShow();
  ASSERT_EQ(s.RstCount, 0);
  EXPECT_EQ(menu.cmdMondai_KeyDown(kReviewChordKey, kShiftMask | kCtrlMask, kAt),
            Screen::SequentialReview);
  EXPECT_EQ(s.SeqMode, ReviewMode::Sequential);
  EXPECT_EQ(s.RstCount, 15);
  // FormTop takes kAt's 900 twips, as with the other hand-overs.
  EXPECT_EQ(s.FormTop, 900);
  EXPECT_TRUE(pf.api.volumeLookups.isEmpty());
  EXPECT_TRUE(pf.ui.shown.empty());
}

// With the first run's figure mode, the figure check comes before the review and its refusal
// leaves the review mode Off.
TEST_F(MenuTest, ReviewChordWithoutTheFigureVolumeStaysPut) {
  EXPECT_EQ(menu.cmdMondai_KeyDown(kReviewChordKey, kShiftMask | kCtrlMask, kAt), std::nullopt);
  EXPECT_EQ(pf.ui.Lines(), QStringList{kNoVolume});
  EXPECT_EQ(s.SeqMode, ReviewMode::Off);
}

TEST_F(MenuTest, HandOversStoreThePositionHalfToEven) {
  struct Case {
    TwipPos pos;
    int16_t left, top;
  };
  // Positions round half to even: 1200.5 gives 1200 and 1201.5 gives 1202; whole negative twips
  // pass unchanged.
  for (const Case c : {Case{{1200.5, 1201.5}, 1200, 1202}, Case{{-300, -45}, -300, -45}}) {
    EXPECT_EQ(menu.cmdOption_Click(c.pos), Screen::Options);
    EXPECT_EQ(s.FormLeft, c.left);
    EXPECT_EQ(s.FormTop, c.top);
  }
  // The three other hand-overs each name their own Screen and store kAt, so FormLeft ends at 1200.
  EXPECT_EQ(menu.cmdJanruCH_Click(kAt), Screen::JanruChart);
  EXPECT_EQ(menu.cmdJikeiCH_Click(kAt), Screen::JikeiChart);
  EXPECT_EQ(menu.cmdVersion_Click(kAt), Screen::Version);
  EXPECT_EQ(s.FormLeft, 1200);
}

// 40000 lies beyond the int16_t range of 32767, so the error is reported and FormLeft keeps 30
// while the in-range FormTop still takes 15.
TEST_F(MenuTest, PositionBeyondSixteenBitsIsReportedAndKept) {
  s.FormLeft = 30;
  EXPECT_EQ(menu.cmdOption_Click({40000, 15}), Screen::Options);
  EXPECT_EQ(pf.ui.Lines(),
            QStringList{"国家試験問題 Error - frmMenu.cmdOption_Click|6 : Overflow"});
  EXPECT_EQ(s.FormLeft, 30);
  EXPECT_EQ(s.FormTop, 15);
}

TEST_F(MenuTest, HelpOpensTheStartPage) {
  // Two clicks record the start page twice, so nothing suppresses a repeated request.
  menu.cmdHelp_Click();
  menu.cmdHelp_Click();
  EXPECT_EQ(pf.api.helpPages, QStringList(2, pf.Path("Html/index.htm")));
}

// Only the close box's code 0 writes the first-run settings file and closes the database; code 1
// leaves both untouched.
TEST_F(MenuTest, LeavingByTheUserWritesTheFileOnceAndClosesTheDatabase) {
  menu.Form_QueryUnload(1);  // the program's own unload
  EXPECT_FALSE(QFile::exists(pf.Path("zelq.txt")));
  EXPECT_TRUE(s.Db);
  menu.Form_QueryUnload(0);  // the close box
  EXPECT_EQ(pf.Read("zelq.txt"), FirstRunAppFile());
  EXPECT_FALSE(s.Db);
}

}  // namespace
}  // namespace zelq::test
