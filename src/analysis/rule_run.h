#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analysis/code_classes.h"
#include "analysis/forecaster_rule.h"
#include "analysis/number_filter.h"
#include "analysis/ticket_pick.h"
#include "analysis/track_records.h"
#include "engine/occurrence_counter.h"

namespace vextora {

// What a rule needs of one period: each forecaster with a file read, what
// their files hold (a bit per code, CodeBitWordsOf(L) words) and how they did.
struct RulePeriodInput {
  std::map<std::string, std::vector<std::uint64_t>> codeBits;
  std::map<std::string, ForecastOutcome> outcomes;
  const CodeCounts* counts = nullptr;  // of every file read, for a filter under Weighted
  int drawValue = 0;
};

// A period as the rule decided it.
struct RuledPeriod {
  std::vector<CountedForecaster> counted;
  TicketPick tickets;
};

// Runs a rule over the periods in order: each is decided on the records of
// the periods before it only, and only then joins the records.
class RuleRun {
 public:
  RuleRun(const ForecasterRule& rule, const CodeClasses& classes, int pick,
          const NumberFilter* filter);

  // None when nobody counts (under Best: no forecaster of the period has a record).
  std::optional<RuledPeriod> Decide(const RulePeriodInput& period);

  const TrackRecords& records() const { return records_; }

 private:
  ForecasterRule rule_;
  const CodeClasses& classes_;
  int pick_;
  std::optional<PreparedFilter> filter_;
  TrackRecords records_;
};

}  // namespace vextora
