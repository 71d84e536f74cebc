#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/code_marker.h"
#include "engine/occurrence_counter.h"
#include "engine/patterns.h"
#include "engine/stat_type.h"
#include "kernels_under_test.h"
#include "reference_count.h"

namespace vextora {
namespace {

using testing::KernelName;
using testing::KernelsUnderTest;
using testing::ReferenceCounts;

// Random texts that mix every kind of byte a number file may hold. Each text
// keeps to one style so that valid UTF-8, GBK, GB18030, Latin-1 and broken
// texts all occur, and some texts put their pieces at the 32-byte blocks of the
// vector kernels or end on a lead byte. A few are long enough for the vector
// kernels to mark numbers of three or four digits by flags rather than stamps;
// those of five need the texts that join many.
class RandomTexts {
 public:
  explicit RandomTexts(unsigned seed) : random_(seed) {}

  std::vector<std::string> Make(std::size_t count) {
    std::vector<std::string> texts;
    for (std::size_t k = 0; k < count; ++k) texts.push_back(Text());
    return texts;
  }

  // Texts of at least `bytes` bytes, each random texts joined.
  std::vector<std::string> MakeLong(std::size_t count, std::size_t bytes) {
    std::vector<std::string> texts(count);
    for (std::string& text : texts) {
      while (text.size() < bytes) text += Text();
    }
    return texts;
  }

 private:
  enum Style { kAscii, kUtf8, kBrokenUtf8, kGbk, kGb18030, kLatin1, kAnything, kStyles };

  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  char Byte(int low, int high) { return static_cast<char>(Between(low, high)); }
  char Lead() { return Byte(0x81, 0xFE); }
  char Digit() { return Byte('0', '9'); }

  std::string Text() {
    const auto style = static_cast<Style>(Between(0, kStyles - 1));
    starChance_ = Between(0, 60);
    const bool nearBlockEdges = Between(0, 3) == 0;
    // Mostly short texts, some long enough to span many vector blocks.
    const int length = Between(0, 79);
    const int pieces = length == 0   ? Between(1400, 2400)
                       : length < 10 ? Between(50, 400)
                                     : Between(0, 40);
    std::string text;
    for (int i = 0; i < pieces; ++i) {
      if (nearBlockEdges && Between(0, 7) == 0) PadToBlockEdge(text);
      text += Piece(style);
    }
    if (style != kAscii && style != kUtf8 && Between(0, 3) == 0) text += Ending();
    return text;
  }

  // Fills up with spaces or digits to 1 to 4 bytes before a block boundary.
  void PadToBlockEdge(std::string& text) {
    const std::size_t gap = static_cast<std::size_t>(Between(1, 4));
    const char fill = Between(0, 1) ? ' ' : Digit();
    while ((text.size() + gap) % 32 != 0) text += fill;
  }

  std::string Piece(Style style) {
    switch (Between(0, 9)) {
      case 0:
      case 1:
      case 2:
        return Run(Between(1, 8));
      case 3:
        return Run(Between(9, 70));
      case 4: {
        static const char* const kBreaks[] = {" ", " ", "\r\n", "\n", "\t", ",", "a"};
        return kBreaks[Between(0, 6)];
      }
      case 5:
      case 6:
        return Character(style);
      case 7:
        if (style == kGb18030 || style == kAnything) return FourBytePatterns();
        if (style == kBrokenUtf8) return Utf8Character().substr(0, 1);
        break;
      case 8:
        if (style == kGb18030 || style == kLatin1 || style == kAnything) {
          return std::string(static_cast<std::size_t>(Between(1, 5)), Lead()) + Digit();
        }
        if (style == kBrokenUtf8) return {Byte(0x80, 0xBF)};
        break;
      default:
        if (style == kAnything) return Noise();
        if (style == kBrokenUtf8) return {"\x80\xFF\xE9"[Between(0, 2)]};
        break;
    }
    return " ";
  }

  std::string Character(Style style) {
    switch (style) {
      case kUtf8:
      case kBrokenUtf8:
        return Utf8Character();
      case kGbk:
        return GbkCharacter();
      case kGb18030:
        return Between(0, 3) ? GbkCharacter() : FourBytePatterns();
      case kLatin1:
        return {Byte(0xA0, 0xFF)};
      case kAnything:
        return Between(0, 1) ? Utf8Character() : GbkCharacter();
      default:
        return " ";
    }
  }

  std::string Run(int length) {
    std::string run;
    for (int i = 0; i < length; ++i) run += Between(1, 100) <= starChance_ ? '*' : Digit();
    return run;
  }

  std::string Utf8Character() {
    switch (Between(0, 2)) {
      case 0:
        return {Byte(0xC2, 0xDF), Byte(0x80, 0xBF)};
      case 1:
        return {Byte(0xE4, 0xE9), Byte(0x80, 0xBF), Byte(0x80, 0xBF)};
      default:
        return {'\xF0', Byte(0x90, 0xBF), Byte(0x80, 0xBF), Byte(0x80, 0xBF)};
    }
  }

  std::string GbkCharacter() { return {Byte(0xB0, 0xF7), Byte(0xA1, 0xFE)}; }

  // Lead, digit, repeated: a GB18030 four-byte character, or a chain of them
  // whose leads may also pair with the leads before.
  std::string FourBytePatterns() {
    std::string chain;
    for (int i = Between(2, 7); i > 0; --i) chain += {Lead(), Digit()};
    return chain;
  }

