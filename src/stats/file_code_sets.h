#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "files/file_error.h"
#include "stats/occurrence_counter.h"

namespace vextora {

// The codes of every file of a set, kept from the one pass that reads them, so
// any candidate's files can be named later without reading a file again.
class FileCodeSets {
 public:
  FileCodeSets() = default;
  FileCodeSets(std::vector<std::vector<std::uint16_t>> codesPerFile, CodeCounts counts,
               std::vector<FileError> errors);

  std::size_t fileCount() const { return codesPerFile_.size(); }
  // Per code, the number of files holding it.
  const CodeCounts& counts() const { return counts_; }
  // The files that could not be read (each held as an empty file), in load order.
  const std::vector<FileError>& errors() const { return errors_; }

  bool Holds(std::size_t file, int code) const;
  // Indices in load order of the files holding code; none for a code outside
  // the code space.
  std::vector<std::size_t> FilesHolding(int code) const;

  // The bytes the kept code sets take, their bookkeeping included.
  std::size_t keptBytes() const;

 private:
  std::vector<std::vector<std::uint16_t>> codesPerFile_;  // each sorted, each code once
  CodeCounts counts_;
  std::vector<FileError> errors_;
};

// Reads each file with ReadTextFile on every core, keeping only its codes, as
// 16-bit values: a file holds at most kCodeSpace of them, so they stay a small
// fraction of any text that holds many.
FileCodeSets LoadFileCodeSets(const std::vector<std::string>& paths,
                              const CountOptions& options = {});

}  // namespace vextora
