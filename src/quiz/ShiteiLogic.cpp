#include "quiz/ShiteiLogic.h"

#include <QLocale>
#include <QRegularExpression>

#include "core/ErrorReport.h"
#include "core/Numeric.h"
#include "store/QuestionSet.h"
#include "store/dbMod.h"

namespace zelq {
namespace {

const QString kOkSource = QStringLiteral("frmShitei.cmdOK_Click");

constexpr char16_t kFullWidthFirst = u'\uFF01';  // "！", the first of the full-width ASCII forms
constexpr char16_t kFullWidthLast = u'\uFF5E';
constexpr char16_t kFullWidthShift = kFullWidthFirst - u'!';
constexpr char16_t kIdeographicSpace = u'\u3000';

QString Halfwidth(QString text) {
  for (QChar& c : text) {
    if (c.unicode() >= kFullWidthFirst && c.unicode() <= kFullWidthLast)
      c = QChar(c.unicode() - kFullWidthShift);
    else if (c.unicode() == kIdeographicSpace)
      c = QLatin1Char(' ');
  }
  return text;
}

}  // namespace

std::optional<double> NumberValue(const QString& text) {
  static const QRegularExpression number(
      QStringLiteral("^[ \\t]*([+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?)[ \\t]*$"));
  const QRegularExpressionMatch m = number.match(Halfwidth(text));
  if (!m.hasMatch()) return std::nullopt;
  // Beyond the range of a double the value is infinite (too large) or
  // zero (too small); both are still numbers.
  return QLocale::c().toDouble(m.capturedView(1));
}

ShiteiLogic::ShiteiLogic(AppState& s, Ui& ui) : s_(s), ui_(ui) {}

void ShiteiLogic::Form_Load() {
  view_.txtNumber = QStringLiteral("1");
  view_.lblAll = QString::number(kHighestQuestionNo);
  view_.selectAll = true;  // typing replaces the "1"
}

// A number outside 1..2100 starts at question 1, and so does one beyond 16
// bits after its overflow is reported. When no question carries the number
// the set would stand past its end: the review then starts at its first.
ShiteiAfter ShiteiLogic::cmdOK_Click(const QString& text) {
  view_.txtNumber = text;
  const std::optional<double> value = NumberValue(text);
  if (!value) {
    ui_.MsgBox(kNotANumber, QString(), MsgIcon::None);
    view_.selectAll = true;
    return ShiteiAfter::Stay;
  }
  int16_t no = 1;
  Step(ui_, kOkSource, [&] { no = ToInt16(*value); });
  if (no < 1 || no > kHighestQuestionNo) no = 1;
  mvMondaiIdx(s_, no, ui_);
  Step(ui_, kOkSource, [&] {
    QuestionSet questions(s_);
    if (questions.IsOpen() && questions.AtEnd()) questions.Rewind();
  });
  return ShiteiAfter::Close;
}

}  // namespace zelq
