/*
 * Rewrites text character by character, replacing those that steer a terminal with visible escapes
 * and copying the rest unchanged.
 */
#include "cli/escape_controls.h"

#include <cstdio>

#include "files/utf8_check.h"

namespace vextora {
namespace {

// The code point of the well-formed sequence of length bytes at text[pos].
char32_t CodePoint(std::string_view text, std::size_t pos, std::size_t length) {
  // The lead byte's payload bits by sequence length. For C2 9B, C2 & 1F is 2, and 2 shifted by 6
  // joined with 1B gives 0x9B.
  static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t code = static_cast<unsigned char>(text[pos]) & kLeadBits[length];
  for (std::size_t k = 1; k < length; ++k) {
    code = (code << 6) | (static_cast<unsigned char>(text[pos + k]) & 0x3Fu);
  }
  return code;
}

bool SteersTheTerminal(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0x9F) || (code >= 0x202A && code <= 0x202E) ||
         (code >= 0x2066 && code <= 0x2069);
}

std::string Escape(const char* format, unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

std::string EscapeControls(std::string_view utf8) {
  std::string text;
  text.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t length = Utf8SequenceLength(utf8, pos);
    if (length == 0) {
      // Moves on by one byte only, so a character starting right after the bad byte is still
      // found.
      text += Escape("\\x%02x", static_cast<unsigned char>(utf8[pos++]));
      continue;
    }
    const char32_t code = CodePoint(utf8, pos, length);
    if (!SteersTheTerminal(code)) {
      text.append(utf8, pos, length);
    } else {
      text += Escape(code < 0x80 ? "\\x%02x" : "\\u%04x", static_cast<unsigned>(code));
    }
    pos += length;
  }
  return text;
}

}  // namespace vextora
