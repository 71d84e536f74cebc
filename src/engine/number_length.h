#pragma once

#include <cstddef>

namespace vextora {

// How many characters a number has: three for games such as 3D and 排列3,
// five for 排列5, four for everything Vextora knew before the others came.
inline constexpr int kMinDigits = 3;
inline constexpr int kMaxDigits = 5;
inline constexpr int kDefaultDigits = 4;

constexpr bool IsNumberLength(int digits) { return digits >= kMinDigits && digits <= kMaxDigits; }

constexpr int PowerOf(int base, int exponent) {
  int power = 1;
  for (int k = 0; k < exponent; ++k) power *= base;
  return power;
}

// Numbers of `digits` characters over the alphabet 0-9 and "*" give 11^digits
// codes: the characters read as the digits of a base-11 number, "*" as 10.
constexpr int CodeSpaceOf(int digits) { return PowerOf(11, digits); }

// The 64-bit words of a bit per code.
constexpr std::size_t CodeBitWordsOf(int digits) {
  return (static_cast<std::size_t>(CodeSpaceOf(digits)) + 63) / 64;
}

}  // namespace vextora
