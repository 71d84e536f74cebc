/*
 * Builds seeded pseudo-random texts in memory, one token and one separator at a time, until a text
 * reaches its target size. A single generator per corpus is passed by reference through the
 * appenders, so the same arguments give the same texts. That also means one more or one fewer draw
 * anywhere changes what follows it, including later texts.
 */
#include "corpus.h"

#include <string_view>

namespace vextora::bench {
namespace {

// A small fast generator (splitmix64): the corpora are hundreds of megabytes.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // Uniform in [0, bound), bound small.
  std::uint32_t Below(std::uint32_t bound) {
    // Scales the upper 32 random bits instead of taking a remainder: with bound 10, an upper half
    // of 0x80000000 gives 5. The product of two 32-bit values fits in 64 bits.
    return static_cast<std::uint32_t>(((Next() >> 32) * bound) >> 32);
  }

 private:
  std::uint64_t state_;
};

void AppendNumber(std::string& text, Random& random) {
  const std::uint32_t digits = 1 + random.Below(8);
  for (std::uint32_t i = 0; i < digits; ++i) text += static_cast<char>('0' + random.Below(10));
}

void AppendSeparator(std::string& text, Random& random) {
  // Six of the eight outcomes fall to the space, one to each kind of line end.
  switch (random.Below(8)) {
    case 0:
      text += "\r\n";
      break;
    case 1:
      text += '\n';
      break;
    default:
      text += ' ';
  }
}

// Candidates as written in three- and two-fixed lists, such as 5*07 or 12**.
void AppendStarPattern(std::string& text, Random& random) {
  const std::uint32_t stars = 1 + random.Below(2);
  for (std::uint32_t i = 0; i < 4; ++i) {
    text += random.Below(4) < stars ? '*' : static_cast<char>('0' + random.Below(10));
  }
}

// A few common words: "号码" (number) and "出现" (occurred) in each encoding.
constexpr std::string_view kGbkWords[] = {"\xBA\xC5\xC2\xEB", "\xB3\xF6\xCF\xD6", "\xB5\xDA"};
// Keep three entries in both tables: MixedCorpus picks with Below(3) whichever table it uses.
constexpr std::string_view kUtf8Words[] = {"\xE5\x8F\xB7\xE7\xA0\x81", "\xE5\x87\xBA\xE7\x8E\xB0",
                                           "\xE7\xAC\xAC"};

}  // namespace

std::vector<std::string> DigitCorpus(std::size_t textCount, std::size_t textBytes,
                                     std::uint64_t seed) {
  Random random(seed);
  std::vector<std::string> texts(textCount);
  for (std::string& text : texts) {
    // The last token adds at most 8 digits and "\r\n", which the 16 spare bytes cover.
    text.reserve(textBytes + 16);
    while (text.size() < textBytes) {
      AppendNumber(text, random);
      AppendSeparator(text, random);
    }
    // Cuts the overrun, even inside a number.
    text.resize(textBytes);
  }
  return texts;
}

std::vector<std::string> MixedCorpus(std::size_t textCount, std::size_t minBytes,
                                     std::size_t maxBytes, std::uint64_t seed) {
  Random random(seed);
  std::vector<std::string> texts(textCount);
  for (std::size_t k = 0; k < textCount; ++k) {
    const bool gbk = k % 2 == 0;
    // The + 1 makes maxBytes itself reachable; minBytes must not exceed it.
    const std::size_t bytes =
        minBytes + static_cast<std::size_t>(random.Next() % (maxBytes - minBytes + 1));
    std::string& text = texts[k];
    text.reserve(bytes + 16);
    while (text.size() < bytes) {
      switch (random.Below(6)) {
        case 0:
          text += (gbk ? kGbkWords : kUtf8Words)[random.Below(3)];
          break;
        case 1:
          AppendStarPattern(text, random);
          break;
        default:
          AppendNumber(text, random);
      }
      AppendSeparator(text, random);
    }
  }
  return texts;
}

std::size_t TotalBytes(const std::vector<std::string>& texts) {
  std::size_t total = 0;
  for (const std::string& text : texts) total += text.size();
  return total;
}

}  // namespace vextora::bench
