#pragma once

// A filter evaluated the slow, plain way, number by number from its decimal
// digits, for tests to hold the evaluation against.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <set>
#include <span>
#include <string>
#include <variant>

#include "analysis/number_filter.h"

namespace vextora::testing {

inline std::string FourDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%04d", n);
  return text;
}

bool ReferencePasses(const NumberFilter& filter, int n, std::span<const std::uint32_t> fileCounts);

inline int ReferenceForm(const std::string& digits) {
  std::array<int, 10> repeats{};
  for (const char c : digits) ++repeats[static_cast<std::size_t>(c - '0')];
  std::multiset<int> shape;
  for (const int r : repeats) {
    if (r > 0) shape.insert(r);
  }
  if (shape == std::multiset<int>{1, 1, 1, 1}) return 24;
  if (shape == std::multiset<int>{1, 1, 2}) return 12;
  if (shape == std::multiset<int>{2, 2}) return 6;
  if (shape == std::multiset<int>{1, 3}) return 4;
  return 1;
}

inline bool ReferenceCondition(const FilterCondition& condition, int n,
                               std::span<const std::uint32_t> fileCounts) {
  const std::string s = FourDigits(n);
  auto digit = [&](std::size_t i) { return s[i] - '0'; };
  auto countWhere = [&](auto test) {
    int count = 0;
    for (std::size_t i = 0; i < 4; ++i) count += test(digit(i)) ? 1 : 0;
    return count;
  };
  const std::string primes = "12357";
  auto isPrime = [&](int d) { return primes.find(char('0' + d)) != std::string::npos; };
  const int sum = digit(0) + digit(1) + digit(2) + digit(3);

  if (const auto* c = std::get_if<RangeCondition>(&condition)) {
    long long value = 0;
    switch (c->feature) {
      case RangedFeature::Sum:
        value = sum;
        break;
      case RangedFeature::Span:
        value = *std::max_element(s.begin(), s.end()) - *std::min_element(s.begin(), s.end());
        break;
      case RangedFeature::BigCount:
        value = countWhere([](int d) { return d >= 5; });
        break;
      case RangedFeature::OddCount:
        value = countWhere([](int d) { return d % 2 == 1; });
        break;
      case RangedFeature::PrimeCount:
        value = countWhere(isPrime);
        break;
      case RangedFeature::FileCount:
        value = fileCounts[static_cast<std::size_t>(n)];
        break;
    }
    return c->range.low <= value && value <= c->range.high;
  }
  if (const auto* c = std::get_if<ValueSetCondition>(&condition)) {
    const int value = c->feature == ListedFeature::SumTail ? sum % 10 : ReferenceForm(s);
    return std::find(c->values.begin(), c->values.end(), value) != c->values.end();
  }
  if (const auto* c = std::get_if<PatternCondition>(&condition)) {
    std::string pattern;
    for (std::size_t i = 0; i < 4; ++i) {
      const int d = digit(i);
      switch (c->feature) {
        case PatternFeature::BigSmall:
          pattern += d >= 5 ? 'B' : 'S';
          break;
        case PatternFeature::OddEven:
          pattern += d % 2 == 1 ? 'O' : 'E';
          break;
        case PatternFeature::PrimeComposite:
          pattern += isPrime(d) ? 'P' : 'C';
          break;
        case PatternFeature::Route:
          pattern += char('0' + d % 3);
          break;
      }
    }
    return std::find(c->patterns.begin(), c->patterns.end(), pattern) != c->patterns.end();
  }
  if (const auto* c = std::get_if<RouteCountCondition>(&condition)) {
    for (int r = 0; r < 3; ++r) {
      const int count = countWhere([r](int d) { return d % 3 == r; });
      if (count < c->ranges[static_cast<std::size_t>(r)].low ||
          count > c->ranges[static_cast<std::size_t>(r)].high) {
        return false;
      }
    }
    return true;
  }
  if (const auto* c = std::get_if<GallCondition>(&condition)) {
    int distinct = 0;
    for (char v = '0'; v <= '9'; ++v) {
      if (s.find(v) != std::string::npos && c->digits.find(v) != std::string::npos) ++distinct;
    }
    return c->count.low <= distinct && distinct <= c->count.high;
  }
  if (const auto* c = std::get_if<KillCondition>(&condition)) {
    return s.find_first_of(c->digits) == std::string::npos;
  }
  if (const auto* c = std::get_if<PositionCondition>(&condition)) {
    for (std::size_t i = 0; i < 4; ++i) {
      if (!c->digits[i].empty() && c->digits[i].find(s[i]) == std::string::npos) return false;
    }
    return true;
  }
  if (const auto* c = std::get_if<ConsecutiveCondition>(&condition)) {
    bool some = false;
    for (std::size_t i = 0; i < 4; ++i) {
      for (std::size_t j = 0; j < 4; ++j) some = some || digit(i) + 1 == digit(j);
    }
    return some == c->wanted;
  }
  return ReferencePasses(std::get<GroupCondition>(condition).filter, n, fileCounts);
}

inline bool ReferencePasses(const NumberFilter& filter, int n,
                            std::span<const std::uint32_t> fileCounts) {
  int failed = 0;
  for (const FilterCondition& c : filter.conditions) {
    failed += ReferenceCondition(c, n, fileCounts) ? 0 : 1;
  }
  return filter.errors.low <= failed && failed <= filter.errors.high;
}

// Every passing number, ascending.
inline std::set<int> ReferenceNumbers(const NumberFilter& filter,
                                      std::span<const std::uint32_t> fileCounts = {}) {
  std::set<int> numbers;
  for (int n = 0; n < 10000; ++n) {
    if (ReferencePasses(filter, n, fileCounts)) numbers.insert(n);
  }
  return numbers;
}

}  // namespace vextora::testing
