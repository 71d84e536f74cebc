#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/file_code_sets.h"
#include "engine/stat_type.h"

namespace vextora {

// The draws of a game of `digits` digits: 10^digits.
constexpr int DrawCountOf(int digits) { return PowerOf(10, digits); }

// The draws of a four-digit game: 0000-9999 as numbers.
inline constexpr int kDrawCount = DrawCountOf(kDefaultDigits);

// A type's candidates fall into classes by where their "*" stand: for four
// digits, direct one class of all 10000 numbers, three four classes of 1000
// (by the "*"'s position), two six of 100 (by the positions of "**"); for L
// digits, a class per placement of the stars, of 10^(L - stars) candidates.
// Every draw makes exactly one candidate of each class come true, and each
// candidate of a class comes true for the same number of draws, which is what
// lets chance be worked out on the counts alone.
class CodeClasses {
 public:
  explicit CodeClasses(StatType type, int digits = kDefaultDigits);

  int digits() const { return digits_; }
  // The possible draws, 10^digits.
  int drawCount() const { return drawCount_; }
  std::size_t classCount() const { return classCount_; }
  // Every class has this many candidates.
  std::uint32_t classSize() const { return classSize_; }
  // The codes of the type's candidates, in list order.
  const std::vector<int>& candidateCodes() const { return candidateCodes_; }

  // A bit per code (CodeBitWordsOf(digits) words), set for the type's candidates.
  std::span<const std::uint64_t> candidateBits() const { return candidateBits_; }

  // The code of draw's candidate in each class, class by class; draw is
  // 0 to drawCount() - 1.
  std::span<const int> CandidatesOfDraw(int draw) const;
  // True when code is a candidate of the type.
  bool IsCandidate(int code) const;
  // The draws for which the candidate code comes true; none for a code that
  // is no candidate of the type.
  std::span<const std::uint32_t> DrawsOf(int code) const;

 private:
  int digits_;
  int drawCount_;
  std::size_t classCount_ = 0;
  std::uint32_t classSize_ = 0;
  std::vector<int> candidateCodes_;
  std::vector<std::uint64_t> candidateBits_;
  std::vector<int> drawCandidates_;            // classCount_ per draw
  std::vector<std::uint32_t> drawsOfOffsets_;  // per code and one past the last
  std::vector<std::uint32_t> drawsOf_;         // grouped by code
};

// The number of a draw of `digits` digits, or -1 when it is not such digits.
int DrawValue(std::string_view draw, int digits = kDefaultDigits);

}  // namespace vextora
