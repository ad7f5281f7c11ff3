/*
 * Turns drill results into stored history. JikeiSGet maps the chosen genres, or the examination
 * part and NenjiIdx, to an entry of kScopeTable and cuts out that entry's three-character label.
 * JikeiChartSet appends a finished block's score and that label to the parallel JikeiScore and
 * JikeiLabel arrays. JanruMarkSet appends a mark to one genre's row, and PastResults sums up a
 * question's answer history. Each append drops the oldest element at the front of its array.
 */
#include "quiz/Score.h"

#include <algorithm>

#include "core/Numeric.h"

namespace zelq {
namespace {

// Entries of the scope table beyond the thirteen single genres.
constexpr int kScopeAllGenres = 13;
constexpr int kScopePt = 14;
constexpr int kScopeOt = 15;
constexpr int kScopeCommon = 16;
constexpr int kScopePtCommon = 17;
constexpr int kScopeOtCommon = 18;
constexpr int kScopeMixed = 19;  // physical and occupational therapy together
constexpr int kScopeExamPt = 20;
// Each examination part owns seven entries (20..26, 27..33, 34..40), and NenjiIdx picks one within
// the part.
constexpr int kScopeExamOt = 27;
constexpr int kScopeExamCommon = 34;
constexpr int kScopeEntries = 41;
constexpr int kScopeWidth = 3;

// Genre indexes: physical therapy 0..2, occupational therapy 3..7, common 8..12.
constexpr int kFirstOt = 3;
constexpr int kFirstCommon = 8;

int Chosen(const AppState& s, int from, int to) {
  return static_cast<int>(
      std::count(s.JSyuFlag.begin() + from, s.JSyuFlag.begin() + to, GenreFlag::Chosen));
}

int GenreScope(const AppState& s) {
  const int nP = Chosen(s, 0, kFirstOt);
  const int nO = Chosen(s, kFirstOt, kFirstCommon);
  const int nK = Chosen(s, kFirstCommon, kGenreCount);
  const int nAll = nP + nO + nK;
  // A single chosen genre uses its own index 0..12 as the entry.
  if (nAll == 1) {
    const auto one = std::find(s.JSyuFlag.begin(), s.JSyuFlag.end(), GenreFlag::Chosen);
    return one == s.JSyuFlag.end() ? 0 : int(one - s.JSyuFlag.begin());
  }
  // This is tested before the mixed case because choosing all thirteen genres also leaves every
  // group non-empty.
  if (nAll == kGenreCount) return kScopeAllGenres;
  if (nP > 0 && nO > 0 && nK > 0) return kScopeMixed;
  if (nP > 0 && nO == 0 && nK > 0) return kScopePtCommon;
  if (nP == 0 && nO > 0 && nK > 0) return kScopeOtCommon;
  if (nP > 0 && nO == 0 && nK == 0) return kScopePt;
  if (nP == 0 && nO > 0 && nK == 0) return kScopeOt;
  if (nP == 0 && nO == 0 && nK > 0) return kScopeCommon;
  // When no genre is chosen, every test above fails and the mixed entry is used.
  return kScopeMixed;
}

int ExaminationScope(const AppState& s) {
  switch (s.NenjiSyu) {
    case ExamPart::Pt:
      return kScopeExamPt + s.NenjiIdx;
    case ExamPart::Ot:
      return kScopeExamOt + s.NenjiIdx;
    default:
      return kScopeExamCommon + s.NenjiIdx;
  }
}

}  // namespace

QString JikeiSGet(const AppState& s) {
  const int entry = s.JanruMode == DrillMode::ByGenre ? GenreScope(s) : ExaminationScope(s);
  // Each entry starts at three times its index, so entry 14 reads characters 42 to 44.
  if (entry < 0 || entry >= kScopeEntries) return QString();
  return kScopeTable.mid(entry * kScopeWidth, kScopeWidth);
}

void JikeiChartSet(AppState& s, int16_t seikaiCnt) {
  // A block has ten questions, so the score is out of 100: 7 right gives 70.
  const int16_t score = ToInt16(seikaiCnt * 10.0);
  const QString label = JikeiSGet(s);
  // Both arrays shift together, so each score keeps its label at the same index.
  std::shift_left(s.JikeiScore.begin(), s.JikeiScore.end(), 1);
  std::shift_left(s.JikeiLabel.begin(), s.JikeiLabel.end(), 1);
  s.JikeiScore.back() = score;
  s.JikeiLabel.back() = label;
}

void JanruMarkSet(AppState& s, int genre, const QString& mark) {
  if (genre < 0 || genre >= kGenreCount) return;
  auto& row = s.JanruMark[genre];
  std::shift_left(row.begin(), row.end(), 1);
  row.back() = mark;
}

QString PastResults(const std::array<QString, kAnswerHistorySlots>& history) {
  // Only ○ and × are counted and other entries are ignored, so ○, ×, ○ with the rest empty gives
  // "2 / 3".
  const auto right = std::count(history.begin(), history.end(), kMarkRight);
  const auto wrong = std::count(history.begin(), history.end(), kMarkWrong);
  return QStringLiteral("%1 / %2").arg(right).arg(right + wrong);
}

}  // namespace zelq
