#include "engine/file_read_workers.h"

#include <algorithm>
#include <atomic>
#include <deque>

#include "files/run_on_workers.h"
#include "files/text_budget.h"
#include "files/text_reader.h"

namespace vextora {
namespace {

// A buffer up to this size stays with its worker from file to file.
constexpr std::size_t kKeptBufferBytes = 1 << 20;

void ReadFiles(const FileRun& run, std::atomic<std::size_t>& next, unsigned worker,
               TextReader& reader, const ReadFileHandler& handle) {
  std::string_view text;
  for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < run.size();) {
    FileResult error = run.Read(i, reader, text);
    handle(worker, i, text, std::move(error));
    reader.TrimBuffer();
  }
  // A worker still reading may wait for the whole budget.
  reader.FreeBuffer();
}

}  // namespace

std::size_t ReadFilesOnWorkers(const FileRun& run, unsigned threads, std::size_t textBytesInFlight,
                               const ReadFileHandler& handle) {
  threads = std::max(threads, 1u);
  TextBudget budget(textBytesInFlight);
  // Each worker keeps a small buffer between files; together they stay a
  // small part of the budget.
  const std::size_t keptBytes = std::min(kKeptBufferBytes, textBytesInFlight / (2 * threads));
  std::atomic<std::size_t> next{0};
  {
    std::deque<TextReader> readers;
    for (unsigned t = 0; t < threads; ++t) readers.emplace_back(&budget, keptBytes);
    RunOnWorkers(threads,
                 [&](unsigned worker) { ReadFiles(run, next, worker, readers[worker], handle); });
  }
  return budget.peak();
}

}  // namespace vextora
