/*
 * Counts, per code, the files holding it in one pass over the run, each worker marking codes and
 * noting errors in slots of its own, so that nothing needs a lock until ReadFilesOnWorkers returns
 * and the slots are merged.
 */
#include "engine/file_set_counter.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/count_workers.h"
#include "engine/file_read_workers.h"
#include "files/file_run.h"

namespace vextora {

FileSetCounts CountFileCodes(const std::vector<FolderFileNames>& folders,
                             const CountOptions& options, std::size_t textBytesInFlight) {
  using IndexedErrors = std::vector<std::pair<std::size_t, FileError>>;
  const FileRun run(folders);
  const ScanFunction scan = ChooseKernel(options.kernel);
  const unsigned threads = ChooseThreadCount(options.threads, run.size());
  std::vector<CodeMarker> markers = MarkersFor(threads, options.digits);
  std::vector<IndexedErrors> errors(threads);
  const std::size_t peak = ReadFilesOnWorkers(
      run, threads, textBytesInFlight,
      [&](unsigned worker, std::size_t index, std::string_view text, FileResult error) {
        if (error) errors[worker].emplace_back(index, std::move(*error));
        // A failed file comes with empty text and still passes through here, as a text without
        // codes.
        CountText(text, scan, markers[worker]);
      });

  IndexedErrors all;
  for (IndexedErrors& some : errors) std::move(some.begin(), some.end(), std::back_inserter(all));
  // Joined worker by worker, the errors are out of load order: failures at 0 and 5 from one worker
  // and 3 from the next arrive as 0, 5, 3 and become 0, 3, 5.
  std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  FileSetCounts result{run.size(), MergeCounts(markers, options.digits), {}, peak};
  for (auto& [index, error] : all) result.errors.push_back(std::move(error));
  return result;
}

FileSetCounts CountFileCodes(const std::vector<std::string>& paths, const CountOptions& options,
                             std::size_t textBytesInFlight) {
  return CountFileCodes(PathsAsNames(paths), options, textBytesInFlight);
}

}  // namespace vextora
