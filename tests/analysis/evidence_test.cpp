#include "analysis/evidence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/backtest.h"
#include "analysis/evidence_text.h"
#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::ScratchFolder;

// Every number 0000-9999, as one forecaster who covers every draw writes them.
std::string EveryNumber() {
  std::string text;
  for (int n = 0; n < 10000; ++n) text += std::to_string(10000 + n).substr(1) + " ";
  return text;
}

struct Expected {
  double expected;
  double pValue;
  double pAdjusted;
};

void ExpectForecaster(const BacktestResult& result, const std::string& name, int hits,
                      const Expected& figures) {
  for (const ForecasterRecord& f : result.forecasters) {
    if (f.name != name) continue;
    EXPECT_EQ(f.hits, hits) << name;
    EXPECT_NEAR(f.chance.expected, figures.expected, 1e-12) << name;
    EXPECT_NEAR(f.chance.pValue, figures.pValue, 1e-12) << name;
    EXPECT_NEAR(f.pAdjusted, figures.pAdjusted, 1e-12) << name;
    if (figures.expected == 0) {
      EXPECT_FALSE(f.chance.lift) << name;
    } else {
      EXPECT_NEAR(*f.chance.lift, hits / figures.expected, 1e-9) << name;
    }
    return;
  }
  ADD_FAILURE() << name << " is not among the forecasters";
}

void ExpectCalibration(const BacktestResult& result, const std::vector<CalibrationRow>& rows) {
  ASSERT_EQ(result.calibration.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(result.calibration[i].files, rows[i].files) << i;
    EXPECT_EQ(result.calibration[i].observed, rows[i].observed) << i;
    EXPECT_NEAR(result.calibration[i].expected, rows[i].expected, 1e-12) << i;
  }
}

// p1: "all" holds every number, "one" the draw; p2: "all" again and "empty"
// with no number; p3: only "empty", so no file holds anything there.
class DirectEvidence : public ::testing::Test {
 protected:
  DirectEvidence() {
    root_.Write("p1/all.txt", EveryNumber());
    root_.Write("p1/one.txt", "0415");
    root_.Write("p2/all.txt", EveryNumber());
    root_.Write("p2/empty.txt", "nothing");
    root_.Write("p3/empty.txt", "nothing");
  }
  BacktestResult Run(int pick) const {
    return RunBacktest(root_.path(), {{"p1", "0415"}, {"p2", "1234"}, {"p3", "5555"}},
                       {StatType::Direct, pick});
  }
  ScratchFolder root_;
};

TEST_F(DirectEvidence, ChanceCalibrationAndForecasters) {
  const BacktestResult result = Run(1);
  // Hits a draw gives: p1 1 everywhere and 2 on 0415, p2 1, p3 0.
  EXPECT_EQ(result.chance.observed, 3u);
  EXPECT_NEAR(result.chance.expected, 2.0001, 1e-12);
  EXPECT_NEAR(result.chance.sd, std::sqrt(9999e-8), 1e-12);
  EXPECT_NEAR(result.chance.pValue, 1e-4, 1e-16);
  ExpectCalibration(result, {{0, 1, 1.0}, {1, 1, 1.9999}, {2, 1, 0.0001}});

  // Covering every draw, "all" hits by certainty: p 1, lift 1; "empty" covers
  // none, is not tested and does not count among the forecasters adjusted for.
  ExpectForecaster(result, "all", 2, {2.0, 1.0, 1.0});
  ExpectForecaster(result, "one", 1, {1e-4, 1e-4, 2e-4});
  ExpectForecaster(result, "empty", 0, {0.0, 1.0, 1.0});
}

TEST_F(DirectEvidence, TheStrategyPicksTheTopGroupsHeldByAFile) {
  const struct {
    int pick;
    std::uint64_t tickets;
    std::uint64_t winning;
    double expected;
    double pValue;
  } cases[] = {
      // p1 picks 0415 alone, p2 every number (all held by one file), p3 none.
      {1, 10001, 2, 1.0001, 1e-4},
      // p1 now every number too: its ticket 0415 wins whatever the draw.
      {2, 20000, 2, 2.0, 1.0},
  };
  for (const auto& c : cases) {
    const BacktestResult result = Run(c.pick);
    const StrategyFigures& s = result.strategy;
    EXPECT_EQ(s.pick, c.pick);
    EXPECT_EQ(s.periods, 3u) << "p3's files were read, though they hold nothing";
    EXPECT_EQ(s.tickets, c.tickets) << c.pick;
    EXPECT_EQ(s.winningTickets, c.winning) << c.pick;
    EXPECT_EQ(s.hitPeriods, 2u) << c.pick;
    EXPECT_NEAR(s.expectedWinningTickets, c.expected, 1e-12) << c.pick;
    EXPECT_NEAR(s.pValue, c.pValue, 1e-15) << c.pick;
    EXPECT_EQ(result.periods[2].picked, 0u);
  }
}

