#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "analysis/history_events.h"

namespace vextora {

// Every event of the history, in the order the front ends list them: those of
// four-digit draws (kHistoryEvents) with 四定, which five-digit draws have,
// before 三定.
inline constexpr std::array<HistoryEvent, 10> kNamedEvents = {
    HistoryEvent::Straight, HistoryEvent::Four,  HistoryEvent::Three, HistoryEvent::Two,
    HistoryEvent::Position, HistoryEvent::Digit, HistoryEvent::Sum,   HistoryEvent::Span,
    HistoryEvent::Form,     HistoryEvent::Route};

// Their names as `--event` takes them and JSON results name them.
inline constexpr std::array<std::string_view, 10> kEventNames = {
    "straight", "four", "three", "two", "position", "digit", "sum", "span", "form", "route"};
static_assert(kEventNames.size() == kNamedEvents.size());

// Their Chinese names, for text results.
inline constexpr std::array<std::string_view, 10> kEventTitles = {
    "直码", "四定", "三定", "二定", "定位", "数字", "和值", "跨度", "形态", "012路"};
static_assert(kEventTitles.size() == kNamedEvents.size());

constexpr std::size_t EventPosition(HistoryEvent event) {
  return static_cast<std::size_t>(std::ranges::find(kNamedEvents, event) - kNamedEvents.begin());
}

constexpr std::string_view EventName(HistoryEvent event) {
  return kEventNames.at(EventPosition(event));
}

constexpr std::string_view ChineseEventName(HistoryEvent event) {
  return kEventTitles.at(EventPosition(event));
}

}  // namespace vextora
