/*
 * Weighs hits found in the files against what fair draws would give: for the files as a whole, per
 * agreement level, for a buying strategy and for one forecaster. These functions walk the periods,
 * adding up what was observed and what chance expects; where a p-value is wanted they also collect
 * each period's distribution or chance and hand the lot to an exact tail function. MoneyOf prices
 * the result of StrategyOf, so that comes first.
 */
#include "analysis/evidence.h"

#include <cmath>
#include <map>

#include "analysis/code_classes.h"
#include "analysis/exact_tails.h"

namespace vextora {

bool BetterThanChance(double pValue) { return pValue < kSignificanceLevel; }

ChanceFigures ChanceOf(std::span<const PeriodChance> periods) {
  ChanceFigures chance;
  chance.periods = periods.size();
  std::vector<DrawDistribution> parts;
  double variance = 0;
  std::uint64_t hitsSum = 0;
  for (const PeriodChance& period : periods) {
    chance.observed += period.hits;
    // drawCount^2 times the period's variance, in integers, so that a spread
    // of zero is exactly zero.
    const unsigned __int128 scaled =
        period.drawCount * period.hitsSquareSum -
        static_cast<unsigned __int128>(period.hitsSum) * period.hitsSum;
    const double drawCount = period.drawCount;
    // Variances add because the periods' draws are taken as independent; the square root is taken
    // once, over the sum.
    variance += static_cast<double>(scaled) / (drawCount * drawCount);
    hitsSum += period.hitsSum;
    parts.push_back(period.hitsOverDraws);
  }
  // The periods of one game share their draws.
  const double drawCount = periods.empty() ? kDrawCount : periods.front().drawCount;
  chance.expected = static_cast<double>(hitsSum) / drawCount;
  chance.sd = std::sqrt(variance);
  chance.pValue = UpperTailOfSum(parts, chance.observed);
  return chance;
}

std::vector<CalibrationRow> CalibrationOf(std::span<const PeriodChance> periods,
                                          std::uint32_t classSize) {
  std::map<std::uint32_t, std::pair<std::uint64_t, std::uint64_t>> atLevel;  // observed, candidates
  for (const PeriodChance& period : periods) {
    for (const std::uint32_t files : period.drawCandidateFiles) ++atLevel[files].first;
    for (std::size_t files = 0; files < period.candidatesWithFiles.size(); ++files) {
      // The index is the file count, so even a count that no candidate has gets an entry here; the
      // test below drops those that are 0 on both sides.
      atLevel[static_cast<std::uint32_t>(files)].second += period.candidatesWithFiles[files];
    }
  }
  std::vector<CalibrationRow> rows;
  for (const auto& [files, figures] : atLevel) {
    // With a classSize of 100, 500 candidates at a level give 5 expected.
    if (figures.first == 0 && figures.second == 0) continue;
    // Each class holds classSize candidates, one of them the draw's.
    rows.push_back({files, figures.first,
                    static_cast<double>(figures.second) / static_cast<double>(classSize)});
  }
  return rows;
}

StrategyFigures StrategyOf(std::span<const TicketPick> tickets, std::uint32_t classSize, int pick) {
  StrategyFigures strategy;
  strategy.pick = pick;
  strategy.periods = tickets.size();
  std::vector<DrawDistribution> parts;
  for (const TicketPick& period : tickets) {
    strategy.tickets += period.picked;
    strategy.winningTickets += period.winning;
    strategy.hitPeriods += period.winning > 0;
    parts.push_back(period.winningOverDraws);
  }
  // Chance makes one ticket in classSize win: 200 tickets in classes of 100 give 2 expected. A
  // classSize of 0 gives 0 instead of a division by zero.
  strategy.expectedWinningTickets =
      classSize == 0 ? 0 : static_cast<double>(strategy.tickets) / static_cast<double>(classSize);
  strategy.pValue = UpperTailOfSum(parts, strategy.winningTickets);
  return strategy;
}

StrategyMoney MoneyOf(const StrategyFigures& strategy, const Stake& stake) {
  StrategyMoney money;
  money.cost = static_cast<double>(strategy.tickets) * stake.price;
  money.returned = static_cast<double>(strategy.winningTickets) * stake.payout;
  money.net = money.returned - money.cost;
  money.expectedNet = strategy.expectedWinningTickets * stake.payout - money.cost;
  // A fraction, which RoiText turns into a percentage: cost 200 and returned 150 give -0.25.
  if (money.cost != 0) money.roi = money.net / money.cost;
  return money;
}

ForecasterChance ForecasterChanceOf(std::span<const std::uint32_t> coveredDraws, int hits,
                                    int drawCount) {
  ForecasterChance figures;
  std::vector<double> chances;
  std::uint64_t covered = 0;
  for (const std::uint32_t draws : coveredDraws) {
    covered += draws;
    chances.push_back(static_cast<double>(draws) / drawCount);
  }
  figures.expected = static_cast<double>(covered) / drawCount;
  // Tested on the integer sum, which is 0 exactly when expected is. Two periods covering 1000 and
  // 500 of 10000 draws expect 0.15 hits, so 1 hit is a lift of about 6.67.
  if (covered != 0) figures.lift = hits / figures.expected;
  figures.pValue = PoissonBinomialUpperTail(chances, static_cast<std::uint64_t>(hits));
  return figures;
}

}  // namespace vextora
