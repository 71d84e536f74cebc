#pragma once

#include <string_view>

namespace vextora {

// Compares two GBK byte texts character by character: a lead byte 0x81-0xFE
// and the byte after it weigh lead * 256 + second, any other byte its own value;
// a lead byte at the very end counts as the end. Negative, zero or positive.
int MbsCompare(std::string_view a, std::string_view b);

// True for a GBK lead byte (0x81-0xFE).
inline bool IsGbkLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

}  // namespace vextora
