#pragma once

#include <vector>

#include "stats/occurrence_counter.h"

namespace vextora::testing {

// The scalar kernel always; the vector kernel where this CPU runs it.
inline std::vector<Kernel> KernelsUnderTest() {
  std::vector<Kernel> kernels{Kernel::Scalar};
  if (SimdKernelAvailable()) kernels.push_back(Kernel::Simd);
  return kernels;
}

inline const char* KernelName(Kernel kernel) {
  return kernel == Kernel::Simd ? "simd" : kernel == Kernel::Scalar ? "scalar" : "auto";
}

}  // namespace vextora::testing
