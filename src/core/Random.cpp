/*
 * A 24-bit linear congruential generator giving floats in [0, 1).
 */
#include "core/Random.h"

namespace zelq {

float Random::Next() {
  constexpr uint32_t kMask = (1u << 24) - 1;
  x_ = (x_ * 1140671485u + 12820163u) & kMask;
  return static_cast<float>(x_) / static_cast<float>(1u << 24);
}

}  // namespace zelq
