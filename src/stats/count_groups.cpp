/*
 * Sorts the counts from high to low and folds equal ones into groups, so a count's rank is the
 * place of its group. Counts 5, 3, 3, 0 give three groups, and 3 has rank 2 and size 2.
 */
#include "stats/count_groups.h"

#include <algorithm>
#include <functional>

namespace vextora {

CountGroups::CountGroups(std::span<const std::uint32_t> counts) {
  std::vector<std::uint32_t> sorted(counts.begin(), counts.end());
  std::sort(sorted.begin(), sorted.end(), std::greater<>());
  for (const std::uint32_t count : sorted) {
    if (groups_.empty() || groups_.back().count != count) groups_.push_back({count, 0});
    ++groups_.back().size;
  }
}

// A count that no group has gets the rank it would take: 4 among 5, 3, 0 gives 2.
int CountGroups::RankOf(std::uint32_t count) const {
  const auto above = std::partition_point(groups_.begin(), groups_.end(),
                                          [count](const Group& g) { return g.count > count; });
  return 1 + static_cast<int>(above - groups_.begin());
}

std::size_t CountGroups::SizeOf(std::uint32_t count) const {
  const auto above = std::partition_point(groups_.begin(), groups_.end(),
                                          [count](const Group& g) { return g.count > count; });
  return above != groups_.end() && above->count == count ? above->size : 0;
}

}  // namespace vextora
