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

// Orders codes by setting their bits and reading the bits back: linear in the
// codes and the table's words, where a comparison sort of the thousands of
// codes of a large text would cost several times the scan that found them.
// Leaves bits all clear again.
std::vector<std::uint16_t> SortedCodes(std::span<const std::uint16_t> codes,
                                       std::vector<std::uint64_t>& bits) {
  for (const std::uint16_t code : codes) bits[code / 64] |= std::uint64_t{1} << (code % 64);
  std::vector<std::uint16_t> sorted(codes.size());
  std::uint16_t* out = sorted.data();
  for (std::size_t w = 0; w < bits.size(); ++w) {
    for (std::uint64_t word = bits[w]; word != 0; word &= word - 1) {
      *out++ = static_cast<std::uint16_t>(w * 64 + std::countr_zero(word));
    }
    bits[w] = 0;
  }
  return sorted;
}

std::vector<std::uint16_t> CodeBitmap(std::span<const std::uint16_t> codes) {
  std::vector<std::uint16_t> bitmap(kCodeBitmapWords, 0);
  for (const std::uint16_t code : codes) {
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
std::vector<std::uint16_t> FlagBitmap(const std::uint8_t* flags) {
  std::vector<std::uint16_t> bitmap(kCodeBitmapWords, 0);
  constexpr std::size_t kWholeWords = kCodeSpace / 16;
  for (std::size_t w = 0; w < kWholeWords; ++w) {
    bitmap[w] = PackSixteenFlags(flags + 16 * w);
  }
  // The last codes one by one: the sink's flag after them is no code.
  for (std::size_t code = 16 * kWholeWords; code < kCodeSpace; ++code) {
    bitmap[code / 16] |= static_cast<std::uint16_t>(flags[code] << (code % 16));
  }
  return bitmap;
}

// The codes of a bitmap in order, for a flagged text of few codes.
std::vector<std::uint16_t> BitmapCodes(const std::vector<std::uint16_t>& bitmap,
                                       std::size_t count) {
  std::vector<std::uint16_t> codes;
  codes.reserve(count);
  for (std::size_t w = 0; w < bitmap.size(); ++w) {
    for (unsigned word = bitmap[w]; word != 0; word &= word - 1) {
      codes.push_back(static_cast<std::uint16_t>(16 * w + std::countr_zero(word)));
    }
  }
  return codes;
}

// The current text of marker as a file keeps it.
std::vector<std::uint16_t> KeptCodes(CodeMarker& marker, std::vector<std::uint64_t>& bits) {
  if (const std::uint8_t* flags = marker.flagsOfText()) {
    std::vector<std::uint16_t> bitmap = FlagBitmap(flags);
    std::size_t count = 0;
    static_assert(kCodeBitmapWords % 4 == 0);
    for (std::size_t w = 0; w < kCodeBitmapWords; w += 4) {  // 64 bits a count
      std::uint64_t four;
      std::memcpy(&four, bitmap.data() + w, sizeof four);
      count += static_cast<std::size_t>(std::popcount(four));
    }
    return count < kCodeBitmapWords ? BitmapCodes(bitmap, count) : bitmap;
  }
  const std::span<const std::uint16_t> codes = marker.freshCodes();
  return codes.size() < kCodeBitmapWords ? SortedCodes(codes, bits) : CodeBitmap(codes);
}

// What each worker keeps beside its marker.
struct CodeKeeper {
  CodeMarker marker;
  std::vector<std::uint64_t> bits = std::vector<std::uint64_t>((kCodeSpace + 63) / 64, 0);
};

std::vector<CodeMarker> MarkersOf(std::vector<CodeKeeper>& keepers) {
  std::vector<CodeMarker> markers;
  for (CodeKeeper& keeper : keepers) markers.push_back(std::move(keeper.marker));
  return markers;
}

// Each file writes only its own slots, so the workers need no lock.
struct LoadSlots {
  explicit LoadSlots(std::size_t fileCount) : codes(fileCount), errors(fileCount) {}

  FileCodeSets Finish(std::vector<CodeKeeper>& keepers) {
    std::vector<FileError> failed;
    for (FileResult& error : errors) {
      if (error) failed.push_back(std::move(*error));
    }
    return FileCodeSets(std::move(codes), MergeCounts(MarkersOf(keepers)), std::move(failed));
  }

  std::vector<std::vector<std::uint16_t>> codes;
  std::vector<FileResult> errors;
};

void KeepText(std::string_view text, ScanFunction scan, CodeKeeper& keeper,
              std::vector<std::uint16_t>& kept) {
  CountText(text, scan, keeper.marker);
  kept = KeptCodes(keeper.marker, keeper.bits);
}

bool InCodeSpace(int code) { return code >= 0 && code < kCodeSpace; }

}  // namespace

FileCodeSets::FileCodeSets(std::vector<std::vector<std::uint16_t>> codesPerFile, CodeCounts counts,
                           std::vector<FileError> errors)
    : codesPerFile_(std::move(codesPerFile)),
      counts_(std::move(counts)),
      errors_(std::move(errors)) {}

void FileCodeSets::Append(FileCodeSets&& more) {
  for (std::size_t code = 0; code < counts_.size(); ++code) counts_[code] += more.counts_[code];
  codesPerFile_.insert(codesPerFile_.end(), std::make_move_iterator(more.codesPerFile_.begin()),
                       std::make_move_iterator(more.codesPerFile_.end()));
  errors_.insert(errors_.end(), std::make_move_iterator(more.errors_.begin()),
                 std::make_move_iterator(more.errors_.end()));
  more.Clear();
}

void FileCodeSets::Clear() {
  codesPerFile_.clear();
  counts_.assign(kCodeSpace, 0);
  errors_.clear();
}

bool FileCodeSets::Holds(std::size_t file, int code) const {
  if (file >= codesPerFile_.size() || !InCodeSpace(code)) return false;
  const std::vector<std::uint16_t>& codes = codesPerFile_[file];
  if (codes.size() == kCodeBitmapWords) return (codes[code / 16] >> (code % 16)) & 1u;
  return std::binary_search(codes.begin(), codes.end(), static_cast<std::uint16_t>(code));
}

std::vector<std::size_t> FileCodeSets::FilesHolding(int code) const {
  std::vector<std::size_t> files;
  if (!InCodeSpace(code)) return files;
  files.reserve(counts_[code]);
  for (std::size_t file = 0; file < codesPerFile_.size(); ++file) {
    if (Holds(file, code)) files.push_back(file);
  }
  return files;
}

void FileCodeSets::AddCodeBits(std::size_t file,
                               std::span<std::uint64_t, kCodeBitWords> bits) const {
  if (file >= codesPerFile_.size()) return;
  const std::vector<std::uint16_t>& kept = codesPerFile_[file];
  if (kept.size() == kCodeBitmapWords) {
    for (std::size_t w = 0; w < kept.size(); ++w) {
      bits[w / 4] |= std::uint64_t{kept[w]} << (16 * (w % 4));
    }
    return;
  }
  for (const std::uint16_t code : kept) bits[code / 64] |= std::uint64_t{1} << (code % 64);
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
  std::vector<CodeKeeper> keepers(ChooseThreadCount(options.threads, run.size()));
  LoadSlots slots(run.size());
  ReadFilesOnWorkers(
      run, static_cast<unsigned>(keepers.size()), textBytesInFlight,
      [&](unsigned worker, std::size_t index, std::string_view text, FileResult error) {
        KeepText(text, scan, keepers[worker], slots.codes[index]);
        slots.errors[index] = std::move(error);
      });
  return slots.Finish(keepers);
}

FileCodeSets LoadFileCodeSets(const std::vector<std::string>& paths, const CountOptions& options,
                              std::size_t textBytesInFlight) {
  return LoadFileCodeSets(PathsAsNames(paths), options, textBytesInFlight);
}

FileCodeSets CodeSetsOfTexts(std::span<const std::string> texts, const CountOptions& options) {
  const ScanFunction scan = ChooseKernel(options.kernel);
  std::vector<CodeKeeper> keepers(ChooseThreadCount(options.threads, texts.size()));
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
  return slots.Finish(keepers);
}

}  // namespace vextora
