#pragma once
// What a screen reader says for the quiz screen's controls that carry the
// drill's data: the judgement mark, the answers, the result buttons, the
// figure thumbnail and the words spoken when an answer is judged.

#include <QString>
#include <optional>

namespace zelq {

// The names of the quiz windows' controls that carry no data.
inline const QString kQuestionPaneName = QStringLiteral("問題文");
inline const QString kExplanationPaneName = QStringLiteral("解説文");
inline const QString kEnlargedFigureName = QStringLiteral("拡大図");
inline const QString kEnlargedFigureHelp = QStringLiteral("クリックで閉じます");
inline const QString kStartNumberName = QStringLiteral("開始問題");

// The judgement mark's picture: neutral, ○ or ×.
enum class JudgedMark { None, Right, Wrong };

// "未判定", "正解" or "不正解".
QString MarkName(JudgedMark mark);

// Answer button `index` 0..4: "答え 1"; the chosen one adds "選択中".
QString AnswerName(int index, bool chosen);

// Result button `slot` 0..9 with its mark (○, × or ""): "3問目: 正解",
// "3問目: 不正解", or "未回答" before the slot is judged.
QString ResultName(int slot, const QString& mark);

// The judge button: its caption, or "判定" while there is no question to judge.
QString JudgeButtonName(const QString& caption);

// The figure thumbnail: how to enlarge it, or "" when no figure shows.
QString ThumbnailName(const QString& figureFile);

// The question's right answers as recorded: none, one, or two.
struct RightAnswers {
  std::optional<int> first;
  std::optional<int> second;
};

// Spoken when an answer is judged: "正解。正答は 3", "不正解。正答は 3 または 5";
// only "正解。" or "不正解。" when the question records no answer.
QString JudgementAnnouncement(bool right, const RightAnswers& answers);

}  // namespace zelq
