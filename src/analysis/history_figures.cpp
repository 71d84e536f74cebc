/*
 * Walks the draws once, oldest first, updating the figures of the values each draw hits. A second
 * loop closes the open gap after the last hit and derives the means, and the heat comes last
 * because it compares finished counts and gaps.
 */
#include "analysis/history_figures.h"

#include <algorithm>

namespace vextora {
namespace {

std::vector<HeatKey> KeysOf(std::span<const ValueFigures> figures) {
  std::vector<HeatKey> keys;
  keys.reserve(figures.size());
  for (const ValueFigures& f : figures) keys.push_back(f.key());
  return keys;
}

}  // namespace

std::vector<ValueFigures> HistoryFigures(const EventValues& values,
                                         std::span<const std::uint32_t> numbers) {
  std::vector<ValueFigures> figures(values.size());
  std::vector<std::uint32_t> lastSeen(values.size(), 0);  // t_k so far; 0 before any
  std::uint32_t t = 0;
  for (const std::uint32_t number : numbers) {
    ++t;
    for (const std::uint32_t place : values.ValuesOf(static_cast<int>(number))) {
      ValueFigures& f = figures[place];
      // Relies on ValuesOf giving a place once per number, as a repeat would wrap below zero. A
      // first hit at t gives t - 1, which counts for maxGap but not lastGap.
      const std::uint32_t gap = t - lastSeen[place] - 1;
      if (f.count > 0) f.lastGap = gap;
      f.maxGap = std::max(f.maxGap, gap);
      ++f.count;
      lastSeen[place] = t;
    }
  }
  const auto n = static_cast<std::uint32_t>(numbers.size());
  for (std::size_t i = 0; i < figures.size(); ++i) {
    ValueFigures& f = figures[i];
    f.currentGap = n - lastSeen[i];
    f.maxGap = std::max(f.maxGap, f.currentGap);
    // Hits at 3 and 7 of 10 draws give a mean gap of 8 / 3 and a due of 1.125.
    f.meanGap = double(n - f.count) / double(f.count + 1);
    if (f.meanGap != 0) f.due = f.currentGap / f.meanGap;
    f.expected = n * values.values()[i].chance;
  }
  const std::vector<Heat> heat = HeatClasses(KeysOf(figures));
  for (std::size_t i = 0; i < figures.size(); ++i) figures[i].heat = heat[i];
  return figures;
}

std::vector<std::size_t> HottestFirst(std::span<const ValueFigures> figures) {
  return HottestFirst(std::span<const HeatKey>(KeysOf(figures)));
}

}  // namespace vextora
