#pragma once

#include <optional>
#include <string>

#include "analysis/backtest.h"
#include "analysis/evidence.h"
#include "analysis/forecaster_rule.h"
#include "engine/stat_type.h"

namespace vextora {

// The plain sentences that lead backtest's text: whether the picked
// candidates won more often than chance, the files as a whole against
// chance, the forecasters that did better than chance once the many
// forecasters tested are allowed for, and why a setting picked after looking
// at several results has no valid p-value. Each ends with a newline.
// filterPath names the filter the tickets passed, when there was one; under
// rule the strategy is the rule's, set beside the plain consensus's.
std::string EvidenceSentences(StatType type, const BacktestResult& result,
                              const std::optional<Stake>& stake,
                              const std::optional<std::string>& filterPath = std::nullopt,
                              const std::optional<ForecasterRule>& rule = std::nullopt);

// "只统计近 N 期战绩最好的 K 位预测者" or "按近 N 期战绩加权".
std::string RuleText(const ForecasterRule& rule);

}  // namespace vextora
