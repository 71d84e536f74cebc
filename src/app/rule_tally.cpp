/*
 * Tallies loaded files under a forecaster rule and turns the outcome into report text.
 * ReportByRule groups the readable files by forecaster, has CountByRule score the codes, then
 * copies the scores into the order of the candidate patterns. Weighted rules go to
 * BuildScoreReport with scaled bounds, other rules to BuildReport as plain counts.
 */
#include "app/rule_tally.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "analysis/code_classes.h"
#include "analysis/forecaster_rule.h"
#include "analysis/report.h"
#include "analysis/score_report.h"
#include "engine/patterns.h"

namespace vextora {

namespace {

std::map<std::string, std::vector<std::size_t>> FilesByForecaster(
    const std::vector<std::string>& paths, const FileCodeSets& sets) {
  // Failures are matched by path, so a failed path that is listed twice is left out both times.
  std::set<std::string> unread;
  for (const FileError& error : sets.errors()) unread.insert(error.path);
  std::map<std::string, std::vector<std::size_t>> files;
  // The index serves both paths and sets, so the loop ends with the shorter of the two.
  for (std::size_t file = 0; file < paths.size() && file < sets.fileCount(); ++file) {
    if (!unread.contains(paths[file])) files[ForecasterOfPath(paths[file])].push_back(file);
  }
  return files;
}

// A bound typed as a whole score in units of 1/unit (the possible draws),
// none below 0.
std::uint64_t ScaledBound(int bound, std::uint64_t unit) {
  // Clamped before the cast, as a negative bound would wrap to a huge unsigned value. With a unit
  // of 1000, a bound of 2 becomes 2000 and -1 becomes 0.
  return static_cast<std::uint64_t>(std::max(bound, 0)) * unit;
}

}  // namespace

std::string ForecasterOfPath(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return ForecasterName(slash == std::string::npos ? path : path.substr(slash + 1));
}

RuleTallyReport ReportByRule(const RuleForTally& applied, const std::vector<std::string>& paths,
                             const FileCodeSets& sets, StatType type, CountRange range,
                             bool showHeaders) {
  const int digits = sets.digits();
  const CodeClasses classes(type, digits);
  RuleConsensus consensus =
      CountByRule(applied.rule, classes, applied.records, sets, FilesByForecaster(paths, sets));
  const std::vector<std::string> candidates = BuildPatterns(type, digits);
  const std::vector<int>& codes = classes.candidateCodes();
  RuleTallyReport report;
  if (applied.rule.kind == RuleKind::Weighted) {
    const auto unit = static_cast<std::uint64_t>(classes.drawCount());
    std::vector<std::uint64_t> scores(candidates.size());
    for (std::size_t j = 0; j < scores.size() && j < codes.size(); ++j) {
      // Scores are indexed by code, candidates by their place in the pattern list; codes[j] leads
      // from the one to the other.
      scores[j] = consensus.scores[static_cast<std::size_t>(codes[j])];
    }
    // An upper bound below 0 takes none.
    if (range.upper >= 0) {
      // ScaledBound would raise a negative upper bound to 0 and let zero scores in, hence the test
      // above; skipping the call leaves the text empty and the count 0.
      ScoreReport byScore = BuildScoreReport(candidates, scores, ScaledBound(range.lower, unit),
                                             ScaledBound(range.upper, unit), showHeaders, digits);
      report.text = std::move(byScore.text);
      report.codeCount = byScore.codeCount;
    }
  } else {
    std::vector<std::uint32_t> counts(candidates.size());
    for (std::size_t j = 0; j < counts.size() && j < codes.size(); ++j) {
      // Without weights a score is a number of forecasters, so it is used as a count with no
      // scaling.
      counts[j] = static_cast<std::uint32_t>(consensus.scores[static_cast<std::size_t>(codes[j])]);
    }
    TallyReport byCount =
        BuildReport(candidates, counts, consensus.counted, range.lower, range.upper, showHeaders);
    report.text = std::move(byCount.text);
    report.codeCount = byCount.codeCount;
  }
  report.forecasters = std::move(consensus.forecasters);
  report.counted = consensus.counted;
  return report;
}

}  // namespace vextora
