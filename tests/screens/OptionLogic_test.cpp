// The options screen's logic: filling the controls, the mode rule, taking
// the choices, the clear of the correct marks and the way back.

#include "screens/OptionLogic.h"

#include <gtest/gtest.h>

#include <QFile>

#include "core/Zoom.h"
#include "screens/MenuLogic.h"
#include "screens/OptionsFixture.h"

namespace zelq::test {
namespace {

// Each test starts from a passed start-up over MarkedQuestions(), with no options form loaded
// until the test calls Form_Load.
struct OptionTest : ::testing::Test {
  void SetUp() override { ASSERT_EQ(pf.Start(), StartResult::ShowMenu); }
  // Snapshot of the six edited option fields, compared whole before and after.
  auto Options() const { return OptionFields(s); }

  // Declared before s and option, which bind to pf.state during initialisation.
  ProgramFolder pf{MarkedQuestions()};
  AppState& s = pf.state;
  OptionLogic option{pf.state, pf.services};
};

TEST_F(OptionTest, LoadingFillsEveryControlAndAppliesTheStoredMode) {
  std::array<GenreFlag, kGenreCount> firstRunGenres{};
  firstRunGenres[8] = GenreFlag::Chosen;
  // The first run: genre mode with genre 8, correct answers left out, part index 2, the last list
  // item for NenjiIdx 6, and figures on, so the genre controls are enabled and the examination
  // controls are not.
  OptionView byGenre{0, firstRunGenres, 1,     2, QStringLiteral("３５回 2000年"),
                     0, true,           false, 0, QString()};
  // The stored examination options: NenjiIdx 2 selects the third list item, and the enabling is
  // reversed.
  OptionView byExamination{1, kSomeGenres, 0,    1, QStringLiteral("３１回 1996年"),
                           1, false,       true, 0, QString()};

  option.Form_Load();  // the first run's options
  EXPECT_EQ(option.View(), byGenre);
  StoreExaminationOptions(s);
  option.Form_Load();
  EXPECT_EQ(option.View(), byExamination);
}

TEST_F(OptionTest, SwitchingTheModeAndBackChangesNoValue) {
  StoreExaminationOptions(s);
  const auto stored = Options();
  option.Form_Load();
  const OptionView loaded = option.View();

  // Switching to genre mode changes only the mode and the two enable flags; switching back
  // restores the loaded view exactly.
  option.optJanru_Click(0);
  OptionView byGenre = loaded;
  byGenre.janru = 0;
  byGenre.janruEnabled = true;
  byGenre.nenjiEnabled = false;
  EXPECT_EQ(option.View(), byGenre);
  option.optJanru_Click(1);
  EXPECT_EQ(option.View(), loaded);
  // OK after the round trip writes back the same six values.
  option.cmdOK_Click();
  EXPECT_EQ(Options(), stored);
}

TEST_F(OptionTest, OkTakesEveryControlDisabledOnesTooAndNothingElse) {
  option.Form_Load();
  // Ticking genres 0 and 12 and unticking 8 happens before the mode switch disables these boxes,
  // and OK still takes them.
  option.chkJSyu_Click(0, true);
  option.chkJSyu_Click(8, false);
  option.chkJSyu_Click(12, true);
  option.optMSyu_Click(0);
  option.optJanru_Click(1);  // the genre choices above are disabled from here on
  option.optNenji_Click(0);
  // List item 4 becomes NenjiIdx 4.
  option.cmbNenji_Change(NenjiItems()[4]);
  option.optZuhan_Click(1);
  // Built before OK from the first-run options: ten K1 rows less the two marked correct gives 8.
  MakeRst(s, pf.ui);
  ASSERT_EQ(s.RstCount, 8);

  option.cmdOK_Click();
  std::array<GenreFlag, kGenreCount> genres{};
  genres[0] = genres[12] = GenreFlag::Chosen;
  // Every edited control lands in state, including the genres disabled by examination mode.
  EXPECT_EQ(Options(), std::tuple(DrillMode::ByExamination, genres, AnsweredFilter::AskAll,
                                  ExamPart::Pt, int16_t(4), FigureMode::WithoutFigures));
  EXPECT_EQ(s.RstCount, 8);  // the set is built by the start screen, not here
  // OK neither writes the settings file nor shows a message.
  EXPECT_FALSE(QFile::exists(pf.Path("zelq.txt")));
  EXPECT_TRUE(pf.ui.shown.empty());
}

TEST_F(OptionTest, TheExaminationBoxTakesOnlyATextEqualToAListItem) {
  const struct {
    const char* text;
    int16_t nenjiIdx;
  } cases[] = {
      {"３２回 1997年", 3},  {"２９回 1994年", 0}, {"３５回 2000年", 6},  {"1997年", 5}, {"", 5},
      {"３２回 1997年 ", 5}, {"32回 1997年", 5},   {"３２回　1997年", 5},
  };
  // NenjiIdx starts at 5 for each case. Only a text equal to a list item changes it: a partial
  // text, an empty text, a trailing space, ASCII digits or a full-width space all keep 5.
  for (const auto& c : cases) {
    s.NenjiIdx = 5;
    option.Form_Load();
    option.cmbNenji_Change(QString::fromUtf8(c.text));
    option.cmdOK_Click();
    EXPECT_EQ(s.NenjiIdx, c.nenjiIdx) << c.text;
  }
}

// An empty genre choice is stored without complaint. The refusal comes only when the start screen
// counts zero and its drill is asked for.
TEST_F(OptionTest, NoGenreTickedIsAcceptedAndTheStartScreenThenRefusesTheDrill) {
  option.Form_Load();
  option.chkJSyu_Click(8, false);
  option.cmdOK_Click();
  EXPECT_EQ(s.JSyuFlag, (std::array<GenreFlag, kGenreCount>{}));
  EXPECT_EQ(option.Form_Unload({0, 0}), Screen::Menu);
  EXPECT_TRUE(pf.ui.shown.empty());

  MenuLogic menu(s, pf.services, pf.nav);
  menu.frmShow();
  EXPECT_EQ(menu.View().rstCount, QStringLiteral("0問"));
  EXPECT_TRUE(menu.View().rstCountVisible);
  s.ZuhanMode = FigureMode::WithoutFigures;
  // With figures off, the refusal comes from the empty set rather than from the volume check.
  EXPECT_EQ(menu.cmdMondai_Click({0, 0}), std::nullopt);
  EXPECT_EQ(pf.ui.Lines(), QStringList{kNoQuestions});
}

TEST_F(OptionTest, ClosingWithoutOkKeepsTheOptionsAndStoresThePosition) {
  const struct {
    TwipPos pos;
    int16_t left, top;
    QStringList reports;
  } cases[] = {
      {{1200.5, 1201.5}, 1200, 1202, {}},
      {{-300, -45}, -300, -45, {}},
      {{40000, 15}, -300, 15, {"国家試験問題 Error - frmOption.Form_Unload|6 : Overflow"}},
  };
  // The same changes are made in every case and dropped each time because OK is never pressed.
  const auto stored = Options();
  for (const auto& c : cases) {
    pf.ui.shown.clear();
    option.Form_Load();
    option.optJanru_Click(1);
    option.chkJSyu_Click(0, true);
    option.cmbNenji_Change(NenjiItems()[0]);
    option.optZuhan_Click(1);
    // In the third case 40000 overflows int16_t, so the report is shown and FormLeft keeps -300
    // from the case before, while FormTop takes 15.
    EXPECT_EQ(option.Form_Unload(c.pos), Screen::Menu);
    EXPECT_EQ(Options(), stored);
    EXPECT_EQ(s.FormLeft, c.left);
    EXPECT_EQ(s.FormTop, c.top);
    EXPECT_EQ(pf.ui.Lines(), c.reports);
  }
}

// Compares the raw database file bytes as well as the marks, so No must not even rewrite the file.
TEST_F(OptionTest, NoLeavesTheDatabaseUntouchedAndYesClearsForGood) {
  const QByteArray file = pf.Read("S3_ZELQ.mdb");
  option.Form_Load();
  option.cmdClearChk_Click();  // the recording Ui answers No
  EXPECT_EQ(MarksOnDisk(pf), BuiltMarks());
  EXPECT_EQ(pf.Read("S3_ZELQ.mdb"), file);
  EXPECT_EQ(pf.ui.Lines(), QStringList{kClearQuestion});
  // The dialog was asked as a question, not shown as a plain message.
  EXPECT_TRUE(pf.ui.shown.front().question);

  // The recording Ui takes its replies from this list, so this call answers Yes.
  pf.ui.answers = {true};
  option.cmdClearChk_Click();
  EXPECT_EQ(MarksOnDisk(pf), ClearedMarks());
  EXPECT_EQ(pf.ui.Lines(), QStringList(2, kClearQuestion));
  option.Form_Unload({0, 0});  // the close box: nothing to undo
  EXPECT_EQ(MarksOnDisk(pf), ClearedMarks());
  MakeRst(s, pf.ui);
  // With both correct marks cleared, correct answers left out no longer removes any of the ten K1
  // rows.
  EXPECT_EQ(s.RstCount, 10);  // K1 without the correct ones holds all ten again
}

// The zoom is the program's: it is drawn and kept at once, whatever becomes
// of the other choices, and the settings file is not touched.
TEST_F(OptionTest, TheZoomTakesEffectAtOnceAndIsKeptApart) {
  option.Form_Load();
  const auto stored = Options();
  // Zoom index 2 draws at 150 % and writes 150 followed by CRLF to the zoom file.
  option.cmbZoom_Click(2);
  EXPECT_EQ(pf.ui.zooms.back(), 150);
  EXPECT_EQ(option.View().zoom, 2);
  EXPECT_EQ(option.View().zoomNote, "");
  EXPECT_EQ(pf.Read(kZoomFileName), "150\r\n");
  EXPECT_FALSE(QFile::exists(pf.Path("zelq.txt")));
  option.Form_Unload({});  // closed without OK: the zoom stays
  EXPECT_EQ(Options(), stored);
  EXPECT_EQ(s.ZoomPercent, 150);
}

// The recording Ui reports that at most 125 % fits on this screen.
TEST_F(OptionTest, AZoomTheScreenCapsShowsWhy) {
  pf.ui.zoomFits = 125;
  option.Form_Load();
  // Index 4 asks for 200 %, which is capped to 125 %, so the box moves to index 1 and the message
  // names both sizes.
  option.cmbZoom_Click(4);
  EXPECT_EQ(option.View().zoom, 1);  // 125 % is what is drawn and kept
  EXPECT_EQ(
      pf.ui.Lines(),
      QStringList{"メッセージ|表示の大きさ 200 % はこの画面に収まりません。125 % で表示します。"});

  // A stored 175 % shows as index 3 in the box, with the note telling that 125 % is drawn.
  s.ZoomPercent = 175;  // kept on a larger screen, drawn at 125 % on this one
  option.ShowZoom();
  EXPECT_EQ(option.View().zoom, 3);
  EXPECT_EQ(option.View().zoomNote, "画面に収まらないため、125 % で表示しています。");
}

TEST_F(OptionTest, HelpOpensTheOptionsPage) {
  // The options screen's help asks for the menu4 page instead of index.
  option.cmdHelp_Click();
  EXPECT_EQ(pf.api.helpPages, QStringList{pf.Path("Html/menu4.htm")});
}

}  // namespace
}  // namespace zelq::test
