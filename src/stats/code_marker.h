#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "stats/occurrence_counter.h"

namespace vextora {

// One worker's tally: which codes the current text holds, and per code the
// number of finished texts that held it. A code is stamped with the text's
// epoch, so starting a text costs nothing; only a wrap of the 16-bit epoch
// clears the stamps, once every 65535 texts. The 16-bit stamps keep the table
// that every code touches small enough for the first-level cache.
class CodeMarker {
 public:
  // The fresh list has one slot more than there are codes: a mark always writes
  // one past the codes found so far.
  CodeMarker() : stamps_(kCodeSpace, 0), fresh_(kCodeSpace + 1), counts_(kCodeSpace, 0) {}

  void BeginText() {
    if (++epoch_ == 0) {
      std::fill(stamps_.begin(), stamps_.end(), 0);
      epoch_ = 1;
    }
    freshCount_ = 0;
  }

  // Without a branch: the code is always written to the fresh list, which only
  // grows when the code is new to this text.
  void Mark(std::uint32_t code) {
    const bool isNew = stamps_[code] != epoch_;
    stamps_[code] = epoch_;
    fresh_[freshCount_] = static_cast<std::uint16_t>(code);
    freshCount_ += isNew;
  }

  // Mark for each code, with the table pointers and the epoch held in registers
  // (the stamps could otherwise alias the epoch).
  void MarkAll(const std::uint16_t* codes, const std::uint16_t* end) {
    std::uint16_t* const stamps = stamps_.data();
    std::uint16_t* const fresh = fresh_.data();
    const std::uint16_t epoch = epoch_;
    std::uint32_t freshCount = freshCount_;
    for (; codes != end; ++codes) {
      const std::uint16_t code = *codes;
      const bool isNew = stamps[code] != epoch;
      stamps[code] = epoch;
      fresh[freshCount] = code;
      freshCount += isNew;
    }
    freshCount_ = freshCount;
  }

  void EndText() {
    for (std::uint32_t i = 0; i < freshCount_; ++i) ++counts_[fresh_[i]];
  }

  // The codes of the current text, each once, in the order first met; valid
  // until the next BeginText.
  std::span<const std::uint16_t> freshCodes() const { return {fresh_.data(), freshCount_}; }

  // Per code, the finished texts that held it.
  const std::vector<std::uint32_t>& counts() const { return counts_; }

 private:
  std::vector<std::uint16_t> stamps_;
  std::vector<std::uint16_t> fresh_;  // codes first marked in the current text
  std::vector<std::uint32_t> counts_;
  std::uint32_t freshCount_ = 0;
  std::uint16_t epoch_ = 0;
};

}  // namespace vextora
