#pragma once
// The shared pseudo-random generator. It is never seeded: every program start
// draws the same sequence (0.7055475, 0.5334240, 0.5795186, ...).

#include <cstdint>

namespace zelq {

class Random {
 public:
  // A value uniform in [0, 1).
  float Next();

 private:
  uint32_t x_ = 327680;
};

}  // namespace zelq
