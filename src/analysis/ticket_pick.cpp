#include "analysis/ticket_pick.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace vextora {
namespace {

// The least score a ticket has: that of the pick-th group by distinct score,
// or of the last group when there are fewer, and at least 1.
std::uint64_t LeastPickedScore(const CodeClasses& classes, std::span<const std::uint64_t> scores,
                               int pick) {
  std::uint64_t least = std::numeric_limits<std::uint64_t>::max();
  for (int group = 0; group < pick; ++group) {
    bool found = false;
    std::uint64_t next = 0;
    for (const int code : classes.candidateCodes()) {
      const std::uint64_t score = scores[static_cast<std::size_t>(code)];
      if (score < least && score >= next) {
        next = score;
        found = true;
      }
    }
    if (!found) break;
    least = next;
  }
  return std::max<std::uint64_t>(least, 1);
}

}  // namespace

TicketPick PickTickets(const CodeClasses& classes, std::span<const std::uint64_t> scores,
                       int drawValue, int pick, const NumberSet* passing) {
  const std::uint64_t least = LeastPickedScore(classes, scores, pick);
  // Filters take direct numbers only, whose candidates are the numbers in order.
  const auto isTicket = [&](int code, int number) {
    return scores[static_cast<std::size_t>(code)] >= least &&
           (passing == nullptr || passing->test(static_cast<std::size_t>(number)));
  };
  const auto winningFor = [&](int draw) {
    std::uint32_t winning = 0;
    for (const int code : classes.CandidatesOfDraw(draw)) winning += isTicket(code, draw);
    return winning;
  };

  TicketPick tickets;
  const std::vector<int>& codes = classes.candidateCodes();
  for (std::size_t i = 0; i < codes.size(); ++i) {
    tickets.picked += isTicket(codes[i], static_cast<int>(i));
  }
  tickets.winning = winningFor(drawValue);
  std::vector<std::uint32_t> drawsWithWinning(classes.classCount() + 1, 0);
  if (classes.classCount() == 1) {
    // Each candidate is a draw of its own.
    drawsWithWinning = {static_cast<std::uint32_t>(classes.drawCount()) - tickets.picked,
                        tickets.picked};
  } else {
    for (int draw = 0; draw < classes.drawCount(); ++draw) ++drawsWithWinning[winningFor(draw)];
  }
  for (std::uint32_t winning = 0; winning < drawsWithWinning.size(); ++winning) {
    if (drawsWithWinning[winning] != 0) {
      tickets.winningOverDraws.push_back({winning, drawsWithWinning[winning]});
    }
  }
  return tickets;
}

}  // namespace vextora
