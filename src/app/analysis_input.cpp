/*
 * Bundles a tally with its candidates and counts, and turns such counts into the bars of a
 * distribution.
 */
#include "app/analysis_input.h"

#include <algorithm>
#include <map>

#include "engine/occurrence_counter.h"
#include "engine/patterns.h"

namespace vextora {

AnalysisInput MakeAnalysisInput(std::vector<std::string> paths,
                                std::shared_ptr<const FileCodeSets> codeSets, StatType type,
                                CountRange range) {
  AnalysisInput input;
  // The code sets are read here and for the counts before the pointer is moved into input, which
  // leaves the parameter null.
  input.digits = codeSets->digits();
  input.candidates = BuildPatterns(type, input.digits);
  input.counts = CountCandidates(codeSets->counts(), input.candidates);
  input.paths = std::move(paths);
  input.codeSets = std::move(codeSets);
  input.type = type;
  input.range = range;
  return input;
}

std::vector<CountGroupSize> GroupSizesPerCount(const std::vector<std::uint32_t>& counts,
                                               std::optional<CountRange> range) {
  std::map<std::uint32_t, std::size_t> sizes;
  for (const std::uint32_t count : counts) {
    const bool inRange = !range || range->Contains(count);
    if (count > 0 && inRange) ++sizes[count];
  }
  std::vector<CountGroupSize> bars;
  if (sizes.empty()) return bars;
  // Counts that no candidate has still get a bar, of size 0: counts 2, 2 and 5 give (2, 2), (3,
  // 0), (4, 0) and (5, 1).
  for (std::uint32_t count = sizes.begin()->first; count <= sizes.rbegin()->first; ++count) {
    const auto found = sizes.find(count);
    bars.push_back({count, found == sizes.end() ? 0 : found->second});
  }
  return bars;
}

}  // namespace vextora
