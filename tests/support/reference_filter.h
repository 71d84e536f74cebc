/*
 * Tries every number below ten to the power of the filter's digit count and keeps those whose
 * number of failed conditions lies in the filter's error range. ReferenceNumbers drives that loop,
 * ReferencePasses counts one number's failures, and ReferenceCondition judges a single condition
 * on the number's digit string. A group condition holds a filter of its own and leads back into
 * ReferencePasses, so the two recurse, with the outermost digit count handed down unchanged. No
 * state is kept between calls.
 */
#pragma once

// A filter evaluated the slow, plain way, number by number from its decimal
// digits (filter.digits of them), for tests to hold the evaluation against.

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

// Leading zeros give every position a digit: 42 with four digits becomes "0042". The buffer holds
// seven characters and the terminator.
inline std::string DigitsOf(int n, int digits) {
  char text[8];
  std::snprintf(text, sizeof text, "%0*d", digits, n);
  return text;
}

inline std::string FourDigits(int n) { return DigitsOf(n, 4); }

// digits: the root's, which a group takes.
bool ReferencePasses(const NumberFilter& filter, int n, std::span<const std::uint32_t> fileCounts,
                     int digits);

// The form by how the digits repeat, as the field names them.
inline int ReferenceForm(const std::string& digits) {
  std::array<int, 10> repeats{};
  for (const char c : digits) ++repeats[static_cast<std::size_t>(c - '0')];
  std::multiset<int> shape;
  for (const int r : repeats) {
    // Digits that do not occur are left out, or no shape would match. The multiset sorts the rest,
    // so "0012" and "2010" both give {1, 1, 2} and form 12, the number of distinct orders of such
    // digits.
    if (r > 0) shape.insert(r);
  }
  // By length: three, four, five digits.
  const std::pair<std::multiset<int>, int> forms[] = {
      {{1, 1, 1}, 6},         {{1, 2}, 3},        {{3}, 1},        {{1, 1, 1, 1}, 24},
      {{1, 1, 2}, 12},        {{2, 2}, 6},        {{1, 3}, 4},     {{4}, 1},
      {{1, 1, 1, 1, 1}, 120}, {{1, 1, 1, 2}, 60}, {{1, 2, 2}, 30}, {{1, 1, 3}, 20},
      {{2, 3}, 10},           {{1, 4}, 5},        {{5}, 1},
  };
  for (const auto& [repeated, form] : forms) {
    if (shape == repeated) return form;
  }
  // Reached only for lengths other than three to five, as the table has every shape of those.
  return 0;
}

inline bool ReferenceCondition(const FilterCondition& condition, int n,
                               std::span<const std::uint32_t> fileCounts, int digits) {
  const std::string s = DigitsOf(n, digits);
  const std::size_t length = s.size();
  auto digit = [&](std::size_t i) { return s[i] - '0'; };
  auto countWhere = [&](auto test) {
    int count = 0;
    for (std::size_t i = 0; i < length; ++i) count += test(digit(i)) ? 1 : 0;
    return count;
  };
  // Here 1 counts as prime and 0 does not.
  const std::string primes = "12357";
  auto isPrime = [&](int d) { return primes.find(char('0' + d)) != std::string::npos; };
  int sum = 0;
  for (std::size_t i = 0; i < length; ++i) sum += digit(i);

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
        // Indexed by the number itself, so fileCounts needs an entry for n; the empty default of
        // ReferenceNumbers suits only filters without this feature.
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
    // One letter per position, first digit first: "0475" gives "SSBB", "EEOO", "CCPP" or "0112",
    // depending on the feature.
    for (std::size_t i = 0; i < length; ++i) {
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
    // All three remainders must have their count in range; one outside fails the condition.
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
    // Counts digit values, not positions: "1123" against the digits "12" gives 2, not 3.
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
    for (std::size_t i = 0; i < length; ++i) {
      // An empty set leaves its position free.
      if (!c->digits[i].empty() && c->digits[i].find(s[i]) == std::string::npos) return false;
    }
    return true;
  }
  if (const auto* c = std::get_if<ConsecutiveCondition>(&condition)) {
    bool some = false;
    for (std::size_t i = 0; i < length; ++i) {
      // Neighbouring values may stand anywhere in the number, in either order: "4193" has 3 and 4.
      // 9 and 0 do not count as neighbours.
      for (std::size_t j = 0; j < length; ++j) some = some || digit(i) + 1 == digit(j);
    }
    return some == c->wanted;
  }
  return ReferencePasses(std::get<GroupCondition>(condition).filter, n, fileCounts, digits);
}

inline bool ReferencePasses(const NumberFilter& filter, int n,
                            std::span<const std::uint32_t> fileCounts, int digits) {
  int failed = 0;
  for (const FilterCondition& c : filter.conditions) {
    // Failures are counted to the end without stopping early, because the lower bound matters too:
    // with errors from 1 to 2, a number meeting every condition is rejected.
    failed += ReferenceCondition(c, n, fileCounts, digits) ? 0 : 1;
  }
  return filter.errors.low <= failed && failed <= filter.errors.high;
}

inline bool ReferencePasses(const NumberFilter& filter, int n,
                            std::span<const std::uint32_t> fileCounts) {
  return ReferencePasses(filter, n, fileCounts, filter.digits);
}

// Every passing number of filter.digits digits, ascending.
inline std::set<int> ReferenceNumbers(const NumberFilter& filter,
                                      std::span<const std::uint32_t> fileCounts = {}) {
  int count = 1;
  // Three digits give 1000, so the loop below covers 0 to 999.
  for (int i = 0; i < filter.digits; ++i) count *= 10;
  std::set<int> numbers;
  for (int n = 0; n < count; ++n) {
    if (ReferencePasses(filter, n, fileCounts)) numbers.insert(n);
  }
  return numbers;
}

}  // namespace vextora::testing
