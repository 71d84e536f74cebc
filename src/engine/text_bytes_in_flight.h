#pragma once

#include <cstddef>

#include "files/text_file.h"

namespace vextora {

// The bytes of text the workers of one read hold at once, whatever the number
// of cores: room for two files of the largest size read.
inline constexpr std::size_t kTextBytesInFlight = 2 * (kMaxTextFileBytes + 1);

}  // namespace vextora
