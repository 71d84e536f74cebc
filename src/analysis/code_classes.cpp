#include "analysis/code_classes.h"

#include "analysis/draw_candidates.h"
#include "engine/occurrence_counter.h"
#include "engine/patterns.h"

namespace vextora {
namespace {

// The positions each class puts its "*" on, one bit per position, the
// thousands digit highest.
std::vector<unsigned> StarMasks(StatType type) {
  switch (type) {
    case StatType::Direct:
      return {0b0000};
    case StatType::ThreeFixed:
      return {0b1000, 0b0100, 0b0010, 0b0001};
    case StatType::TwoFixed:
      return {0b1100, 0b1010, 0b1001, 0b0110, 0b0101, 0b0011};
    case StatType::FourFixed:
      break;
  }
  return {};
}

// The code of draw's candidate with "*" where mask says.
int MaskedCode(int draw, unsigned mask) {
  const int digits[] = {draw / 1000, draw / 100 % 10, draw / 10 % 10, draw % 10};
  int code = 0;
  for (int position = 0; position < 4; ++position) {
    const bool star = (mask >> (3 - position)) & 1u;
    code = code * 11 + (star ? 10 : digits[position]);
  }
  return code;
}

}  // namespace

CodeClasses::CodeClasses(StatType type) {
  const std::vector<unsigned> masks = StarMasks(type);
  classCount_ = masks.size();
  for (const std::string& candidate : BuildPatterns(type)) {
    const int code = CandidateCode(candidate);
    candidateCodes_.push_back(code);
    candidateBits_[static_cast<std::size_t>(code) / 64] |= std::uint64_t{1} << (code % 64);
  }
  classSize_ =
      classCount_ == 0 ? 0 : static_cast<std::uint32_t>(candidateCodes_.size() / classCount_);

  drawCandidates_.reserve(kDrawCount * classCount_);
  std::vector<std::uint32_t> drawsPerCode(kCodeSpace, 0);
  for (int draw = 0; draw < kDrawCount; ++draw) {
    for (const unsigned mask : masks) {
      const int code = MaskedCode(draw, mask);
      drawCandidates_.push_back(code);
      ++drawsPerCode[code];
    }
  }
  drawsOfOffsets_.assign(kCodeSpace + 1, 0);
  for (int code = 0; code < kCodeSpace; ++code) {
    drawsOfOffsets_[code + 1] = drawsOfOffsets_[code] + drawsPerCode[code];
  }
  drawsOf_.resize(drawCandidates_.size());
  std::vector<std::uint32_t> next(drawsOfOffsets_.begin(), drawsOfOffsets_.end() - 1);
  for (int draw = 0; draw < kDrawCount; ++draw) {
    for (const int code : CandidatesOfDraw(draw)) {
      drawsOf_[next[code]++] = static_cast<std::uint16_t>(draw);
    }
  }
}

std::span<const int> CodeClasses::CandidatesOfDraw(int draw) const {
  return std::span(drawCandidates_)
      .subspan(static_cast<std::size_t>(draw) * classCount_, classCount_);
}

bool CodeClasses::IsCandidate(int code) const { return !DrawsOf(code).empty(); }

std::span<const std::uint16_t> CodeClasses::DrawsOf(int code) const {
  if (code < 0 || code >= kCodeSpace) return {};
  return std::span(drawsOf_).subspan(drawsOfOffsets_[code],
                                     drawsOfOffsets_[code + 1] - drawsOfOffsets_[code]);
}

int DrawValue(std::string_view draw) {
  if (!IsDrawNumber(draw)) return -1;
  int value = 0;
  for (const char digit : draw) value = value * 10 + (digit - '0');
  return value;
}

}  // namespace vextora
