#include "stats/file_set_counter.h"

#include <atomic>
#include <functional>
#include <thread>

#include "files/text_file.h"
#include "stats/count_workers.h"

namespace vextora {
namespace {

// Holds the messages of reading one file, to be told later on the caller's
// thread: the caller's prompter need not be safe to call from the workers,
// and the messages keep the order of the files.
class HeldMessages : public TellOnlyPrompter {
 public:
  std::vector<std::string> texts;

  void Show(const std::string& text) override { texts.push_back(text); }
};

// Takes the next file not yet taken by any worker until none is left, so a
// worker that meets small files takes more of them.
void CountFiles(const std::vector<std::string>& paths, std::atomic<std::size_t>& next,
                ScanFunction scan, CodeMarker& marker, std::vector<HeldMessages>& held) {
  for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < paths.size();) {
    CountText(ReadTextFile(paths[i], held[i]), scan, marker);
  }
}

}  // namespace

FileSetCounts CountFileCodes(const std::vector<std::string>& paths, Prompter& prompter,
                             const CountOptions& options) {
  const ScanFunction scan = ChooseKernel(options.kernel);
  const unsigned threads = ChooseThreadCount(options.threads, paths.size());
  std::vector<CodeMarker> markers(threads);
  std::vector<HeldMessages> held(paths.size());
  std::atomic<std::size_t> next{0};

  std::vector<std::thread> workers;
  for (unsigned t = 1; t < threads; ++t) {
    workers.emplace_back(CountFiles, std::cref(paths), std::ref(next), scan, std::ref(markers[t]),
                         std::ref(held));
  }
  CountFiles(paths, next, scan, markers[0], held);
  for (std::thread& worker : workers) worker.join();

  for (const HeldMessages& messages : held) {
    for (const std::string& text : messages.texts) prompter.Show(text);
  }
  return FileSetCounts{paths.size(), MergeCounts(markers)};
}

}  // namespace vextora
