#include "analysis/percent_text.h"

namespace vextora {

std::uint64_t PercentTenths(std::uint64_t part, std::uint64_t whole) {
  if (whole == 0) return 0;
  // floor(1000 * part / whole + 1/2), in 128 bits so no count overflows it.
  const unsigned __int128 twice = static_cast<unsigned __int128>(part) * 2000 + whole;
  return static_cast<std::uint64_t>(twice / (static_cast<unsigned __int128>(whole) * 2));
}

std::string PercentText(std::uint64_t part, std::uint64_t whole) {
  const std::uint64_t tenths = PercentTenths(part, whole);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace vextora
