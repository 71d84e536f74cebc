#include "stats/file_set_counter.h"

#include <atomic>
#include <functional>
#include <thread>

#include "files/text_file.h"
#include "stats/count_workers.h"

namespace vextora {
namespace {

// Takes the next file not yet taken by any worker until none is left, so a
// worker that meets small files takes more of them.
void CountFiles(const std::vector<std::string>& paths, std::atomic<std::size_t>& next,
                ScanFunction scan, CodeMarker& marker, std::vector<FileResult>& errors) {
  for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < paths.size();) {
    TextRead read = ReadTextFile(paths[i]);
    CountText(read.text, scan, marker);
    errors[i] = std::move(read.error);
  }
}

}  // namespace

FileSetCounts CountFileCodes(const std::vector<std::string>& paths, const CountOptions& options) {
  const ScanFunction scan = ChooseKernel(options.kernel);
  const unsigned threads = ChooseThreadCount(options.threads, paths.size());
  std::vector<CodeMarker> markers(threads);
  // Per file, so the workers never share a slot and the order of paths stays.
  std::vector<FileResult> errors(paths.size());
  std::atomic<std::size_t> next{0};

  std::vector<std::thread> workers;
  for (unsigned t = 1; t < threads; ++t) {
    workers.emplace_back(CountFiles, std::cref(paths), std::ref(next), scan, std::ref(markers[t]),
                         std::ref(errors));
  }
  CountFiles(paths, next, scan, markers[0], errors);
  for (std::thread& worker : workers) worker.join();

  FileSetCounts result{paths.size(), MergeCounts(markers), {}};
  for (FileResult& error : errors) {
    if (error) result.errors.push_back(std::move(*error));
  }
  return result;
}

}  // namespace vextora
