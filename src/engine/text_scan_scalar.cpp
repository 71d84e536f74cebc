#include <array>
#include <cstdint>

#include "engine/text_scan.h"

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

bool IsLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

bool IsDigitByte(unsigned char byte) { return byte >= '0' && byte <= '9'; }

bool IsTrailByte(unsigned char byte) { return byte >= 0x40 && byte <= 0xFE && byte != 0x7F; }

// How many bytes after the lead byte at p[i] belong to its character: 3 for a
// four-byte character, 1 for a two-byte one, 0 when the lead stands alone.
std::size_t BytesTakenByLead(const unsigned char* p, std::size_t i, std::size_t n) {
  if (i + 3 < n && IsDigitByte(p[i + 1]) && IsLeadByte(p[i + 2]) && IsDigitByte(p[i + 3])) {
    return 3;
  }
  return i + 1 < n && IsTrailByte(p[i + 1]) ? 1 : 0;
}

}  // namespace

void ScanTextScalar(std::string_view text, CodeMarker& marker) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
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
    if (IsLeadByte(p[i])) i += BytesTakenByLead(p, i, n);
  }
}

}  // namespace vextora
