#pragma once
// What screen readers say for the start and options screens' controls that
// have no caption of their own: the pictures' texts, the frames, the list.

#include <QString>

namespace zelq {

// The start screen's title artwork and count board, as their pictures read.
inline const QString kTitleArtName =
    QStringLiteral("理学療法士・作業療法士 国家試験問題 第29回～第35回 過去問ドリル");
inline const QString kTitleArtHelp =
    QStringLiteral("10問ずつ解いて、解説と成績グラフで弱点をチェック");
inline const QString kCountBoardName = QStringLiteral("残り問題数");
inline const QString kCountBoardHelp = QStringLiteral("選んだ範囲でまだ正解していない問題の数です");

// The count on the board: "残り問題数 152問".
inline QString RstCountName(const QString& count) { return kCountBoardName + u' ' + count; }

// The options screen's frames and the examination list.
inline const QString kGenreFrameName = QStringLiteral("ジャンル別出題");
inline const QString kScopeFrameName = QStringLiteral("出題する問題");
inline const QString kNenjiFrameName = QStringLiteral("年次別出題");
inline const QString kNenjiListName = QStringLiteral("年次");
inline const QString kZuhanFrameName = QStringLiteral("図の有無");
inline const QString kZoomName = QStringLiteral("表示の大きさ");

}  // namespace zelq
