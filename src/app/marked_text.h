#pragma once

#include <QString>
#include <cstddef>
#include <string_view>
#include <vector>

namespace vextora {

// A file's text as the view shows it, with the places of its marks in it.
struct MarkedText {
  struct Mark {
    qsizetype start = 0;  // in text
    qsizetype length = 0;
  };
  QString text;
  std::vector<Mark> marks;
};

// bytes decoded as TextForDisplay decodes them (UTF-8 when valid, GB18030
// otherwise, "\r\n" as one break), with a mark for each byte range
// [offset, offset + width). The pieces between the ranges are decoded apart,
// so a mark covers exactly what its bytes decode to, whatever a malformed
// byte next to it does. The offsets are ascending and may overlap.
MarkedText MarkForDisplay(std::string_view bytes, const std::vector<std::size_t>& offsets,
                          std::size_t width);

}  // namespace vextora
