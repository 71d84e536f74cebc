#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vextora {

// 冷热: where a value stands among the values of its event.
enum class Heat { Hot, Warm, Cold };

// What a value is ranked by: more occurrences first, then the more recent.
struct HeatKey {
  std::uint32_t count = 0;
  std::uint32_t currentGap = 0;
  friend bool operator==(const HeatKey&, const HeatKey&) = default;
};

// True when a ranks before b.
constexpr bool Hotter(const HeatKey& a, const HeatKey& b) {
  return a.count != b.count ? a.count > b.count : a.currentGap < b.currentGap;
}

// The class of each of m values: with the keys ordered hottest first and
// h = ⌊0.3·m⌋, a value is hot when its key ranks strictly before the key at
// place h + 1 (from 1), cold when strictly after the key at place m − h, else
// warm. Equal keys never fall into different classes.
std::vector<Heat> HeatClasses(std::span<const HeatKey> keys);

// The places of keys, hottest first; equal keys keep their order.
std::vector<std::size_t> HottestFirst(std::span<const HeatKey> keys);

}  // namespace vextora