  // A lead byte at the end, alone or in an unfinished four-byte character.
  std::string Ending() {
    std::string ending{Lead()};
    for (int i = Between(0, 2); i > 0; --i) ending += ending.size() % 2 ? Digit() : Lead();
    return ending;
  }

  // Any bytes but zero.
  std::string Noise() {
    std::string noise;
    for (int i = Between(1, 8); i > 0; --i) noise += Byte(1, 255);
    return noise;
  }

  std::mt19937 random_;
  int starChance_ = 0;
};

// Every length's flagged texts: joined texts past the largest threshold.
std::vector<std::string> TextsOfEveryKind(unsigned seed, std::size_t count, std::size_t joined) {
  RandomTexts random(seed);
  std::vector<std::string> texts = random.Make(count);
  for (std::string& text : random.MakeLong(joined, CodeMarker::FlagFromBytes(kMaxDigits) + 1)) {
    texts.push_back(std::move(text));
  }
  return texts;
}

std::ptrdiff_t FlaggedTexts(const std::vector<std::string>& texts, int digits) {
  return std::count_if(texts.begin(), texts.end(), [digits](const std::string& text) {
    return text.size() >= CodeMarker::FlagFromBytes(digits);
  });
}

// A length of numbers and one of its types.
struct LengthAndType {
  int digits;
  StatType type;
};

void PrintTo(const LengthAndType& c, std::ostream* out) {
  *out << c.digits << " digits, " << FixedDigitsOf(c.type, c.digits) << " fixed";
}

std::vector<LengthAndType> EveryLengthAndType() {
  std::vector<LengthAndType> cases;
  for (int digits = kMinDigits; digits <= kMaxDigits; ++digits) {
    for (const StatType type : StatTypesOf(digits)) cases.push_back({digits, type});
  }
  return cases;
}

std::string CaseName(const ::testing::TestParamInfo<LengthAndType>& info) {
  return "Digits" + std::to_string(info.param.digits) + "Fixing" +
         std::to_string(FixedDigitsOf(info.param.type, info.param.digits));
}

class DifferentialTest : public ::testing::TestWithParam<LengthAndType> {
 protected:
  static void SetUpTestSuite() {
    texts_ = new std::vector<std::string>(TextsOfEveryKind(20240611, 3000, 8));
  }
  static void TearDownTestSuite() {
    delete texts_;
    texts_ = nullptr;
  }
  static const std::vector<std::string>* texts_;
};

const std::vector<std::string>* DifferentialTest::texts_ = nullptr;

TEST_P(DifferentialTest, EveryKernelAndThreadCountMatchesTheReference) {
  const auto [digits, type] = GetParam();
  const std::vector<std::string> candidates = BuildPatterns(type, digits);
  const std::vector<std::uint32_t> expected = ReferenceCounts(*texts_, candidates, digits);
  std::uint32_t found = 0;
  for (const std::uint32_t count : expected) found += count;
  ASSERT_GT(found, 100u) << "the random texts should hold many candidates";
  ASSERT_GT(FlaggedTexts(*texts_, digits), 7)
      << "some random texts should be long enough to be flagged";

  for (const Kernel kernel : KernelsUnderTest()) {
    for (unsigned threads = 1; threads <= 8; ++threads) {
      const std::vector<std::uint32_t> counts =
          CountOccurrences(*texts_, candidates, {threads, kernel, digits});
      ASSERT_EQ(counts.size(), expected.size());
      for (std::size_t j = 0; j < candidates.size(); ++j) {
        ASSERT_EQ(counts[j], expected[j]) << candidates[j] << " with the " << KernelName(kernel)
                                          << " kernel on " << threads << " threads";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(LengthsAndTypes, DifferentialTest,
                         ::testing::ValuesIn(EveryLengthAndType()), CaseName);

// Each random text alone, so that a miss points at the text that caused it.
class DifferentialTextTest : public ::testing::TestWithParam<int> {};

TEST_P(DifferentialTextTest, SingleTextsMatchTheReference) {
  const int digits = GetParam();
  std::vector<std::string> candidates;
  for (const StatType type : StatTypesOf(digits)) {
    for (std::string& candidate : BuildPatterns(type, digits)) {
      candidates.push_back(std::move(candidate));
    }
  }
  const std::vector<std::string> texts = TextsOfEveryKind(7, 300, 2);
  ASSERT_GT(FlaggedTexts(texts, digits), 1)
      << "some random texts should be long enough to be flagged";
  for (const std::string& text : texts) {
    const std::vector<std::string> single{text};
    const std::vector<std::uint32_t> expected = ReferenceCounts(single, candidates, digits);
    for (const Kernel kernel : KernelsUnderTest()) {
      ASSERT_EQ(CountOccurrences(single, candidates, {1, kernel, digits}), expected)
          << KernelName(kernel) << " kernel on the text of " << text.size()
          << " bytes: " << ::testing::PrintToString(text);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Lengths, DifferentialTextTest,
                         ::testing::Range(kMinDigits, kMaxDigits + 1),
                         [](const ::testing::TestParamInfo<int>& length) {
                           return "Digits" + std::to_string(length.param);
                         });

}  // namespace
}  // namespace vextora
