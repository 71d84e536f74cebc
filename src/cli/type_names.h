#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/stat_type.h"

namespace vextora {

// The statistic types as `--type` takes them and JSON results name them, in
// kStatTypes order.
inline constexpr std::array<std::string_view, 3> kTypeNames = {"direct", "three", "two"};
static_assert(kTypeNames.size() == kStatTypes.size());

// The types' Chinese names, as the window labels them, for text results.
inline constexpr std::array<std::string_view, 3> kTypeTitles = {"直码", "三定", "二定"};
static_assert(kTypeTitles.size() == kStatTypes.size());

// Where type stands in kStatTypes, and so in the tables above.
constexpr std::size_t TypePosition(StatType type) {
  return static_cast<std::size_t>(std::ranges::find(kStatTypes, type) - kStatTypes.begin());
}

constexpr std::string_view TypeName(StatType type) { return kTypeNames.at(TypePosition(type)); }

constexpr std::string_view ChineseTypeName(StatType type) {
  return kTypeTitles.at(TypePosition(type));
}

// The type that name stands for; none for any other text.
constexpr std::optional<StatType> TypeNamed(std::string_view name) {
  const auto found = std::ranges::find(kTypeNames, name);
  if (found == kTypeNames.end()) return std::nullopt;
  return kStatTypes[static_cast<std::size_t>(found - kTypeNames.begin())];
}

}  // namespace vextora
