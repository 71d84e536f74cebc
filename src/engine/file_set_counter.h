#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/occurrence_counter.h"
#include "engine/text_bytes_in_flight.h"
#include "files/file_error.h"
#include "files/folder_file_names.h"

namespace vextora {

struct FileSetCounts {
  std::size_t fileCount = 0;
  CodeCounts counts;              // per code, the number of files holding it
  std::vector<FileError> errors;  // the files that could not be read, in the order of paths
  std::size_t peakTextBytes = 0;  // the most bytes of text the workers held at once
};

// Reads each file as ReadTextFile does and counts its codes at once, on every
// core, keeping no text after it is counted: for callers that need the counts
// but not the texts, this saves holding the whole set in memory. A file that
// cannot be read counts as an empty one. Each folder is opened once and its
// files relative to it; the workers hold at most textBytesInFlight bytes of
// text together (a file larger than that is read alone), and their memory
// does not grow with the number of files.
FileSetCounts CountFileCodes(const std::vector<FolderFileNames>& folders,
                             const CountOptions& options = {},
                             std::size_t textBytesInFlight = kTextBytesInFlight);

// The same for files given by their paths.
FileSetCounts CountFileCodes(const std::vector<std::string>& paths,
                             const CountOptions& options = {},
                             std::size_t textBytesInFlight = kTextBytesInFlight);

}  // namespace vextora
