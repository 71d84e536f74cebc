#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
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

// For each candidate of `digits` characters, the texts that hold it on as
// many single-byte characters in a row; 0 for a candidate of another length.
inline std::vector<std::uint32_t> ReferenceCounts(const std::vector<std::string>& texts,
                                                  const std::vector<std::string>& candidates,
                                                  int digits = 4) {
  const auto length = static_cast<std::size_t>(digits);
  std::map<std::string_view, std::uint32_t> textsHolding;
  for (const std::string& text : texts) {
    const std::vector<bool> single = SingleByteCharacters(text);
    std::set<std::string_view> held;
    for (std::size_t at = 0; at + length <= text.size(); ++at) {
      if (std::all_of(single.begin() + static_cast<std::ptrdiff_t>(at),
                      single.begin() + static_cast<std::ptrdiff_t>(at + length),
                      [](bool isSingle) { return isSingle; })) {
        held.insert(std::string_view(text).substr(at, length));
      }
    }
    for (const std::string_view piece : held) ++textsHolding[piece];
  }
  std::vector<std::uint32_t> counts;
  for (const std::string& candidate : candidates) {
    const auto found = textsHolding.find(candidate);
    counts.push_back(candidate.size() == length && found != textsHolding.end() ? found->second : 0);
  }
  return counts;
}

}  // namespace vextora::testing
