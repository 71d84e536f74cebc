#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

#include "engine/number_length.h"
#include "engine/occurrence_counter.h"
#include "engine/populated_pages.h"
#include "engine/zeroed_table.h"

namespace vextora {

// One worker's tally: which codes the current text holds, and per code the
// number of finished texts that held it. A text is marked one of three ways.
//
// Stamps, for short texts: a code is stamped with the text's epoch, so
// starting a text costs nothing; only a wrap of the 16-bit epoch clears the
// stamps, once every 65535 texts. The 16-bit stamps keep the table that every
// code touches small enough for the first-level cache.
//
// Flags, for long texts: a byte per code is set to 1, with neither a load nor a
// branch, so a code costs one store, which is what bounds a vector kernel; a
// vector loop of the kernel then adds the flags into a byte per code once per
// text, and those bytes go into the counts every 255 flagged texts: the loop
// moves a quarter of the bytes that adding into the 32-bit counts would. It
// costs about what stamping a few thousand codes saves, hence stamps for short
// texts.
//
// Flag bits, for long texts of a code space whose bytes would outgrow the
// first-level cache: a bit per code, which the kernel's loop adds straight
// into the byte per code. That loop's pass over tallies eight times the bits'
// size is shared: kFlagBitTables texts in turn flag a table of their own, and
// one pass adds them all and clears them, so no text clears its bits apart.
class CodeMarker {
 public:
  // tallies[code] += flags[code] for each of `codes` codes, bytes both,
  // written for one instruction set.
  using AddFlagsFunction = void (*)(const std::uint8_t* flags, std::uint8_t* tallies,
                                    std::size_t codes);
  // tallies[code] += the bit of code in each of `count` tables of flag bits,
  // `stride` words apart from `tables` on, for each of `codes` codes; clears
  // the words of the codes.
  using AddFlagBitsFunction = void (*)(std::uint64_t* tables, std::size_t stride, std::size_t count,
                                       std::uint8_t* tallies, std::size_t codes);

  // Flag bits have words past the codes' for kSinkWords sinks, sinkCode()
  // + 64 k: setting bits of one word in turn would wait on each other.
  static constexpr std::size_t kSinkWords = 16;

  // Tables of flag bits that wait to be added, 20 KB each for five digits:
  // the one a text flags stays in the first-level cache.
  static constexpr std::size_t kFlagBitTables = 4;

  // The fresh list has one slot more than there are codes: a mark always writes
  // one past the codes found so far.
  explicit CodeMarker(int digits = kDefaultDigits)
      : codeSpace_(static_cast<std::size_t>(CodeSpaceOf(digits))),
        stamps_(codeSpace_),
        fresh_(codeSpace_ + 1),
        flags_(codeSpace_ + 1),
        flagBitTableWords_(CodeBitWordsOf(digits) + kSinkWords),
        flagBits_(kFlagBitTables * flagBitTableWords_),
        flagTallies_(codeSpace_),
        flagFromBytes_(FlagFromBytes(digits)) {
    ReservePopulated(counts_, codeSpace_);
    counts_.resize(codeSpace_, 0);
  }

  std::size_t codeSpace() const { return codeSpace_; }

  // A code past every real one; its flag is never added or kept, so a
  // kernel may flag it in place of a code it does not have.
  std::uint32_t sinkCode() const { return static_cast<std::uint32_t>(codeSpace_); }

  void BeginText() {
    if (++epoch_ == 0) {
      std::fill(stamps_.begin(), stamps_.end(), 0);
      epoch_ = 1;
    }
    freshCount_ = 0;
    if (addFlags_ != nullptr) {
      std::fill(flags_.begin(), flags_.end(), 0);
      addFlags_ = nullptr;
    }
    bitsFlagged_ = false;
    if (pendingFlagBitTables_ == kFlagBitTables) AddPendingFlagBits();
  }

  // Without a branch: the code is always written to the fresh list, which only
  // grows when the code is new to this text.
  void Mark(std::uint32_t code) {
    const bool isNew = stamps_[code] != epoch_;
    stamps_[code] = epoch_;
    fresh_[freshCount_] = code;
    freshCount_ += isNew;
  }

