#pragma once

#include <cstddef>
#include <string_view>

namespace vextora {

// Compares two GBK byte texts character by character: a lead byte 0x81-0xFE
// and the byte after it weigh lead * 256 + second, any other byte its own value;
// a lead byte at the very end counts as the end. Negative, zero or positive.
int MbsCompare(std::string_view a, std::string_view b);

// True for a GBK lead byte (0x81-0xFE).
inline bool IsGbkLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

// Bytes taken by the character that starts at pos (pos < text.size()). Names
// and paths that are valid UTF-8 are cut into UTF-8 sequences, anything else
// as GBK, where a lead byte takes the byte after it.
std::size_t CharacterLength(std::string_view text, std::size_t pos, bool utf8);

}  // namespace vextora
