#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/stat_type.h"

namespace vextora {

// Every statistic type, in the order the front ends list them: the number
// itself, then the most digits fixed first.
inline constexpr std::array<StatType, 4> kAllStatTypes = {StatType::Direct, StatType::FourFixed,
                                                          StatType::ThreeFixed, StatType::TwoFixed};

// The types as `--type` takes them and JSON results name them, in
// kAllStatTypes order.
inline constexpr std::array<std::string_view, 4> kTypeNames = {"direct", "four", "three", "two"};
static_assert(kTypeNames.size() == kAllStatTypes.size());

// The types' Chinese names, as the window labels them, for text results.
inline constexpr std::array<std::string_view, 4> kTypeTitles = {"直码", "四定", "三定", "二定"};
static_assert(kTypeTitles.size() == kAllStatTypes.size());

// Where type stands in kAllStatTypes, and so in the tables above.
constexpr std::size_t TypePosition(StatType type) {
  return static_cast<std::size_t>(std::ranges::find(kAllStatTypes, type) - kAllStatTypes.begin());
}

constexpr std::string_view TypeName(StatType type) { return kTypeNames.at(TypePosition(type)); }

constexpr std::string_view ChineseTypeName(StatType type) {
  return kTypeTitles.at(TypePosition(type));
}

// The type that name stands for; none for any other text.
constexpr std::optional<StatType> TypeNamed(std::string_view name) {
  const auto found = std::ranges::find(kTypeNames, name);
  if (found == kTypeNames.end()) return std::nullopt;
  return kAllStatTypes[static_cast<std::size_t>(found - kTypeNames.begin())];
}

}  // namespace vextora
