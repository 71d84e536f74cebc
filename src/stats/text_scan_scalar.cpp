#include <array>
#include <cstdint>

#include "files/utf8_check.h"
#include "stats/text_scan.h"

namespace vextora {
namespace {

constexpr std::uint8_t kNotInAlphabet = 0xFF;

// Value of a byte in the code alphabet: digits 0-9, "*" 10.
constexpr std::array<std::uint8_t, 256> kValues = [] {
  std::array<std::uint8_t, 256> values{};
  values.fill(kNotInAlphabet);
  for (int d = 0; d < 10; ++d) values['0' + d] = static_cast<std::uint8_t>(d);
  values['*'] = 10;
  return values;
}();

bool IsGbkLead(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

}  // namespace

void ScanTextScalar(std::string_view text, CodeMarker& marker) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  bool charsetKnown = false;
  bool gbk = false;
  // The code of the last four characters in base 11; only the last three count
  // when the next one arrives, so no reset is needed after a break in the run.
  std::uint32_t code = 0;
  std::uint32_t run = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t value = kValues[p[i]];
    if (value != kNotInAlphabet) {
      code = code % (11 * 11 * 11) * 11 + value;
      if (++run >= 4) marker.Mark(code);
      continue;
    }
    run = 0;
    if (p[i] < 0x80) continue;
    if (!charsetKnown) {
      // Everything before is ASCII, valid either way.
      gbk = !IsValidUtf8(text.substr(i));
      charsetKnown = true;
    }
    if (gbk && IsGbkLead(p[i])) ++i;
  }
}

}  // namespace vextora
