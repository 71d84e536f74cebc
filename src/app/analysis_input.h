#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/count_range.h"
#include "engine/file_code_sets.h"
#include "engine/number_length.h"
#include "engine/stat_type.h"

namespace vextora {

// What the analysis view shows: one tally of a set of loaded files, taken
// whole, so the view does not depend on how the main window keeps its data.
struct AnalysisInput {
  std::vector<std::string> paths;                // in load order
  std::shared_ptr<const FileCodeSets> codeSets;  // per file, in the same order
  StatType type = StatType::Direct;
  CountRange range;                     // the tally's 次数 … 至
  std::vector<std::string> candidates;  // BuildPatterns(type, digits)
  std::vector<std::uint32_t> counts;    // per candidate, the files holding it
  int digits = kDefaultDigits;          // the numbers' length, codeSets->digits()
};

// The input of a tally of type over range, its candidates counted from
// the code sets, of their length.
AnalysisInput MakeAnalysisInput(std::vector<std::string> paths,
                                std::shared_ptr<const FileCodeSets> codeSets, StatType type,
                                CountRange range);

// One bar of the distribution: how many candidates (size) occur in count files.
struct CountGroupSize {
  std::uint32_t count = 0;
  std::size_t size = 0;
};

// Per file count from the lowest to the highest that some candidate has,
// within range when one is given, the number of candidates with that count.
// Candidates in no file are left out: their group would dwarf every other.
std::vector<CountGroupSize> GroupSizesPerCount(const std::vector<std::uint32_t>& counts,
                                               std::optional<CountRange> range);

}  // namespace vextora
