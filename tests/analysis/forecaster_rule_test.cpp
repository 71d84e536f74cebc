#include "analysis/forecaster_rule.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "analysis/backtest.h"
#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::ScratchFolder;

// C forecasts from p2 on. With a window of 2, worked out by hand (excess in
// units of 1/10000, 10000 * hits - covered draws):
//   p1: nobody has a record.
//   p2: A 9999 (hit, 1 number), B -2 (missed with 2); C none yet.
//   p3: A 19996, C 9998, B 9997.
//   p4: A 9996 (p2 hit, p3 miss), B and C 19997 each with 2 hits: B by name.
class RuleTree : public ::testing::Test {
 protected:
  RuleTree() {
    root_.Write("p1/A.txt", "1111");
    root_.Write("p1/B.txt", "2222 3333");
    root_.Write("p2/A.txt", "1111 2222 3333");
    root_.Write("p2/B.txt", "2222");
    root_.Write("p2/C.txt", "2222 4444");
    root_.Write("p3/A.txt", "4444");
    root_.Write("p3/B.txt", "3333 5555");
    root_.Write("p3/C.txt", "3333");
    root_.Write("p4/A.txt", "5555");
    root_.Write("p4/B.txt", "6666");
    root_.Write("p4/C.txt", "5555 6666");
  }
  BacktestResult Run(const ForecasterRule& rule) const {
    return RunBacktest(root_.path(), draws_, {StatType::Direct, 1, std::nullopt, rule});
  }
  static std::vector<std::string> Counted(const PeriodOutcome& period) {
    std::vector<std::string> shown;
    for (const CountedForecaster& f : period.counted) {
      shown.push_back(f.name + ":" + std::to_string(f.weight));
    }
    return shown;
  }
  ScratchFolder root_;
  std::vector<Draw> draws_ = {{"p1", "1111"}, {"p2", "2222"}, {"p3", "3333"}, {"p4", "5555"}};
};

TEST_F(RuleTree, TheBestAreChosenOnEarlierPeriodsOnly) {
  const struct {
    int best;
    std::vector<std::vector<std::string>> counted;  // per period
    std::vector<std::uint32_t> picked;
    std::vector<std::uint32_t> winning;
  } cases[] = {
      {1, {{}, {"A:1"}, {"A:1"}, {"B:1"}}, {0, 3, 1, 1}, {0, 1, 0, 0}},
      // p2: 2222 in A's and B's files; p3: A's 4444 and C's 3333 once each;
      // p4: 6666 in B's and C's.
      {2, {{}, {"A:1", "B:1"}, {"A:1", "C:1"}, {"B:1", "C:1"}}, {0, 1, 2, 1}, {0, 1, 1, 0}},
  };
  for (const auto& c : cases) {
    const BacktestResult result = Run({RuleKind::Best, c.best, 2});
    ASSERT_EQ(result.periods.size(), 4u);
    for (std::size_t p = 0; p < 4; ++p) {
      EXPECT_EQ(Counted(result.periods[p]), c.counted[p]) << c.best << " p" << p + 1;
      EXPECT_EQ(result.periods[p].picked, c.picked[p]) << c.best << " p" << p + 1;
      EXPECT_EQ(result.periods[p].winning, c.winning[p]) << c.best << " p" << p + 1;
    }
    EXPECT_EQ(result.periodsWithoutRecords, std::vector<std::string>{"p1"});
    EXPECT_EQ(result.strategy.periods, 3u);
    // The plain consensus over p2-p4: 2222, 3333, then 5555 and 6666; all win but 6666.
    ASSERT_TRUE(result.baselineStrategy);
    EXPECT_EQ(result.baselineStrategy->periods, 3u);
    EXPECT_EQ(result.baselineStrategy->tickets, 4u);
    EXPECT_EQ(result.baselineStrategy->winningTickets, 3u);
  }
  const BacktestResult one = Run({RuleKind::Best, 1, 2});
  EXPECT_EQ(one.strategy.tickets, 5u);
  EXPECT_EQ(one.strategy.winningTickets, 1u);
  EXPECT_NEAR(one.strategy.pValue, 1 - (1 - 3e-4) * (1 - 1e-4) * (1 - 1e-4), 1e-15);
}

