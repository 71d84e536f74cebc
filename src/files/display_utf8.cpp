#include "files/display_utf8.h"

#include <iconv.h>

#include <cerrno>

#include "files/utf8_check.h"

namespace vextora {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// Converts with iconv, replacing each byte it rejects (or every byte above
// 0x7F where the C library has no GB18030 converter).
std::string FromGb18030(std::string_view bytes) {
  std::string text;
  const iconv_t converter = ::iconv_open("UTF-8", "GB18030");
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  while (inLeft > 0) {
    if (converter != kNoConverter) {
      char buffer[256];
      char* out = buffer;
      std::size_t outLeft = sizeof buffer;
      const std::size_t done = ::iconv(converter, &in, &inLeft, &out, &outLeft);
      const int error = errno;
      text.append(buffer, static_cast<std::size_t>(out - buffer));
      if (done != static_cast<std::size_t>(-1) || error == E2BIG) continue;
    }
    // A byte that starts no character: it is replaced and the rest goes on.
    const bool ascii = static_cast<unsigned char>(*in) < 0x80;
    text += ascii ? std::string_view(in, 1) : kReplacement;
    ++in;
    --inLeft;
  }
  if (converter != kNoConverter) ::iconv_close(converter);
  return text;
}

}  // namespace

std::string DisplayUtf8(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return std::string(bytes);
  return FromGb18030(bytes);
}

}  // namespace vextora
