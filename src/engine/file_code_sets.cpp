#include "engine/file_code_sets.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <iterator>
#include <span>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/count_workers.h"
#include "engine/file_read_workers.h"
#include "files/file_run.h"
#include "files/run_on_workers.h"

namespace vextora {
namespace {

// A five-digit code takes two words of a file's list, its high bits first, so
// that the words of a sorted list are sorted as pairs.
std::size_t WordsPerCode(int digits) { return CodeSpaceOf(digits) > 0xFFFF ? 2 : 1; }

void AppendCode(std::uint32_t code, std::size_t wordsPerCode, std::vector<std::uint16_t>& list) {
  if (wordsPerCode == 2) list.push_back(static_cast<std::uint16_t>(code >> 16));
  list.push_back(static_cast<std::uint16_t>(code));
}

std::uint32_t CodeAt(const std::vector<std::uint16_t>& list, std::size_t k,
                     std::size_t wordsPerCode) {
  if (wordsPerCode == 1) return list[k];
  return std::uint32_t{list[2 * k]} << 16 | list[2 * k + 1];
}

// Orders codes by setting their bits and reading the bits back: linear in the
// codes and the table's words, where a comparison sort of the thousands of
// codes of a large text would cost several times the scan that found them.
// Leaves bits all clear again.
std::vector<std::uint16_t> SortedCodes(std::span<const std::uint32_t> codes,
                                       std::vector<std::uint64_t>& bits, int digits) {
  for (const std::uint32_t code : codes) bits[code / 64] |= std::uint64_t{1} << (code % 64);
  const std::size_t wordsPerCode = WordsPerCode(digits);
  std::vector<std::uint16_t> sorted;
  sorted.reserve(codes.size() * wordsPerCode);
  for (std::size_t w = 0; w < bits.size(); ++w) {
    for (std::uint64_t word = bits[w]; word != 0; word &= word - 1) {
      AppendCode(
          static_cast<std::uint32_t>(w * 64 + static_cast<std::size_t>(std::countr_zero(word))),
          wordsPerCode, sorted);
    }
    bits[w] = 0;
  }
  return sorted;
}

std::vector<std::uint16_t> CodeBitmap(std::span<const std::uint32_t> codes, int digits) {
  std::vector<std::uint16_t> bitmap(CodeBitmapWordsOf(digits), 0);
  for (const std::uint32_t code : codes) {
    bitmap[code / 16] |= static_cast<std::uint16_t>(1u << (code % 16));
  }
  return bitmap;
}

// Sixteen flags of 0 or 1 as the bits of a word, the first flag lowest.
std::uint16_t PackSixteenFlags(const std::uint8_t* flags) {
#if defined(__SSE2__)
  // Each flag's bit moved to the top of its byte, where movemask takes it.
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(flags));
  return static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_slli_epi16(bytes, 7)));
#else
  // The multiplier moves each byte's bit to the top byte, none of them carrying.
  const auto packEight = [](const std::uint8_t* eight) {
    std::uint64_t word = 0;
    for (unsigned i = 0; i < 8; ++i) word |= std::uint64_t{eight[i]} << (8 * i);
    return static_cast<unsigned>((word * 0x0102040810204080u) >> 56);
  };
  return static_cast<std::uint16_t>(packEight(flags) | packEight(flags + 8) << 8);
#endif
}

// The bitmap of a flagged text, straight from its flags: a text long enough
// to be flagged holds thousands of codes, and listing them only to set their
// bits again would cost more than the scan that found them.
std::vector<std::uint16_t> FlagBitmap(const std::uint8_t* flags, int digits) {
  const auto codeSpace = static_cast<std::size_t>(CodeSpaceOf(digits));
  std::vector<std::uint16_t> bitmap(CodeBitmapWordsOf(digits), 0);
  const std::size_t wholeWords = codeSpace / 16;
  for (std::size_t w = 0; w < wholeWords; ++w) {
    bitmap[w] = PackSixteenFlags(flags + 16 * w);
  }
  // The last codes one by one: the sink's flag after them is no code.
  for (std::size_t code = 16 * wholeWords; code < codeSpace; ++code) {
    bitmap[code / 16] |= static_cast<std::uint16_t>(flags[code] << (code % 16));
  }
  return bitmap;
}

