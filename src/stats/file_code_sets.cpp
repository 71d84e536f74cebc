#include "stats/file_code_sets.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <iterator>
#include <span>
#include <thread>

#include "files/text_file.h"
#include "stats/count_workers.h"

namespace vextora {
namespace {

struct LoadSlots {
  std::vector<std::vector<std::uint16_t>> codes;
  std::vector<FileResult> errors;
};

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

std::vector<std::uint16_t> KeptCodes(std::span<const std::uint16_t> codes,
                                     std::vector<std::uint64_t>& bits) {
  return codes.size() < kCodeBitmapWords ? SortedCodes(codes, bits) : CodeBitmap(codes);
}

// Takes the next file no worker has taken yet, as CountFileCodes does; each
// file writes only its own slots. read(i) gives file i's text and error.
template <typename Read>
void KeepCodes(std::size_t fileCount, const Read& read, std::atomic<std::size_t>& next,
               ScanFunction scan, CodeMarker& marker, LoadSlots& slots) {
  std::vector<std::uint64_t> bits((kCodeSpace + 63) / 64, 0);
  for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < fileCount;) {
    auto text = read(i);
    CountText(text.text, scan, marker);
    slots.codes[i] = KeptCodes(marker.freshCodes(), bits);
    slots.errors[i] = std::move(text.error);
  }
}

// KeepCodes on every core.
template <typename Read>
FileCodeSets KeepCodesOnCores(std::size_t fileCount, const Read& read,
                              const CountOptions& options) {
  const ScanFunction scan = ChooseKernel(options.kernel);
  const unsigned threads = ChooseThreadCount(options.threads, fileCount);
  std::vector<CodeMarker> markers(threads);
  LoadSlots slots{std::vector<std::vector<std::uint16_t>>(fileCount),
                  std::vector<FileResult>(fileCount)};
  std::atomic<std::size_t> next{0};

  std::vector<std::thread> workers;
  for (unsigned t = 1; t < threads; ++t) {
    workers.emplace_back([&, t] { KeepCodes(fileCount, read, next, scan, markers[t], slots); });
  }
  KeepCodes(fileCount, read, next, scan, markers[0], slots);
  for (std::thread& worker : workers) worker.join();

  std::vector<FileError> errors;
  for (FileResult& error : slots.errors) {
    if (error) errors.push_back(std::move(*error));
  }
  return FileCodeSets(std::move(slots.codes), MergeCounts(markers), std::move(errors));
}

// A text already in memory, read as ReadTextFile's result would be.
struct TextView {
  std::string_view text;
  FileResult error;
};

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

std::size_t FileCodeSets::keptBytes() const {
  std::size_t bytes = codesPerFile_.capacity() * sizeof(codesPerFile_[0]);
  for (const std::vector<std::uint16_t>& codes : codesPerFile_) {
    bytes += codes.capacity() * sizeof(codes[0]);
  }
  return bytes;
}

FileCodeSets LoadFileCodeSets(const std::vector<std::string>& paths, const CountOptions& options) {
  return KeepCodesOnCores(
      paths.size(), [&](std::size_t i) { return ReadTextFile(paths[i]); }, options);
}

FileCodeSets CodeSetsOfTexts(std::span<const std::string> texts, const CountOptions& options) {
  // A copy per text would double the memory of a large set for a moment: the
  // view is scanned as it is.
  return KeepCodesOnCores(
      texts.size(),
      [&](std::size_t i) {
        return TextView{texts[i], std::nullopt};
      },
      options);
}

}  // namespace vextora
