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

// The 16-bit words of a bit per code of numbers of `digits` characters.
constexpr std::size_t CodeBitmapWordsOf(int digits) {
  return (static_cast<std::size_t>(CodeSpaceOf(digits)) + 15) / 16;
}
// Both for four-digit numbers.
inline constexpr std::size_t kCodeBitmapWords = CodeBitmapWordsOf(kDefaultDigits);
inline constexpr std::size_t kCodeBitWords = CodeBitWordsOf(kDefaultDigits);

// The codes of every file of a set, kept from the one pass that reads them, so
// any candidate's files can be named later without reading a file again.
//
// Each file keeps 16-bit words: its codes sorted, each once (a code of five
// digits as two words, its high bits first), while they take fewer words than
// a bit per code would; from there on it keeps the CodeBitmapWordsOf(digits)
// words of that bitmap instead. The size tells which, and no file keeps more
// than 2 * CodeBitmapWordsOf(digits) bytes: 168 bytes for three digits, 1832
// for four, 20132 for five.
class FileCodeSets {
 public:
  explicit FileCodeSets(int digits = kDefaultDigits);  // no file: every count 0
  // codesPerFile as the class keeps them.
  FileCodeSets(int digits, std::vector<std::vector<std::uint16_t>> codesPerFile, CodeCounts counts,
               std::vector<FileError> errors);

  // The length of the numbers whose codes the set keeps.
  int digits() const { return digits_; }
  std::size_t fileCount() const { return codesPerFile_.size(); }
  // Per code, the number of files holding it.
  const CodeCounts& counts() const { return counts_; }
  // The files that could not be read (each held as an empty file), in load order.
  const std::vector<FileError>& errors() const { return errors_; }

  // Takes more's files after these, in its order: their indices follow on,
  // the counts add up and its errors follow. Loads that come in parts (one
  // folder after another, a folder in batches) end up as one set. Both keep
  // numbers of one length, unless this set is empty: it takes more's.
  void Append(FileCodeSets&& more);

  // The files whose keep is true (or past keep's end), in their order, with
  // their counts and the errors given.
  FileCodeSets Selected(const std::vector<bool>& keep, std::vector<FileError> errors) const;
  void Clear();

  bool Holds(std::size_t file, int code) const;
  // Indices in load order of the files holding code; none for a code outside
  // the code space.
  std::vector<std::size_t> FilesHolding(int code) const;
  // Sets the bit of each code file holds in bits, CodeBitWordsOf(digits())
  // words of 64 codes each (or more); sets none for a file out of range.
  void AddCodeBits(std::size_t file, std::span<std::uint64_t> bits) const;

  // The bytes the kept code sets take, their bookkeeping included.
  std::size_t keptBytes() const;

 private:
  // Calls visit(code) for each code the file keeps, in ascending order.
  template <typename Visit>
  void ForEachCode(const std::vector<std::uint16_t>& kept, Visit visit) const;

  int digits_;
  std::vector<std::vector<std::uint16_t>> codesPerFile_;
  CodeCounts counts_;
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
