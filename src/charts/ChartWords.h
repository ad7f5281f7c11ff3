#pragma once
// The charts' values in words, for screen readers: what each bar and each
// point of the painted plots shows.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "core/AppState.h"

namespace zelq {

struct GenreTally;

// The charts' pictures: the backgrounds, the plots, the strip of scope labels.
inline const QString kGenreChartArtName = QStringLiteral("ジャンル別成績グラフ");
inline const QString kTimeChartArtName = QStringLiteral("時系列成績グラフ");
inline const QString kGenrePlotName = QStringLiteral("ジャンル別正答率");
inline const QString kTimePlotName = QStringLiteral("直近20回の正答率");
inline const QString kScopeStripName = QStringLiteral("各回の出題範囲");

// A genre's bar: "共通 解剖学: 正答率 60%", or "共通 解剖学: 未実施" when
// nothing of the genre was answered.
QString GenreBarWords(int genre, const GenreTally& tally);

// Block `slot` 0..19 of the time chart (0 the oldest): "20回目 K 1: 正答率 70%"
// with its scope label; "20回目: 未実施" when no block is recorded there.
QString BlockPointWords(int slot, int16_t score, const QString& label);

// The time chart's average line: "平均 正答率 65%".
QString AverageWords(int16_t average);

// A plot's values as one description, a line each.
QString JoinWords(const QStringList& words);

// A plot's name followed by its values: "ジャンル別正答率: ＰＴ 一般: 未実施、…".
QString PlotName(const QString& plot, const QStringList& words);

}  // namespace zelq
