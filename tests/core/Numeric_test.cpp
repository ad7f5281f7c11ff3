/*
 * Pins the 16-bit number rules the reader relies on: rounding half to even, error 6 "Overflow"
 * outside -32768 to 32767, and a random sequence that starts the same on every run.
 */
#include "core/Numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/ErrorReport.h"
#include "core/Random.h"

namespace zelq {
namespace {

// Halves go to the even neighbour: 51.5 gives 52 but 50.5 gives 50, and -3.5 gives -4.
TEST(NumericTest, ToInt16RoundsHalfToEven) {
  const struct {
    double in;
    int16_t out;
  } cases[] = {{50.5, 50}, {51.5, 52},       {-2.5, -2},         {-3.5, -4},
               {1.49, 1},  {32767.4, 32767}, {-32768.5, -32768}, {-0.4, 0}};
  for (const auto& c : cases) EXPECT_EQ(ToInt16(c.in), c.out) << c.in;
}

TEST(NumericTest, ToInt16OverflowIsError6) {
  // 32767.5 rounds to 32768, so it overflows even though it is below 32767.6; infinity and NaN
  // also raise error 6 rather than converting.
  const double outside[] = {32767.6, 32767.5, -32768.6, 1e10, INFINITY, NAN};
  for (const double value : outside) {
    try {
      ToInt16(value);
      ADD_FAILURE() << value << " converted";
    } catch (const AppError& e) {
      EXPECT_EQ(e.number, 6);
      EXPECT_EQ(e.description, "Overflow");
    }
  }
}

TEST(NumericTest, AddInt16OverflowsOutside16Bits) {
  EXPECT_EQ(AddInt16(32000, 767), 32767);
  EXPECT_EQ(AddInt16(-32000, -768), -32768);
  EXPECT_THROW(AddInt16(32000, 768), AppError);
  EXPECT_THROW(AddInt16(-32000, -769), AppError);
}

TEST(RandomTest, EveryRunStartsWithTheSameDraws) {
  Random random;
  EXPECT_NEAR(random.Next(), 0.7055475f, 1e-7);
  EXPECT_NEAR(random.Next(), 0.5334240f, 1e-7);
  EXPECT_NEAR(random.Next(), 0.5795186f, 1e-7);
}

}  // namespace
}  // namespace zelq
