/*
 * Maps a score of 0 to 10 to a judgement group and draws a variant. It returns the banner picture
 * when that file exists, together with the sentence.
 */
#include "quiz/MessageLogic.h"

#include <QFileInfo>
#include <array>

#include "quiz/JudgementTexts.h"

namespace zelq {
namespace {

// Indexed by score: 0 to 3 give group 1, 4 and 5 give group 2, 6 gives group 3.
constexpr std::array<int, 11> kGroupOfScore = {1, 1, 1, 1, 2, 2, 3, 4, 5, 6, 7};

}  // namespace

int MessageGroup(int scnt) {
  return scnt >= 0 && scnt < int(kGroupOfScore.size()) ? kGroupOfScore[scnt] : 0;
}

EndMessage endMessageChoose(const AppState& s, Random& rnd, int scnt) {
  const int variant = static_cast<int>(rnd.Next() * kMessageVariants) + 1;
  const int group = MessageGroup(scnt);
  // The variant is drawn before this check, so `rnd` advances even for an out-of-range score.
  if (group == 0) return {};
  const QString path = s.JpgPath + QStringLiteral("g%1-%2.jpg").arg(group).arg(variant);
  return {QFileInfo(path).isFile() ? path : QString(), JudgementSentence(group, variant)};
}

QString endMessageGet(const AppState& s, Random& rnd, int scnt) {
  return endMessageChoose(s, rnd, scnt).picture;
}

}  // namespace zelq