TEST(Evidence, APeriodWithoutAReadableFileIsLeftOut) {
  ScratchFolder root;
  root.Write("p1/a.txt", "0415");
  std::filesystem::create_directories(root / "p2");
  const BacktestResult result =
      RunBacktest(root.path(), {{"p1", "0415"}, {"p2", "0415"}}, {StatType::Direct, 1});
  ASSERT_EQ(result.periods.size(), 2u);
  EXPECT_EQ(result.strategy.periods, 1u);
  EXPECT_EQ(result.strategy.tickets, 1u);
  EXPECT_EQ(result.chance.observed, 1u);
  ExpectCalibration(result, {{0, 0, 0.9999}, {1, 1, 0.0001}});
}

// Three: classes of 1000 by the position of "*". 04*5 (2 files) covers 04?5,
// *415 covers ?415, 9*99 covers 9?99; the draw 0415 gets 2 + 1.
TEST(Evidence, ThreeFixedClasses) {
  ScratchFolder root;
  root.Write("p1/a.txt", "04*5 *415");
  root.Write("p1/b.txt", "04*5 9*99");
  const BacktestResult result =
      RunBacktest(root.path(), {{"p1", "0415"}}, {StatType::ThreeFixed, 1});
  EXPECT_EQ(result.chance.observed, 3u);
  EXPECT_NEAR(result.chance.expected, 0.004, 1e-15);
  EXPECT_NEAR(result.chance.pValue, 1e-4, 1e-16);  // 0415 alone gives 3
  ExpectCalibration(result, {{0, 2, 3.997}, {1, 1, 0.002}, {2, 1, 0.001}});
  // a covers 04?5 and ?415 (19 draws), b 04?5 and 9?99 (20); Holm over 2.
  ExpectForecaster(result, "a", 1, {0.0019, 0.0019, 0.0038});
  ExpectForecaster(result, "b", 1, {0.002, 0.002, 0.0038});
  EXPECT_EQ(result.strategy.tickets, 1u);  // 04*5
  EXPECT_EQ(result.strategy.winningTickets, 1u);
  EXPECT_NEAR(result.strategy.expectedWinningTickets, 0.001, 1e-15);
  EXPECT_NEAR(result.strategy.pValue, 0.001, 1e-15);  // the 10 draws 04?5

  const BacktestResult two = RunBacktest(root.path(), {{"p1", "0415"}}, {StatType::ThreeFixed, 2});
  EXPECT_EQ(two.strategy.tickets, 3u);
  EXPECT_EQ(two.strategy.winningTickets, 2u);
  EXPECT_NEAR(two.strategy.pValue, 1e-4, 1e-16);  // only 0415 wins two
}

// A forecaster's files in a period cover the draws of their codes together:
// 04?5 and ?415 share 0415.
TEST(Evidence, AForecastersFilesCoverTogether) {
  ScratchFolder root;
  root.Write("p1/x.txt", "04*5");
  root.Write("p1/x.TXT", "*415 1234");
  const BacktestResult result =
      RunBacktest(root.path(), {{"p1", "5555"}}, {StatType::ThreeFixed, 1});
  ExpectForecaster(result, "x", 0, {0.0019, 1.0, 1.0});
}

// Two: classes of 100 by the positions of "**". 04** covers 04??, **15
// covers ??15, 77** covers 77??: 0415 and 7715 give 2.
TEST(Evidence, TwoFixedClasses) {
  ScratchFolder root;
  root.Write("p1/a.txt", "04** **15");
  root.Write("p1/b.txt", "77**");
  const BacktestResult result = RunBacktest(root.path(), {{"p1", "0415"}}, {StatType::TwoFixed, 1});
  EXPECT_EQ(result.chance.observed, 2u);
  EXPECT_NEAR(result.chance.expected, 0.03, 1e-15);
  EXPECT_NEAR(result.chance.pValue, 2e-4, 1e-16);
  ExpectCalibration(result, {{0, 4, 5.97}, {1, 2, 0.03}});
  ExpectForecaster(result, "a", 1, {0.0199, 0.0199, 0.0398});
  ExpectForecaster(result, "b", 0, {0.01, 1.0, 1.0});
  EXPECT_EQ(result.strategy.tickets, 3u);
  EXPECT_EQ(result.strategy.winningTickets, 2u);
  EXPECT_NEAR(result.strategy.pValue, 2e-4, 1e-16);
  EXPECT_TRUE(BetterThanChance(result.forecasters[0].pAdjusted));
}

