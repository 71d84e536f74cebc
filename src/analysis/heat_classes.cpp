/*
 * Classes and orders keys by Hotter, comparing the original keys with two bounds taken from a
 * sorted copy, so results follow the input order.
 */
#include "analysis/heat_classes.h"

#include <algorithm>
#include <numeric>

namespace vextora {

std::vector<Heat> HeatClasses(std::span<const HeatKey> keys) {
  std::vector<Heat> classes(keys.size(), Heat::Warm);
  if (keys.empty()) return classes;
  std::vector<HeatKey> ordered(keys.begin(), keys.end());
  std::ranges::sort(ordered, Hotter);
  // Ten keys give h = 3, with bounds at ordered[3] and ordered[6]. Below four keys h is 0 and all
  // stay warm. Ties at a bound are warm, so fewer than h may be hot.
  const std::size_t h = keys.size() * 3 / 10;
  const HeatKey hotBound = ordered[h];
  const HeatKey coldBound = ordered[keys.size() - 1 - h];
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (Hotter(keys[i], hotBound)) {
      classes[i] = Heat::Hot;
    } else if (Hotter(coldBound, keys[i])) {
      classes[i] = Heat::Cold;
    }
  }
  return classes;
}

std::vector<std::size_t> HottestFirst(std::span<const HeatKey> keys) {
  std::vector<std::size_t> places(keys.size());
  std::iota(places.begin(), places.end(), std::size_t{0});
  std::ranges::stable_sort(places,
                           [&](std::size_t a, std::size_t b) { return Hotter(keys[a], keys[b]); });
  return places;
}

}  // namespace vextora
