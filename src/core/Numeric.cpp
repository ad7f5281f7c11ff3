/*
 * Converts to 16-bit integers, throwing OverflowError (6) instead of wrapping when a value leaves
 * -32768..32767.
 */
#include "core/Numeric.h"

#include <cmath>

#include "core/ErrorReport.h"

namespace zelq {

int16_t ToInt16(double value) {
  const double rounded = std::nearbyint(value);  // default mode: half to even
  // The negated test also rejects NaN; 32767.5 rounds to the even 32768 and throws.
  if (!(rounded >= INT16_MIN && rounded <= INT16_MAX)) throw OverflowError();
  return static_cast<int16_t>(rounded);
}

int16_t AddInt16(int16_t a, int16_t b) {
  const int sum = int{a} + int{b};
  if (sum < INT16_MIN || sum > INT16_MAX) throw OverflowError();
  return static_cast<int16_t>(sum);
}

}  // namespace zelq
