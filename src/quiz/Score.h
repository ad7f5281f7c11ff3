#pragma once
// Results of a drill: the scope label of a block, the history over time,
// the per-genre marks and a question's past results.

#include <QString>
#include <array>
#include <cstdint>

#include "core/AppState.h"
#include "store/QuestionSet.h"

namespace zelq {

// The 41 scope labels, three characters each.
inline const QString kScopeTable = QStringLiteral(
    "P 1P 2P 3O 1O 2O 3O 4O 5K 1K 2K 3K 4K 5*  P  O  K  P KO K+  9 P0 P1 P2 P3 P4 P5 P9 O0 O1 O2 "
    "O3 "
    "O4 O5 O9 K0 K1 K2 K3 K4 K5 K");

// The scope label of the options in force.
QString JikeiSGet(const AppState& s);

// Appends a finished block: JikeiScore gets seikaiCnt x 10, JikeiLabel the scope.
void JikeiChartSet(AppState& s, int16_t seikaiCnt);

// Shifts row `genre` of JanruMark by one and writes `mark` newest.
void JanruMarkSet(AppState& s, int genre, const QString& mark);

// "k / n": right and judged marks in a question's answer history.
QString PastResults(const std::array<QString, kAnswerHistorySlots>& history);

}  // namespace zelq
