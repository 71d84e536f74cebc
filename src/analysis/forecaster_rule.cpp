/*
 * Turns a rule and the forecasters' track records into a list of names with weights, and adds a
 * weight to the scores of the candidates found in a set of code bits. CountedForecasters either
 * gives each present forecaster its ScaledWeight or ranks those with a record and gives the
 * leaders 1. Scores stay whole numbers throughout, so sums are exact.
 */
#include "analysis/forecaster_rule.h"

#include <algorithm>
#include <bit>
#include <tuple>

#include "analysis/draws_file.h"

namespace vextora {

std::string ForecasterName(std::string_view fileName) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  const bool txt =
      fileName.size() >= 4 && std::equal(fileName.end() - 4, fileName.end(), ".txt",
                                         [&](char a, char b) { return lower(a) == b; });
  return std::string(txt ? fileName.substr(0, fileName.size() - 4) : fileName);
}

// The excess is clamped while still signed, since a negative one cast to unsigned would become a
// huge weight. With drawCount 10000, an excess of -300 gives 10000 and one of 2500 gives 12500.
std::uint64_t ScaledWeight(const TrackRecord& record) {
  return record.drawCount +
         static_cast<std::uint64_t>(std::max<std::int64_t>(0, record.ScaledExcess()));
}

std::vector<CountedForecaster> CountedForecasters(
    const ForecasterRule& rule, const std::map<std::string, TrackRecord>& present) {
  std::vector<CountedForecaster> counted;
  if (rule.kind == RuleKind::Weighted) {
    for (const auto& [name, record] : present) counted.push_back({name, ScaledWeight(record)});
    return counted;
  }
  struct Candidate {
    const std::string* name;
    const TrackRecord* record;
    std::string text;
  };
  std::vector<Candidate> ranked;
  for (const auto& [name, record] : present) {
    if (record.periods >= 1) ranked.push_back({&name, &record, PeriodText(name)});
  }
  // Names whose texts are equal keep the map's order, so the ranking is repeatable.
  std::stable_sort(ranked.begin(), ranked.end(), [](const Candidate& a, const Candidate& b) {
    return std::make_tuple(-a.record->ScaledExcess(), -a.record->hits, std::cref(a.text)) <
           std::make_tuple(-b.record->ScaledExcess(), -b.record->hits, std::cref(b.text));
  });
  // A best of zero or less leaves nobody, and one above the number ranked keeps them all.
  ranked.resize(std::min(ranked.size(), static_cast<std::size_t>(std::max(0, rule.best))));
  for (const Candidate& c : ranked) counted.push_back({*c.name, 1});
  return counted;
}

void AddScores(const CodeClasses& classes, std::span<const std::uint64_t> codeBits,
               std::uint64_t weight, std::vector<std::uint64_t>& scores) {
  const std::span<const std::uint64_t> candidates = classes.candidateBits();
  for (std::size_t w = 0; w < candidates.size(); ++w) {
    // Clearing the lowest set bit each time visits the set bits alone. Bit 3 of word 1 is
    // scores[67], so scores must reach the highest candidate.
    for (std::uint64_t word = codeBits[w] & candidates[w]; word != 0; word &= word - 1) {
      scores[w * 64 + static_cast<std::size_t>(std::countr_zero(word))] += weight;
    }
  }
}

}  // namespace vextora
