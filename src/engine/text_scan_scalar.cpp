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

namespace {

// The code of the last kDigits characters in base 11; only the last
// kDigits - 1 count when the next one arrives, so no reset is needed after a
// break in the run.
template <int kDigits>
void ScanDigits(std::string_view text, CodeMarker& marker) {
  constexpr std::uint32_t kKept = static_cast<std::uint32_t>(CodeSpaceOf(kDigits - 1));
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::uint32_t code = 0;
  std::uint32_t run = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t value = kValues[p[i]];
    if (value != kNotInAlphabet) {
      code = code % kKept * 11 + value;
      if (++run >= kDigits) marker.Mark(code);
      continue;
    }
    run = 0;
    if (IsLeadByte(p[i])) i += BytesTakenByLead(p, i, n);
  }
}

}  // namespace

void ScanTextScalar(std::string_view text, CodeMarker& marker) {
  switch (marker.codeSpace()) {
    case CodeSpaceOf(3):
      return ScanDigits<3>(text, marker);
    case CodeSpaceOf(5):
      return ScanDigits<5>(text, marker);
    default:
      return ScanDigits<4>(text, marker);
  }
}

}  // namespace vextora
