#include "files/release_files.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <system_error>
#include <thread>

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
  auto closeSome = [&files, &next] {
    for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < files.size();) {
      files[i].Reset(-1);
    }
  };
  std::vector<std::jthread> threads;
  threads.reserve(threadCount - 1);
  try {
    for (std::size_t t = 1; t < threadCount; ++t) threads.emplace_back(closeSome);
  } catch (const std::system_error&) {
    // Fewer threads only take longer: this one closes whatever is left.
  }
  closeSome();
}

}  // namespace vextora
