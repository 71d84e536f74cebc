#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/occurrence_counter.h"
#include "engine/text_bytes_in_flight.h"
#include "files/file_error.h"
#include "files/folder_file_names.h"

namespace vextora {

// The words of a bit per code, in 16-bit words.
inline constexpr std::size_t kCodeBitmapWords = (kCodeSpace + 15) / 16;
// The same in 64-bit words.
inline constexpr std::size_t kCodeBitWords = (kCodeSpace + 63) / 64;

// The codes of every file of a set, kept from the one pass that reads them, so
// any candidate's files can be named later without reading a file again.
//
// Each file keeps 16-bit values: its codes sorted, each once, while they are
// fewer than kCodeBitmapWords; from there on a bit per code takes less room,
// so it keeps those kCodeBitmapWords words instead. The size tells which, and
// no file keeps more than 2 * kCodeBitmapWords bytes.
class FileCodeSets {
 public:
  FileCodeSets() = default;  // no file: every count 0
  FileCodeSets(std::vector<std::vector<std::uint16_t>> codesPerFile, CodeCounts counts,
               std::vector<FileError> errors);

  std::size_t fileCount() const { return codesPerFile_.size(); }
  // Per code, the number of files holding it.
  const CodeCounts& counts() const { return counts_; }
  // The files that could not be read (each held as an empty file), in load order.
  const std::vector<FileError>& errors() const { return errors_; }

  // Takes more's files after these, in its order: their indices follow on,
  // the counts add up and its errors follow. Loads that come in parts (one
  // folder after another, a folder in batches) end up as one set.
  void Append(FileCodeSets&& more);
  void Clear();

  bool Holds(std::size_t file, int code) const;
  // Indices in load order of the files holding code; none for a code outside
  // the code space.
  std::vector<std::size_t> FilesHolding(int code) const;
  // Sets the bit of each code file holds in bits, kCodeBitWords words of 64
  // codes each; sets none for a file out of range.
  void AddCodeBits(std::size_t file, std::span<std::uint64_t, kCodeBitWords> bits) const;

  // The bytes the kept code sets take, their bookkeeping included.
  std::size_t keptBytes() const;

 private:
  std::vector<std::vector<std::uint16_t>> codesPerFile_;
  CodeCounts counts_ = CodeCounts(kCodeSpace, 0);
  std::vector<FileError> errors_;
};

// Reads each file as CountFileCodes does (each folder opened once, a buffer
// per worker, at most textBytesInFlight bytes of text at once), keeping only
// its codes. A file that cannot be read is held as an empty one.
FileCodeSets LoadFileCodeSets(const std::vector<FolderFileNames>& folders,
                              const CountOptions& options = {},
                              std::size_t textBytesInFlight = kTextBytesInFlight);

// The same for files given by their paths.
FileCodeSets LoadFileCodeSets(const std::vector<std::string>& paths,
                              const CountOptions& options = {},
                              std::size_t textBytesInFlight = kTextBytesInFlight);

// The same over texts already read, none of them failed.
FileCodeSets CodeSetsOfTexts(std::span<const std::string> texts, const CountOptions& options = {});

}  // namespace vextora
