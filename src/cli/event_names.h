#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "analysis/history_events.h"

namespace vextora {

// The history's events as `--event` takes them and JSON results name them, in
// kHistoryEvents order.
inline constexpr std::array<std::string_view, 9> kEventNames = {
    "straight", "three", "two", "position", "digit", "sum", "span", "form", "route"};
static_assert(kEventNames.size() == kHistoryEvents.size());

// Their Chinese names, for text results.
inline constexpr std::array<std::string_view, 9> kEventTitles = {
    "直码", "三定", "二定", "定位", "数字", "和值", "跨度", "形态", "012路"};
static_assert(kEventTitles.size() == kHistoryEvents.size());

constexpr std::size_t EventPosition(HistoryEvent event) {
  return static_cast<std::size_t>(std::ranges::find(kHistoryEvents, event) -
                                  kHistoryEvents.begin());
}

constexpr std::string_view EventName(HistoryEvent event) {
  return kEventNames.at(EventPosition(event));
}

constexpr std::string_view ChineseEventName(HistoryEvent event) {
  return kEventTitles.at(EventPosition(event));
}

}  // namespace vextora
