#pragma once

#include <cstdint>
#include <span>

#include "analysis/code_classes.h"
#include "analysis/exact_tails.h"
#include "analysis/number_filter.h"

namespace vextora {

// The tickets of a period: the candidates with a score above 0 in the top
// pick groups by score (a candidate's group rank being 1 + the number of
// distinct greater scores among the type's candidates), and among them, with
// passing (direct only), only the numbers it holds.
struct TicketPick {
  std::uint32_t picked = 0;
  std::uint32_t winning = 0;          // those the draw makes come true
  DrawDistribution winningOverDraws;  // the same for every possible draw
};

// scores: per code (a file count, or a sum of weights); drawValue 0 to
// classes.drawCount() - 1;
// pick at least 1.
TicketPick PickTickets(const CodeClasses& classes, std::span<const std::uint64_t> scores,
                       int drawValue, int pick, const NumberSet* passing = nullptr);

}  // namespace vextora
