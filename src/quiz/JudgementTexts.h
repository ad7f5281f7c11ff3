#pragma once
// What the judgement message's 28 banners say: the drawing tool writes these
// texts into the pictures, and the window gives the same sentence to screen
// readers.

#include <QString>

namespace zelq {

inline constexpr int kMessageGroups = 7;    // g1..g7, by score
inline constexpr int kMessageVariants = 4;  // g<group>-1..4

// A banner's heading and the line under it, UTF-8.
struct BannerText {
  const char* head;
  const char* line;
};

// The banner of group 1..7 and variant 1..4; empty texts outside them.
BannerText JudgementBannerText(int group, int variant);

// The whole sentence a banner says: its heading, then its line.
QString JudgementSentence(int group, int variant);

}  // namespace zelq
