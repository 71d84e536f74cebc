#include "app/axis_ticks.h"

#include <algorithm>

namespace vextora {

namespace {

// The ticks at step: its multiples in [first, last], then last.
std::vector<std::uint32_t> TicksAt(std::uint64_t first, std::uint64_t last, std::uint64_t step) {
  std::vector<std::uint32_t> ticks;
  for (std::uint64_t tick = (first + step - 1) / step * step; tick <= last; tick += step) {
    ticks.push_back(static_cast<std::uint32_t>(tick));
  }
  if (!ticks.empty() && ticks.back() == last) return ticks;
  if (!ticks.empty() && 2 * (last - ticks.back()) < step) ticks.pop_back();
  ticks.push_back(static_cast<std::uint32_t>(last));
  return ticks;
}

}  // namespace

std::vector<std::uint32_t> NiceTicks(std::uint32_t first, std::uint32_t last, std::size_t most) {
  // Past twice the range, a step leaves last alone (or 0 and last, 0 giving
  // way): the loop ends there at the latest.
  for (std::uint64_t decade = 1;; decade *= 10) {
    for (const std::uint64_t factor : {1, 2, 5}) {
      std::vector<std::uint32_t> ticks = TicksAt(first, last, factor * decade);
      if (ticks.size() <= std::max<std::size_t>(most, 1)) return ticks;
    }
  }
}

bool SpansMoreThanTwoDecades(const std::vector<double>& values) {
  double smallest = 0;
  double largest = 0;
  for (const double value : values) {
    if (value <= 0) continue;
    smallest = smallest == 0 ? value : std::min(smallest, value);
    largest = std::max(largest, value);
  }
  return smallest > 0 && largest > 100 * smallest;
}

}  // namespace vextora
