#include "files/mbcs_compare.h"

namespace vextora {
namespace {

constexpr int kEndOfText = -1;

// Weight of the GBK character at pos, advancing pos past it; kEndOfText once
// the text is used up, including a lead byte with nothing after it.
int NextGbkWeight(std::string_view text, std::size_t& pos) {
  if (pos >= text.size()) return kEndOfText;
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (!IsGbkLeadByte(lead)) {
    ++pos;
    return lead;
  }
  if (pos + 1 >= text.size()) {
    pos = text.size();
    return kEndOfText;
  }
  const auto second = static_cast<unsigned char>(text[pos + 1]);
  pos += 2;
  return lead * 256 + second;
}

}  // namespace

int MbsCompare(std::string_view a, std::string_view b) {
  std::size_t posA = 0, posB = 0;
  for (;;) {
    const int weightA = NextGbkWeight(a, posA);
    const int weightB = NextGbkWeight(b, posB);
    if (weightA != weightB) return weightA < weightB ? -1 : 1;
    if (weightA == kEndOfText) return 0;
  }
}

}  // namespace vextora
