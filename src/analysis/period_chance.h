#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "analysis/code_classes.h"
#include "analysis/exact_tails.h"
#include "analysis/number_filter.h"
#include "analysis/ticket_pick.h"
#include "engine/file_code_sets.h"
#include "engine/occurrence_counter.h"

namespace vextora {

// What one period's files give its draw and what they would give any of the
// possible draws (10^L for numbers of L digits), which chance is measured against. A hit is a
// (file, candidate) pair: a file holding one of the draw's candidates.
struct PeriodChance {
  // Hits of the draw, and of each possible draw (value = hits).
  std::uint32_t hits = 0;
  DrawDistribution hitsOverDraws;
  std::uint64_t hitsSum = 0;  // over the possible draws
  unsigned __int128 hitsSquareSum = 0;
  std::uint32_t drawCount = kDrawCount;  // the possible draws

  // candidatesWithFiles[k]: the type's candidates held by exactly k files.
  std::vector<std::uint32_t> candidatesWithFiles;
  // For each class, the number of files holding the draw's candidate of it.
  std::vector<std::uint32_t> drawCandidateFiles;

  // The strategy's tickets: picked by file count.
  TicketPick tickets;
};

// The figures of a period whose type candidates have counts (per code, as
// CountCodes gives them) and whose draw is drawValue (0 to classes.drawCount() - 1); pick is the
// number of top groups picked, at least 1. With passing (direct only: one
// class, whose candidates are the numbers), only the numbers it holds are
// picked; their groups are ranked among all candidates all the same.
PeriodChance MeasurePeriod(const CodeClasses& classes, const CodeCounts& counts, int drawValue,
                           int pick, const NumberSet* passing = nullptr);

// How many of the possible draws some code of a set makes come true: the share
// of draws a forecaster's files would hit.
class DrawCoverage {
 public:
  explicit DrawCoverage(const CodeClasses& classes);
  // codeBits: a bit per code, as FileCodeSets::AddCodeBits sets them.
  // CodeBitWordsOf(classes.digits()) words.
  std::uint32_t Count(std::span<const std::uint64_t> codeBits);

 private:
  const CodeClasses& classes_;
  std::vector<std::uint32_t> markedIn_;  // per draw, the call that marked it last
  std::uint32_t call_ = 0;
};

}  // namespace vextora
