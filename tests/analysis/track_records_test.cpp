#include "analysis/track_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/forecaster_rule.h"

namespace vextora {
namespace {

TEST(TrackRecords, KeepTheLastWindowOfPeriodsAndTheirFinalRun) {
  const struct {
    int window;
    std::vector<ForecastOutcome> outcomes;
    TrackRecord expected;
  } cases[] = {
      {3, {}, {0, 0, 0, 0}},
      {3, {{true, 5}}, {1, 1, 5, 1}},
      {3, {{true, 5}, {false, 7}}, {2, 1, 12, -1}},
      // The oldest leaves the window, with its hit and its covered draws.
      {2, {{true, 5}, {false, 7}, {false, 1}}, {2, 0, 8, -2}},
      // A run longer than the window counts as far as the window reaches.
      {2, {{true, 1}, {true, 1}, {true, 1}, {true, 1}}, {2, 2, 2, 2}},
      {5, {{false, 1}, {true, 1}, {true, 1}}, {3, 2, 3, 2}},
  };
  for (const auto& c : cases) {
    TrackRecords records(c.window);
    for (const ForecastOutcome& outcome : c.outcomes) records.Add("f", outcome);
    const TrackRecord record = records.RecordOf("f");
    EXPECT_EQ(record.periods, c.expected.periods) << c.outcomes.size();
    EXPECT_EQ(record.hits, c.expected.hits) << c.outcomes.size();
    EXPECT_EQ(record.coveredDraws, c.expected.coveredDraws) << c.outcomes.size();
    EXPECT_EQ(record.streak, c.expected.streak) << c.outcomes.size();
  }
  EXPECT_EQ(TrackRecords(2).RecordOf("never").periods, 0);
}

TEST(ForecasterRule, WeightsRewardOnlyHitsBeyondChance) {
  const struct {
    int hits;
    std::uint64_t covered;
    std::uint64_t weight;
  } cases[] = {{0, 0, 10000}, {0, 500, 10000}, {1, 500, 19500}, {1, 10000, 10000}, {3, 1, 39999}};
  for (const auto& c : cases) {
    const TrackRecord record{1, c.hits, c.covered, 0};
    EXPECT_EQ(ScaledWeight(record), c.weight) << c.hits << " " << c.covered;
  }
}

// Greatest excess first; equal excess, more hits; then the name as text (a
// GBK name read as GB18030); no record, never chosen.
TEST(ForecasterRule, TheBestAreChosenByExcessThenHitsThenName) {
  const std::string zhangGbk = "\xD5\xC5\xC8\xFD";  // 张三 sorts after "b" as text
  const std::map<std::string, TrackRecord> present = {
      {"a", {2, 1, 2000, 1}},                               // 8000
      {"b", {2, 2, 12000, 2}},                              // 8000, more hits
      {zhangGbk, {2, 2, 12000, 2}}, {"d", {1, 1, 100, 1}},  // 9900
      {"new", {0, 0, 0, 0}},                                // no record
  };
  const auto names = [&](int best) {
    std::vector<std::string> chosen;
    for (const CountedForecaster& f : CountedForecasters({RuleKind::Best, best, 2}, present)) {
      EXPECT_EQ(f.weight, 1u);
      chosen.push_back(f.name);
    }
    return chosen;
  };
  EXPECT_EQ(names(2), (std::vector<std::string>{"d", "b"}));
  EXPECT_EQ(names(9), (std::vector<std::string>{"d", "b", zhangGbk, "a"}));
  EXPECT_TRUE(CountedForecasters({RuleKind::Best, 3, 2}, {{"new", {}}}).empty());
  const auto weighted = CountedForecasters({RuleKind::Weighted, 0, 2}, present);
  ASSERT_EQ(weighted.size(), present.size());
  EXPECT_EQ(weighted.back().name, zhangGbk);
  EXPECT_EQ(weighted.back().weight, 18000u);
}

}  // namespace
}  // namespace vextora
