#include "engine/count_workers.h"

#include "engine/text_scan.h"

namespace vextora {

ScanFunction ChooseKernel(Kernel kernel) {
  const bool wide = kernel == Kernel::Auto || kernel == Kernel::Avx512;
  if (wide && Avx512ScanAvailable()) return &ScanTextAvx512;
  if (kernel != Kernel::Scalar && Avx2ScanAvailable()) return &ScanTextAvx2;
  return &ScanTextScalar;
}

CodeCounts MergeCounts(std::vector<CodeMarker>& markers, int digits) {
  CodeCounts counts(static_cast<std::size_t>(CodeSpaceOf(digits)), 0);
  for (CodeMarker& marker : markers) {
    for (std::size_t code = 0; code < counts.size(); ++code) counts[code] += marker.counts()[code];
  }
  return counts;
}

}  // namespace vextora
