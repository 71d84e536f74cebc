#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "analysis/heat_classes.h"
#include "analysis/history_events.h"

namespace vextora {

// 遗漏 and 冷热 of one value over a window of N draws, its occurrences at
// positions t_1 < ... < t_k (1 the oldest draw, N the newest).
struct ValueFigures {
  std::uint32_t count = 0;               // k
  std::uint32_t currentGap = 0;          // N − t_k; N when k = 0
  std::optional<std::uint32_t> lastGap;  // t_k − t_{k−1} − 1; none when k < 2
  std::uint32_t maxGap = 0;   // the largest of t_1 − 1, t_{i+1} − t_i − 1, N − t_k
  double meanGap = 0;         // (N − k) / (k + 1)
  std::optional<double> due;  // currentGap / meanGap; none when meanGap = 0
  double expected = 0;        // N·p
  Heat heat = Heat::Warm;     // among the event's values (HeatClasses)

  HeatKey key() const { return {count, currentGap}; }
};

// The figures of every value of an event, in the order of values.values(),
// over the window's numbers (of values.digits() digits, oldest first): one
// pass over the draws.
std::vector<ValueFigures> HistoryFigures(const EventValues& values,
                                         std::span<const std::uint32_t> numbers);

// The places of figures, hottest first (HottestFirst).
std::vector<std::size_t> HottestFirst(std::span<const ValueFigures> figures);

}  // namespace vextora
