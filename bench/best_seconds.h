#pragma once

#include <algorithm>
#include <chrono>
#include <functional>

namespace vextora::bench {

// The best wall-clock seconds of three runs of work, so that a busy moment of
// a shared machine does not count.
inline double BestSeconds(const std::function<void()>& work) {
  double best = 1e300;
  for (int run = 0; run < 3; ++run) {
    const auto start = std::chrono::steady_clock::now();
    work();
    best = std::min(
        best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

}  // namespace vextora::bench
