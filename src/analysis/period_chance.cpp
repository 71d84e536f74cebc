/*
 * Compares the hits a period's files give its draw with those they give every possible draw.
 * MeasurePeriod turns file counts per code into a histogram over the draws, sums it, and has
 * tickets picked from the same counts. DrawCoverage counts the distinct draws a set of codes
 * reaches, keeping its marks between calls. Both take a shortcut when there is one class.
 */
#include "analysis/period_chance.h"

#include <algorithm>
#include <bit>

#include "analysis/ticket_pick.h"

namespace vextora {
namespace {

// Keeps only the values that occur, in ascending order: {0, 3, 0, 2} becomes {1, 3}, {3, 2}.
DrawDistribution Sparse(const std::vector<std::uint32_t>& drawsPerValue) {
  DrawDistribution distribution;
  for (std::size_t value = 0; value < drawsPerValue.size(); ++value) {
    if (drawsPerValue[value] != 0) {
      distribution.push_back({static_cast<std::uint32_t>(value), drawsPerValue[value]});
    }
  }
  return distribution;
}

}  // namespace

PeriodChance MeasurePeriod(const CodeClasses& classes, const CodeCounts& counts, int drawValue,
                           int pick, const NumberSet* passing) {
  PeriodChance period;
  period.drawCount = static_cast<std::uint32_t>(classes.drawCount());
  std::uint32_t mostFiles = 0;
  for (const int code : classes.candidateCodes()) mostFiles = std::max(mostFiles, counts[code]);
  period.candidatesWithFiles.assign(mostFiles + 1, 0);
  for (const int code : classes.candidateCodes()) ++period.candidatesWithFiles[counts[code]];
  for (const int code : classes.CandidatesOfDraw(drawValue)) {
    period.drawCandidateFiles.push_back(counts[code]);
    period.hits += counts[code];
  }

  std::vector<std::uint32_t> drawsWithHits;
  if (classes.classCount() == 1) {
    // Each candidate is a draw of its own.
    drawsWithHits = period.candidatesWithFiles;
  } else {
    // A draw has one candidate per class, each in at most mostFiles files, so the last slot is the
    // highest total possible: 5 files and 3 classes need slots 0 to 15.
    drawsWithHits.assign(mostFiles * classes.classCount() + 1, 0);
    for (int draw = 0; draw < classes.drawCount(); ++draw) {
      std::uint32_t hits = 0;
      for (const int code : classes.CandidatesOfDraw(draw)) hits += counts[code];
      ++drawsWithHits[hits];
    }
  }
  for (std::uint64_t hits = 0; hits < drawsWithHits.size(); ++hits) {
    period.hitsSum += hits * drawsWithHits[hits];
    period.hitsSquareSum += static_cast<unsigned __int128>(hits * hits) * drawsWithHits[hits];
  }
  period.hitsOverDraws = Sparse(drawsWithHits);

  const std::vector<std::uint64_t> scores(counts.begin(), counts.end());
  period.tickets = PickTickets(classes, scores, drawValue, pick, passing);
  return period;
}

DrawCoverage::DrawCoverage(const CodeClasses& classes)
    : classes_(classes), markedIn_(static_cast<std::size_t>(classes.drawCount()), 0) {}

std::uint32_t DrawCoverage::Count(std::span<const std::uint64_t> codeBits) {
  std::uint32_t covered = 0;
  const std::span<const std::uint64_t> candidates = classes_.candidateBits();
  // With one class each candidate is one draw of its own.
  if (classes_.classCount() == 1) {
    for (std::size_t w = 0; w < candidates.size(); ++w) {
      covered += static_cast<std::uint32_t>(std::popcount(codeBits[w] & candidates[w]));
    }
    return covered;
  }
  // A new stamp makes the marks of earlier calls stale without clearing markedIn_; the first call
  // uses 1, as 0 means unmarked.
  ++call_;
  for (std::size_t w = 0; w < candidates.size(); ++w) {
    for (std::uint64_t word = codeBits[w] & candidates[w]; word != 0; word &= word - 1) {
      const int code = static_cast<int>(w * 64) + std::countr_zero(word);
      for (const std::uint32_t draw : classes_.DrawsOf(code)) {
        // Adds 1 only when this call first meets the draw, so a draw shared by several codes
        // counts once.
        covered += markedIn_[draw] != call_;
        markedIn_[draw] = call_;
      }
    }
  }
  return covered;
}

}  // namespace vextora
