#include "engine/code_occurrences.h"

#include "engine/occurrence_counter.h"

namespace vextora {
namespace {

bool IsLead(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }
bool IsDigit(unsigned char byte) { return byte >= '0' && byte <= '9'; }
bool IsTrail(unsigned char byte) {
  return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFE);
}

// The byte length of the character that starts at text[at].
std::size_t CharacterLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
  const std::size_t left = text.size() - at;
  if (!IsLead(byte(0))) return 1;
  if (left >= 4 && IsDigit(byte(1)) && IsLead(byte(2)) && IsDigit(byte(3))) return 4;
  if (left >= 2 && IsTrail(byte(1))) return 2;
  return 1;
}

}  // namespace

std::vector<std::size_t> OccurrenceOffsets(std::string_view text, std::string_view candidate) {
  std::vector<std::size_t> offsets;
  if (CandidateCode(candidate) < 0) return offsets;
  const std::size_t width = candidate.size();
  // How many characters of one byte end at the current one: a multi-byte
  // character breaks the run, and only a run as long as the candidate holds it.
  std::size_t run = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = CharacterLength(text, at);
    run = length == 1 ? run + 1 : 0;
    if (run >= width && text.substr(at + 1 - width, width) == candidate) {
      offsets.push_back(at + 1 - width);
    }
    at += length;
  }
  return offsets;
}

}  // namespace vextora
