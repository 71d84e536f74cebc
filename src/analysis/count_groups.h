#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vextora {

// The report's groups of candidates by file count, highest count first: a
// candidate's group rank is 1 + the number of distinct counts above its own.
class CountGroups {
 public:
  // counts: one per candidate of a type.
  explicit CountGroups(std::span<const std::uint32_t> counts);

  // The rank of the group of count (a count no candidate has ranks where it
  // would stand).
  int RankOf(std::uint32_t count) const;
  // How many candidates have count.
  std::size_t SizeOf(std::uint32_t count) const;

 private:
  struct Group {
    std::uint32_t count;
    std::size_t size;
  };
  std::vector<Group> groups_;  // highest count first
};

}  // namespace vextora
