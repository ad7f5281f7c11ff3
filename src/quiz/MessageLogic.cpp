#include "quiz/MessageLogic.h"

#include <QFileInfo>
#include <array>

namespace zelq {
namespace {

constexpr int kVariants = 4;
constexpr std::array<int, 11> kGroupOfScore = {1, 1, 1, 1, 2, 2, 3, 4, 5, 6, 7};

}  // namespace

int MessageGroup(int scnt) {
  return scnt >= 0 && scnt < int(kGroupOfScore.size()) ? kGroupOfScore[scnt] : 0;
}

QString endMessageGet(const AppState& s, Random& rnd, int scnt) {
  const int variant = static_cast<int>(rnd.Next() * kVariants) + 1;
  const int group = MessageGroup(scnt);
  if (group == 0) return QString();
  const QString path = s.JpgPath + QStringLiteral("g%1-%2.jpg").arg(group).arg(variant);
  return QFileInfo(path).isFile() ? path : QString();
}

}  // namespace zelq
