/*
 * Checks a table of parts and wholes against one-decimal percentage texts, covering exact halves,
 * a whole of zero and values near the top of 64 bits, where part times 1000 would not fit.
 */
#include "analysis/percent_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace vextora {
namespace {

TEST(PercentText, RoundsTheExactFractionHalfUp) {
  const struct {
    std::uint64_t part;
    std::uint64_t whole;
    std::string text;
  } cases[] = {
      {1, 16, "6.3"},  // 6.25: a double's %.1f gives 6.2
      {3, 16, "18.8"},
      {1, 8, "12.5"},
      {1, 3, "33.3"},
      {2, 3, "66.7"},
      {1, 2000, "0.1"},  // 0.05 exactly
      {1, 2001, "0.0"},
      {0, 7, "0.0"},
      {7, 7, "100.0"},
      {0, 0, "0.0"},
      {UINT32_MAX, UINT32_MAX, "100.0"},
      {UINT64_MAX / 2, UINT64_MAX, "50.0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PercentText(c.part, c.whole), c.text) << c.part << " of " << c.whole;
  }
  // 1000 / 16 is 62.5 tenths, which rounds up to 63.
  EXPECT_EQ(PercentTenths(1, 16), 63u);
}

}  // namespace
}  // namespace vextora
