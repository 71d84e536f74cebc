/*
 * Checks CountGroups, where a count's rank is one more than the number of distinct counts above it
 * and its size is how many entries equal it.
 */
#include "analysis/count_groups.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace vextora {
namespace {

// The distinct counts are 5, 3, 1, 0: count 1 has two above it and ranks third.
TEST(CountGroups, RanksByDistinctCountsAboveAndSizesByEqualCounts) {
  const std::vector<std::uint32_t> counts = {3, 0, 5, 3, 1, 5, 3, 0};
  const CountGroups groups(counts);
  const struct {
    std::uint32_t count;
    int rank;
    std::size_t size;
  } cases[] = {
      {5, 1, 2}, {3, 2, 3}, {1, 3, 1},
      {0, 4, 2}, {4, 2, 0},  // no candidate has it: it would stand under 5
      {9, 1, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(groups.RankOf(c.count), c.rank) << c.count;
    EXPECT_EQ(groups.SizeOf(c.count), c.size) << c.count;
  }
}

TEST(CountGroups, AllEqualIsOneGroup) {
  const std::vector<std::uint32_t> counts(10000, 0);
  const CountGroups groups(counts);
  EXPECT_EQ(groups.RankOf(0), 1);
  EXPECT_EQ(groups.SizeOf(0), 10000u);
}

}  // namespace
}  // namespace vextora
