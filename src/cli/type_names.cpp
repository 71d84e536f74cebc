/*
 * Translates between a statistic type's index, its short English name and its Chinese title. All
 * three lookups search the one table kTypes, so they cannot disagree.
 */
#include "cli/type_names.h"

#include <array>

#include "stats/patterns.h"

namespace vextora {
namespace {

struct TypeNames {
  int index;
  const char* name;
  const char* title;
};

constexpr std::array<TypeNames, 3> kTypes = {{
    {kTypeDirect, "direct", "直码"},
    {kTypeThreeFixed, "three", "三定"},
    {kTypeTwoFixed, "two", "二定"},
}};

}  // namespace

// The match is exact: "two" gives kTypeTwoFixed, "Two" gives nullopt.
std::optional<int> TypeIndexByName(const std::string& name) {
  for (const TypeNames& type : kTypes) {
    if (name == type.name) return type.index;
  }
  return std::nullopt;
}

// An index outside the table gives an empty string.
std::string TypeName(int typeIndex) {
  for (const TypeNames& type : kTypes) {
    if (typeIndex == type.index) return type.name;
  }
  return {};
}

std::string TypeTitle(int typeIndex) {
  for (const TypeNames& type : kTypes) {
    if (typeIndex == type.index) return type.title;
  }
  return {};
}

}  // namespace vextora
