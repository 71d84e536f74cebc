#include "files/release_files.h"

#include <algorithm>
#include <atomic>
#include <cstddef>

#include "files/run_on_workers.h"

namespace vextora {
namespace {

// Enough closes in flight to keep a virtual or flash device busy; the threads
// wait on the device, not on the processor, so there may be more than cores.
constexpr std::size_t kClosingThreads = 16;

}  // namespace

void ReleaseFiles(std::vector<FileDescriptor> files) {
  const std::size_t threadCount = std::min(kClosingThreads, files.size());
  if (threadCount <= 1) return;  // the one file, if any, closes with the vector
  std::atomic<std::size_t> next{0};
  RunOnWorkers(static_cast<unsigned>(threadCount), [&files, &next](unsigned) {
    for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < files.size();) {
      files[i].Reset(-1);
    }
  });
}

}  // namespace vextora