// The bitmap of a text flagged by bits: its words less the bits past the codes.
std::vector<std::uint16_t> FlagBitsBitmap(const std::uint64_t* words, int digits) {
  const auto codeSpace = static_cast<std::size_t>(CodeSpaceOf(digits));
  std::vector<std::uint16_t> bitmap(CodeBitmapWordsOf(digits), 0);
  for (std::size_t w = 0; w < bitmap.size(); ++w) {
    bitmap[w] = static_cast<std::uint16_t>(words[w / 4] >> (16 * (w % 4)));
  }
  if (codeSpace % 16 != 0) {
    bitmap.back() &= static_cast<std::uint16_t>((1u << (codeSpace % 16)) - 1);
  }
  return bitmap;
}

std::size_t BitCount(const std::vector<std::uint16_t>& bitmap) {
  std::size_t count = 0;
  for (const std::uint16_t word : bitmap) count += static_cast<std::size_t>(std::popcount(word));
  return count;
}

// The codes of a bitmap in order, as a file lists them.
std::vector<std::uint16_t> BitmapCodes(const std::vector<std::uint16_t>& bitmap, std::size_t count,
                                       int digits) {
  const std::size_t wordsPerCode = WordsPerCode(digits);
  std::vector<std::uint16_t> codes;
  codes.reserve(count * wordsPerCode);
  for (std::size_t w = 0; w < bitmap.size(); ++w) {
    for (unsigned word = bitmap[w]; word != 0; word &= word - 1) {
      AppendCode(
          static_cast<std::uint32_t>(16 * w + static_cast<std::size_t>(std::countr_zero(word))),
          wordsPerCode, codes);
    }
  }
  return codes;
}

// Whether a file's list of `count` codes takes fewer words than its bitmap.
bool ListIsSmaller(std::size_t count, int digits) {
  return count * WordsPerCode(digits) < CodeBitmapWordsOf(digits);
}

// The current text of marker as a file keeps it.
std::vector<std::uint16_t> KeptCodes(CodeMarker& marker, std::vector<std::uint64_t>& bits,
                                     int digits) {
  const std::uint8_t* flags = marker.flagsOfText();
  const std::uint64_t* flagBits = marker.flagBitsOfText();
  if (flags != nullptr || flagBits != nullptr) {
    std::vector<std::uint16_t> bitmap =
        flags != nullptr ? FlagBitmap(flags, digits) : FlagBitsBitmap(flagBits, digits);
    const std::size_t count = BitCount(bitmap);
    return ListIsSmaller(count, digits) ? BitmapCodes(bitmap, count, digits) : bitmap;
  }
  const std::span<const std::uint32_t> codes = marker.freshCodes();
  return ListIsSmaller(codes.size(), digits) ? SortedCodes(codes, bits, digits)
                                             : CodeBitmap(codes, digits);
}

// What each worker keeps beside its marker.
struct CodeKeeper {
  explicit CodeKeeper(int codeDigits)
      : digits(codeDigits), marker(codeDigits), bits(CodeBitWordsOf(codeDigits), 0) {}

  int digits;
  CodeMarker marker;
  std::vector<std::uint64_t> bits;
};

std::vector<CodeKeeper> KeepersFor(const CountOptions& options, std::size_t work) {
  const unsigned count = ChooseThreadCount(options.threads, work);
  std::vector<CodeKeeper> keepers;
  keepers.reserve(count);
  for (unsigned k = 0; k < count; ++k) keepers.emplace_back(options.digits);
  return keepers;
}

