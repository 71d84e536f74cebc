#pragma once

#include <string_view>

#include "engine/code_marker.h"

namespace vextora {

// Marks the code of every run of L characters of 0-9 and "*" in the text, L
// the digits of the marker's codes.
// Bytes form characters as a GB18030 decoder splits them, greedily from the
// left: a byte 0x81-0xFE followed by a digit, a byte 0x81-0xFE and a digit is
// a four-byte character; else, followed by a byte 0x40-0x7E or 0x80-0xFE, a
// two-byte character; else it stands alone, as every other byte does. No
// number starts inside a GBK or GB18030 character, and a stray byte in a UTF-8
// or Latin-1 text keeps the digits after it, unless it forms a four-byte
// character with them. As only the second and fourth bytes of a four-byte
// character are digits that do not count, and valid UTF-8 holds no such
// character, valid UTF-8 counts as if read byte by byte, with no check needed.
// Every kernel marks exactly the same codes.
void ScanTextScalar(std::string_view text, CodeMarker& marker);
void ScanTextAvx2(std::string_view text, CodeMarker& marker);
void ScanTextAvx512(std::string_view text, CodeMarker& marker);

// True when this CPU can run ScanTextAvx2, ScanTextAvx512.
bool Avx2ScanAvailable();
bool Avx512ScanAvailable();

}  // namespace vextora
