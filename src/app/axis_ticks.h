#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vextora {

// The keys from first to last labelled at a "nice" step (1, 2 or 5 x 10^k),
// the smallest that gives at most `most` labels: the step's multiples within
// the range, then last itself, so that the largest key always has a label. A
// multiple nearer to last than half a step gives way to it, so no two labels
// are closer than half a step. first must not exceed last.
std::vector<std::uint32_t> NiceTicks(std::uint32_t first, std::uint32_t last, std::size_t most);

// Whether the values above zero span more than two decades (the largest over
// 100 times the smallest): on a linear scale all but the tallest bars would
// be a pixel or two.
bool SpansMoreThanTwoDecades(const std::vector<double>& values);

}  // namespace vextora
