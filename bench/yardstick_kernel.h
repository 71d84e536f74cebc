#pragma once

#include <string_view>

#include "engine/code_marker.h"

namespace vextora::bench {

// The former vector kernel: 32-byte blocks, codes marked with epoch stamps.
void ScanTextYardstick(std::string_view text, CodeMarker& marker);

// True when this CPU runs it (AVX2).
bool YardstickAvailable();

}  // namespace vextora::bench