  // Mark for each code, with the table pointers and the epoch held in registers
  // (the stamps could otherwise alias the epoch).
  template <typename Code>
  void MarkAll(const Code* codes, const Code* end) {
    std::uint16_t* const stamps = stamps_.data();
    std::uint32_t* const fresh = fresh_.data();
    const std::uint16_t epoch = epoch_;
    std::uint32_t freshCount = freshCount_;
    for (; codes != end; ++codes) {
      const Code code = *codes;
      const bool isNew = stamps[code] != epoch;
      stamps[code] = epoch;
      fresh[freshCount] = code;
      freshCount += isNew;
    }
    freshCount_ = freshCount;
  }

  // From this size on, a vector kernel flags a text of numbers of `digits`
  // characters: measured on the digit corpus, for four digits stamps and flags
  // break even at 1 to 2 KB of numbers. The add loop grows with the code
  // space, and so does the size: measured too, about 200 bytes for three
  // digits and 20 KB for five.
  static constexpr std::size_t kFlagFromBytes = 2 * 1024;
  static constexpr std::size_t FlagFromBytes(int digits) {
    return kFlagFromBytes * static_cast<std::size_t>(CodeSpaceOf(digits)) /
           static_cast<std::size_t>(CodeSpaceOf(kDefaultDigits));
  }
  bool ShouldFlag(std::size_t textBytes) const { return textBytes >= flagFromBytes_; }

  // Turns the current text, before its first mark, to flags; `add` is the
  // kernel's own loop for EndText. The kernel may also set the flags itself.
  std::uint8_t* UseFlags(AddFlagsFunction add) {
    addFlags_ = add;
    return flags_.data();
  }

  // As UseFlags, for flag bits.
  std::uint64_t* UseFlagBits(AddFlagBitsFunction add) {
    addFlagBits_ = add;
    bitsFlagged_ = true;
    flagBitsOfText_ = flagBits_.data() + pendingFlagBitTables_ * flagBitTableWords_;
    return flagBitsOfText_;
  }

  // Flags, without a branch, kCount codes from `next` on, about what a block
  // of a text of numbers holds; `end` is followed by at least kCount slots of
  // kSinkCode. Returns the first code left unflagged. The codes should have
  // been stored some time before: a load of a code still on its way to memory
  // waits for it.
  template <int kCount, typename Code>
  static const Code* FlagSome(std::uint8_t* flags, const Code* next, const Code* end) {
#pragma GCC unroll 32
    for (int k = 0; k < kCount; ++k) flags[next[k]] = 1;
    return std::min(next + kCount, end);
  }

  // FlagSome and FlagAll on flag bits. Setting a bit loads its word, so a
  // code repeated close by waits for the store before it: a kernel pads with
  // sinks of different words.
  template <int kCount, typename Code>
  static const Code* FlagSomeBits(std::uint64_t* words, const Code* next, const Code* end) {
#pragma GCC unroll 32
    for (int k = 0; k < kCount; ++k) SetBit(words, next[k]);
    return std::min(next + kCount, end);
  }

  template <typename Code>
  static void FlagAllBits(std::uint64_t* words, const Code* codes, const Code* end) {
    for (; codes != end; ++codes) SetBit(words, *codes);
  }

  // Flags each code; after UseFlags only.
  template <typename Code>
  void FlagAll(const Code* codes, const Code* end) {
    std::uint8_t* const flags = flags_.data();
    for (; codes != end; ++codes) flags[*codes] = 1;
  }

  void EndText() {
    if (bitsFlagged_) {
      ++pendingFlagBitTables_;
    } else if (addFlags_ != nullptr) {
      MakeRoomInTallies(1);
      addFlags_(flags_.data(), flagTallies_.data(), codeSpace_);
    } else {
      for (std::uint32_t i = 0; i < freshCount_; ++i) ++counts_[fresh_[i]];
    }
  }

