#pragma once

#include <set>
#include <string>

#include "engine/patterns.h"

namespace vextora::testing {

// What all_code.txt holds when only the given candidates were listed: every
// other candidate of the type, in list order, each followed by a space.
inline std::string EveryCandidateBut(StatType type, const std::set<std::string>& listed = {}) {
  std::string text;
  for (const std::string& candidate : BuildPatterns(type)) {
    if (!listed.contains(candidate)) text += candidate + " ";
  }
  return text;
}

}  // namespace vextora::testing
