/*
 * Ranks a draw's candidates by file count against every candidate of the type, using CountGroups
 * built once per call.
 */
#include "stats/draw_standing.h"

#include "stats/count_groups.h"
#include "stats/draw_candidates.h"
#include "stats/patterns.h"

namespace vextora {

std::vector<CandidateStanding> StandDrawCandidates(const CodeCounts& counts, std::string_view draw,
                                                   int typeIndex) {
  const std::vector<std::uint32_t> typeCounts = CountCandidates(counts, BuildPatterns(typeIndex));
  const CountGroups groups(typeCounts);
  std::vector<CandidateStanding> standings;
  for (std::string& candidate : DrawCandidates(draw, typeIndex)) {
    // The code is taken before the candidate is moved from below. It indexes counts, which covers
    // all codes, while groups covers only the type's.
    const int code = CandidateCode(candidate);
    const std::uint32_t files = counts[code];
    standings.push_back(
        {std::move(candidate), code, files, groups.RankOf(files), groups.SizeOf(files)});
  }
  return standings;
}

}  // namespace vextora
