/*
 * Checks the settings file's reader and writer against exact bytes: the first-run file that the
 * defaults produce, a round trip of every field, and a table of hand-made files showing which
 * values each line lets through and which boxes appear. Each read case starts from fresh defaults,
 * so ChangedValues shows only what that file moved. Labels and marks that aren't valid code page
 * 932 must come back byte for byte on the next write.
 */
#include "core/AppFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <vector>

#include "AppFileFixture.h"

namespace zelq {
namespace {

// AppFileBytes and the written file must agree exactly: each first-run line ended by CR LF, then
// one more CR LF, with nothing left beside zelq.txt.
TEST_F(AppFileTest, FirstRunFileHasExactBytes) {
  const QByteArray expected = Joined(FirstRunLines()) + "\r\n";
  EXPECT_EQ(AppFileBytes(s), expected);

  WriteAppFile(s, ui);
  EXPECT_EQ(ReadBytes(s.AppFile), expected);
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_EQ(Entries(), QStringList{"zelq.txt"});
}

// Every option is moved off its default and every slot gets a distinct value, so a field written
// to or read from the wrong place fails the comparison.
TEST_F(AppFileTest, EveryFieldSurvivesWriteAndRead) {
  s.JanruMode = DrillMode::ByExamination;
  constexpr GenreFlag Y = GenreFlag::Chosen, N = GenreFlag::Off;
  s.JSyuFlag = {Y, N, Y, Y, N, N, Y, N, N, Y, N, Y, Y};
  s.MSyuMode = AnsweredFilter::AskAll;
  s.NenjiSyu = ExamPart::Ot;
  s.NenjiIdx = 3;
  s.ZuhanMode = FigureMode::WithoutFigures;
  const QString marks[] = {kMarkRight, kMarkWrong, kMarkNone};
  for (int i = 0; i < kResultSlots; ++i) {
    // Even slots count up from -32768 and odd ones down from 32767, so both int16 ends are stored:
    // slot 0 gets -32768, slot 1 gets 32766.
    s.JikeiScore[i] = static_cast<int16_t>(i % 2 ? 32767 - i : -32768 + i);
    // Labels mix a space and non-ASCII text and differ by slot; slot 2, for example, is "P 2
    // 第42回".
    s.JikeiLabel[i] = QStringLiteral("P %1 第%2回").arg(i).arg(i + 40);
    // (g + i) % 3 rotates the marks, so neighbouring genres and slots differ: in slot 0, genre 0
    // gets kMarkRight, genre 1 kMarkWrong and genre 2 kMarkNone.
    for (int g = 0; g < kGenreCount; ++g) s.JanruMark[g][i] = marks[(g + i) % 3];
  }
  WriteAppFile(s, ui);
  WriteAppFile(s, ui);  // replaces the file written just before

  // A second state does the reading, so the comparison isn't against the values s still holds.
  AppState read;
  read.SetDefaults();
  read.AppFile = s.AppFile;
  ReadAppFile(read, ui);
  EXPECT_EQ(ValuesOf(read), ValuesOf(s));
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_EQ(Entries(), QStringList{"zelq.txt"});
}

struct ReadCase {
  const char* name;
  QByteArray file;
  Values changed;                    // values that end up other than the defaults
  std::vector<std::string> reports;  // "title|text" of every box
};

// A value outside its line's choices, a wrong field count or an unparsable field is dropped
// without a box; only a score outside 16 bits is reported, once per field.
std::vector<ReadCase> ReadCases() {
  // In the out-of-range case, 40000, -40000, 32767.5 and the long run of nines each give this box;
  // 32767.5 rounds half to even to 32768 and overflows, while -32768.5 rounds to -32768 and is
  // taken.
  const std::string overflow = std::string(kReadTitle) + "|6 : Overflow";
  return {
      {"values of lines 1 to 6 taken",
       FirstRunWith(
           {{1, "1"}, {2, "1,0,1,0,0,0,0,0,0,0,0,0,1"}, {3, "0"}, {4, "0"}, {5, "0"}, {6, "1"}}),
       {{"JanruMode", "1"},
        {"JSyuFlag[0]", "1"},
        {"JSyuFlag[2]", "1"},
        {"JSyuFlag[8]", "0"},
        {"JSyuFlag[12]", "1"},
        {"MSyuMode", "0"},
        {"NenjiSyu", "0"},
        {"NenjiIdx", "0"},
        {"ZuhanMode", "1"}},
       {}},
      {"blanks around values of lines 1 to 6 ignored",
       FirstRunWith({{1, " 1"},
                     {2, "1 ,0,0,0,0,0,0,0,0 ,0,0,0, 1"},
                     {3, "0 "},
                     {4, " 1"},
                     {5, "\t3"},
                     {6, "1 "}}),
       {},
       {}},
      {"values outside each line's choices ignored",
       FirstRunWith({{1, "2"}, {3, "-1"}, {4, "3"}, {5, "7"}, {6, "01"}}),
       {},
       {}},
      {"line 2 with 12 fields ignored", FirstRunWith({{2, "1,1,1,1,1,1,1,1,0,1,1,1"}}), {}, {}},
      {"line 2 with 14 fields ignored", FirstRunWith({{2, "1,1,1,1,1,1,1,1,0,1,1,1,1,1"}}), {}, {}},
      {"a flag other than 0 or 1 keeps only that flag",
       FirstRunWith({{2, "1,1,2,1,1,1,1,1,x,1,1,1,1"}}),
       Each("JSyuFlag", {0, 1, 3, 4, 5, 6, 7, 9, 10, 11, 12}, "1"),
       {}},
      {"scores round half to even",
       FirstRunWith({{7, "50.5,51.5,-2.5,+7,.5,3.,-0,1.49,0,0,0,0,0,0,0,0,0,0,0,-12"}}),
       {{"JikeiScore[0]", "50"},
        {"JikeiScore[1]", "52"},
        {"JikeiScore[2]", "-2"},
        {"JikeiScore[3]", "7"},
        {"JikeiScore[5]", "3"},
        {"JikeiScore[7]", "1"},
        {"JikeiScore[19]", "-12"}},
       {}},
      {"score fields that are no plain numbers keep their slots",
       FirstRunWith({{7, "abc, 5,5 ,1e3,0x10,\x82\x54,inf,nan,-,.,+.,1.2.3,--1,,9,0,0,0,0,0"}}),
       {{"JikeiScore[14]", "9"}},
       {}},
      {"scores out of range reported, the others taken",
       FirstRunWith({{7,
                      "1,40000,2,-40000,3,32767.5,-32768.5,32767.4,0,0,0,0,0,0,0,0,0,0,0,"
                      "99999999999999999999999999999999999999999999999999999999999999"}}),
       {{"JikeiScore[0]", "1"},
        {"JikeiScore[2]", "2"},
        {"JikeiScore[4]", "3"},
        {"JikeiScore[6]", "-32768"},
        {"JikeiScore[7]", "32767"}},
       {overflow, overflow, overflow, overflow}},
      {"labels taken unchanged",
       FirstRunWith({{8, " P 1 ,\x82\xA0" + QByteArray(18, ',') + "z"}}),
       {{"JikeiLabel[0]", " P 1 "}, {"JikeiLabel[1]", "あ"}, {"JikeiLabel[19]", "z"}},
       {}},
      {"a mark with a comma skips its line, the next keeps its genre",
       FirstRunWith({{9, Row(kRightBytes) + "," + kWrongBytes}, {10, Row(kWrongBytes)}}),
       Each("JanruMark[1]", kAllSlots, "×"),
       {}},
      {"an empty file changes nothing", "", {}, {}},
      {"a short file sets only its lines",
       "1\r\n1,1,1,1,1,1,1,1,1,1,1,1,1",
       Merged({{"JanruMode", "1"}}, Each("JSyuFlag", kFlagsOffByDefault, "1")),
       {}},
      {"lines after line 21 are not used",
       FirstRunWith({{21, Row(kRightBytes)}}, Row(kWrongBytes) + "\r\n1\r\n" + Row("7") + "\r\n"),
       Each("JanruMark[12]", kAllSlots, "○"),
       {}},
      {"LF, lone CR and CR LF each end one line",
       Joined({"1", "0,0,0,0,0,0,0,0,1,0,0,0,0", "0"}, "\n") + Joined({"1", "3"}, "\r") +
           Joined({"1", Row("4")}),
       Merged({{"JanruMode", "1"},
               {"MSyuMode", "0"},
               {"NenjiSyu", "1"},
               {"NenjiIdx", "3"},
               {"ZuhanMode", "1"}},
              Each("JikeiScore", kAllSlots, "4")),
       {}},
      {"an empty line counts as a line",
       "\r\n1,1,1,1,1,1,1,1,1,1,1,1,1\r\n\r\n1\r\n",
       Merged({{"NenjiSyu", "1"}}, Each("JSyuFlag", kFlagsOffByDefault, "1")),
       {}},
  };
}

// Each case writes over the same path but gets a fresh state and RecordingUi, so no case sees
// another's values or boxes.
TEST_F(AppFileTest, ReaderTakesOnlyWhatEachLineAccepts) {
  for (const ReadCase& c : ReadCases()) {
    SCOPED_TRACE(c.name);
    AppState state;
    state.SetDefaults();
    state.AppFile = s.AppFile;
    WriteBytes(state.AppFile, c.file);
    test::RecordingUi caseUi;

    ReadAppFile(state, caseUi);

    // Keys missing from c.changed must still hold their default value.
    EXPECT_EQ(ChangedValues(state), c.changed);
    std::vector<std::string> reports;
    for (const QString& line : caseUi.Lines()) reports.push_back(line.toStdString());
    EXPECT_EQ(reports, c.reports);
    for (const auto& shown : caseUi.shown) EXPECT_EQ(shown.icon, MsgIcon::Critical);
  }
}

TEST_F(AppFileTest, MissingFileChangesNothingSilently) {
  ReadAppFile(s, ui);
  EXPECT_TRUE(ChangedValues(s).empty());
  EXPECT_TRUE(ui.shown.empty());
}

// Labels and marks are taken unchanged, also bytes that are no code page 932
// or a character's rarer spelling: the next write gives them back as they were.
TEST_F(AppFileTest, BytesThatAreNoCodePage932SurviveReadAndWrite) {
  // "\xEE\xFB" is a character that code page 932 also spells "\xFA\x56".
  const QByteArray file = FirstRunWith({{8,
                                         "\x81,\xFF"
                                         "a,\x81 b,\x82\xA0\x80,\xEE\xEE\xFB" +
                                             QByteArray(15, ',')},
                                        {21, Row("\xFD\x81\x9B")}});
  WriteBytes(s.AppFile, file);
  ReadAppFile(s, ui);
  // In label 3, the byte after あ completes no character and is kept as the code unit 0xDC80, which
  // the write must turn back into the same byte.
  EXPECT_EQ(s.JikeiLabel[3], QStringLiteral("あ") + QChar(0xDC80));
  WriteAppFile(s, ui);
  EXPECT_EQ(ui.Lines(), QStringList());
  // Byte equality with the input catches both a dropped byte and a character written in another
  // spelling.
  EXPECT_EQ(ReadBytes(s.AppFile), file);
}

}  // namespace
}  // namespace zelq
