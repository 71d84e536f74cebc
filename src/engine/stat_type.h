#pragma once

#include <array>
#include <vector>

#include "engine/number_length.h"

namespace vextora {

// What a tally counts: which candidates it lists. Besides the number itself,
// a k定 type fixes k of the number's digits and writes "*" in its other places.
enum class StatType {
  Direct,      // 直码: every number of L digits
  ThreeFixed,  // 三定: three digits and L - 3 "*"
  TwoFixed,    // 二定: two digits and L - 2 "*"
  FourFixed,   // 四定: four digits and one "*", for numbers of five
};

// The types of four-digit numbers, in the order the front ends list them.
inline constexpr std::array<StatType, 3> kStatTypes = {StatType::Direct, StatType::ThreeFixed,
                                                       StatType::TwoFixed};

// The digits a type fixes in a number of `digits` characters.
constexpr int FixedDigitsOf(StatType type, int digits) {
  switch (type) {
    case StatType::Direct:
      return digits;
    case StatType::FourFixed:
      return 4;
    case StatType::ThreeFixed:
      return 3;
    case StatType::TwoFixed:
      return 2;
  }
  return 0;
}

// Whether numbers of `digits` characters have the type: the number itself,
// and k定 for every k from 2 to digits - 1.
constexpr bool HasStatType(int digits, StatType type) {
  return IsNumberLength(digits) &&
         (type == StatType::Direct || FixedDigitsOf(type, digits) < digits);
}

// The types of numbers of `digits` characters in the order the front ends
// list them: the number itself, then the most digits fixed first.
std::vector<StatType> StatTypesOf(int digits);

// The type that fixes k digits of a number of `digits` characters.
StatType TypeFixing(int fixedDigits, int digits);

}  // namespace vextora
