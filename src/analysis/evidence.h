#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "analysis/period_chance.h"

namespace vextora {

// The files as a whole against chance: how many (file, draw candidate) hits
// the draws gave, and what a fair draw, uniform over the possible numbers
// (0000-9999 for four digits) and blind to the files, gives on the same files.
struct ChanceFigures {
  std::size_t periods = 0;  // with a file read
  std::uint64_t observed = 0;
  double expected = 0;
  double sd = 0;
  double pValue = 1;  // Pr[a fair draw in every period gives observed hits or more]
};

// At one agreement level (a number of files): how many of the draws'
// candidates had exactly that many files, and how many chance gives.
struct CalibrationRow {
  std::uint32_t files = 0;
  std::uint64_t observed = 0;
  double expected = 0;
};

// Buying each picked candidate as one ticket, period after period.
struct StrategyFigures {
  int pick = 1;             // the top groups by file count picked
  std::size_t periods = 0;  // that had a readable file
  std::uint64_t tickets = 0;
  std::uint64_t winningTickets = 0;
  std::size_t hitPeriods = 0;  // with a winning ticket
  double expectedWinningTickets = 0;
  double pValue = 1;  // Pr[fair draws make winningTickets or more of the tickets win]
};

// What a ticket costs and what a winning one pays.
struct Stake {
  double price = 0;
  double payout = 0;
};

// The strategy's money at a stake; expectedNet is what chance gives, the
// house's edge when negative.
struct StrategyMoney {
  double cost = 0;
  double returned = 0;
  double net = 0;
  double expectedNet = 0;
  std::optional<double> roi;  // net / cost; none when nothing was spent
};

// A forecaster against chance: the hits its lists' length alone would give.
struct ForecasterChance {
  double expected = 0;         // sum over its periods of the share of draws it covers
  std::optional<double> lift;  // hits / expected; none when expected is 0
  double pValue = 1;           // Pr[chance gives hits or more]
};

// A p-value below this is called better than chance.
inline constexpr double kSignificanceLevel = 0.05;
bool BetterThanChance(double pValue);

// Each figure over the periods that had a readable file.
ChanceFigures ChanceOf(std::span<const PeriodChance> periods);
// Levels ascending, leaving out those where both are 0.
std::vector<CalibrationRow> CalibrationOf(std::span<const PeriodChance> periods,
                                          std::uint32_t classSize);
// tickets: per period.
StrategyFigures StrategyOf(std::span<const TicketPick> tickets, std::uint32_t classSize, int pick);
StrategyMoney MoneyOf(const StrategyFigures& strategy, const Stake& stake);
// coveredDraws: per period of the forecaster, the draws (of drawCount, 10^L
// for numbers of L digits) that its files would hit.
ForecasterChance ForecasterChanceOf(std::span<const std::uint32_t> coveredDraws, int hits,
                                    int drawCount = kDrawCount);

}  // namespace vextora
