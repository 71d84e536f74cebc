#pragma once

#include <string_view>

#include "stats/code_marker.h"

namespace vextora {

// Marks the code of every run of four characters of 0-9 and "*" in the text.
// How bytes form characters: a text that is valid UTF-8 is taken byte by byte
// (in UTF-8 an ASCII byte is never part of a longer character); any other text
// as GBK, where a byte 0x81-0xFE takes the next byte with it, so a number
// starts only at a character. The text is checked for UTF-8 only from its first
// byte above 0x7F on, and only once: a text of ASCII alone is read once.
// Both kernels mark exactly the same codes.
void ScanTextScalar(std::string_view text, CodeMarker& marker);
void ScanTextSimd(std::string_view text, CodeMarker& marker);

// True when this CPU can run ScanTextSimd.
bool SimdScanAvailable();

}  // namespace vextora
