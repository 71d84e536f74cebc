#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/number_filter.h"
#include "analysis/report.h"

namespace vextora {

// BuildReport over only the candidates that pass filter, in their order, so
// that the code count is of those. The candidates are the direct ones of
// filter.digits digits in order (0000-9999 for four, BuildPatterns(
// StatType::Direct, digits)): a candidate's place is its number, and counts[j]
// the file count a `files` condition reads for it.
// With fewer counts than numbers, a filter that reads file counts passes none.
TallyReport BuildFilteredReport(const NumberFilter& filter,
                                const std::vector<std::string>& candidates,
                                const std::vector<std::uint32_t>& counts, std::size_t fileCount,
                                int lower, int upper, bool showHeaders);

}  // namespace vextora
