#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/number_length.h"

namespace vextora {

// What the draw history counts the occurrences of, for draws of L digits
// (the counts below are for four).
enum class HistoryEvent {
  Straight,  // the 10000 numbers; a draw is an occurrence of itself
  Three,     // the 4000 三定 codes; a draw is an occurrence of its four
  Two,       // the 600 二定 codes; a draw is an occurrence of its six
  Position,  // digit v in position i (千 百 十 个), 40 values
  Digit,     // digit v anywhere in the draw, 10 values
  Sum,       // the digits' sum, 0-36 (0 to 9L)
  Span,      // the largest digit less the smallest, 0-9
  Form,      // 24, 12, 6, 4, 1 by how the digits repeat (FormsOf(L))
  Route,     // the 81 (3^L) patterns of each digit mod 3
  Four,      // the 四定 codes of five digits: a draw is an occurrence of its five
};

// Every event of four-digit draws, in the order the front ends list them.
inline constexpr std::array<HistoryEvent, 9> kHistoryEvents = {
    HistoryEvent::Straight, HistoryEvent::Three, HistoryEvent::Two,
    HistoryEvent::Position, HistoryEvent::Digit, HistoryEvent::Sum,
    HistoryEvent::Span,     HistoryEvent::Form,  HistoryEvent::Route};

// The events of draws of `digits` digits, in that order: the codes of every
// type the length has (k定 for k from L - 1 down to 2) and the rest.
std::vector<HistoryEvent> HistoryEventsOf(int digits);

// The positions' names, left to right: the last L of 万 千 百 十 个.
std::vector<std::string> PositionNamesOf(int digits);

// One value of an event.
struct EventValue {
  std::string text;           // "0415", "04*5", "千=3", "3", "0120", "24"
  std::optional<int> number;  // the value itself for sums, spans and forms
  double chance = 0;          // p: the share of the numbers that are an occurrence of it
};

// An event's values over the draws of `digits` digits in their natural order
// (numbers and routes ascending, k定 codes in the tally's candidate order,
// positions left to right each with 0-9, digits, sums and spans ascending,
// forms largest first), and which of them each number is an occurrence of.
// An event the length does not have (HistoryEventsOf) has no values.
class EventValues {
 public:
  explicit EventValues(HistoryEvent event, int digits = kDefaultDigits);

  HistoryEvent event() const { return event_; }
  int digits() const { return digits_; }
  const std::vector<EventValue>& values() const { return values_; }
  std::size_t size() const { return values_.size(); }

  // The places in values() of the values number (0 to 10^L - 1) is an
  // occurrence of, each once.
  std::span<const std::uint32_t> ValuesOf(int number) const {
    if (static_cast<std::size_t>(number) + 1 >= offsets_.size()) return {};
    return std::span(occurrences_)
        .subspan(offsets_[static_cast<std::size_t>(number)],
                 offsets_[static_cast<std::size_t>(number) + 1] -
                     offsets_[static_cast<std::size_t>(number)]);
  }

 private:
  HistoryEvent event_;
  int digits_;
  std::vector<EventValue> values_;
  std::vector<std::uint32_t> offsets_;      // per number and one past the last
  std::vector<std::uint32_t> occurrences_;  // grouped by number
};

}  // namespace vextora
