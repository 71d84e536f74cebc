#pragma once

#include <QString>
#include <optional>

#include "analysis/backtest.h"
#include "analysis/evidence.h"
#include "engine/number_length.h"
#include "engine/stat_type.h"

namespace vextora {

// The backtest's answer to "better than chance?" as sentences a user reads
// first, in the window's language, each figure formatted as the command line
// formats it: the periods compared, the strategy (with its money at a stake),
// the files as a whole, the forecasters better than chance after Holm's
// correction, and why a setting picked after seeing results has no valid p.
// The type is named with its length (`digits`) unless that is four.
QString EvidenceSentences(StatType type, const BacktestResult& result,
                          const std::optional<Stake>& stake, int digits = kDefaultDigits);

// The money sentence alone: "每注 2.00，中一注得 9000.00：投入 …".
QString MoneySentence(const StrategyFigures& strategy, const Stake& stake);

}  // namespace vextora
