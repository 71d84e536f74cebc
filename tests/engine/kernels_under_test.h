#pragma once

#include <vector>

#include "engine/occurrence_counter.h"

namespace vextora::testing {

// The scalar kernel always; each vector kernel where this CPU runs it.
inline std::vector<Kernel> KernelsUnderTest() {
  std::vector<Kernel> kernels;
  for (const Kernel kernel : {Kernel::Scalar, Kernel::Avx2, Kernel::Avx512}) {
    if (KernelAvailable(kernel)) kernels.push_back(kernel);
  }
  return kernels;
}

inline const char* KernelName(Kernel kernel) {
  switch (kernel) {
    case Kernel::Scalar:
      return "scalar";
    case Kernel::Avx2:
      return "avx2";
    case Kernel::Avx512:
      return "avx512";
    default:
      return "auto";
  }
}

}  // namespace vextora::testing
