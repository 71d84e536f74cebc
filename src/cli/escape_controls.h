#pragma once

#include <string>
#include <string_view>

namespace vextora {

// Text made harmless for a terminal: the characters that steer it rather than
// show (C0 controls, DEL and C1 controls) and those that reorder what follows
// (the bidirectional embeddings, overrides and isolates, U+202A-U+202E and
// U+2066-U+2069) are written out as escapes, "\x1b" for a byte below 0x80 and
// "\u202e" for a character, so a file name cannot move the cursor, rewrite
// the line or hide what comes after it. A byte that starts no UTF-8 character
// is written as "\xff". Everything else, backslashes included, stays as it is.
std::string EscapeControls(std::string_view utf8);

}  // namespace vextora