std::vector<CodeMarker> MarkersOf(std::vector<CodeKeeper>& keepers) {
  std::vector<CodeMarker> markers;
  for (CodeKeeper& keeper : keepers) markers.push_back(std::move(keeper.marker));
  return markers;
}

// Each file writes only its own slots, so the workers need no lock.
struct LoadSlots {
  explicit LoadSlots(std::size_t fileCount) : codes(fileCount), errors(fileCount) {}

  FileCodeSets Finish(std::vector<CodeKeeper>& keepers, int digits) {
    std::vector<FileError> failed;
    for (FileResult& error : errors) {
      if (error) failed.push_back(std::move(*error));
    }
    std::vector<CodeMarker> markers = MarkersOf(keepers);
    return FileCodeSets(digits, std::move(codes), MergeCounts(markers, digits), std::move(failed));
  }

  std::vector<std::vector<std::uint16_t>> codes;
  std::vector<FileResult> errors;
};

void KeepText(std::string_view text, ScanFunction scan, CodeKeeper& keeper,
              std::vector<std::uint16_t>& kept) {
  CountText(text, scan, keeper.marker);
  kept = KeptCodes(keeper.marker, keeper.bits, keeper.digits);
}

}  // namespace

FileCodeSets::FileCodeSets(int digits)
    : digits_(digits), counts_(static_cast<std::size_t>(CodeSpaceOf(digits)), 0) {}

FileCodeSets::FileCodeSets(int digits, std::vector<std::vector<std::uint16_t>> codesPerFile,
                           CodeCounts counts, std::vector<FileError> errors)
    : digits_(digits),
      codesPerFile_(std::move(codesPerFile)),
      counts_(std::move(counts)),
      errors_(std::move(errors)) {}

template <typename Visit>
void FileCodeSets::ForEachCode(const std::vector<std::uint16_t>& kept, Visit visit) const {
  if (kept.size() == CodeBitmapWordsOf(digits_)) {
    for (std::size_t w = 0; w < kept.size(); ++w) {
      for (unsigned word = kept[w]; word != 0; word &= word - 1) {
        visit(16 * w + static_cast<std::size_t>(std::countr_zero(word)));
      }
    }
    return;
  }
  const std::size_t wordsPerCode = WordsPerCode(digits_);
  for (std::size_t k = 0; k < kept.size() / wordsPerCode; ++k) {
    visit(std::size_t{CodeAt(kept, k, wordsPerCode)});
  }
}

void FileCodeSets::Append(FileCodeSets&& more) {
  if (codesPerFile_.empty() && errors_.empty()) {
    digits_ = more.digits_;
    counts_.assign(more.counts_.size(), 0);
  }
  for (std::size_t code = 0; code < counts_.size(); ++code) counts_[code] += more.counts_[code];
  codesPerFile_.insert(codesPerFile_.end(), std::make_move_iterator(more.codesPerFile_.begin()),
                       std::make_move_iterator(more.codesPerFile_.end()));
  errors_.insert(errors_.end(), std::make_move_iterator(more.errors_.begin()),
                 std::make_move_iterator(more.errors_.end()));
  more.Clear();
}

void FileCodeSets::Clear() {
  codesPerFile_.clear();
  counts_.assign(counts_.size(), 0);
  errors_.clear();
}

FileCodeSets FileCodeSets::Selected(const std::vector<bool>& keep,
                                    std::vector<FileError> errors) const {
  FileCodeSets selected(digits_);
  selected.errors_ = std::move(errors);
  for (std::size_t file = 0; file < codesPerFile_.size(); ++file) {
    if (file < keep.size() && !keep[file]) continue;
    selected.codesPerFile_.push_back(codesPerFile_[file]);
    ForEachCode(codesPerFile_[file], [&](std::size_t code) { ++selected.counts_[code]; });
  }
  return selected;
}

