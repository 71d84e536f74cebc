/*
 * Scores the codes for the coming period: each forecaster with files gets a record, the rule
 * weighs those it counts, and each weight is added to the codes that forecaster's files hold.
 */
#include "analysis/rule_consensus.h"

#include <vector>

namespace vextora {

RuleConsensus CountByRule(const ForecasterRule& rule, const CodeClasses& classes,
                          const std::map<std::string, TrackRecord>& records,
                          const FileCodeSets& sets,
                          const std::map<std::string, std::vector<std::size_t>>& filesOf) {
  TrackRecord none;
  none.drawCount = static_cast<std::uint32_t>(classes.drawCount());
  std::map<std::string, TrackRecord> present;
  for (const auto& [name, files] : filesOf) {
    const auto found = records.find(name);
    // records may know more names; only those in filesOf go on to the rule.
    present[name] = found == records.end() ? none : found->second;
  }
  RuleConsensus consensus;
  consensus.scores.assign(static_cast<std::size_t>(CodeSpaceOf(classes.digits())), 0);
  std::map<std::string, std::uint64_t> weightOf;
  for (const CountedForecaster& f : CountedForecasters(rule, present)) {
    weightOf[f.name] = f.weight;
    // Fresh bits for each forecaster gather all their files first, so a code in two of them gets
    // the weight once.
    std::vector<std::uint64_t> codeBits(CodeBitWordsOf(classes.digits()), 0);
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
