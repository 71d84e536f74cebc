/*
 * Helpers for counting on several threads: choosing the scan, limiting the threads and adding up
 * the workers' tallies.
 */
#include "stats/count_workers.h"

#include <algorithm>
#include <thread>

#include "stats/text_scan.h"

namespace vextora {

// A kernel that is not available falls back to a narrower one, down to scalar.
ScanFunction ChooseKernel(Kernel kernel) {
  const bool wide = kernel == Kernel::Auto || kernel == Kernel::Avx512;
  if (wide && Avx512ScanAvailable()) return &ScanTextAvx512;
  if (kernel != Kernel::Scalar && Avx2ScanAvailable()) return &ScanTextAvx2;
  return &ScanTextScalar;
}

unsigned ChooseThreadCount(unsigned requested, std::size_t itemCount) {
  unsigned threads = requested != 0 ? requested : std::thread::hardware_concurrency();
  // hardware_concurrency may return 0 when the number is unknown.
  threads = std::max(threads, 1u);
  // No items still give one thread, so a caller can rely on markers[0].
  return static_cast<unsigned>(std::min<std::size_t>(threads, std::max<std::size_t>(itemCount, 1)));
}

CodeCounts MergeCounts(const std::vector<CodeMarker>& markers) {
  CodeCounts counts(kCodeSpace, 0);
  for (const CodeMarker& marker : markers) {
    for (int code = 0; code < kCodeSpace; ++code) counts[code] += marker.counts()[code];
  }
  return counts;
}

}  // namespace vextora
