#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/stat_type.h"

namespace vextora {

// True when draw is exactly `digits` decimal digits.
bool IsDrawNumber(std::string_view draw, int digits = kDefaultDigits);

// The candidates of type that a drawn number makes come true: direct the
// number itself, three its four forms with one "*" for a digit, two its six
// forms with "**" for two digits, in the order of BuildPatterns(type).
// None when draw is not four digits.
std::vector<std::string> DrawCandidates(std::string_view draw, StatType type);

// The same, from the type's candidate list already built.
std::vector<std::string> DrawCandidatesIn(std::string_view draw,
                                          const std::vector<std::string>& candidates);

}  // namespace vextora
