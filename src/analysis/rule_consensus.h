#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "analysis/code_classes.h"
#include "analysis/forecaster_rule.h"
#include "analysis/track_records.h"
#include "engine/file_code_sets.h"

namespace vextora {

// A forecaster of the coming period and what the rule makes of them.
struct ConsensusForecaster {
  std::string name;
  TrackRecord record;  // as of the coming period; no periods without a history
  // Best: 1 when chosen, else 0. Weighted: D times the weight (1 without a
  // history), D the possible draws (10000 for four digits).
  std::uint64_t weight = 0;
};

struct RuleConsensus {
  std::vector<ConsensusForecaster> forecasters;  // every one with a file read, by name
  // Per code: the chosen forecasters holding it (Best), or the sum of the
  // weights of those holding it, in units of 1/D (Weighted).
  std::vector<std::uint64_t> scores;
  std::size_t counted = 0;  // forecasters whose files count
};

// The coming period's consensus under rule: filesOf gives each forecaster's
// files read in sets (several of one forecaster count as one, the union of
// their codes), records their records as of the coming period.
RuleConsensus CountByRule(const ForecasterRule& rule, const CodeClasses& classes,
                          const std::map<std::string, TrackRecord>& records,
                          const FileCodeSets& sets,
                          const std::map<std::string, std::vector<std::size_t>>& filesOf);

}  // namespace vextora
