#pragma once

#include <string>
#include <vector>

namespace vextora {

// Statistic types, by their index in the type list.
inline constexpr int kTypeDirect = 0;      // 直码: 0000-9999
inline constexpr int kTypeThreeFixed = 1;  // 三定: three digits and one "*"
inline constexpr int kTypeTwoFixed = 2;    // 二定: two digits and "**"

// The candidate list of a statistic type, in its fixed order; empty for any
// other index.
std::vector<std::string> BuildPatterns(int typeIndex);

}  // namespace vextora
