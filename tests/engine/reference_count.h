#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The counting rule spelled out the slow, obvious way, to judge the engine by.
namespace vextora::testing {

inline bool IsLead(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }
inline bool IsDigit(unsigned char byte) { return byte >= '0' && byte <= '9'; }
inline bool IsTrail(unsigned char byte) {
  return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFE);
}

// Byte length of the character at the start of `rest`, as a GB18030 decoder
// would cut it.
inline std::size_t CharacterLength(std::string_view rest) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(rest[k]); };
  if (rest.size() >= 4 && IsLead(byte(0)) && IsDigit(byte(1)) && IsLead(byte(2)) &&
      IsDigit(byte(3))) {
    return 4;
  }
  if (rest.size() >= 2 && IsLead(byte(0)) && IsTrail(byte(1))) return 2;
  return 1;
}

// Per byte, whether it is a character of its own, cutting characters from the
// left.
inline std::vector<bool> SingleByteCharacters(std::string_view text) {
  std::vector<bool> single(text.size(), false);
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = CharacterLength(text.substr(i));
    single[i] = length == 1;
    i += length;
  }
  return single;
}

// For each candidate, the texts in which a substring search finds it on four
// single-byte characters.
inline std::vector<std::uint32_t> ReferenceCounts(const std::vector<std::string>& texts,
                                                  const std::vector<std::string>& candidates) {
  std::vector<std::vector<bool>> single;
  for (const std::string& text : texts) single.push_back(SingleByteCharacters(text));
  const auto onSingleBytes = [](const std::vector<bool>& singles, std::size_t at) {
    return singles[at] && singles[at + 1] && singles[at + 2] && singles[at + 3];
  };
  std::vector<std::uint32_t> counts;
  for (const std::string& candidate : candidates) {
    std::uint32_t count = 0;
    for (std::size_t k = 0; k < texts.size(); ++k) {
      std::size_t at = texts[k].find(candidate);
      while (at != std::string::npos && !onSingleBytes(single[k], at)) {
        at = texts[k].find(candidate, at + 1);
      }
      count += at != std::string::npos;
    }
    counts.push_back(count);
  }
  return counts;
}

}  // namespace vextora::testing
