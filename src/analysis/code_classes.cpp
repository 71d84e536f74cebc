/*
 * Builds lookup tables between draws and the candidate codes they make come true, in both
 * directions. The constructor turns the type's star placements into bit masks, applies each mask
 * to every draw to fill drawCandidates_, then inverts that table into drawsOf_, grouped by code.
 * The queries only return views into these tables, so a span must not outlive its CodeClasses.
 * DrawValue turns a draw's text into the number that indexes them.
 */
#include "analysis/code_classes.h"

#include <bit>

#include "analysis/draw_candidates.h"
#include "engine/occurrence_counter.h"
#include "engine/patterns.h"

namespace vextora {
namespace {

// The positions each class puts its "*" on, one bit per position, the first
// digit highest: every placement of the type's stars, in lexicographic order
// of their positions, as the candidate lists place them.
std::vector<unsigned> StarMasks(StatType type, int digits) {
  if (!HasStatType(digits, type)) return {};
  const int stars = digits - FixedDigitsOf(type, digits);
  std::vector<unsigned> masks;
  // Read as a number with position 0 highest, a mask of descending value puts
  // its stars in ascending lexicographic order.
  for (unsigned mask = (1u << digits); mask-- > 0;) {
    if (std::popcount(mask) == stars) masks.push_back(mask);
  }
  return masks;
}

// The code of draw's candidate with "*" where mask says.
int MaskedCode(int draw, unsigned mask, int digits) {
  int code = 0;
  for (int position = 0; position < digits; ++position) {
    const int digit = draw / PowerOf(10, digits - 1 - position) % 10;
    const bool star = (mask >> (digits - 1 - position)) & 1u;
    // A code is a base-11 number with 10 for "*": draw 1234 with mask 0100 gives 1, *, 3, 4, so
    // 1331 + 1210 + 33 + 4 = 2578.
    code = code * 11 + (star ? 10 : digit);
  }
  return code;
}

}  // namespace

CodeClasses::CodeClasses(StatType type, int digits)
    : digits_(digits), drawCount_(DrawCountOf(digits)), candidateBits_(CodeBitWordsOf(digits), 0) {
  const std::vector<unsigned> masks = StarMasks(type, digits);
  classCount_ = masks.size();
  for (const std::string& candidate : BuildPatterns(type, digits)) {
    const int code = CandidateCode(candidate);
    candidateCodes_.push_back(code);
    candidateBits_[static_cast<std::size_t>(code) / 64] |= std::uint64_t{1} << (code % 64);
  }
  // The division relies on every class having equally many candidates; without a class it would
  // divide by zero.
  classSize_ =
      classCount_ == 0 ? 0 : static_cast<std::uint32_t>(candidateCodes_.size() / classCount_);

  const int codeSpace = CodeSpaceOf(digits);
  drawCandidates_.reserve(static_cast<std::size_t>(drawCount_) * classCount_);
  std::vector<std::uint32_t> drawsPerCode(static_cast<std::size_t>(codeSpace), 0);
  for (int draw = 0; draw < drawCount_; ++draw) {
    for (const unsigned mask : masks) {
      const int code = MaskedCode(draw, mask, digits);
      drawCandidates_.push_back(code);
      ++drawsPerCode[static_cast<std::size_t>(code)];
    }
  }
  // Running sums: the draws of code lie from drawsOfOffsets_[code] up to drawsOfOffsets_[code +
  // 1], hence the one extra entry.
  drawsOfOffsets_.assign(static_cast<std::size_t>(codeSpace) + 1, 0);
  for (std::size_t code = 0; code < drawsPerCode.size(); ++code) {
    drawsOfOffsets_[code + 1] = drawsOfOffsets_[code] + drawsPerCode[code];
  }
  drawsOf_.resize(drawCandidates_.size());
  // A write position per code, starting at its group's offset. Draws are visited in ascending
  // order, so each group ends up ascending.
  std::vector<std::uint32_t> next(drawsOfOffsets_.begin(), drawsOfOffsets_.end() - 1);
  for (int draw = 0; draw < drawCount_; ++draw) {
    for (const int code : CandidatesOfDraw(draw)) {
      drawsOf_[next[static_cast<std::size_t>(code)]++] = static_cast<std::uint32_t>(draw);
    }
  }
}

std::span<const int> CodeClasses::CandidatesOfDraw(int draw) const {
  // Unchecked: the -1 DrawValue gives for a malformed draw must not get here.
  return std::span(drawCandidates_)
      .subspan(static_cast<std::size_t>(draw) * classCount_, classCount_);
}

bool CodeClasses::IsCandidate(int code) const { return !DrawsOf(code).empty(); }

std::span<const std::uint32_t> CodeClasses::DrawsOf(int code) const {
  if (code < 0 || static_cast<std::size_t>(code) + 1 >= drawsOfOffsets_.size()) return {};
  const auto at = static_cast<std::size_t>(code);
  return std::span(drawsOf_).subspan(drawsOfOffsets_[at],
                                     drawsOfOffsets_[at + 1] - drawsOfOffsets_[at]);
}

int DrawValue(std::string_view draw, int digits) {
  if (!IsDrawNumber(draw, digits)) return -1;
  int value = 0;
  // Leading zeros vanish, "0012" giving 12; MaskedCode gets them back by dividing per position.
  for (const char digit : draw) value = value * 10 + (digit - '0');
  return value;
}

}  // namespace vextora
