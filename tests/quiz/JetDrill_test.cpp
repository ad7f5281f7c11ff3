// A drill on a question file that came in the Jet format: converted at
// start-up, it records marks and answer histories like any other.

#include "QuizProgram.h"
#include "support/JetQuestions.h"

namespace zelq::test {
namespace {

// Parameterised on the Jet version, so the same drill runs on a question file written in each
// format.
class JetDrillTest : public ::testing::TestWithParam<jet::Version> {};

TEST_P(JetDrillTest, AReviewOfEveryQuestionRecordsItsMarksAndHistory) {
  const jet::Table table = jet::DemoQuestionTable(12);
  // The row values before the drill, used to tell what each column held before judging.
  const std::vector<QuestionValues> before = ExpectedValues(table);
  // The program is given a function that writes the question file in the chosen Jet version.
  // RstCount of 12 shows every row came through the start-up conversion.
  QuizProgram p([&](const QString& path) { WriteJet(path, GetParam(), {table}); }, Mode::Review);
  ASSERT_EQ(p.s.RstCount, 12);

  p.m.frmShow();
  const std::vector<Presented> presented = RunDrill(p, AlwaysFirst, 12);
  ASSERT_EQ(presented.size(), 12u);

  const std::vector<QVariant> seikai = p.OnDisk(QStringLiteral("正解"));
  const std::vector<QVariant> newest = p.OnDisk(QStringLiteral("履歴10"));
  const std::vector<QVariant> older = p.OnDisk(QStringLiteral("履歴9"));
  for (size_t i = 0; i < before.size(); ++i) {
    const QuestionValues& q = before[i];
    SCOPED_TRACE(q[kNoColumn].toLongLong());
    EXPECT_EQ(presented[i].no, q[kNoColumn].toInt());
    const QVariant kaito = q[6], kaito2 = q[7];
    // With both accepted answers null, any choice is right. Otherwise choice 1, which is always
    // picked, is right only when either answer is 1.
    const bool right =
        (kaito.isNull() && kaito2.isNull()) || kaito.toInt() == 1 || kaito2.toInt() == 1;
    EXPECT_EQ(newest[i], right ? QStringLiteral("○") : QStringLiteral("×"));
    // One answer shifts the history by one slot, so 履歴9 must hold what index 17 of the row held
    // before the drill.
    EXPECT_EQ(older[i], q[17]);
    // 正解 turns ON after a right answer and otherwise keeps the value it had before.
    EXPECT_EQ(seikai[i], right ? QStringLiteral("ON") : q[kSeikaiColumn]);
  }
  EXPECT_EQ(p.ui.Lines(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Versions, JetDrillTest,
                         ::testing::Values(jet::Version::Jet4, jet::Version::Jet3),
                         [](const auto& info) {
                           // Names the instantiations so a failure shows Jet3 or Jet4.
                           return info.param == jet::Version::Jet3 ? "Jet3" : "Jet4";
                         });

}  // namespace
}  // namespace zelq::test
