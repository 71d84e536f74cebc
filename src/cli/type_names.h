#pragma once

#include <array>
#include <string_view>

#include "engine/patterns.h"

namespace vextora {

// The statistic types as `--type` takes them and JSON results name them,
// indexed by type (kTypeDirect, kTypeThreeFixed, kTypeTwoFixed).
inline constexpr std::array<std::string_view, 3> kTypeNames = {"direct", "three", "two"};
static_assert(kTypeNames.size() == kTypeTwoFixed + 1);

// The types' Chinese names, as the window labels them, for text results.
inline constexpr std::array<std::string_view, 3> kTypeTitles = {"直码", "三定", "二定"};

}  // namespace vextora
