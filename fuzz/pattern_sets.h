#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/number_length.h"
#include "engine/patterns.h"
#include "engine/stat_type.h"

namespace vextora::fuzzing {

// The candidate list of each statistic type of each length, built once per
// run when first asked for: building it for every input would cost more than
// the input itself. The fuzz targets run on one thread.
inline const std::vector<std::string>& PatternsOf(StatType type, int digits = kDefaultDigits) {
  constexpr std::size_t kTypes = 4;
  static std::vector<std::string> sets[kMaxDigits - kMinDigits + 1][kTypes];
  std::vector<std::string>& set =
      sets[static_cast<std::size_t>(digits - kMinDigits)][static_cast<std::size_t>(type)];
  if (set.empty()) set = BuildPatterns(type, digits);
  return set;
}

}  // namespace vextora::fuzzing
