#include "store/GenreCode.h"

#include <array>

namespace zelq {
namespace {

constexpr int kCount = 13;

const std::array<QString, kCount>& Captions() {
  static const std::array<QString, kCount> captions = {
      QStringLiteral("ＰＴ 一般"),       QStringLiteral("ＰＴ 内科系"),
      QStringLiteral("ＰＴ 整形外科系"), QStringLiteral("ＯＴ 一般"),
      QStringLiteral("ＯＴ 内科系"),     QStringLiteral("ＯＴ 整形外科系"),
      QStringLiteral("ＯＴ 精神科系"),   QStringLiteral("ＯＴ 小児科系"),
      QStringLiteral("共通 解剖学"),     QStringLiteral("共通 生理学"),
      QStringLiteral("共通 運動学"),     QStringLiteral("共通 医学一般"),
      QStringLiteral("共通 その他")};
  return captions;
}

bool InRange(int index) { return index >= 0 && index < kCount; }

}  // namespace

QString GenreCodeOf(int index) {
  return InRange(index) ? QString::fromLatin1(kGenreCodes + 2 * index, 2) : QString();
}

QString GenreCaption(int index) { return InRange(index) ? Captions()[index] : QString(); }

int GenreIndex(const QVariant& code) {
  if (code.isNull()) return -1;
  const QString text = code.toString();
  if (text.size() != 2) return -1;
  for (int i = 0; i < kCount; ++i) {
    if (text == QLatin1String(kGenreCodes + 2 * i, 2)) return i;
  }
  return -1;
}

}  // namespace zelq
