#pragma once

#include <string>
#include <vector>

#include "engine/stat_type.h"

namespace vextora {

// The candidate list of a statistic type for numbers of `digits` characters,
// in its fixed order; empty for a type those numbers do not have. Four digits
// keep the orders they always had; other lengths list the fixed digits
// ascending, and for each their placements by the positions of their stars
// (numbered from 0, in lexicographic order): "*12", "1*2", "12*".
std::vector<std::string> BuildPatterns(StatType type, int digits = kDefaultDigits);

}  // namespace vextora
