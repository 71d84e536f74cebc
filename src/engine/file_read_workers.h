#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "engine/text_bytes_in_flight.h"
#include "files/file_error.h"
#include "files/file_run.h"
#include "files/text_file.h"

namespace vextora {

// What a worker does with a file it has read: worker is its number (0 to
// threads - 1), index the file's in the run; text is empty after a failure
// and valid only during the call.
using ReadFileHandler = std::function<void(unsigned worker, std::size_t index,
                                           std::string_view text, FileResult error)>;

// Reads each file of run as ReadTextFile does on threads workers, each taking
// the next file no worker has taken yet, so a worker that meets small files
// takes more of them. Each worker reads into a buffer of its own, kept from
// file to file while small; together they hold at most textBytesInFlight
// bytes of text (a file larger than that is read alone). Returns the most
// bytes of text held at once.
std::size_t ReadFilesOnWorkers(const FileRun& run, unsigned threads, std::size_t textBytesInFlight,
                               const ReadFileHandler& handle);

}  // namespace vextora
