/*
 * Builds the words a screen reader speaks for the quiz screen's data-carrying controls, each
 * function turning one control's state into a Japanese phrase. ResultName and
 * JudgementAnnouncement both word their mark through MarkName.
 */
#include "quiz/SpokenNames.h"

#include <QStringList>

#include "core/AppState.h"

namespace zelq {

QString MarkName(JudgedMark mark) {
  switch (mark) {
    case JudgedMark::None:
      return QStringLiteral("未判定");
    case JudgedMark::Right:
      return QStringLiteral("正解");
    case JudgedMark::Wrong:
      return QStringLiteral("不正解");
  }
  // Reached only for a value outside the three enumerators, which the switch does not cover.
  return QString();
}

QString AnswerName(int index, bool chosen) {
  const QString name = QStringLiteral("答え %1").arg(index + 1);
  return chosen ? name + QStringLiteral(" 選択中") : name;
}

QString ResultName(int slot, const QString& mark) {
  // Any non-empty mark other than kMarkRight is spoken as wrong; slot 2 with kMarkRight gives
  // "3問目: 正解".
  if (mark.isEmpty()) return QStringLiteral("未回答");
  return QStringLiteral("%1問目: ").arg(slot + 1) +
         MarkName(mark == kMarkRight ? JudgedMark::Right : JudgedMark::Wrong);
}

QString JudgeButtonName(const QString& caption) {
  return caption.isEmpty() ? QStringLiteral("判定") : caption;
}

QString ThumbnailName(const QString& figureFile) {
  return figureFile.isEmpty() ? QString() : QStringLiteral("図: 拡大するには Enter");
}

QString JudgementAnnouncement(bool right, const RightAnswers& answers) {
  QString text = MarkName(right ? JudgedMark::Right : JudgedMark::Wrong) + QStringLiteral("。");
  QStringList numbers;
  // The first answer comes before the second and absent ones are skipped: {3, none} gives "正解。正答は
  // 3".
  for (const std::optional<int>& a : {answers.first, answers.second})
    if (a) numbers << QString::number(*a);
  if (!numbers.isEmpty())
    text += QStringLiteral("正答は ") + numbers.join(QStringLiteral(" または "));
  return text;
}

}  // namespace zelq
