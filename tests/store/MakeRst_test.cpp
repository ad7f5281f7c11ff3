// The question set built from the options, against a real database.

#include "StoreTest.h"

namespace zelq::test {
namespace {

using MakeRstTest = StoreTest;

// The column that MakeRst's unanswered filter reads, and that the update test sets to "ON".
const QString kSeikaiName = QStringLiteral("正解");

// Numbers 1..12 over the genres and examinations; 5 and 8 are marked correct,
// 6 has no genre, 7 a text that is no genre code; 12 is "p3" and 9 marked
// "off", which compare as P3 and OFF, as in the Jet engine.
std::vector<QuestionRow> Mixed() {
  // One {genre, examination} pair for each NO from 1 to 12; nullptr gives a question with no
  // genre.
  const char* const table[][2] = {{"P1", "29"}, {"P3", "32"},    {"O1", "32"}, {"P2", "32"},
                                  {"K1", "35"}, {nullptr, "29"}, {"X9", "29"}, {"P3", "32"},
                                  {"O1", "30"}, {"K5", "35"},    {"P3", "33"}, {"p3", "32"}};
  std::vector<QuestionRow> rows;
  for (int no = 1; no <= 12; ++no) {
    // NO counts from 1, so it reads the table at no - 1.
    const auto& [genre, kai] = table[no - 1];
    rows.push_back(
        Question(no, genre ? QString::fromLatin1(genre) : QString(), QString::fromLatin1(kai)));
  }
  // Indexes 4 and 7 are NO 5 and 8; NO 9's lowercase "off" still counts as unanswered.
  rows[4].seikai = rows[7].seikai = QStringLiteral("ON");
  rows[8].seikai = QStringLiteral("off");
  return rows;
}

// Options as numbers, cast to their enums in Apply; an empty expected list means no set is opened.
struct SetCase {
  const char* name;
  int16_t seqMode;
  int16_t janruMode;
  std::vector<int> genres;
  int16_t mSyuMode;
  int16_t nenjiSyu;
  int16_t nenjiIdx;
  std::vector<int> expected;  // empty: no set
};

// The cases give each option by the number the settings file stores for it.
void Apply(AppState& s, const SetCase& c) {
  s.SeqMode = static_cast<ReviewMode>(c.seqMode);
  s.JanruMode = static_cast<DrillMode>(c.janruMode);
  // Every flag is cleared first, because the same state is reused by one case after another.
  s.JSyuFlag.fill(GenreFlag::Off);
  for (const int i : c.genres) s.JSyuFlag[i] = GenreFlag::Chosen;
  s.MSyuMode = static_cast<AnsweredFilter>(c.mSyuMode);
  s.NenjiSyu = static_cast<ExamPart>(c.nenjiSyu);
  s.NenjiIdx = c.nenjiIdx;
}

// Every genre index from 0 to 12, 13 in all.
const std::vector<int> kAllGenres = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// For example, "P3 O1 unanswered" takes genres 2 and 3 for NO 2, 3, 8, 9, 11 and 12, then drops 8
// because it is marked "ON"; 9 stays because "off" compares as OFF, and 12 stays because "p3"
// compares as P3.
const SetCase kSets[] = {
    {"sequential", -1, 1, {}, 1, 0, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    {"P3 O1", 0, 0, {2, 3}, 0, 0, 0, {2, 3, 8, 9, 11, 12}},
    {"P3 O1 unanswered", 0, 0, {2, 3}, 1, 0, 0, {2, 3, 9, 11, 12}},
    {"all genres", 0, 0, kAllGenres, 0, 0, 0, {1, 2, 3, 4, 5, 8, 9, 10, 11, 12}},
    {"all genres unanswered", 0, 0, kAllGenres, 1, 0, 0, {1, 2, 3, 4, 9, 10, 11, 12}},
    {"exam 32 PT ignores the marks", 0, 1, {}, 1, 0, 3, {2, 4, 8, 12}},
    {"exam 32 OT", 0, 1, {0}, 0, 1, 3, {3}},
    {"exam 35 common", 0, 1, {}, 0, 2, 6, {5, 10}},
    {"every chosen question marked", 0, 0, {8}, 1, 0, 0, {}},
    {"empty result", 0, 0, {9}, 0, 0, 0, {}},
    {"no genre", 0, 0, {}, 0, 0, 0, {}},
    {"examination index 7", 0, 1, {}, 0, 0, 7, {}},
};

// The cases run one after another on the same state, so each MakeRst also replaces the set the
// case before it left.
TEST_F(MakeRstTest, EachOptionSetGivesItsRowsInNumberOrder) {
  Open(Mixed());
  for (const SetCase& c : kSets) {
    SCOPED_TRACE(c.name);
    Apply(s, c);
    MakeRst(s, ui);
    EXPECT_EQ(s.RstCount, static_cast<int16_t>(c.expected.size()));
    if (c.expected.empty()) {
      EXPECT_FALSE(s.RstOpen);
      EXPECT_EQ(s.Rst, nullptr);
      continue;
    }
    ASSERT_TRUE(s.RstOpen);
    ASSERT_NE(s.Rst, nullptr);
    EXPECT_EQ(Walk(*s.Rst), c.expected);  // from where MakeRst left it: the first row
  }
  EXPECT_TRUE(ui.shown.empty()) << ui.Lines().join(QLatin1Char('\n')).toStdString();
}

// A file made before codes and marks compared without case is rebuilt at
// open, every column and row kept.
TEST_F(MakeRstTest, AnOlderTableIsUpgradedToCompareWithoutCase) {
  // The older table matches codes and marks with case: the first row has lowercase 'k1' and 'off',
  // and the extra column 備考 comes last.
  path = dir.filePath(QStringLiteral("S3_ZELQ.mdb"));
  {
    const auto db = Database::Create(path, DatabasePassword());
    db->Execute(QStringLiteral(
        "CREATE TABLE tblMain ([NO] INTEGER PRIMARY KEY, [ジャンル] TEXT, [回] TEXT, [問題] TEXT, "
        "[JPG] TEXT, [解説] TEXT, [解答] INTEGER, [解答2] INTEGER, [履歴1], [履歴2], [履歴3], "
        "[履歴4], [履歴5], [履歴6], [履歴7], [履歴8], [履歴9], [履歴10], "
        "[正解] TEXT NOT NULL DEFAULT 'OFF', [備考] TEXT);"
        "INSERT INTO tblMain ([NO], [ジャンル], [正解], [備考], [履歴10]) VALUES "
        "(1, 'k1', 'off', 'note', '○'), (2, 'K1', 'ON', NULL, NULL), (3, 'K2', 'OFF', NULL, "
        "NULL)"));
  }
  ASSERT_TRUE(Open_DB(s, ui, path, DatabasePassword()));
  // Genre 8 (K1), unanswered: only NO 1 matches, because NO 2 is marked ON and NO 3 is K2.
  Apply(s, {"K1 unanswered", 0, 0, {8}, 1, 0, 0, {1}});
  MakeRst(s, ui);
  ASSERT_EQ(s.RstCount, 1);
  EXPECT_EQ(s.Rst->Field(QStringLiteral("備考")), QVariant(QStringLiteral("note")));
  EXPECT_EQ(s.Rst->Field(QStringLiteral("履歴10")), QVariant(QStringLiteral("○")));
  // After the rebuild, position 19 still holds 備考.
  EXPECT_EQ(s.Rst->Field(19), QVariant(QStringLiteral("note")));
  EXPECT_TRUE(ui.shown.empty()) << ui.Lines().join(QLatin1Char('\n')).toStdString();
}

// Rebuilding always starts at the first row of the new set: at NO 1 after moving twice, and, for
// examination index 3, at NO 2, the lowest NO in that set.
TEST_F(MakeRstTest, RebuildingClosesTheOpenSetAndStartsAtTheFirstRow) {
  Open(Mixed());
  s.SeqMode = ReviewMode::Sequential;
  MakeRst(s, ui);
  s.Rst->MoveNext();
  s.Rst->MoveNext();
  std::shared_ptr<Recordset> old = s.Rst;

  MakeRst(s, ui);
  EXPECT_EQ(s.Rst->Field(QStringLiteral("NO")).toInt(), 1);
  EXPECT_EQ(s.RstCount, 12);
  EXPECT_THROW(old->Eof(), AppError);  // the old set was closed

  s.SeqMode = ReviewMode::Off;
  s.JanruMode = DrillMode::ByExamination;
  s.NenjiIdx = 3;
  s.Rst->MoveNext();
  MakeRst(s, ui);
  EXPECT_EQ(s.Rst->Field(QStringLiteral("NO")).toInt(), 2);
  EXPECT_EQ(s.RstCount, 4);
  EXPECT_TRUE(ui.shown.empty());
}

// Each question is marked while the set is walked, and no marked row drops out of the open set;
// only a rebuild leaves them out.
TEST_F(MakeRstTest, ASetKeepsRowsThatAnUpdateNoLongerMatches) {
  Open(Mixed());
  Apply(s, kSets[2]);  // P3 O1 unanswered
  MakeRst(s, ui);
  std::vector<int> walked;
  for (; !s.Rst->Eof(); s.Rst->MoveNext()) {
    s.Rst->Edit();
    s.Rst->SetField(kSeikaiName, QStringLiteral("ON"));
    s.Rst->Update();
    walked.push_back(s.Rst->Field(QStringLiteral("NO")).toInt());
  }
  EXPECT_EQ(walked, kSets[2].expected);

  MakeRst(s, ui);  // now every chosen question is marked
  EXPECT_FALSE(s.RstOpen);
  EXPECT_EQ(s.RstCount, 0);
  EXPECT_TRUE(ui.shown.empty());
}

// Renaming the table makes the set's statement fail with SQLite code 1; once the database is
// closed, MakeRst reports 91 with empty text, and no set stays open in either case.
TEST_F(MakeRstTest, ARefusedStatementIsReportedAndLeavesNoSet) {
  Open(Mixed());
  s.SeqMode = ReviewMode::Sequential;
  MakeRst(s, ui);
  s.Db->Execute(QStringLiteral("ALTER TABLE tblMain RENAME TO tblOld"));

  MakeRst(s, ui);
  ExpectOneReport(ui, QStringLiteral("dbMod.MakeRst"),
                  QStringLiteral("1 : no such table: tblMain"));
  EXPECT_FALSE(s.RstOpen);
  EXPECT_EQ(s.RstCount, 0);
  EXPECT_EQ(s.Rst, nullptr);

  Close_DB(s, ui);
  RecordingUi noDatabase;
  MakeRst(s, noDatabase);
  ExpectOneReport(noDatabase, QStringLiteral("dbMod.MakeRst"), QStringLiteral("91 : "));
  EXPECT_FALSE(s.RstOpen);
}

// 32768 rows is one more than an int16_t can hold: the count stops at 32767, a single Overflow is
// reported, and the set still opens at NO 1.
TEST_F(MakeRstTest, MoreRowsThanSixteenBitsReportOneOverflow) {
  Open(Questions(1, 32768, QStringLiteral("P1"), QStringLiteral("29")));
  s.SeqMode = ReviewMode::Sequential;
  MakeRst(s, ui);
  ExpectOneReport(ui, QStringLiteral("dbMod.MakeRst"), QStringLiteral("6 : Overflow"));
  EXPECT_EQ(s.RstCount, 32767);
  EXPECT_TRUE(s.RstOpen);
  EXPECT_EQ(s.Rst->Field(QStringLiteral("NO")).toInt(), 1);
}

}  // namespace
}  // namespace zelq::test
