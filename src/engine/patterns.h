#pragma once

#include <string>
#include <vector>

#include "engine/stat_type.h"

namespace vextora {

// The candidate list of a statistic type, in its fixed order; empty for a
// value that names no type.
std::vector<std::string> BuildPatterns(StatType type);

}  // namespace vextora
