#pragma once
// 16-bit conversions and the twips unit.

#include <cstdint>

namespace zelq {

// Rounds to the nearest integer, a half going to the even neighbour, and
// throws the overflow error (6) when the result leaves -32768..32767.
int16_t ToInt16(double value);

// Sum of two 16-bit values in 16-bit arithmetic: throws the overflow error.
int16_t AddInt16(int16_t a, int16_t b);

inline constexpr int kTwipsPerPixel = 15;
constexpr int Tw(int twips) { return twips / kTwipsPerPixel; }  // twips to pixels

}  // namespace zelq
