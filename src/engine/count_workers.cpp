#include "engine/count_workers.h"

#include "engine/text_scan.h"

namespace vextora {

ScanFunction ChooseKernel(Kernel kernel) {
  const bool wide = kernel == Kernel::Auto || kernel == Kernel::Avx512;
  if (wide && Avx512ScanAvailable()) return &ScanTextAvx512;
  if (kernel != Kernel::Scalar && Avx2ScanAvailable()) return &ScanTextAvx2;
  return &ScanTextScalar;
}

std::vector<CodeMarker> MarkersFor(unsigned count, int digits) {
  std::vector<CodeMarker> markers;
  markers.reserve(count);
  for (unsigned k = 0; k < count; ++k) markers.emplace_back(digits);
  return markers;
}

CodeCounts MergeCounts(std::vector<CodeMarker>& markers, int digits) {
  if (markers.empty()) return CodeCounts(static_cast<std::size_t>(CodeSpaceOf(digits)), 0);
  // The first worker's table becomes the sum: a table of five digits is
  // 630 KB, whose fresh pages would cost more than the adding.
  CodeCounts counts = markers.front().TakeCounts();
  for (std::size_t k = 1; k < markers.size(); ++k) {
    const std::span<const std::uint32_t> some = markers[k].counts();
    for (std::size_t code = 0; code < counts.size(); ++code) counts[code] += some[code];
  }
  return counts;
}

}  // namespace vextora
