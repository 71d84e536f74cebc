#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vextora {

// The text of a file saved as UTF-16 (what Windows Notepad calls "Unicode"),
// in UTF-8 so the rest of the program treats it like any other text. Given when
// fileBytes start with a byte-order mark: FF FE for little-endian, FE FF for
// big-endian. The mark is dropped, an unpaired surrogate and an odd last byte
// become U+FFFD, and the text ends at its first U+0000 as a byte text ends at
// its first zero byte. Without a mark, nullopt: the bytes are no UTF-16 text.
std::optional<std::string> Utf16FileText(std::string_view fileBytes);

}  // namespace vextora
