#include "analysis/period_chance.h"

#include <algorithm>
#include <bit>

namespace vextora {
namespace {

DrawDistribution Sparse(const std::vector<std::uint32_t>& drawsPerValue) {
  DrawDistribution distribution;
  for (std::size_t value = 0; value < drawsPerValue.size(); ++value) {
    if (drawsPerValue[value] != 0) {
      distribution.push_back({static_cast<std::uint32_t>(value), drawsPerValue[value]});
    }
  }
  return distribution;
}

// The least file count a picked candidate has: that of the pick-th group by
// distinct count, or of the last group when there are fewer, and at least 1.
std::uint32_t PickedFromFiles(const std::vector<std::uint32_t>& candidatesWithFiles, int pick) {
  std::uint32_t least = 0;
  int groups = 0;
  for (std::size_t files = candidatesWithFiles.size(); files-- > 0 && groups < pick;) {
    if (candidatesWithFiles[files] == 0) continue;
    least = static_cast<std::uint32_t>(files);
    ++groups;
  }
  return std::max<std::uint32_t>(least, 1);
}

// The picked candidates that draw makes come true.
std::uint32_t WinningTickets(const CodeClasses& classes, const CodeCounts& counts, int draw,
                             std::uint32_t pickedFrom, const NumberSet* passing) {
  std::uint32_t winning = 0;
  for (const int code : classes.CandidatesOfDraw(draw)) {
    winning += counts[code] >= pickedFrom &&
               (passing == nullptr || passing->test(static_cast<std::size_t>(draw)));
  }
  return winning;
}

}  // namespace

PeriodChance MeasurePeriod(const CodeClasses& classes, const CodeCounts& counts, int drawValue,
                           int pick, const NumberSet* passing) {
  PeriodChance period;
  std::uint32_t mostFiles = 0;
  for (const int code : classes.candidateCodes()) mostFiles = std::max(mostFiles, counts[code]);
  period.candidatesWithFiles.assign(mostFiles + 1, 0);
  for (const int code : classes.candidateCodes()) ++period.candidatesWithFiles[counts[code]];
  const std::uint32_t pickedFrom = PickedFromFiles(period.candidatesWithFiles, pick);
  if (passing == nullptr) {
    for (std::uint32_t files = pickedFrom; files <= mostFiles; ++files) {
      period.picked += period.candidatesWithFiles[files];
    }
  } else {
    // The direct candidates are the numbers in order.
    const std::vector<int>& codes = classes.candidateCodes();
    for (std::size_t number = 0; number < codes.size(); ++number) {
      period.picked += counts[codes[number]] >= pickedFrom && passing->test(number);
    }
  }
  for (const int code : classes.CandidatesOfDraw(drawValue)) {
    period.drawCandidateFiles.push_back(counts[code]);
    period.hits += counts[code];
  }
  period.winning = WinningTickets(classes, counts, drawValue, pickedFrom, passing);

  std::vector<std::uint32_t> drawsWithHits;
  std::vector<std::uint32_t> drawsWithWinning;
  if (classes.classCount() == 1) {
    // Each candidate is a draw of its own.
    drawsWithHits = period.candidatesWithFiles;
    drawsWithWinning = {kDrawCount - period.picked, period.picked};
  } else {
    drawsWithHits.assign(mostFiles * classes.classCount() + 1, 0);
    drawsWithWinning.assign(classes.classCount() + 1, 0);
    for (int draw = 0; draw < kDrawCount; ++draw) {
      std::uint32_t hits = 0;
      for (const int code : classes.CandidatesOfDraw(draw)) hits += counts[code];
      ++drawsWithHits[hits];
      ++drawsWithWinning[WinningTickets(classes, counts, draw, pickedFrom, passing)];
    }
  }
  for (std::uint64_t hits = 0; hits < drawsWithHits.size(); ++hits) {
    period.hitsSum += hits * drawsWithHits[hits];
    period.hitsSquareSum += static_cast<unsigned __int128>(hits * hits) * drawsWithHits[hits];
  }
  period.hitsOverDraws = Sparse(drawsWithHits);
  period.winningOverDraws = Sparse(drawsWithWinning);
  return period;
}

DrawCoverage::DrawCoverage(const CodeClasses& classes)
    : classes_(classes), markedIn_(kDrawCount, 0) {
  for (const int code : classes.candidateCodes()) {
    candidateBits_[code / 64] |= std::uint64_t{1} << (code % 64);
  }
}

std::uint32_t DrawCoverage::Count(std::span<const std::uint64_t, kCodeBitWords> codeBits) {
  std::uint32_t covered = 0;
  // With one class each candidate is one draw of its own.
  if (classes_.classCount() == 1) {
    for (std::size_t w = 0; w < kCodeBitWords; ++w) {
      covered += static_cast<std::uint32_t>(std::popcount(codeBits[w] & candidateBits_[w]));
    }
    return covered;
  }
  ++call_;
  for (std::size_t w = 0; w < kCodeBitWords; ++w) {
    for (std::uint64_t word = codeBits[w] & candidateBits_[w]; word != 0; word &= word - 1) {
      const int code = static_cast<int>(w * 64) + std::countr_zero(word);
      for (const std::uint16_t draw : classes_.DrawsOf(code)) {
        covered += markedIn_[draw] != call_;
        markedIn_[draw] = call_;
      }
    }
  }
  return covered;
}

}  // namespace vextora
