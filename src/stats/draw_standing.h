#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "stats/occurrence_counter.h"

namespace vextora {

// Where one candidate that a draw made come true stood in the report.
struct CandidateStanding {
  std::string candidate;
  int code = -1;  // CandidateCode(candidate)
  std::uint32_t files = 0;
  int groupRank = 0;
  std::size_t groupSize = 0;
};

// For each of DrawCandidates(draw, typeIndex), in its order: its file count in
// counts and its group among all candidates of the type.
std::vector<CandidateStanding> StandDrawCandidates(const CodeCounts& counts, std::string_view draw,
                                                   int typeIndex);

}  // namespace vextora
