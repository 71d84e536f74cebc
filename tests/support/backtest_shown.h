#pragma once

#include <string>

#include "analysis/backtest.h"

namespace vextora::testing {

// Each period's draw, files and candidates' standings, then each forecaster's
// hits of periods, a line each: what two runs of one backtest must agree on.
inline std::string ShownPeriodsAndForecasters(const BacktestResult& result) {
  std::string shown;
  for (const PeriodOutcome& period : result.periods) {
    shown += period.period + " " + period.draw + " " + std::to_string(period.files) + ":";
    for (const CandidateStanding& c : period.candidates) {
      shown += " " + c.candidate + "/" + std::to_string(c.files) + "/" +
               std::to_string(c.groupRank) + "/" + std::to_string(c.groupSize);
    }
    shown += "\n";
  }
  for (const ForecasterRecord& f : result.forecasters) {
    shown += f.name + " " + std::to_string(f.hits) + "/" + std::to_string(f.periods) + "\n";
  }
  return shown;
}

}  // namespace vextora::testing
