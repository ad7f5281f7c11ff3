/*
 * Turns chart values into spoken strings: each builder formats one bar, point or average with the
 * shared Rate wording, and JoinWords or PlotName then gather a plot's strings into one
 * description.
 */
#include "charts/ChartWords.h"

#include "charts/JanruCHLogic.h"
#include "store/GenreCode.h"

namespace zelq {
namespace {

QString Rate(int percent) { return QStringLiteral("正答率 %1%").arg(percent); }
const QString kNotTried = QStringLiteral("未実施");

}  // namespace

QString GenreBarWords(int genre, const GenreTally& tally) {
  // Testing answered rather than the rate keeps an untried genre apart from one answered all
  // wrong, which also rates 0.
  const QString value = tally.answered == 0 ? kNotTried : Rate(GenreRate(tally));
  return GenreCaption(genre) + QStringLiteral(": ") + value;
}

// The label's spaces only pad it to its width ("P 1", "K  ").
QString BlockPointWords(int slot, int16_t score, const QString& label) {
  // Slots count from 0 but blocks from 1, so slot 19 reads "20回目".
  const QString block = QStringLiteral("%1回目").arg(slot + 1);
  if (label.isEmpty()) return block + QStringLiteral(": ") + kNotTried;
  QString scope = label;
  // Removes the padding, so "K  " reads "K".
  scope.remove(QLatin1Char(' '));
  return block + QLatin1Char(' ') + scope + QStringLiteral(": ") + Rate(score);
}

QString AverageWords(int16_t average) { return QStringLiteral("平均 ") + Rate(average); }

QString JoinWords(const QStringList& words) { return words.join(QLatin1Char('\n')); }

QString PlotName(const QString& plot, const QStringList& words) {
  return words.isEmpty() ? plot : plot + QStringLiteral(": ") + words.join(QStringLiteral("、"));
}

}  // namespace zelq
