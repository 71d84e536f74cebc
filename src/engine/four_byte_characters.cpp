#include "engine/four_byte_characters.h"

#include <bit>

namespace vextora {
namespace {

bool IsLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

// Whether the lead byte at `at`, the last of its run of leads, starts a
// character, given that the run's first byte does: the leads of a run pair off
// from its start.
bool EndOfRunStartsCharacter(std::string_view text, std::size_t at) {
  std::size_t start = at;
  while (start > 0 && IsLeadByte(static_cast<unsigned char>(text[start - 1]))) --start;
  return (at - start) % 2 == 0;
}

// Patterns two bytes apart overlap (lead, digit, lead, digit, lead, digit...),
// and a character swallows the next one's first lead, so along such a chain
// they alternate, from its first pattern. A run of leads starts a character
// unless it is the third byte of a four-byte character, and then it is a
// pattern within a chain, so the first of a chain is decided by its place in
// its run. Patterns are rare outside GB18030 text, hence plain code out of the
// kernels' block loops; it walks back over each run of leads once at most, as
// only a run's last byte can begin a pattern.
std::uint32_t DigitsOfPatterns(std::uint32_t patterns, std::string_view text, std::size_t at,
                               FourByteState& state) {
  // Bit k of both masks stands for position k - 2 of the block.
  const std::uint64_t allPatterns = std::uint64_t{patterns} << 2 | state.patternTail;
  std::uint64_t characters = state.characterTail;
  for (std::uint32_t rest = patterns; rest != 0; rest &= rest - 1) {
    const int k = std::countr_zero(rest) + 2;
    const std::uint64_t chainBefore = std::uint64_t{1} << (k - 2);
    const bool starts = (allPatterns & chainBefore) != 0
                            ? (characters & chainBefore) == 0
                            : EndOfRunStartsCharacter(text, at + static_cast<std::size_t>(k - 2));
    characters |= std::uint64_t{starts} << k;
  }
  state.patternTail = static_cast<std::uint32_t>(allPatterns >> 32);
  state.characterTail = static_cast<std::uint32_t>(characters >> 32);
  const std::uint64_t starts = characters >> 2;
  const std::uint64_t swallowed = starts << 1 | starts << 3;
  state.swallowedAhead = static_cast<std::uint32_t>(swallowed >> 32);
  return static_cast<std::uint32_t>(swallowed);
}

}  // namespace

std::uint32_t SwallowedDigitsOf32(std::uint32_t patterns, std::string_view text, std::size_t at,
                                  FourByteState& state) {
  const std::uint32_t fromBefore = state.swallowedAhead;
  state.swallowedAhead = 0;
  if (patterns == 0) {
    state.patternTail = state.characterTail = 0;
    return fromBefore;
  }
  return fromBefore | DigitsOfPatterns(patterns, text, at, state);
}

}  // namespace vextora
