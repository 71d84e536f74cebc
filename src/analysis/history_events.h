#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vextora {

// What the draw history counts the occurrences of.
enum class HistoryEvent {
  Straight,  // the 10000 numbers; a draw is an occurrence of itself
  Three,     // the 4000 三定 codes; a draw is an occurrence of its four
  Two,       // the 600 二定 codes; a draw is an occurrence of its six
  Position,  // digit v in position i (千 百 十 个), 40 values
  Digit,     // digit v anywhere in the draw, 10 values
  Sum,       // the digits' sum, 0-36
  Span,      // the largest digit less the smallest, 0-9
  Form,      // 24, 12, 6, 4, 1 by how the digits repeat
  Route,     // the 81 patterns of each digit mod 3
};

// Every event, in the order the front ends list them.
inline constexpr std::array<HistoryEvent, 9> kHistoryEvents = {
    HistoryEvent::Straight, HistoryEvent::Three, HistoryEvent::Two,
    HistoryEvent::Position, HistoryEvent::Digit, HistoryEvent::Sum,
    HistoryEvent::Span,     HistoryEvent::Form,  HistoryEvent::Route};

// One value of an event.
struct EventValue {
  std::string text;           // "0415", "04*5", "千=3", "3", "0120", "24"
  std::optional<int> number;  // the value itself for sums, spans and forms
  double chance = 0;          // p: the share of 0000-9999 that are an occurrence of it
};

// An event's values in their natural order (numbers and routes ascending,
// 三定 and 二定 codes in the tally's candidate order, positions 千 to 个 each
// with 0-9, digits, sums and spans ascending, forms 24, 12, 6, 4, 1), and
// which of them each number is an occurrence of.
class EventValues {
 public:
  explicit EventValues(HistoryEvent event);

  HistoryEvent event() const { return event_; }
  const std::vector<EventValue>& values() const { return values_; }
  std::size_t size() const { return values_.size(); }

  // The places in values() of the values number (0-9999) is an occurrence of,
  // each once.
  std::span<const std::uint16_t> ValuesOf(int number) const {
    return std::span(occurrences_)
        .subspan(offsets_[static_cast<std::size_t>(number)],
                 offsets_[static_cast<std::size_t>(number) + 1] -
                     offsets_[static_cast<std::size_t>(number)]);
  }

 private:
  HistoryEvent event_;
  std::vector<EventValue> values_;
  std::vector<std::uint32_t> offsets_;      // per number and one past the last
  std::vector<std::uint16_t> occurrences_;  // grouped by number
};

}  // namespace vextora
