#include "analysis/history_events.h"

#include <algorithm>
#include <functional>

#include "analysis/code_classes.h"
#include "analysis/number_features.h"
#include "engine/occurrence_counter.h"
#include "engine/patterns.h"

namespace vextora {
namespace {

constexpr std::array<int, 5> kForms = {24, 12, 6, 4, 1};
constexpr std::array<std::string_view, 4> kPositionNames = {"千", "百", "十", "个"};

// An event's value texts and, per number, the places of its values.
struct EventShape {
  std::vector<EventValue> values;
  std::function<void(int number, std::vector<std::uint16_t>& places)> placesOf;
};

std::vector<EventValue> NumberedValues(std::span<const int> numbers) {
  std::vector<EventValue> values;
  for (const int n : numbers) values.push_back({std::to_string(n), n, 0});
  return values;
}

std::vector<EventValue> NumberedValues(int first, int last) {
  std::vector<int> numbers(static_cast<std::size_t>(last - first + 1));
  std::ranges::generate(numbers, [n = first]() mutable { return n++; });
  return NumberedValues(numbers);
}

EventShape CandidateShape(StatType type) {
  EventShape shape;
  for (std::string& text : BuildPatterns(type)) shape.values.push_back({std::move(text), {}, 0});
  CodeClasses classes(type);
  std::vector<std::uint16_t> placeOfCode(kCodeSpace, 0);
  for (std::size_t i = 0; i < classes.candidateCodes().size(); ++i) {
    placeOfCode[static_cast<std::size_t>(classes.candidateCodes()[i])] =
        static_cast<std::uint16_t>(i);
  }
  shape.placesOf = [classes = std::move(classes), placeOfCode = std::move(placeOfCode)](
                       int number, std::vector<std::uint16_t>& places) {
    for (const int code : classes.CandidatesOfDraw(number)) {
      places.push_back(placeOfCode[static_cast<std::size_t>(code)]);
    }
  };
  return shape;
}

EventShape ShapeOf(HistoryEvent event) {
  const auto& features = NumberFeatureTable();
  const auto one = [&features](auto valueOf) {
    return [&features, valueOf](int number, std::vector<std::uint16_t>& places) {
      places.push_back(
          static_cast<std::uint16_t>(valueOf(features[static_cast<std::size_t>(number)])));
    };
  };
  EventShape shape;
  switch (event) {
    case HistoryEvent::Straight:
      for (int n = 0; n < kNumberCount; ++n) {
        shape.values.push_back({std::string{char('0' + n / 1000), char('0' + n / 100 % 10),
                                            char('0' + n / 10 % 10), char('0' + n % 10)},
                                {},
                                0});
      }
      shape.placesOf = [](int number, std::vector<std::uint16_t>& places) {
        places.push_back(static_cast<std::uint16_t>(number));
      };
      return shape;
    case HistoryEvent::Three:
      return CandidateShape(StatType::ThreeFixed);
    case HistoryEvent::Two:
      return CandidateShape(StatType::TwoFixed);
    case HistoryEvent::Position:
      for (const std::string_view position : kPositionNames) {
        for (int d = 0; d < 10; ++d) {
          shape.values.push_back({std::string(position) + "=" + std::to_string(d), {}, 0});
        }
      }
      shape.placesOf = [&features](int number, std::vector<std::uint16_t>& places) {
        const auto& digits = features[static_cast<std::size_t>(number)].digits;
        for (std::size_t i = 0; i < digits.size(); ++i) {
          places.push_back(static_cast<std::uint16_t>(i * 10 + digits[i]));
        }
      };
      return shape;
    case HistoryEvent::Digit:
      for (int d = 0; d < 10; ++d) shape.values.push_back({std::to_string(d), {}, 0});
      shape.placesOf = [&features](int number, std::vector<std::uint16_t>& places) {
        const unsigned mask = features[static_cast<std::size_t>(number)].digitMask;
        for (std::uint16_t d = 0; d < 10; ++d) {
          if ((mask >> d) & 1u) places.push_back(d);
        }
      };
      return shape;
    case HistoryEvent::Sum:
      shape.values = NumberedValues(0, 36);
      shape.placesOf = one([](const NumberFeatures& f) { return f.sum; });
      return shape;
    case HistoryEvent::Span:
      shape.values = NumberedValues(0, 9);
      shape.placesOf = one([](const NumberFeatures& f) { return f.span; });
      return shape;
    case HistoryEvent::Form:
      shape.values = NumberedValues(kForms);
      shape.placesOf = one([](const NumberFeatures& f) {
        return std::ranges::find(kForms, f.form) - kForms.begin();
      });
      return shape;
    case HistoryEvent::Route:
      for (int code = 0; code < 81; ++code) {
        shape.values.push_back({std::string{char('0' + code / 27), char('0' + code / 9 % 3),
                                            char('0' + code / 3 % 3), char('0' + code % 3)},
                                {},
                                0});
      }
      shape.placesOf = one([](const NumberFeatures& f) { return f.routeCode; });
      return shape;
  }
  return shape;
}

}  // namespace

EventValues::EventValues(HistoryEvent event) : event_(event) {
  EventShape shape = ShapeOf(event);
  values_ = std::move(shape.values);
  std::vector<std::uint32_t> numbersOf(values_.size(), 0);
  offsets_.reserve(kNumberCount + 1);
  offsets_.push_back(0);
  for (int number = 0; number < kNumberCount; ++number) {
    shape.placesOf(number, occurrences_);
    offsets_.push_back(static_cast<std::uint32_t>(occurrences_.size()));
    for (std::size_t i = offsets_[offsets_.size() - 2]; i < occurrences_.size(); ++i) {
      ++numbersOf[occurrences_[i]];
    }
  }
  // p is counted, not restated per event: every definition is a share of 0000-9999.
  for (std::size_t i = 0; i < values_.size(); ++i) {
    values_[i].chance = double(numbersOf[i]) / kNumberCount;
  }
}

}  // namespace vextora
