// What a screen reader says for the quiz: the mark, the answers, the result
// buttons, the figure thumbnail, a judgement, the judgement message's banners,
// and those names following a drill.

#include "quiz/SpokenNames.h"

#include <QSet>

#include "QuizProgram.h"
#include "quiz/JudgementTexts.h"
#include "quiz/MessageLogic.h"

namespace zelq::test {
namespace {

// Result slots count from zero, so slot 2 is spoken as question 3; an empty mark is spoken as
// unanswered whatever the slot, and an empty thumbnail path gives an empty name.
TEST(SpokenNamesTest, NamesOfTheMarkAnswersResultsAndFigure) {
  const struct {
    QString spoken, expected;
  } cases[] = {
      {MarkName(JudgedMark::None), "未判定"},
      {MarkName(JudgedMark::Right), "正解"},
      {MarkName(JudgedMark::Wrong), "不正解"},
      {AnswerName(0, false), "答え 1"},
      {AnswerName(4, true), "答え 5 選択中"},
      {ResultName(2, kMarkRight), "3問目: 正解"},
      {ResultName(2, kMarkWrong), "3問目: 不正解"},
      {ResultName(9, kMarkWrong), "10問目: 不正解"},
      {ResultName(2, ""), "未回答"},
      {JudgeButtonName(kHanteiNext), "次問へ"},
      {JudgeButtonName(""), "判定"},
      {ThumbnailName("/media/ZELQ_EXAM/Zuhan/a.jpg"), "図: 拡大するには Enter"},
      {ThumbnailName(""), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.spoken, c.expected);
}

// Each case gives up to two right answers: with both present they are joined by "または", a missing
// one is skipped, and with none only the verdict and its full stop remain.
TEST(SpokenNamesTest, AJudgementSaysTheResultAndTheRightAnswers) {
  const struct {
    bool right;
    RightAnswers answers;
    QString expected;
  } cases[] = {
      {true, {3, std::nullopt}, "正解。正答は 3"},
      {false, {3, std::nullopt}, "不正解。正答は 3"},
      {false, {2, 4}, "不正解。正答は 2 または 4"},
      {true, {std::nullopt, 5}, "正解。正答は 5"},
      {true, {}, "正解。"},
  };
  for (const auto& c : cases) EXPECT_EQ(JudgementAnnouncement(c.right, c.answers), c.expected);
}

// Group 0 and variant 5 fall outside the table and give an empty sentence.
TEST(SpokenNamesTest, EveryBannerHasItsOwnSentence) {
  const struct {
    int group, variant;
    QString sentence;
  } cases[] = {
      {1, 1, "まだまだこれから！解説をじっくり読んで、もう一度挑戦しよう"},
      {3, 3, "着実に力がついています。解説で知識を確かなものにしよう"},
      {6, 1, "おしい！あと1問！9問正解。満点はもう目の前です"},
      {7, 4, "完璧です！あなたの努力が実を結んでいます"},
      {0, 1, ""},
      {7, 5, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(JudgementSentence(c.group, c.variant), c.sentence);
  QSet<QString> sentences;
  // The set drops repeats, so its size equals groups times variants only if every banner's
  // sentence differs from all the others.
  for (int g = 1; g <= kMessageGroups; ++g)
    for (int v = 1; v <= kMessageVariants; ++v) sentences.insert(JudgementSentence(g, v));
  EXPECT_EQ(sentences.size(), kMessageGroups * kMessageVariants);
  EXPECT_FALSE(sentences.contains(""));
}

// The sentence comes with the drawn variant, with or without its picture.
TEST(SpokenNamesTest, TheJudgementMessageSaysItsBannersSentence) {
  AppState s;
  s.JpgPath = "/nonexistent/jpg/";
  // The expected sentence, JudgementSentence(4, 3), takes variant 3 from this first draw and group
  // 4 from the seven right answers.
  Random rnd;  // a fresh generator draws variant 3 first
  const EndMessage message = endMessageChoose(s, rnd, 7);
  // The jpg folder does not exist, so no picture is found, yet the sentence is still filled in.
  EXPECT_EQ(message.picture, "");
  EXPECT_EQ(message.sentence, JudgementSentence(4, 3));
  EXPECT_EQ(endMessageChoose(s, rnd, 11).sentence, "");
}

TEST(SpokenNamesTest, TheViewNamesFollowTheDrill) {
  QuizProgram p(Questions(1, 2, "K1", "35"), Mode::Examination);
  p.m.frmShow();
  EXPECT_EQ(p.m.View().mark, JudgedMark::None);
  EXPECT_EQ(p.m.View().announcement, "");
  // The answer buttons count from zero, so button 1 makes answer 2 the chosen one.
  p.m.cmdSelect_Click(1);
  EXPECT_EQ(p.m.View().chosen, 2);
  const int answer = p.s.Rst->Field("解答").toInt();
  p.Answer(answer);
  EXPECT_EQ(p.m.View().mark, JudgedMark::Right);
  EXPECT_EQ(p.m.View().announcement, QStringLiteral("正解。正答は %1").arg(answer));
  p.m.cmdHantei_Click(kAt);  // the next question: nothing judged on display
  EXPECT_EQ(p.m.View().mark, JudgedMark::None);
  EXPECT_EQ(p.m.View().announcement, "");
  EXPECT_EQ(p.m.View().chosen, -1);
  // Answer modulo kChoices plus one never equals the answer: with five choices, 3 becomes 4 and 5
  // wraps round to 1.
  const int other = p.s.Rst->Field("解答").toInt() % kChoices + 1;
  p.Answer(other);
  EXPECT_EQ(p.m.View().mark, JudgedMark::Wrong);
  EXPECT_TRUE(p.m.View().announcement.startsWith("不正解。正答は "));
  // Slot 9 is the tenth result; its caption keeps the wrong mark while the picture returns to
  // neutral.
  p.m.cmdResult_Click(9);  // reviewing a slot shows the neutral picture again
  EXPECT_EQ(p.m.View().mark, JudgedMark::None);
  EXPECT_EQ(p.m.View().announcement, "");
  EXPECT_EQ(ResultName(9, p.m.View().cmdResult[9]), "10問目: 不正解");
}

}  // namespace
}  // namespace zelq::test
