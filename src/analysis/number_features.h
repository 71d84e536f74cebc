#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/number_length.h"

namespace vextora {

// The four-digit numbers 0000-9999 a filter runs over by default.
inline constexpr int kNumberCount = 10000;

// The numbers of `digits` digits: 10^digits (1000, 10000, 100000).
constexpr int NumberCountOf(int digits) { return PowerOf(10, digits); }
inline constexpr int kMaxNumberCount = NumberCountOf(kMaxDigits);

// What the conditions of a filter ask of a number of L digits, worked out
// once per number so that a filter over all of them costs a table walk per
// condition. Position i is the i-th digit from the left (for four digits
// 千 百 十 个); masks have bit i for position i.
struct NumberFeatures {
  std::array<std::uint8_t, kMaxDigits> digits{};  // the first L are the number's
  std::uint8_t sum = 0;
  std::uint8_t span = 0;  // largest digit less smallest
  std::uint8_t bigCount = 0;
  std::uint8_t oddCount = 0;
  std::uint8_t primeCount = 0;
  std::uint8_t bigMask = 0;    // digits 5-9
  std::uint8_t oddMask = 0;    // odd digits
  std::uint8_t primeMask = 0;  // 1, 2, 3, 5, 7: 1 counts as prime, as the field counts it
  std::uint8_t routeCode = 0;  // the digits mod 3 read as a base-3 number, 0 to 3^L - 1
  std::array<std::uint8_t, 3> routeCounts{};  // how many digits are 0, 1 and 2 mod 3
  std::uint8_t form = 0;                      // the distinct orderings of its digits (FormsOf)
  std::uint16_t digitMask = 0;                // bit d: digit d occurs
  bool consecutive = false;                   // two digits differ by one, in any positions
};

// A digit's class, as the conditions define them.
constexpr bool IsBigDigit(int digit) { return digit >= 5; }
constexpr bool IsPrimeDigit(int digit) {
  return digit == 1 || digit == 2 || digit == 3 || digit == 5 || digit == 7;
}

// Every form a number of `digits` digits can have, largest first: the number
// of distinct orderings L!/(m_1!·m_2!·...) of digits repeated m_1, m_2, ...
// times. Three digits: 6 组六, 3 组三, 1 豹子; four: 24, 12, 6, 4, 1; five:
// 120, 60, 30, 20, 10, 5, 1.
std::vector<int> FormsOf(int digits);

// The features of n, 0 <= n < NumberCountOf(digits), read as `digits` digits
// with leading zeros.
NumberFeatures FeaturesOf(int n, int digits = kDefaultDigits);

// The features of every number of `digits` digits, indexed by the number;
// made on first use and never changed.
std::span<const NumberFeatures> NumberFeatureTable(int digits = kDefaultDigits);

}  // namespace vextora
