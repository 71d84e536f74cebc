#include "engine/count_workers.h"

#include "engine/text_scan.h"

namespace vextora {

ScanFunction ChooseKernel(Kernel kernel) {
  const bool wide = kernel == Kernel::Auto || kernel == Kernel::Avx512;
  if (wide && Avx512ScanAvailable()) return &ScanTextAvx512;
  if (kernel != Kernel::Scalar && Avx2ScanAvailable()) return &ScanTextAvx2;
  return &ScanTextScalar;
}

CodeCounts MergeCounts(const std::vector<CodeMarker>& markers) {
  CodeCounts counts(kCodeSpace, 0);
  for (const CodeMarker& marker : markers) {
    for (int code = 0; code < kCodeSpace; ++code) counts[code] += marker.counts()[code];
  }
  return counts;
}

}  // namespace vextora
