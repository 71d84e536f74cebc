/*
 * Keeps the candidates whose index is set in the filter's passing set, together with their counts,
 * and builds the report from those.
 */
#include "analysis/filtered_report.h"

namespace vextora {

TallyReport BuildFilteredReport(const NumberFilter& filter,
                                const std::vector<std::string>& candidates,
                                const std::vector<std::uint32_t>& counts, std::size_t fileCount,
                                int lower, int upper, bool showHeaders) {
  // No result from PassingNumbers becomes an empty set, so nothing is kept.
  const NumberSet passing = PassingNumbers(filter, counts).value_or(NumberSet());
  std::vector<std::string> kept;
  std::vector<std::uint32_t> keptCounts;
  for (std::size_t j = 0; j < candidates.size() && j < counts.size() && j < passing.size(); ++j) {
    if (!passing.test(j)) continue;
    kept.push_back(candidates[j]);
    keptCounts.push_back(counts[j]);
  }
  return BuildReport(kept, keptCounts, fileCount, lower, upper, showHeaders);
}

}  // namespace vextora