// A filter takes tickets out of the picked groups, which stay ranked among
// all candidates; a `files` condition reads each period's own counts.
TEST(Evidence, TheStrategysTicketsPassTheFilter) {
  ScratchFolder root;
  root.Write("p1/a.txt", "0415 1234 5678");
  root.Write("p1/b.txt", "0415 1234");
  root.Write("p2/c.txt", "1234");
  root.Write("p2/d.txt", "9999 1234");
  const std::vector<Draw> draws = {{"p1", "0415"}, {"p2", "1234"}};
  const NumberFilter withoutZero{{0, 0}, {KillCondition{"0"}}};
  const NumberFilter inTwoFiles{{0, 0}, {RangeCondition{RangedFeature::FileCount, {2, 2}}}};
  const struct {
    int pick;
    NumberFilter filter;
    std::uint64_t tickets;
    std::uint64_t winning;
    double pValue;
  } cases[] = {
      // p1 picks 1234 (0415 has a 0), p2 1234: one win, on the two draws
      // that are 1234, each 1 in 10000.
      {1, withoutZero, 2, 1, 1 - (1 - 1e-4) * (1 - 1e-4)},
      // Every number held, but only those in two files: p1 0415 and 1234, p2 1234.
      {2, inTwoFiles, 3, 2, 2e-4 * 1e-4},
  };
  for (const auto& c : cases) {
    const BacktestResult result =
        RunBacktest(root.path(), draws, {StatType::Direct, c.pick, c.filter});
    EXPECT_EQ(result.strategy.tickets, c.tickets) << c.pick;
    EXPECT_EQ(result.strategy.winningTickets, c.winning) << c.pick;
    EXPECT_NEAR(result.strategy.expectedWinningTickets, static_cast<double>(c.tickets) / 1e4, 1e-15)
        << c.pick;
    EXPECT_NEAR(result.strategy.pValue, c.pValue, 1e-15) << c.pick;
    // The files as a whole are no strategy: the filter leaves them be.
    EXPECT_EQ(result.chance.observed, 4u) << c.pick;
  }
}

TEST(Evidence, MoneyAtAStake) {
  StrategyFigures strategy;
  strategy.tickets = 240;
  strategy.winningTickets = 2;
  strategy.expectedWinningTickets = 0.24;
  const StrategyMoney money = MoneyOf(strategy, {2, 9000});
  EXPECT_DOUBLE_EQ(money.cost, 480);
  EXPECT_DOUBLE_EQ(money.returned, 18000);
  EXPECT_DOUBLE_EQ(money.net, 17520);
  EXPECT_DOUBLE_EQ(money.expectedNet, 0.24 * 9000 - 480);
  EXPECT_DOUBLE_EQ(*money.roi, 17520.0 / 480);
  EXPECT_FALSE(MoneyOf(StrategyFigures{}, {2, 9000}).roi);
}

TEST(EvidenceText, FiguresShowAlikeEverywhere) {
  const struct {
    std::string shown;
    std::string expected;
  } cases[] = {
      {PValueText(0.69), "0.69"},       {PValueText(0.0056), "0.0056"},
      {PValueText(1.0), "1.0"},         {PValueText(0.5), "0.50"},
      {PValueText(0.99999), "1.0"},     {PValueText(0.04999), "0.050"},
      {PValueText(0.001), "0.0010"},    {PValueText(0.000999), "< 0.001"},
      {PValueClause(0.45), "p = 0.45"}, {PValueClause(1e-9), "p < 0.001"},
      {ExpectedText(36.25), "36.2"},    {ExpectedText(2.4), "2.4"},
      {ExpectedText(0.0419), "0.042"},  {ExpectedText(0), "0"},
      {LiftText(1.255), "1.25"},        {MoneyText(-12.5), "-12.50"},
      {MoneyText(-0.001), "0.00"},      {RoiText(-0.375), "-37.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.shown, c.expected);
  // Decided on the value, not on what is shown: 0.04999 shows as 0.050.
  EXPECT_TRUE(BetterThanChance(0.04999));
  EXPECT_FALSE(BetterThanChance(0.05));
}

}  // namespace
}  // namespace vextora
