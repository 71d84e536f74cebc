#include "analysis/draw_candidates.h"

#include <algorithm>

#include "engine/patterns.h"

namespace vextora {
namespace {

// A candidate comes true for draw when each of its characters is the draw's
// digit or a "*" standing in for it.
bool Covers(std::string_view candidate, std::string_view draw) {
  return std::equal(candidate.begin(), candidate.end(), draw.begin(), draw.end(),
                    [](char c, char digit) { return c == '*' || c == digit; });
}

}  // namespace

bool IsDrawNumber(std::string_view draw, int digits) {
  return draw.size() == static_cast<std::size_t>(digits) &&
         std::all_of(draw.begin(), draw.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> DrawCandidatesIn(std::string_view draw,
                                          const std::vector<std::string>& candidates) {
  std::vector<std::string> drawn;
  if (candidates.empty() || !IsDrawNumber(draw, static_cast<int>(candidates.front().size()))) {
    return drawn;
  }
  // Filtering the list itself keeps its order without restating it here.
  for (const std::string& candidate : candidates) {
    if (Covers(candidate, draw)) drawn.push_back(candidate);
  }
  return drawn;
}

std::vector<std::string> DrawCandidates(std::string_view draw, StatType type, int digits) {
  return DrawCandidatesIn(draw, BuildPatterns(type, digits));
}

}  // namespace vextora