bool FileCodeSets::Holds(std::size_t file, int code) const {
  if (file >= codesPerFile_.size() || code < 0 ||
      static_cast<std::size_t>(code) >= counts_.size()) {
    return false;
  }
  const std::vector<std::uint16_t>& kept = codesPerFile_[file];
  const auto wanted = static_cast<std::uint32_t>(code);
  if (kept.size() == CodeBitmapWordsOf(digits_)) return (kept[wanted / 16] >> (wanted % 16)) & 1u;
  const std::size_t wordsPerCode = WordsPerCode(digits_);
  std::size_t low = 0;
  std::size_t high = kept.size() / wordsPerCode;
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (CodeAt(kept, middle, wordsPerCode) < wanted) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low < kept.size() / wordsPerCode && CodeAt(kept, low, wordsPerCode) == wanted;
}

std::vector<std::size_t> FileCodeSets::FilesHolding(int code) const {
  std::vector<std::size_t> files;
  if (code < 0 || static_cast<std::size_t>(code) >= counts_.size()) return files;
  files.reserve(counts_[static_cast<std::size_t>(code)]);
  for (std::size_t file = 0; file < codesPerFile_.size(); ++file) {
    if (Holds(file, code)) files.push_back(file);
  }
  return files;
}

void FileCodeSets::AddCodeBits(std::size_t file, std::span<std::uint64_t> bits) const {
  if (file >= codesPerFile_.size() || bits.size() < CodeBitWordsOf(digits_)) return;
  const std::vector<std::uint16_t>& kept = codesPerFile_[file];
  if (kept.size() == CodeBitmapWordsOf(digits_)) {
    for (std::size_t w = 0; w < kept.size(); ++w) {
      bits[w / 4] |= std::uint64_t{kept[w]} << (16 * (w % 4));
    }
    return;
  }
  ForEachCode(kept, [&](std::size_t code) { bits[code / 64] |= std::uint64_t{1} << (code % 64); });
}

std::size_t FileCodeSets::keptBytes() const {
  std::size_t bytes = codesPerFile_.capacity() * sizeof(codesPerFile_[0]);
  for (const std::vector<std::uint16_t>& codes : codesPerFile_) {
    bytes += codes.capacity() * sizeof(codes[0]);
  }
  return bytes;
}

FileCodeSets LoadFileCodeSets(const std::vector<FolderFileNames>& folders,
                              const CountOptions& options, std::size_t textBytesInFlight) {
  const FileRun run(folders);
  const ScanFunction scan = ChooseKernel(options.kernel);
  std::vector<CodeKeeper> keepers = KeepersFor(options, run.size());
  LoadSlots slots(run.size());
  ReadFilesOnWorkers(
      run, static_cast<unsigned>(keepers.size()), textBytesInFlight,
      [&](unsigned worker, std::size_t index, std::string_view text, FileResult error) {
        KeepText(text, scan, keepers[worker], slots.codes[index]);
        slots.errors[index] = std::move(error);
      });
  return slots.Finish(keepers, options.digits);
}

FileCodeSets LoadFileCodeSets(const std::vector<std::string>& paths, const CountOptions& options,
                              std::size_t textBytesInFlight) {
  return LoadFileCodeSets(PathsAsNames(paths), options, textBytesInFlight);
}

FileCodeSets CodeSetsOfTexts(std::span<const std::string> texts, const CountOptions& options) {
  const ScanFunction scan = ChooseKernel(options.kernel);
  std::vector<CodeKeeper> keepers = KeepersFor(options, texts.size());
  LoadSlots slots(texts.size());
  std::atomic<std::size_t> next{0};
  // A copy per text would double the memory of a large set for a moment: each
  // text is scanned where it is.
  const auto keep = [&](CodeKeeper& keeper) {
    for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < texts.size();) {
      KeepText(texts[i], scan, keeper, slots.codes[i]);
    }
  };
  RunOnWorkers(static_cast<unsigned>(keepers.size()),
               [&](unsigned worker) { keep(keepers[worker]); });
  return slots.Finish(keepers, options.digits);
}

}  // namespace vextora
