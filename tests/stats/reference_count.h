#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The counting rule spelled out the slow, obvious way, to judge the engine by.
namespace vextora::testing {

// UTF-8 judged by decoding every code point.
inline bool DecodesAsUtf8(std::string_view text) {
  static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length;
    std::uint32_t point;
    if (lead < 0x80) {
      length = 1, point = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2, point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, point = lead & 0x07;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      point = point << 6 | (next & 0x3F);
    }
    if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

// Per byte, whether a character starts there: every byte in UTF-8; in any other
// text a byte 0x81-0xFE takes the next byte with it.
inline std::vector<bool> CharacterStarts(std::string_view text) {
  std::vector<bool> starts(text.size(), true);
  if (DecodesAsUtf8(text)) return starts;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x81 && byte <= 0xFE && i + 1 < text.size()) starts[++i] = false;
  }
  return starts;
}

// For each candidate, the texts in which a substring search finds it at the
// start of a character.
inline std::vector<std::uint32_t> ReferenceCounts(const std::vector<std::string>& texts,
                                                  const std::vector<std::string>& candidates) {
  std::vector<std::vector<bool>> starts;
  for (const std::string& text : texts) starts.push_back(CharacterStarts(text));
  std::vector<std::uint32_t> counts;
  for (const std::string& candidate : candidates) {
    std::uint32_t count = 0;
    for (std::size_t k = 0; k < texts.size(); ++k) {
      std::size_t at = texts[k].find(candidate);
      while (at != std::string::npos && !starts[k][at]) at = texts[k].find(candidate, at + 1);
      count += at != std::string::npos;
    }
    counts.push_back(count);
  }
  return counts;
}

}  // namespace vextora::testing
