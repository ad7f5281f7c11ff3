/*
 * Holds the fixed banner texts, seven score groups of four variants each, and looks them up by
 * one-based group and variant. JudgementSentence joins a banner's heading and line into one string
 * for screen readers.
 */
#include "quiz/JudgementTexts.h"

namespace zelq {
namespace {

// Rows are groups in order of rising score and columns are variants; the indices here are one less
// than the numbers callers pass.
const BannerText kBanners[kMessageGroups][kMessageVariants] = {
    {{"まだまだこれから！", "解説をじっくり読んで、もう一度挑戦しよう"},
     {"あきらめないで！", "間違えた問題こそ、合格への近道です"},
     {"基礎から固めよう！", "一問ずつ確実に覚えていけば大丈夫"},
     {"次はきっと伸びる！", "苦手な分野が見つかったのは大きな収穫です"}},
    {{"あと一歩、がんばろう！", "解説を読み返せば、正解はすぐそこ"},
     {"少しずつ前進中！", "この調子で知識を積み重ねていこう"},
     {"ここからが勝負！", "間違えた問題をもう一度解いてみよう"},
     {"伸びしろいっぱい！", "くり返し解けば、必ず力がつきます"}},
    {{"合格ラインが見えてきた！", "6問正解。もうひと押しでいこう"},
     {"いい調子です！", "苦手な問題を見直して、7割を目指そう"},
     {"着実に力がついています", "解説で知識を確かなものにしよう"},
     {"その調子！", "あと少しで合格圏内です"}},
    {{"合格圏内に到達！", "7問正解。この力をキープしよう"},
     {"よくできました！", "間違えた問題を確認して、さらに上へ"},
     {"実力がついてきた！", "7割正解。自信を持って進もう"},
     {"いい感じです！", "次は8問正解を目指そう"}},
    {{"すばらしい！", "8問正解。実力は本物です"},
     {"お見事！", "満点まであと少し。見直しも忘れずに"},
     {"かなりの実力です！", "この調子で全分野を制覇しよう"},
     {"とても優秀です！", "間違えた2問を確認すれば完璧"}},
    {{"おしい！あと1問！", "9問正解。満点はもう目の前です"},
     {"ほぼ完璧！", "最後の1問を見直して、次は満点を"},
     {"見事な成績です！", "合格に向けて、自信を持って進もう"},
     {"素晴らしい実力！", "全問正解まで、あと一歩でした"}},
    {{"全問正解！すばらしい！", "パーフェクト！その調子で合格へ"},
     {"パーフェクト！", "10問すべて正解。完璧な実力です"},
     {"満点おめでとう！", "ほかの分野にもどんどん挑戦しよう"},
     {"完璧です！", "あなたの努力が実を結んでいます"}},
};

}  // namespace

BannerText JudgementBannerText(int group, int variant) {
  // Any number out of range, including 0, gives two empty strings, and JudgementSentence turns
  // those into an empty QString.
  if (group < 1 || group > kMessageGroups || variant < 1 || variant > kMessageVariants)
    return {"", ""};
  return kBanners[group - 1][variant - 1];
}

// The heading ends in its own punctuation or none; a full stop joins a bare one.
QString JudgementSentence(int group, int variant) {
  const BannerText text = JudgementBannerText(group, variant);
  const QString head = QString::fromUtf8(text.head);
  if (head.isEmpty()) return QString();
  // U+FF01 is the fullwidth exclamation mark and U+3002 the ideographic full stop. Group 7 variant
  // 1 already ends in U+FF01, so nothing is added; group 3 variant 3 ends bare and gets 。 before
  // its line.
  const bool ends = head.endsWith(QChar(0xFF01)) || head.endsWith(QChar(0x3002));
  return head + (ends ? QString() : QStringLiteral("。")) + QString::fromUtf8(text.line);
}

}  // namespace zelq
