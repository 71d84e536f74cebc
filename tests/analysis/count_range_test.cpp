/*
 * Checks that CountRange includes both bounds and compares int bounds with 64-bit counts by their
 * true values.
 */
#include "analysis/count_range.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace vextora {
namespace {

TEST(CountRange, ContainsCountsWithinItsBoundsAsTyped) {
  const struct {
    CountRange range;
    // Unsigned and wider than the bounds: converted to this type -5 would be huge, and UINT64_MAX
    // cut to int would be -1.
    std::uint64_t count;
    bool contained;
  } cases[] = {
      {{0, 100}, 0, true},
      {{0, 100}, 100, true},
      {{0, 100}, 101, false},
      {{3, 3}, 3, true},
      {{3, 2}, 2, false},  // lower above upper takes none
      {{3, 2}, 3, false},
      {{-5, 0}, 0, true},  // a negative bound is no huge one
      {{-5, -1}, 0, false},
      {{INT_MIN, INT_MAX}, std::uint64_t{INT_MAX} + 1, false},
      {{0, INT_MAX}, UINT64_MAX, false},
      {{INT_MIN, 0}, UINT64_MAX, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.range.Contains(c.count), c.contained)
        << c.count << " in " << c.range.lower << ".." << c.range.upper;
  }
}

}  // namespace
}  // namespace vextora
