// The scope label of a block and the history over time.

#include "quiz/Score.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace zelq::test {
namespace {

struct Options {
  DrillMode janruMode = DrillMode::ByGenre;
  std::vector<int> genres;  // chosen genre indexes in genre mode
  ExamPart nenjiSyu = ExamPart::Pt;
  int16_t nenjiIdx = 0;
};

QString LabelFor(const Options& o) {
  AppState s;
  s.JanruMode = o.janruMode;
  for (int g : o.genres) s.JSyuFlag[g] = GenreFlag::Chosen;
  s.NenjiSyu = o.nenjiSyu;
  s.NenjiIdx = o.nenjiIdx;
  return JikeiSGet(s);
}

Options Genres(std::initializer_list<int> genres) { return {DrillMode::ByGenre, genres}; }
// `part`: 0 PT, 1 OT, 2 common, as the settings file stores it.
Options Examination(int16_t part, int16_t index) {
  return {DrillMode::ByExamination, {}, static_cast<ExamPart>(part), index};
}

TEST(ScoreTest, EveryEntryOfTheScopeTable) {
  const char* const single[] = {"P 1", "P 2", "P 3", "O 1", "O 2", "O 3", "O 4",
                                "O 5", "K 1", "K 2", "K 3", "K 4", "K 5"};
  for (int g = 0; g < kGenreCount; ++g) EXPECT_EQ(LabelFor(Genres({g})), single[g]) << g;

  struct Case {
    Options options;
    const char* label;
  };
  const std::vector<Case> combined = {
      {Genres({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), "*  "},
      {Genres({0, 2}), "P  "},
      {Genres({3, 4, 5, 6, 7}), "O  "},
      {Genres({9, 12}), "K  "},
      {Genres({0, 1, 10}), "P K"},
      {Genres({5, 8}), "O K"},
      {Genres({0, 3}), "+  "},      // physical and occupational therapy
      {Genres({2, 7, 11}), "+  "},  // all three groups, fewer than all 13
      {Genres({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), "+  "},
  };
  for (const Case& c : combined) EXPECT_EQ(LabelFor(c.options), c.label) << c.label;

  const char* const parts[] = {"P", "O", "K"};
  const char* const years[] = {"9", "0", "1", "2", "3", "4", "5"};  // examinations 29..35
  for (int16_t part = 0; part < 3; ++part) {
    for (int16_t index = 0; index < 7; ++index) {
      EXPECT_EQ(LabelFor(Examination(part, index)), QString("%1 %2").arg(years[index], parts[part]))
          << part << " " << index;
    }
  }
  EXPECT_EQ(LabelFor(Examination(5, 0)), "9 K");  // any other part is the common one
}

TEST(ScoreTest, TheLabelFollowsTheOptionsInForce) {
  EXPECT_EQ(LabelFor(Genres({8})), "K 1");
  EXPECT_EQ(LabelFor(Genres({0, 1, 10})), "P K");
  EXPECT_EQ(LabelFor(Genres({0, 3})), "+  ");
  EXPECT_EQ(LabelFor(Examination(1, 1)), "0 O");
  Options review = Examination(1, 1);
  review.genres = {8};  // genre flags do not matter in examination mode
  EXPECT_EQ(LabelFor(review), "0 O");
}

TEST(ScoreTest, TheTwentyFirstBlockPushesTheOldestPairOut) {
  AppState s;
  s.JSyuFlag[8] = GenreFlag::Chosen;
  for (int16_t block = 0; block <= kResultSlots; ++block) {
    // genre "K 1", examination "9 P"
    s.JanruMode = block % 2 ? DrillMode::ByExamination : DrillMode::ByGenre;
    JikeiChartSet(s, block % 11);
  }
  for (int i = 0; i < kResultSlots; ++i) {
    const int block = i + 1;
    EXPECT_EQ(s.JikeiScore[i], block % 11 * 10) << i;
    EXPECT_EQ(s.JikeiLabel[i], block % 2 == 0 ? "K 1" : "9 P") << i;
  }
}

}  // namespace
}  // namespace zelq::test
