#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "analysis/count_range.h"
#include "analysis/forecaster_rule.h"
#include "analysis/rule_consensus.h"
#include "analysis/track_records.h"
#include "engine/file_code_sets.h"
#include "engine/stat_type.h"

namespace vextora {

// A forecaster rule as the 预测者 page hands it to the main window's tally:
// the rule of its last run and each forecaster's record after that run's last
// period, so that the loaded files are taken as the coming period's.
struct RuleForTally {
  ForecasterRule rule;
  StatType type = StatType::Direct;  // the backtest's, which the hits were judged by
  std::map<std::string, TrackRecord> records;
  int digits = kDefaultDigits;  // the backtest's length of numbers
};

// The main window's result under a rule, in place of its plain report.
struct RuleTallyReport {
  std::string text;  // GBK bytes, "\r\n" line ends, as a tally's report
  int codeCount = 0;
  // Every forecaster of a file read, by name, with what the rule made of them.
  std::vector<ConsensusForecaster> forecasters;
  std::size_t counted = 0;  // forecasters whose files count
};

// A file's forecaster: its name without the folder and without ".txt" (in
// any case), as the backtest names them.
std::string ForecasterOfPath(const std::string& path);

// The tally of the loaded files (paths in load order, sets their codes) under
// the rule: files that could not be read are left out, several files of one
// forecaster count as one. Best lists, as BuildReport does, the candidates by
// how many chosen forecasters hold them, within range; Weighted lists them by
// score (BuildScoreReport), the scores within range's bounds taken as whole
// scores (2 takes 2.0000, not 2.5000).
RuleTallyReport ReportByRule(const RuleForTally& applied, const std::vector<std::string>& paths,
                             const FileCodeSets& sets, StatType type, CountRange range,
                             bool showHeaders);

}  // namespace vextora
