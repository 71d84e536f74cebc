#pragma once

#include <string_view>

#include "stats/code_marker.h"

namespace vextora {

// How a text's bytes form characters: every byte on its own (UTF-8, where an
// ASCII byte is never part of a longer character), or GBK, where a byte
// 0x81-0xFE takes the next byte with it so a number starts only at a character.
enum class Charset { Utf8, Gbk };

// Marks the code of every run of four characters of 0-9 and "*" in the text.
// Both kernels mark exactly the same codes.
void ScanTextScalar(std::string_view text, Charset charset, CodeMarker& marker);
void ScanTextSimd(std::string_view text, Charset charset, CodeMarker& marker);

// True when this CPU can run ScanTextSimd.
bool SimdScanAvailable();

}  // namespace vextora
