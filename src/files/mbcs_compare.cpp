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

// Length of the UTF-8 sequence at pos, or 0 when it is not well formed.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
  const std::size_t left = text.size() - pos;
  const unsigned char b0 = byte(0);
  if (b0 < 0x80) return 1;
  std::size_t length;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    if (b0 == 0xE0) low = 0xA0;   // overlong
    if (b0 == 0xED) high = 0x9F;  // surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    if (b0 == 0xF0) low = 0x90;   // overlong
    if (b0 == 0xF4) high = 0x8F;  // past U+10FFFF
  } else {
    return 0;
  }
  if (left < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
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

bool IsWellFormedUtf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t length = Utf8SequenceLength(text, pos);
    if (length == 0) return false;
    pos += length;
  }
  return true;
}

std::size_t CharacterLength(std::string_view text, std::size_t pos, bool utf8) {
  if (utf8) {
    const std::size_t length = Utf8SequenceLength(text, pos);
    return length == 0 ? 1 : length;
  }
  const bool pair = IsGbkLeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size();
  return pair ? 2 : 1;
}

}  // namespace vextora
