#pragma once
// Results of a drill: the genre lookup, the scope label of a block, the
// history over time and the per-genre marks.

#include "core/AppState.h"

#include <QString>
#include <QVariant>

#include <cstdint>

namespace zelq {

class Recordset;

// The 41 scope labels, three characters each.
inline const QString kScopeTable = QStringLiteral(
    "P 1P 2P 3O 1O 2O 3O 4O 5K 1K 2K 3K 4K 5*  P  O  K  P KO K+  9 P0 P1 P2 P3 P4 P5 P9 O0 O1 O2 O3 "
    "O4 O5 O9 K0 K1 K2 K3 K4 K5 K");

// Genre index of the current record of `rst`, -1 for Null or an unknown code.
int16_t JanruToI(const Recordset& rst);

// The scope label of the options in force.
QString JikeiSGet(const AppState& s);

// Appends a finished block: JikeiScore gets seikaiCnt x 10, JikeiLabel the scope.
void JikeiChartSet(AppState& s, int16_t seikaiCnt);

// Shifts row `genre` of JanruMark by one and writes `mark` newest.
void JanruMarkSet(AppState& s, int genre, const QString& mark);

// "k / n": right and judged marks in the current record's answer history.
QString PastResults(const Recordset& rst);

}  // namespace zelq
