#pragma once

#include <array>

namespace vextora {

// What a tally counts: which candidates it lists.
enum class StatType {
  Direct,      // 直码: 0000-9999
  ThreeFixed,  // 三定: three digits and one "*"
  TwoFixed,    // 二定: two digits and "**"
};

// Every type, in the order the front ends list them.
inline constexpr std::array<StatType, 3> kStatTypes = {StatType::Direct, StatType::ThreeFixed,
                                                       StatType::TwoFixed};

}  // namespace vextora
