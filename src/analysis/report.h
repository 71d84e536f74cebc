#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/patterns.h"

namespace vextora {

// A count bound as typed: leading white space, an optional sign, then digits up
// to the first other character; no digits give 0. Out-of-range values saturate.
int ParseCountBound(std::string_view text);

// Leading space, tab, CR, LF, vertical tab and form feed removed.
std::string TrimLeft(std::string text);

struct TallyReport {
  std::string text;  // GBK bytes, "\r\n" line ends
  int codeCount = 0;
  // Index c: " " + candidate for every candidate found in exactly c files.
  std::vector<std::string> buckets;
};

// Whether a report keeps its buckets, which only ListedGroups reads: for a
// caller that wants the text alone they would double the memory.
enum class ReportBuckets { Kept, Left };

// Groups candidates by count (counts[j] belongs to candidates[j], each at most
// fileCount) and writes the groups from lower to upper, highest count first,
// each under "出现 c 次的号码有:" when showHeaders.
TallyReport BuildReport(const std::vector<std::string>& candidates,
                        const std::vector<std::uint32_t>& counts, std::size_t fileCount, int lower,
                        int upper, bool showHeaders, ReportBuckets buckets = ReportBuckets::Kept);
TallyReport BuildReport(const PatternList& candidates, const std::vector<std::uint32_t>& counts,
                        std::size_t fileCount, int lower, int upper, bool showHeaders,
                        ReportBuckets buckets = ReportBuckets::Kept);

// BuildReport's text alone, for callers that keep neither the buckets nor the
// count: every pair of folders writes one.
std::string BuildReportText(const std::vector<std::string>& candidates,
                            const std::vector<std::uint32_t>& counts, std::size_t fileCount,
                            int lower, int upper, bool showHeaders);
std::string BuildReportText(const PatternList& candidates, const std::vector<std::uint32_t>& counts,
                            std::size_t fileCount, int lower, int upper, bool showHeaders);

// The candidates found in exactly `count` files, in list order.
struct CountGroup {
  int count = 0;
  std::vector<std::string> codes;
};

// The groups the report's text lists for lower..upper (the bounds given to
// BuildReport), highest count first, leaving out the empty ones. Read back
// from the buckets, so it holds for candidates without a space, as every
// statistic type's are.
std::vector<CountGroup> ListedGroups(const TallyReport& report, int lower, int upper);

}  // namespace vextora
