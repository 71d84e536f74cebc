#pragma once

#include <string_view>

namespace vextora {

// True when the bytes are well-formed UTF-8: shortest forms only, no surrogates,
// nothing above U+10FFFF. ASCII runs are checked eight bytes at a time.
bool IsValidUtf8(std::string_view text);

}  // namespace vextora
