// The start-number dialog's rules: which question the typed number starts
// the sequential review at, and what it says about a text that is no number.

#include "quiz/ShiteiLogic.h"

#include "QuizProgram.h"

namespace zelq::test {
namespace {

const QString kOverflow = QStringLiteral("国家試験問題 Error - frmShitei.cmdOK_Click|6 : Overflow");
const QString kNoNumber = QStringLiteral("|数字を入力してください！！");

std::vector<QuestionRow> Rows() {
  std::vector<QuestionRow> rows;
  for (int no : {1, 2, 3, 4, 12, 13, 14, 2099, 2100}) rows.push_back(Question(no, "K1", "35"));
  return rows;
}

TEST(StartNumberTest, TheDialogOpensWithOneSelectedOfTheHighestNumber) {
  QuizProgram p(Rows(), Mode::Review);
  ShiteiLogic d(p.s, p.ui);
  d.Form_Load();
  EXPECT_EQ(d.View().txtNumber, "1");
  EXPECT_EQ(d.View().lblAll, "2100");
  EXPECT_TRUE(d.View().selectAll);
}

TEST(StartNumberTest, TheNumberTypedChoosesTheFirstQuestion) {
  struct Case {
    const char* typed;
    int startsAt;          // question number the set then stands at
    QString message = {};  // "title|text" of the one message, if any
  };
  const Case cases[] = {
      {"1", 1},
      {"2100", 2100},
      {"2099", 2099},
      {"2101", 1},
      {"0", 1},
      {"-5", 1},
      {"12.5", 12},
      {"13.5", 14},
      {"2.5", 2},
      {"3.5", 4},
      {" +13 ", 13},
      {"1.3e1", 13},
      {".4e1", 4},
      {"12.", 12},
      {"１３", 13},
      {"\u3000２\u3000", 2},
      {"500", 1},  // no such question: the review starts at the first of the set
      {"1e5", 1, kOverflow},
      {"9e9", 1, kOverflow},
      {"-9e9", 1, kOverflow},
      {"1e999", 1, kOverflow},
      {"1e-999", 1},
  };
  QuizProgram p(Rows(), Mode::Review);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    p.ui.shown.clear();
    MakeRst(p.s, p.ui);
    ShiteiLogic d(p.s, p.ui);
    d.Form_Load();
    EXPECT_EQ(d.cmdOK_Click(QString::fromUtf8(c.typed)), ShiteiAfter::Close);
    EXPECT_EQ(p.CurrentNo(), c.startsAt);
    EXPECT_EQ(p.ui.Lines(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
  }
}

TEST(StartNumberTest, ATextThatIsNoNumberIsSaidSoAndKeptSelected) {
  QuizProgram p(Rows(), Mode::Review);
  p.s.Rst->MoveNext();  // wherever the set stands, it stays there
  ShiteiLogic d(p.s, p.ui);
  d.Form_Load();
  for (const char* typed :
       {"", "abc", "1a", "1e", ".", "+", "1 2", "0x10", "1,0", "--1", "e5", "１ａ"}) {
    SCOPED_TRACE(typed);
    p.ui.shown.clear();
    EXPECT_EQ(d.cmdOK_Click(QString::fromUtf8(typed)), ShiteiAfter::Stay);
    EXPECT_EQ(p.ui.Lines(), QStringList{kNoNumber});
    EXPECT_EQ(p.ui.shown[0].icon, MsgIcon::None);
    EXPECT_EQ(d.View().txtNumber, QString::fromUtf8(typed));
    EXPECT_TRUE(d.View().selectAll);
    EXPECT_EQ(p.CurrentNo(), 2);
  }
}

}  // namespace
}  // namespace zelq::test