TEST_F(RuleTree, WeightsFollowTheRecordsBeforeEachPeriod) {
  const BacktestResult result = Run({RuleKind::Weighted, 0, 2});
  const std::vector<std::vector<std::string>> counted = {
      {"A:10000", "B:10000"},
      {"A:19999", "B:10000", "C:10000"},
      {"A:29996", "B:19997", "C:19998"},
      {"A:19996", "B:29997", "C:29997"},
  };
  // Top scores: p1 all three numbers at 1; p2 2222 (39999); p3 3333 (B + C
  // 39995 against A's 4444 29996); p4 6666 (B + C 59994 against 5555 49993).
  const std::vector<std::uint32_t> picked = {3, 1, 1, 1};
  const std::vector<std::uint32_t> winning = {1, 1, 1, 0};
  for (std::size_t p = 0; p < 4; ++p) {
    EXPECT_EQ(Counted(result.periods[p]), counted[p]) << "p" << p + 1;
    EXPECT_EQ(result.periods[p].picked, picked[p]) << "p" << p + 1;
    EXPECT_EQ(result.periods[p].winning, winning[p]) << "p" << p + 1;
  }
  EXPECT_TRUE(result.periodsWithoutRecords.empty());
  EXPECT_EQ(result.strategy.tickets, 6u);
  EXPECT_EQ(result.strategy.winningTickets, 3u);
  EXPECT_EQ(result.baselineStrategy->tickets, 7u);
  EXPECT_EQ(result.baselineStrategy->winningTickets, 4u);
}

TEST_F(RuleTree, SeriesRunsAndRecordsAtTheEnd) {
  const BacktestResult result = Run({RuleKind::Best, 1, 2});
  const struct {
    std::string name;
    std::vector<std::optional<bool>> series;
    int streak, longestHits, longestMisses;
    TrackRecord atEnd;  // over p3 and p4
  } forecasters[] = {
      {"A", {true, true, false, true}, 1, 2, 1, {2, 1, 2, 1}},
      {"B", {false, true, true, false}, -1, 2, 1, {2, 1, 3, -1}},
      {"C", {std::nullopt, true, true, true}, 3, 3, 0, {2, 2, 3, 2}},
  };
  for (const auto& f : forecasters) {
    const auto record = std::find_if(result.forecasters.begin(), result.forecasters.end(),
                                     [&](const ForecasterRecord& r) { return r.name == f.name; });
    ASSERT_NE(record, result.forecasters.end()) << f.name;
    EXPECT_EQ(record->series, f.series) << f.name;
    EXPECT_EQ(record->streak, f.streak) << f.name;
    EXPECT_EQ(record->longestHitRun, f.longestHits) << f.name;
    EXPECT_EQ(record->longestMissRun, f.longestMisses) << f.name;
    const TrackRecord& atEnd = result.recordsAtEnd.at(f.name);
    EXPECT_EQ(atEnd.periods, f.atEnd.periods) << f.name;
    EXPECT_EQ(atEnd.hits, f.atEnd.hits) << f.name;
    EXPECT_EQ(atEnd.coveredDraws, f.atEnd.coveredDraws) << f.name;
    EXPECT_EQ(atEnd.streak, f.atEnd.streak) << f.name;
  }
}

// Nothing decided for a period reads a later one: other files and other
// draws after p2 leave p1 and p2 as they were.
TEST_F(RuleTree, LaterPeriodsChangeNothingBefore) {
  const ForecasterRule rules[] = {{RuleKind::Best, 1, 2}, {RuleKind::Weighted, 0, 2}};
  const BacktestResult befores[] = {Run(rules[0]), Run(rules[1])};
  root_.Write("p3/A.txt", "3333 9999");
  root_.Write("p3/D.txt", "3333");
  root_.Write("p4/C.txt", "0000");
  draws_[2].number = "9999";
  draws_[3].number = "0000";
  for (int r = 0; r < 2; ++r) {
    const BacktestResult& before = befores[r];
    const BacktestResult after = Run(rules[r]);
    for (std::size_t p = 0; p < 2; ++p) {
      EXPECT_EQ(Counted(after.periods[p]), Counted(before.periods[p])) << p;
      EXPECT_EQ(after.periods[p].picked, before.periods[p].picked) << p;
      EXPECT_EQ(after.periods[p].winning, before.periods[p].winning) << p;
    }
    EXPECT_NE(Counted(after.periods[3]), Counted(before.periods[3]));
  }
}

}  // namespace
}  // namespace vextora
