#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/patterns.h"

namespace vextora::fuzzing {

// The candidate list of each statistic type, built once per run: building it
// for every input would cost more than the input itself.
inline const std::vector<std::string>& PatternsOf(StatType type) {
  static const std::vector<std::string> sets[] = {BuildPatterns(StatType::Direct),
                                                  BuildPatterns(StatType::ThreeFixed),
                                                  BuildPatterns(StatType::TwoFixed)};
  return sets[static_cast<std::size_t>(type)];
}

}  // namespace vextora::fuzzing
