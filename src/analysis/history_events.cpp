/*
 * Builds the value texts of one event and a flat table from each number to the places of its
 * values. ShapeOf supplies the values with a placesOf function, handing the events that count
 * codes to CandidateShape. The EventValues constructor then runs placesOf over the numbers in
 * ascending order and derives the chances from the places it gets. The order in which values are
 * pushed is a contract: placesOf finds places by arithmetic or lookup that assumes it, so the two
 * must change together.
 */
#include "analysis/history_events.h"

#include <algorithm>
#include <bit>
#include <functional>

#include "analysis/number_features.h"
#include "engine/occurrence_counter.h"
#include "engine/patterns.h"
#include "engine/stat_type.h"

namespace vextora {
namespace {

constexpr std::array<std::string_view, kMaxDigits> kPositionNames = {"万", "千", "百", "十", "个"};

// The type whose codes an event counts, for the events that count codes.
std::optional<StatType> CodeTypeOf(HistoryEvent event) {
  switch (event) {
    case HistoryEvent::Four:
      return StatType::FourFixed;
    case HistoryEvent::Three:
      return StatType::ThreeFixed;
    case HistoryEvent::Two:
      return StatType::TwoFixed;
    default:
      return std::nullopt;
  }
}

// The length is tested first, so HasStatType is asked only about a valid one. Events that count no
// codes exist for every valid length.
bool HasEvent(HistoryEvent event, int digits) {
  const std::optional<StatType> type = CodeTypeOf(event);
  return IsNumberLength(digits) && (!type || HasStatType(digits, *type));
}

// An event's value texts and, per number, the places of its values.
struct EventShape {
  // placesOf appends to places without clearing it, which lets the constructor gather all numbers
  // in one vector.
  std::vector<EventValue> values;
  std::function<void(int number, std::vector<std::uint32_t>& places)> placesOf;
};

std::vector<EventValue> NumberedValues(std::span<const int> numbers) {
  std::vector<EventValue> values;
  for (const int n : numbers) values.push_back({std::to_string(n), n, 0});
  return values;
}

// Needs last >= first - 1, since the size is computed before the cast to unsigned.
std::vector<EventValue> NumberedValues(int first, int last) {
  std::vector<int> numbers(static_cast<std::size_t>(last - first + 1));
  std::ranges::generate(numbers, [n = first]() mutable { return n++; });
  return NumberedValues(numbers);
}

// value written in `length` digits of base `base`, with leading zeros.
std::string DigitsText(int value, int length, int base) {
  // Filled from the right, lowest digit first: 14 in four digits of base 3 gives "0112". Digits
  // beyond length are dropped, and base may not exceed 10 because each digit becomes one character
  // from '0'.
  std::string text(static_cast<std::size_t>(length), '0');
  for (std::size_t i = text.size(); i-- > 0; value /= base) text[i] = char('0' + value % base);
  return text;
}

// A number's candidates of a type are its digits with each choice of L - k
// positions starred; the values are the type's candidates in the tally's order.
EventShape CandidateShape(StatType type, int digits) {
  EventShape shape;
  // Indexed by candidate code, so finding a place takes one lookup instead of a text search. Codes
  // that are no candidate of the type keep 0, which is also a real place, so only codes of real
  // candidates may be looked up.
  std::vector<std::uint32_t> placeOfCode(static_cast<std::size_t>(CodeSpaceOf(digits)), 0);
  for (std::string& text : BuildPatterns(type, digits)) {
    placeOfCode[static_cast<std::size_t>(CandidateCode(text))] =
        static_cast<std::uint32_t>(shape.values.size());
    shape.values.push_back({std::move(text), {}, 0});
  }
  // The masks depend on the type and length alone, so they are built once and reused for each
  // number. Two stars in four positions give six masks.
  const int stars = digits - FixedDigitsOf(type, digits);
  std::vector<unsigned> starMasks;  // bit i: position i starred
  for (unsigned mask = 0; mask < (1u << digits); ++mask) {
    if (std::popcount(mask) == stars) starMasks.push_back(mask);
  }
  shape.placesOf = [digits, starMasks = std::move(starMasks), placeOfCode = std::move(placeOfCode)](
                       int number, std::vector<std::uint32_t>& places) {
    const std::string text = DigitsText(number, digits, 10);
    for (const unsigned mask : starMasks) {
      // Must build the same code as CandidateCode does for the starred text: base 11, left to
      // right, a star counting as 10. For "0415" with bit 2 set the text is "04*5", and the code
      // runs 0, 4, 54, 599.
      int code = 0;
      for (std::size_t i = 0; i < text.size(); ++i) {
        code = code * 11 + ((mask >> i & 1u) != 0 ? 10 : text[i] - '0');
      }
      places.push_back(placeOfCode[static_cast<std::size_t>(code)]);
    }
  };
  return shape;
}

EventShape ShapeOf(HistoryEvent event, int digits) {
  const std::span<const NumberFeatures> features = NumberFeatureTable(digits);
  // Wraps a function giving one place per number. The closures hold a view of the feature table,
  // not a copy.
  const auto one = [features](auto valueOf) {
    return [features, valueOf](int number, std::vector<std::uint32_t>& places) {
      places.push_back(
          static_cast<std::uint32_t>(valueOf(features[static_cast<std::size_t>(number)])));
    };
  };
  const auto length = static_cast<std::size_t>(digits);
  EventShape shape;
  if (const std::optional<StatType> type = CodeTypeOf(event)) return CandidateShape(*type, digits);
  switch (event) {
    case HistoryEvent::Straight:
      for (int n = 0; n < NumberCountOf(digits); ++n) {
        shape.values.push_back({DigitsText(n, digits, 10), {}, 0});
      }
      shape.placesOf = [](int number, std::vector<std::uint32_t>& places) {
        places.push_back(static_cast<std::uint32_t>(number));
      };
      return shape;
    case HistoryEvent::Position:
      for (const std::string& position : PositionNamesOf(digits)) {
        for (int d = 0; d < 10; ++d) {
          shape.values.push_back({position + "=" + std::to_string(d), {}, 0});
        }
      }
      // Ten values per position, so digits 0, 4, 1, 5 give places 0, 14, 21 and 35.
      shape.placesOf = [features, length](int number, std::vector<std::uint32_t>& places) {
        const auto& numberDigits = features[static_cast<std::size_t>(number)].digits;
        for (std::size_t i = 0; i < length; ++i) {
          places.push_back(static_cast<std::uint32_t>(i * 10 + numberDigits[i]));
        }
      };
      return shape;
    case HistoryEvent::Digit:
      for (int d = 0; d < 10; ++d) shape.values.push_back({std::to_string(d), {}, 0});
      // Reading the mask rather than the digits gives a repeated digit once: 4404 yields places 0
      // and 4.
      shape.placesOf = [features](int number, std::vector<std::uint32_t>& places) {
        const unsigned mask = features[static_cast<std::size_t>(number)].digitMask;
        for (std::uint32_t d = 0; d < 10; ++d) {
          if ((mask >> d) & 1u) places.push_back(d);
        }
      };
      return shape;
    case HistoryEvent::Sum:
      // Values start at 0 without holes, so a sum is its own place, as is a span below.
      shape.values = NumberedValues(0, 9 * digits);
      shape.placesOf = one([](const NumberFeatures& f) { return f.sum; });
      return shape;
    case HistoryEvent::Span:
      shape.values = NumberedValues(0, 9);
      shape.placesOf = one([](const NumberFeatures& f) { return f.span; });
      return shape;
    case HistoryEvent::Form: {
      const std::vector<int> forms = FormsOf(digits);
      shape.values = NumberedValues(forms);
      // Forms are not consecutive, so the place is searched for. FormsOf must list every form in
      // the table, as a missing one would give a place past the last value.
      shape.placesOf = one([forms](const NumberFeatures& f) {
        return std::ranges::find(forms, f.form) - forms.begin();
      });
      return shape;
    }
    case HistoryEvent::Route:
      for (int code = 0; code < PowerOf(3, digits); ++code) {
        shape.values.push_back({DigitsText(code, digits, 3), {}, 0});
      }
      // routeCode serves directly as the place, so it must be the base 3 reading of the pattern:
      // "0112" stands at place 14.
      shape.placesOf = one([](const NumberFeatures& f) { return f.routeCode; });
      return shape;
    default:
      return shape;  // the code events, above
  }
}

}  // namespace

std::vector<HistoryEvent> HistoryEventsOf(int digits) {
  std::vector<HistoryEvent> events;
  // kHistoryEvents has no Four, so it is slipped in just before Three where the length has it. An
  // invalid length gives an empty list.
  for (const HistoryEvent event : kHistoryEvents) {
    if (event == HistoryEvent::Three && HasEvent(HistoryEvent::Four, digits)) {
      events.push_back(HistoryEvent::Four);
    }
    if (HasEvent(event, digits)) events.push_back(event);
  }
  return events;
}

// digits must lie between 0 and kMaxDigits, or the start falls before the array.
std::vector<std::string> PositionNamesOf(int digits) {
  return {kPositionNames.end() - digits, kPositionNames.end()};
}

EventValues::EventValues(HistoryEvent event, int digits) : event_(event), digits_(digits) {
  // The leading 0 is pushed even for an event the length lacks, so ValuesOf finds no number in
  // range and returns an empty span.
  offsets_.push_back(0);
  if (!HasEvent(event, digits)) return;
  EventShape shape = ShapeOf(event, digits);
  values_ = std::move(shape.values);
  const int numberCount = NumberCountOf(digits);
  std::vector<std::uint32_t> numbersOf(values_.size(), 0);
  offsets_.reserve(static_cast<std::size_t>(numberCount) + 1);
  for (int number = 0; number < numberCount; ++number) {
    shape.placesOf(number, occurrences_);
    offsets_.push_back(static_cast<std::uint32_t>(occurrences_.size()));
    // Number n owns occurrences_ from offsets_[n] up to offsets_[n + 1]; the loop covers just the
    // part added for this number.
    for (std::size_t i = offsets_[offsets_.size() - 2]; i < occurrences_.size(); ++i) {
      ++numbersOf[occurrences_[i]];
    }
  }
  // p is counted, not restated per event: every definition is a share of the numbers.
  for (std::size_t i = 0; i < values_.size(); ++i) {
    // A number counts once per value it holds. For four digits, a given digit is missing from 6561
    // of the 10000 numbers, so its chance is 0.3439.
    values_[i].chance = double(numbersOf[i]) / numberCount;
  }
}

}  // namespace vextora
