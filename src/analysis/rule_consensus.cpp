#include "analysis/rule_consensus.h"

#include <array>

namespace vextora {

RuleConsensus CountByRule(const ForecasterRule& rule, const CodeClasses& classes,
                          const std::map<std::string, TrackRecord>& records,
                          const FileCodeSets& sets,
                          const std::map<std::string, std::vector<std::size_t>>& filesOf) {
  std::map<std::string, TrackRecord> present;
  for (const auto& [name, files] : filesOf) {
    const auto found = records.find(name);
    present[name] = found == records.end() ? TrackRecord{} : found->second;
  }
  RuleConsensus consensus;
  consensus.scores.assign(kCodeSpace, 0);
  std::map<std::string, std::uint64_t> weightOf;
  for (const CountedForecaster& f : CountedForecasters(rule, present)) {
    weightOf[f.name] = f.weight;
    std::array<std::uint64_t, kCodeBitWords> codeBits{};
    for (const std::size_t file : filesOf.at(f.name)) sets.AddCodeBits(file, codeBits);
    AddScores(classes, codeBits, f.weight, consensus.scores);
  }
  consensus.counted = weightOf.size();
  for (const auto& [name, record] : present) {
    const auto weight = weightOf.find(name);
    consensus.forecasters.push_back({name, record, weight == weightOf.end() ? 0 : weight->second});
  }
  return consensus;
}

}  // namespace vextora
