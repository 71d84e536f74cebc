#include "analysis/count_groups.h"

#include <algorithm>

namespace vextora {

CountGroups::CountGroups(std::span<const std::uint32_t> counts) {
  // Counts never exceed the number of files, so a table by count is small and
  // spares sorting the thousands of candidates of every period of a backtest.
  const std::uint32_t highest =
      counts.empty() ? 0 : *std::max_element(counts.begin(), counts.end());
  std::vector<std::size_t> sizes(std::size_t{highest} + 1, 0);
  for (const std::uint32_t count : counts) ++sizes[count];
  for (std::size_t count = sizes.size(); count-- > 0;) {
    if (sizes[count] != 0) groups_.push_back({static_cast<std::uint32_t>(count), sizes[count]});
  }
}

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
