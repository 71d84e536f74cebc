#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/number_length.h"
#include "engine/stat_type.h"

namespace vextora {

// True when draw is exactly `digits` decimal digits.
bool IsDrawNumber(std::string_view draw, int digits = kDefaultDigits);

// The candidates of type that a drawn number of `digits` digits makes come
// true, in the order of BuildPatterns(type, digits): direct the number itself,
// a k定 type each form of it with "*" for all but k of its digits (for four
// digits, three its four forms with one "*", two its six with two). None when
// draw is not `digits` digits.
std::vector<std::string> DrawCandidates(std::string_view draw, StatType type,
                                        int digits = kDefaultDigits);

// The same, from the type's candidate list already built; none when draw is
// not digits as long as the candidates.
std::vector<std::string> DrawCandidatesIn(std::string_view draw,
                                          const std::vector<std::string>& candidates);

}  // namespace vextora
