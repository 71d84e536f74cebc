#pragma once

#include <cstdint>
#include <utility>

namespace vextora {

// Inclusive bounds of the occurrence counts a list takes, as typed: a lower
// bound may be negative and lie above the upper one, which then takes none.
struct CountRange {
  int lower = 0;
  int upper = 100;

  // Compared as numbers, so a negative bound never wraps round to a huge one.
  constexpr bool Contains(std::uint64_t count) const {
    return std::cmp_less_equal(lower, count) && std::cmp_less_equal(count, upper);
  }
};

}  // namespace vextora
