#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vextora {

// Where a text read from a file ends: at its first zero character, as number
// files have always been read, or at the file's end, for files read line by
// line where a zero byte is a fault of its line and the lines after it count.
enum class TextEnd { FirstZero, FileEnd };

// The text of a file saved as UTF-16 (what Windows Notepad calls "Unicode"),
// in UTF-8 so the rest of the program treats it like any other text. Given when
// fileBytes start with a byte-order mark: FF FE for little-endian, FE FF for
// big-endian. The mark is dropped, an unpaired surrogate and an odd last byte
// become U+FFFD, and with TextEnd::FirstZero the text ends at its first U+0000
// as a byte text ends at its first zero byte. Without a mark, nullopt: the
// bytes are no UTF-16 text.
std::optional<std::string> Utf16FileText(std::string_view fileBytes,
                                         TextEnd end = TextEnd::FirstZero);

}  // namespace vextora
