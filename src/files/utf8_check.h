#pragma once

#include <cstddef>
#include <string_view>

namespace vextora {

// True when the bytes are well-formed UTF-8: shortest forms only, no surrogates,
// nothing above U+10FFFF. ASCII runs are checked eight bytes at a time.
bool IsValidUtf8(std::string_view text);

// Byte length of the well-formed UTF-8 sequence at pos (pos < text.size()), or
// 0 when the bytes there are not one.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t pos);

}  // namespace vextora
