// The question set statements, the genre codes and the database password.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/AppState.h"
#include "store/GenreCode.h"
#include "store/dbMod.h"

namespace zelq {
namespace {

// Each option by the number the settings file stores for it.
struct Options {
  int16_t seqMode = 0;
  // 0 builds the statement from the ticked genres; any other value builds it from one examination.
  int16_t janruMode = 0;
  std::vector<int> genres = {};  // indices whose JSyuFlag is set to `flag`
  int16_t flag = 1;              // -1 is on elsewhere, but a genre's tick is 1
  // 1 keeps only rows whose [正解] is 'OFF' and wraps the genre conditions in parentheses.
  int16_t mSyuMode = 0;
  // 0 gives the PT genres P1 to P3, 1 the OT genres O1 to O5, and any other value the common
  // genres K1 to K5.
  int16_t nenjiSyu = 0;
  // Picks the examination counted from 29: 0 gives '29', 3 gives '32', 6 gives '35'; 7 and -1 give
  // no statement.
  int16_t nenjiIdx = 0;
};

// An expected value of std::nullopt means RstStatement returns no statement at all.
struct StatementCase {
  const char* name;
  Options options;
  std::optional<QString> expected;
};

// The expected texts are compared character for character, so every space counts, including the
// two after WHERE in the unanswered form.
const QString kGenreP3O1 = QStringLiteral(
    "SELECT * FROM tblMain WHERE [ジャンル] = 'P3' OR [ジャンル] = 'O1' ORDER BY [NO] ASC");
const QString kGenreP3O1Unanswered = QStringLiteral(
    "SELECT * FROM tblMain WHERE  ([ジャンル] = 'P3' OR [ジャンル] = 'O1') AND [正解] = 'OFF' "
    "ORDER BY [NO] ASC");
const QString kExam32Pt = QStringLiteral(
    "SELECT * FROM tblMain WHERE [回] = '32' AND ([ジャンル] = 'P1' OR [ジャンル] = 'P2' OR "
    "[ジャンル] = 'P3') ORDER BY [NO] ASC");
const QString kSequential = QStringLiteral("SELECT * FROM tblMain ORDER BY [NO] ASC");

// Genre indices follow the code order P1, P2, P3, O1 and so on, so {2, 3} ticks P3 and O1, and
// {12, 0, 5, 8} comes out as P1, O3, K1, K5.
const StatementCase kCases[] = {
    {"GenreP3O1", {.genres = {2, 3}}, kGenreP3O1},
    {"GenreP3O1Unanswered", {.genres = {2, 3}, .mSyuMode = 1}, kGenreP3O1Unanswered},
    {"Exam32Pt", {.janruMode = 1, .nenjiIdx = 3}, kExam32Pt},
    {"ExamIgnoresGenresAndMSyuMode",
     {.janruMode = 1, .genres = {2, 3, 12}, .mSyuMode = 1, .nenjiIdx = 3},
     kExam32Pt},
    {"AnyOtherJanruModeIsExam", {.janruMode = 2, .genres = {2}, .nenjiIdx = 3}, kExam32Pt},
    {"Exam29Ot",
     {.janruMode = 1, .nenjiSyu = 1, .nenjiIdx = 0},
     QStringLiteral(
         "SELECT * FROM tblMain WHERE [回] = '29' AND ([ジャンル] = 'O1' OR [ジャンル] = "
         "'O2' OR [ジャンル] = 'O3' OR [ジャンル] = 'O4' OR [ジャンル] = 'O5') ORDER BY "
         "[NO] ASC")},
    {"Exam35Common",
     {.janruMode = 1, .nenjiSyu = 2, .nenjiIdx = 6},
     QStringLiteral(
         "SELECT * FROM tblMain WHERE [回] = '35' AND ([ジャンル] = 'K1' OR [ジャンル] = "
         "'K2' OR [ジャンル] = 'K3' OR [ジャンル] = 'K4' OR [ジャンル] = 'K5') ORDER BY "
         "[NO] ASC")},
    {"AnyOtherNenjiSyuIsCommon",
     {.janruMode = 1, .nenjiSyu = 7, .nenjiIdx = 6},
     QStringLiteral(
         "SELECT * FROM tblMain WHERE [回] = '35' AND ([ジャンル] = 'K1' OR [ジャンル] = "
         "'K2' OR [ジャンル] = 'K3' OR [ジャンル] = 'K4' OR [ジャンル] = 'K5') ORDER BY "
         "[NO] ASC")},
    {"GenresInIndexOrder",
     {.genres = {12, 0, 5, 8}},
     QStringLiteral(
         "SELECT * FROM tblMain WHERE [ジャンル] = 'P1' OR [ジャンル] = 'O3' OR [ジャンル] "
         "= 'K1' OR [ジャンル] = 'K5' ORDER BY [NO] ASC")},
    {"SequentialWhateverTheGenres", {.seqMode = -1, .genres = {2, 3}, .mSyuMode = 1}, kSequential},
    {"SequentialWhateverTheExam",
     {.seqMode = -1, .janruMode = 1, .nenjiSyu = 1, .nenjiIdx = 9},
     kSequential},
    {"NoGenreNoSet", {}, std::nullopt},
    {"NoGenreUnansweredNoSet", {.mSyuMode = 1}, std::nullopt},
    {"OnlyFlagOneChoosesAGenre", {.genres = {0, 1, 2}, .flag = -1}, std::nullopt},
    {"ExamIndex7NoSet", {.janruMode = 1, .genres = {2}, .nenjiIdx = 7}, std::nullopt},
    {"ExamIndexMinus1NoSet", {.janruMode = 1, .genres = {2}, .nenjiIdx = -1}, std::nullopt},
};

// GoogleTest prints a failing parameter through this, so a failure shows the case name.
void PrintTo(const StatementCase& c, std::ostream* os) { *os << c.name; }

class RstStatementTest : public ::testing::TestWithParam<StatementCase> {};

TEST_P(RstStatementTest, BuildsTheStatementExactly) {
  const StatementCase& c = GetParam();
  AppState s;
  s.SeqMode = static_cast<ReviewMode>(c.options.seqMode);
  s.JanruMode = static_cast<DrillMode>(c.options.janruMode);
  // Genres not listed keep the AppState default, which the NoGenreNoSet case shows ticks no genre.
  for (const int i : c.options.genres) s.JSyuFlag[i] = static_cast<GenreFlag>(c.options.flag);
  s.MSyuMode = static_cast<AnsweredFilter>(c.options.mSyuMode);
  s.NenjiSyu = static_cast<ExamPart>(c.options.nenjiSyu);
  s.NenjiIdx = c.options.nenjiIdx;
  // Comparing the optionals also checks that an empty set yields no statement rather than some
  // text.
  EXPECT_EQ(RstStatement(s), c.expected);
}

// Each case name becomes the test name, so names must be unique and made only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RstStatementTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GenreCodeTest, CodesCaptionsAndLookUp) {
  // The captions and codes are listed in genre index order, thirteen of each.
  const char* const captions[] = {
      "ＰＴ 一般",       "ＰＴ 内科系",   "ＰＴ 整形外科系", "ＯＴ 一般",   "ＯＴ 内科系",
      "ＯＴ 整形外科系", "ＯＴ 精神科系", "ＯＴ 小児科系",   "共通 解剖学", "共通 生理学",
      "共通 運動学",     "共通 医学一般", "共通 その他"};
  const char* const codes[] = {"P1", "P2", "P3", "O1", "O2", "O3", "O4",
                               "O5", "K1", "K2", "K3", "K4", "K5"};
  for (int i = 0; i < kGenreCount; ++i) {
    EXPECT_EQ(GenreCodeOf(i), QLatin1String(codes[i]));
    EXPECT_EQ(GenreCaption(i), QString::fromUtf8(captions[i]));
    EXPECT_EQ(GenreIndex(QString::fromLatin1(codes[i])), i);
  }
  // The lookup is exact: null, empty, lower case, a trailing space, swapped characters, an unknown
  // number and a bare letter each give -1.
  for (const QVariant& other : {QVariant(), QVariant(QString()), QVariant(QStringLiteral("p1")),
                                QVariant(QStringLiteral("P1 ")), QVariant(QStringLiteral("1P")),
                                QVariant(QStringLiteral("K6")), QVariant(QStringLiteral("P"))}) {
    EXPECT_EQ(GenreIndex(other), -1) << other.toString().toStdString();
  }
}

// Unset and set-but-empty both give the built-in password; any other value is returned as it
// stands.
TEST(DatabasePasswordTest, EnvironmentOverridesTheDefault) {
  const QByteArray saved = qgetenv("ZELQ_DB_PASSWORD");
  // qgetenv returns empty both when the variable is unset and when it is empty, so whether it was
  // set is saved separately.
  const bool wasSet = qEnvironmentVariableIsSet("ZELQ_DB_PASSWORD");
  qunsetenv("ZELQ_DB_PASSWORD");
  EXPECT_EQ(DatabasePassword(), QStringLiteral("wodfrine"));
  qputenv("ZELQ_DB_PASSWORD", "");
  EXPECT_EQ(DatabasePassword(), QStringLiteral("wodfrine"));
  qputenv("ZELQ_DB_PASSWORD", "other secret");
  EXPECT_EQ(DatabasePassword(), QStringLiteral("other secret"));
  // Puts the variable back as it was, so later tests in the same process see the same environment.
  if (wasSet) {
    qputenv("ZELQ_DB_PASSWORD", saved);
  } else {
    qunsetenv("ZELQ_DB_PASSWORD");
  }
}

}  // namespace
}  // namespace zelq
