/*
 * Runs a rule one period at a time, carrying only the records from call to call: Decide weighs the
 * period's forecasters on them, sums the weights into scores, picks tickets and finally adds the
 * period's outcomes, so periods must come in order.
 */
#include "analysis/rule_run.h"

#include <span>

namespace vextora {

RuleRun::RuleRun(const ForecasterRule& rule, const CodeClasses& classes, int pick,
                 const NumberFilter* filter)
    : rule_(rule),
      classes_(classes),
      pick_(pick),
      records_(rule.window, static_cast<std::uint32_t>(classes.drawCount())) {
  if (filter != nullptr) filter_.emplace(*filter);
}

std::optional<RuledPeriod> RuleRun::Decide(const RulePeriodInput& period) {
  std::map<std::string, TrackRecord> present;
  for (const auto& [name, outcome] : period.outcomes) present[name] = records_.RecordOf(name);
  std::optional<RuledPeriod> ruled = RuledPeriod{CountedForecasters(rule_, present), {}};
  if (ruled->counted.empty()) {
    ruled.reset();
  } else {
    std::vector<std::uint64_t> scores(static_cast<std::size_t>(CodeSpaceOf(classes_.digits())), 0);
    for (const CountedForecaster& f : ruled->counted) {
      AddScores(classes_, period.codeBits.at(f.name), f.weight, scores);
    }
    std::optional<NumberSet> passing;
    // With a filter under Weighted, period.counts is dereferenced and must be set.
    if (filter_) {
      // A files condition reads the files that count: the chosen ones under
      // Best, whose scores count them, and every one under Weighted.
      const CodeCounts counted =
          rule_.kind == RuleKind::Best ? CodeCounts(scores.begin(), scores.end()) : *period.counts;
      passing = filter_->Passing(NumberFileCounts(counted));
    }
    ruled->tickets =
        PickTickets(classes_, scores, period.drawValue, pick_, passing ? &*passing : nullptr);
  }
  // Runs even when nobody counted: under Best the first period would otherwise leave no records,
  // and no later one could be decided.
  for (const auto& [name, outcome] : period.outcomes) records_.Add(name, outcome);
  return ruled;
}

}  // namespace vextora
