/*
 * Ranks the candidates a draw makes come true by file count against their whole type: the
 * constructor fixes the list and the codes in step with it, and Stand groups the counts at those
 * codes, then looks up each drawn candidate's own count.
 */
#include "analysis/draw_standing.h"

#include "analysis/count_groups.h"
#include "analysis/draw_candidates.h"
#include "engine/patterns.h"

namespace vextora {

DrawStanding::DrawStanding(StatType type, int digits) : candidates_(BuildPatterns(type, digits)) {
  codes_.reserve(candidates_.size());
  for (const std::string& candidate : candidates_) codes_.push_back(CandidateCode(candidate));
}

std::vector<CandidateStanding> DrawStanding::Stand(const CodeCounts& counts,
                                                   std::string_view draw) const {
  std::vector<std::uint32_t> typeCounts;
  typeCounts.reserve(codes_.size());
  for (const int code : codes_) typeCounts.push_back(counts[code]);
  const CountGroups groups(typeCounts);
  std::vector<CandidateStanding> standings;
  // The list returned here is a fresh copy, so moving its strings out leaves candidates_ whole for
  // the next draw.
  for (std::string& candidate : DrawCandidatesIn(draw, candidates_)) {
    const int code = CandidateCode(candidate);
    const std::uint32_t files = counts[code];
    standings.push_back(
        {std::move(candidate), code, files, groups.RankOf(files), groups.SizeOf(files)});
  }
  return standings;
}

}  // namespace vextora
