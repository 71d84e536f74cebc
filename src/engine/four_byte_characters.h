#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vextora {

// What the vector kernels pass from block to block about GB18030 four-byte
// characters, in blocks of 32 bytes.
struct FourByteState {
  std::uint32_t swallowedAhead = 0;  // digits of the next block inside them
  std::uint32_t patternTail = 0;     // bits 0-1: patterns at the block's last two positions
  std::uint32_t characterTail = 0;   // bits 0-1: those of them that are characters
};

// Whether a block holds patterns or follows one that did; only then need the
// kernels ask what the characters swallow. Outside GB18030 text, never.
inline bool FourByteCharactersNear(std::uint64_t patterns, const FourByteState& state) {
  return (patterns | state.swallowedAhead | state.patternTail) != 0;
}

// The digits of the 32-byte block at `at` that four-byte characters swallow
// (their second and fourth bytes), given per position of the block whether
// lead, digit, lead, digit begins there, the next block's bytes included.
std::uint32_t SwallowedDigitsOf32(std::uint32_t patterns, std::string_view text, std::size_t at,
                                  FourByteState& state);

// The same for a 64-byte block, as two blocks of 32.
inline std::uint64_t SwallowedDigitsOf64(std::uint64_t patterns, std::string_view text,
                                         std::size_t at, FourByteState& state) {
  const std::uint32_t low =
      SwallowedDigitsOf32(static_cast<std::uint32_t>(patterns), text, at, state);
  const std::uint32_t high =
      SwallowedDigitsOf32(static_cast<std::uint32_t>(patterns >> 32), text, at + 32, state);
  return low | std::uint64_t{high} << 32;
}

}  // namespace vextora
