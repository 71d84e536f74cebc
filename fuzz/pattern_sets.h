#pragma once

#include <string>
#include <vector>

#include "engine/patterns.h"

namespace vextora::fuzzing {

// The candidate list of each statistic type, built once per run: building it
// for every input would cost more than the input itself.
inline const std::vector<std::string>& PatternsOf(int type) {
  static const std::vector<std::string> sets[] = {
      BuildPatterns(kTypeDirect), BuildPatterns(kTypeThreeFixed), BuildPatterns(kTypeTwoFixed)};
  return sets[type];
}

}  // namespace vextora::fuzzing
