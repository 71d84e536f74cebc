/*
 * Groups candidates by score into a text report, and formats scaled scores with integer arithmetic
 * alone, so no digit is lost to rounding.
 */
#include "analysis/score_report.h"

#include <map>
#include <string_view>

namespace vextora {
namespace {

// GBK bytes of "得分 " and " 的号码有:\r\n".
constexpr std::string_view kHeaderStart = "\xB5\xC3\xB7\xD6 ";
constexpr std::string_view kHeaderEnd = " \xB5\xC4\xBA\xC5\xC2\xEB\xD3\xD0:\r\n";

}  // namespace

std::string ScoreText(std::uint64_t scaledScore, int digits) {
  const auto unit = static_cast<std::uint64_t>(PowerOf(10, digits));
  std::string decimals = std::to_string(scaledScore % unit);
  // Puts back the zeros to_string leaves out: 20003 with four digits splits into 2 and "3", giving
  // "2.0003".
  decimals.insert(0, static_cast<std::size_t>(digits) - decimals.size(), '0');
  return std::to_string(scaledScore / unit) + "." + decimals;
}

std::string SignedScoreText(std::int64_t scaled, int digits) {
  // Negated as unsigned, because the lowest int64 has no positive counterpart.
  const std::uint64_t magnitude =
      scaled < 0 ? 0 - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
  return (scaled < 0 ? "-" : "") + ScoreText(magnitude, digits);
}

ScoreReport BuildScoreReport(const std::vector<std::string>& candidates,
                             const std::vector<std::uint64_t>& scaledScores, std::uint64_t lowest,
                             std::uint64_t highest, bool showHeaders, int digits) {
  // Ordered from the highest score down, so the loop over it writes the groups in report order.
  std::map<std::uint64_t, std::vector<std::string>, std::greater<>> byScore;
  // Stops at the shorter list, so a candidate without a score is left out.
  for (std::size_t j = 0; j < candidates.size() && j < scaledScores.size(); ++j) {
    if (scaledScores[j] >= lowest && scaledScores[j] <= highest) {
      byScore[scaledScores[j]].push_back(candidates[j]);
    }
  }
  ScoreReport report;
  for (auto& [score, codes] : byScore) {
    if (showHeaders) {
      if (!report.text.empty()) report.text += "\r\n";
      report.text.append(kHeaderStart).append(ScoreText(score, digits)).append(kHeaderEnd);
    }
    for (const std::string& code : codes) report.text.append(code).append(" ");
    report.codeCount += static_cast<int>(codes.size());
    // The codes are moved away last, once the text and the count have used them.
    report.groups.push_back({score, std::move(codes)});
  }
  return report;
}

}  // namespace vextora
