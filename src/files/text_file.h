#pragma once

#include <cstddef>
#include <string>

#include "files/file_error.h"
#include "files/utf16_text.h"

namespace vextora {

// A number file larger than this is not read: it would be a mistaken choice of
// file, not a prediction list, and holding it whole would cost the user memory.
inline constexpr std::size_t kMaxTextFileBytes = 64u * 1024 * 1024;

// A file's text, or why there is none.
struct TextRead {
  std::string text;  // empty after a failure
  FileResult error;  // Open: cannot be opened or is no regular file; Read;
                     // TooLarge: past kMaxTextFileBytes
};

// The whole text of a file: its bytes up to the first zero byte (or all of
// them, with TextEnd::FileEnd), unconverted; or, for a file saved as UTF-16,
// its text in UTF-8 (see Utf16FileText).
TextRead ReadTextFile(const std::string& path, TextEnd end = TextEnd::FirstZero);

// Writes text's bytes to path as SaveText does (files/safe_save.h): the new
// content replaces the file only once it is safely on the device, with the
// file's mode, owner and group. On failure (a Write error) the old content
// stays, except where the file is written in place and the device fails half way.
[[nodiscard]] FileResult WriteTextFile(const std::string& text, const std::string& path);

}  // namespace vextora
