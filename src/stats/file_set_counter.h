#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "files/file_error.h"
#include "stats/occurrence_counter.h"

namespace vextora {

struct FileSetCounts {
  std::size_t fileCount = 0;
  CodeCounts counts;              // per code, the number of files holding it
  std::vector<FileError> errors;  // the files that could not be read, in the order of paths
};

// Reads each file with ReadTextFile and counts its codes at once, on every core,
// keeping no text after it is counted: for callers that need the counts but not
// the texts, this saves holding the whole set in memory. A file that cannot be
// read counts as an empty one.
FileSetCounts CountFileCodes(const std::vector<std::string>& paths,
                             const CountOptions& options = {});

}  // namespace vextora