  // The codes of the current text, each once, in the order first met; while
  // it is stamped only (flagsOfText or flagBitsOfText tell a flagged one's).
  // Valid until the next BeginText.
  std::span<const std::uint32_t> freshCodes() const { return {fresh_.data(), freshCount_}; }

  // The current text's flags, a byte of 0 or 1 per code, while it is flagged;
  // null while it is stamped. The sink's flag, past the codes, may be set.
  const std::uint8_t* flagsOfText() const { return addFlags_ != nullptr ? flags_.data() : nullptr; }

  // The current text's flag bits, a bit per code, while it is flagged so;
  // otherwise null. Bits past the codes' may be set.
  const std::uint64_t* flagBitsOfText() const { return bitsFlagged_ ? flagBitsOfText_ : nullptr; }

  // Per code, the finished texts that held it. Not const: the last flagged
  // texts go into the counts first, which ends what flagsOfText and
  // flagBitsOfText tell.
  std::span<const std::uint32_t> counts() {
    FinishCounts();
    return {counts_.data(), counts_.size()};
  }

  // As counts(), moved out of the marker, which then holds no counts and
  // takes no more texts.
  CodeCounts TakeCounts() {
    FinishCounts();
    return std::move(counts_);
  }

 private:
  static void SetBit(std::uint64_t* words, std::uint32_t code) {
    words[code / 64] |= std::uint64_t{1} << (code % 64);
  }

  // A byte holds the tallies of this many flagged texts.
  static constexpr std::uint32_t kMaxTalliedTexts = 255;

  void FinishCounts() {
    AddPendingFlagBits();
    if (talliedTexts_ != 0) MoveTalliesToCounts();
  }

  // Before `texts` more flagged texts go into the tallies.
  void MakeRoomInTallies(std::uint32_t texts) {
    if (talliedTexts_ + texts > kMaxTalliedTexts) MoveTalliesToCounts();
    talliedTexts_ += texts;
  }

  void AddPendingFlagBits() {
    if (pendingFlagBitTables_ == 0) return;
    MakeRoomInTallies(pendingFlagBitTables_);
    addFlagBits_(flagBits_.data(), flagBitTableWords_, pendingFlagBitTables_, flagTallies_.data(),
                 codeSpace_);
    pendingFlagBitTables_ = 0;
  }

  void MoveTalliesToCounts() {
    for (std::size_t code = 0; code < codeSpace_; ++code) {
      counts_[code] += flagTallies_[code];
      flagTallies_[code] = 0;
    }
    talliedTexts_ = 0;
  }

  std::size_t codeSpace_;
  // Zeroed tables, so that a tally pays only for the pages it touches: a text
  // flagged by bits touches neither stamps nor flags.
  ZeroedTable<std::uint16_t> stamps_;
  ZeroedTable<std::uint32_t> fresh_;  // codes first marked in the current text
  ZeroedTable<std::uint8_t> flags_;   // all clear unless the current text is flagged
  std::size_t flagBitTableWords_;
  // kFlagBitTables tables of flag bits: those of the pending texts, then the
  // current text's; past those all clear, but for the sinks' words.
  ZeroedTable<std::uint64_t> flagBits_;
  // Per code, the finished texts that held it, less those in the tallies. A
  // vector, which the merge of the workers' counts takes over.
  CodeCounts counts_;
  // Per code, the flagged texts since the tallies last went into the counts.
  ZeroedTable<std::uint8_t> flagTallies_;
  std::uint32_t talliedTexts_ = 0;
  std::size_t flagFromBytes_;
  std::uint32_t freshCount_ = 0;
  std::uint16_t epoch_ = 0;
  AddFlagsFunction addFlags_ = nullptr;  // set while the current text is flagged
  AddFlagBitsFunction addFlagBits_ = nullptr;
  std::uint64_t* flagBitsOfText_ = nullptr;
  std::uint32_t pendingFlagBitTables_ = 0;  // finished texts flagged by bits, not yet added
  bool bitsFlagged_ = false;                // whether the current text is flagged by bits
};

}  // namespace vextora
