#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/code_classes.h"
#include "analysis/track_records.h"
#include "engine/file_code_sets.h"

namespace vextora {

// Whose files count in a period, decided on the forecasters' records over
// their last `window` periods before it.
enum class RuleKind {
  Best,      // only the best `best` forecasters' files, each once
  Weighted,  // every file, weighted by its forecaster's record
};

struct ForecasterRule {
  RuleKind kind = RuleKind::Best;
  int best = 1;
  int window = 1;
};

// A forecaster whose files count in a period, and how much: 1 under Best (a
// score is then a number of forecasters), D times the weight under Weighted
// (a score is then a sum of weights in units of 1/D), D being the possible
// draws: 10000 for four digits, 10^L for L.
struct CountedForecaster {
  std::string name;
  std::uint64_t weight = 1;
};

// A forecaster is a number file's name without its ".txt" (in any case).
std::string ForecasterName(std::string_view fileName);

// D times 1 + max(0, excess), D = record.drawCount: a forecaster earns
// weight only by hitting more often than their lists' length gives by chance.
std::uint64_t ScaledWeight(const TrackRecord& record);

// The forecasters counted in a period under rule, of those with a file read
// in it (present, with their records as of the period). Best: the `best` with
// the greatest excess among those with a record (ties: more hits, then the
// name as text), none when nobody has one. Weighted: every one.
std::vector<CountedForecaster> CountedForecasters(
    const ForecasterRule& rule, const std::map<std::string, TrackRecord>& present);

// Adds weight to the score of each of classes' candidates among codeBits.
// codeBits: CodeBitWordsOf(classes.digits()) words.
void AddScores(const CodeClasses& classes, std::span<const std::uint64_t> codeBits,
               std::uint64_t weight, std::vector<std::uint64_t>& scores);

}  // namespace vextora
