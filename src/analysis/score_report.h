#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/number_length.h"

namespace vextora {

// The candidates of one score, in list order.
struct ScoreGroup {
  std::uint64_t scaledScore = 0;  // 10^L times the score (10000 for four digits)
  std::vector<std::string> codes;
};

struct ScoreReport {
  std::string text;  // GBK bytes, "\r\n" line ends, as a tally's report
  int codeCount = 0;
  std::vector<ScoreGroup> groups;  // listed, highest score first
};

// A tally's report by score instead of file count: the candidates whose
// score lies within lowest..highest (scaled by 10^digits, both included),
// grouped by exact score, highest first, each group under "得分 S 的号码有:"
// (S with `digits` decimals) when showHeaders. scaledScores[j] belongs to
// candidates[j].
ScoreReport BuildScoreReport(const std::vector<std::string>& candidates,
                             const std::vector<std::uint64_t>& scaledScores, std::uint64_t lowest,
                             std::uint64_t highest, bool showHeaders, int digits = kDefaultDigits);

// A score of units of 1/10^digits with `digits` decimals, exactly: 29997 is
// "2.9997" for four digits, "29.997" for three.
std::string ScoreText(std::uint64_t scaledScore, int digits = kDefaultDigits);
// The same for a figure that may be below 0, as an excess: -2 is "-0.0002".
std::string SignedScoreText(std::int64_t scaled, int digits = kDefaultDigits);

}  // namespace vextora
