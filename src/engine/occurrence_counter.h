#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/number_length.h"
#include "engine/patterns.h"

namespace vextora {

// The codes of four-character numbers, the default length.
inline constexpr int kCodeSpace = CodeSpaceOf(kDefaultDigits);

// For every code, the number of texts that contain it (each text counted once).
using CodeCounts = std::vector<std::uint32_t>;

// Auto is the widest vector kernel this CPU runs.
enum class Kernel { Auto, Scalar, Avx2, Avx512 };

struct CountOptions {
  unsigned threads = 0;  // 0: every core
  Kernel kernel = Kernel::Auto;
  int digits = kDefaultDigits;  // the length of the numbers counted, 3 to 5
};

// Counts, in one pass over each text, every run of options.digits characters
// of 0-9 and "*"; the counts have CodeSpaceOf(options.digits) codes.
// Bytes form characters as in GB18030, whatever the text's encoding: a byte
// 0x81-0xFE followed by digit, 0x81-0xFE, digit is one four-byte character;
// else, followed by 0x40-0x7E or 0x80-0xFE, one two-byte character; else it
// stands alone, like every other byte. So GBK and GB18030 texts count by their
// characters, UTF-8 texts as if byte by byte, and a stray byte in any text
// loses no number that it does not swallow itself.
CodeCounts CountCodes(std::span<const std::string> texts, const CountOptions& options = {});

// The code of a candidate among the codes of its length, or -1 when it is not
// 3 to 5 characters of 0-9 and "*".
int CandidateCode(std::string_view candidate);

// Per candidate, the number of texts containing it: 0 for a candidate without
// a code, or of another length than the counts'.
std::vector<std::uint32_t> CountCandidates(const CodeCounts& counts,
                                           const std::vector<std::string>& candidates);
std::vector<std::uint32_t> CountCandidates(const CodeCounts& counts, const PatternList& candidates);

// CountCodes then CountCandidates.
std::vector<std::uint32_t> CountOccurrences(std::span<const std::string> texts,
                                            const std::vector<std::string>& candidates,
                                            const CountOptions& options = {});

// True when this CPU runs the kernel; a kernel it does not run falls back to
// the next narrower one, down to the scalar kernel, which marks the same codes.
bool KernelAvailable(Kernel kernel);

}  // namespace vextora
