#pragma once

#include <array>
#include <cstdint>

namespace vextora {

// The four-digit numbers 0000-9999 a filter runs over.
inline constexpr int kNumberCount = 10000;

// What the conditions of a filter ask of a number, worked out once per number
// so that a filter over all of them costs a table walk per condition. Position
// i is the i-th digit from the left (千 百 十 个); masks have bit i for position i.
struct NumberFeatures {
  std::array<std::uint8_t, 4> digits{};
  std::uint8_t sum = 0;
  std::uint8_t span = 0;  // largest digit less smallest
  std::uint8_t bigCount = 0;
  std::uint8_t oddCount = 0;
  std::uint8_t primeCount = 0;
  std::uint8_t bigMask = 0;    // digits 5-9
  std::uint8_t oddMask = 0;    // odd digits
  std::uint8_t primeMask = 0;  // 1, 2, 3, 5, 7: 1 counts as prime, as the field counts it
  std::uint8_t routeCode = 0;  // the digits mod 3 read as a base-3 number, 0-80
  std::array<std::uint8_t, 3> routeCounts{};  // how many digits are 0, 1 and 2 mod 3
  std::uint8_t form = 0;                      // 24, 12, 6, 4 or 1 by how its digits repeat
  std::uint16_t digitMask = 0;                // bit d: digit d occurs
  bool consecutive = false;                   // two digits differ by one, in any positions
};

// A digit's class, as the conditions define them.
constexpr bool IsBigDigit(int digit) { return digit >= 5; }
constexpr bool IsPrimeDigit(int digit) {
  return digit == 1 || digit == 2 || digit == 3 || digit == 5 || digit == 7;
}

// The features of n, 0 <= n < kNumberCount.
NumberFeatures FeaturesOf(int n);

// The features of every number, indexed by the number; made on first use and
// never changed.
const std::array<NumberFeatures, kNumberCount>& NumberFeatureTable();

}  // namespace vextora
