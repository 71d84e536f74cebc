/*
 * Checks how many texts hold a given number against results worked out by hand, on each kernel
 * that can run here. Two tables of small texts drive most of it: one asks for a single candidate
 * through CountOccurrences, the other compares the whole array from CountCodes, so a code counted
 * by mistake fails as surely as a missed one. Separate tests then push the counting past its
 * internal limits: the stamp wrap, the byte tally and more threads than texts. Most tests find
 * their slot in the counts through CandidateCode, which is why that mapping has its own table of
 * codes spelled out in base 11.
 */
#include "engine/occurrence_counter.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/code_marker.h"
#include "kernels_under_test.h"

namespace vextora {
namespace {

using testing::KernelName;
using testing::KernelsUnderTest;

struct DirectCase {
  // Also becomes the suffix of the generated test's name, so it must be unique within the table
  // and hold only letters, digits and underscores.
  std::string name;
  std::vector<std::string> texts;
  std::string candidate;
  // Number of texts that hold the candidate, not number of occurrences: a text with it three times
  // adds 1.
  std::uint32_t count;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DirectCase. Without it a failing case would be shown as a dump of the struct.
void PrintTo(const DirectCase& c, std::ostream* out) { *out << c.name; }

class CountCaseTest : public ::testing::TestWithParam<DirectCase> {};

TEST_P(CountCaseTest, CountsTheTextsHoldingTheCandidate) {
  const DirectCase& c = GetParam();
  for (const Kernel kernel : KernelsUnderTest()) {
    // One thread, so that the kernel is the only thing that varies between the runs of a case.
    const CountOptions options{1, kernel};
    EXPECT_EQ(CountOccurrences(c.texts, {c.candidate}, options),
              std::vector<std::uint32_t>{c.count})
        << KernelName(kernel);
  }
}

// The byte cases turn on which lead pairs with which byte. In 81 35 F4 37 the last byte is also
// the digit 7, but it belongs to the character, so "777" after it leaves only three digits and
// "7777" counts 0. Put B3 before 81 30 81 35 and B3 takes the first 81 as its second byte; no
// four-byte character forms, the 5 is free and "5678" counts 1. With B3 B3 in front the two pair
// up, the character forms again and the count is 0. Block cases pad with 29 or 30 spaces to
// straddle byte 32.
INSTANTIATE_TEST_SUITE_P(
    Texts, CountCaseTest,
    ::testing::Values(
        DirectCase{"InsideLongerRun", {"123456"}, "2345", 1},
        DirectCase{"NotAcrossAGap", {"123 456"}, "1234", 0},
        DirectCase{"RepeatedInOneTextCountsOnce", {"1234 1234 1234", "x1234", "12"}, "1234", 2},
        DirectCase{"StarIsAPlainCharacter", {"a12**b", "1234"}, "12**", 1},
        DirectCase{"StarIsNoWildcard", {"1234"}, "12*4", 0},
        DirectCase{"AtTextStartAndEnd", {"9876", "xx9876", "9876xx"}, "9876", 3},
        DirectCase{"RunAcrossVectorBlocks",
                   {std::string(29, ' ') + "13579" + std::string(40, ' ')},
                   "3579",
                   1},
        // "中" (three bytes) before the number, a stray byte elsewhere: the
        // text is no UTF-8, yet the last byte of "中" leaves the "1" alone.
        DirectCase{"Utf8WithCutCharacterAtTheEnd",
                   {"\xE4\xB8\xAD"
                    "1234 \xE4\xB8"},
                   "1234",
                   1},
        DirectCase{"Utf8WithLatin1Letter",
                   {"caf\xE9 \xE4\xB8\xAD"
                    "1234"},
                   "1234",
                   1},
        DirectCase{"Latin1LetterBeforeDigits",
                   {"caf\xE9"
                    "7777"},
                   "7777",
                   1},
        DirectCase{"LeadByteAtTheEnd", {"1234\xB3"}, "1234", 1},
        // "号码1234" in GBK.
        DirectCase{"GbkWordThenDigits",
                   {"\xBA\xC5\xC2\xEB"
                    "1234"},
                   "1234",
                   1},
        DirectCase{"FourByteCharacterHidesItsDigits",
                   {"\x81\x35\xF4\x37"
                    "777"},
                   "7777",
                   0},
        DirectCase{"DigitsAfterFourByteCharacter",
                   {"\x81\x35\xF4\x37"
                    "7777"},
                   "7777",
                   1},
        // The pattern's first lead is the second byte of a GBK character.
        DirectCase{"PatternLeadTakenByTheLeadBefore",
                   {"\xB3\x81\x30\x81\x35"
                    "678"},
                   "5678",
                   1},
        DirectCase{"PatternAfterGbkCharacter",
                   {"\xB3\xB3\x81\x30\x81\x35"
                    "678"},
                   "5678",
                   0},
        // Overlapping patterns: the first is a character and takes the second's lead.
        DirectCase{"ChainOfPatternsAlternates",
                   {"\x81\x30\x81\x31\x81\x32"
                    "345"},
                   "2345",
                   1},
        DirectCase{"ChainWhoseFirstLeadIsTaken",
                   {"\xB3\x81\x30\x81\x31\x81\x32"
                    "345"},
                   "2345",
                   0},
        DirectCase{"FourByteCharacterAcrossVectorBlocks",
                   {std::string(30, ' ') + "\x81\x35\xF4\x37" + "777"},
                   "7777",
                   0},
        DirectCase{"ChainAcrossVectorBlocks",
                   {std::string(29, ' ') + "\x81\x30\x81\x31\x81\x32" + "345"},
                   "2345",
                   1},
        DirectCase{"ChainWhoseFirstLeadIsTakenAcrossBlocks",
                   {std::string(30, ' ') + "\xB3\x81\x30\x81\x31\x81\x32" + "345"},
                   "2345",
                   0}),
    [](const ::testing::TestParamInfo<DirectCase>& test) { return test.param.name; });

// Numbers of three and five digits, worked by hand: every code the text holds
// and no other, whether the text is stamped or, repeated past the threshold
// of its length, flagged.
struct LengthCase {
  std::string name;
  int digits;
  std::string text;
  // Each distinct code of the text, each of exactly `digits` characters; order and repeats make no
  // difference to the expected array.
  std::vector<std::string> held;
};

void PrintTo(const LengthCase& c, std::ostream* out) { *out << c.name; }

class LengthCaseTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(LengthCaseTest, CountsExactlyTheNumbersOfItsLength) {
  const LengthCase& c = GetParam();
  // Starts with a zero for every code of this length, so the comparison also proves that nothing
  // outside `held` was counted.
  CodeCounts expected(static_cast<std::size_t>(CodeSpaceOf(c.digits)), 0);
  for (const std::string& number : c.held) {
    // CandidateCode takes any length from three to five, so a mistyped table entry would otherwise
    // mark a wrong slot without notice.
    ASSERT_EQ(number.size(), static_cast<std::size_t>(c.digits)) << number;
    // Set to 1 rather than added to, since a single text counts a code once however often it holds
    // it.
    expected[static_cast<std::size_t>(CandidateCode(number))] = 1;
  }
  for (const bool flagged : {false, true}) {
    // The line break between copies matters: "12345" joined directly to itself would also hold
    // "23451" and other codes not in `held`. With it, the repeated text holds the same codes as
    // one copy, so `expected` serves both rounds.
    std::string text = c.text;
    while (flagged && text.size() < CodeMarker::FlagFromBytes(c.digits)) text += "\n" + c.text;
    for (const Kernel kernel : KernelsUnderTest()) {
      EXPECT_EQ(CountCodes(std::vector<std::string>{text}, {1, kernel, c.digits}), expected)
          << KernelName(kernel) << (flagged ? ", flagged" : "");
    }
  }
}

// A run of n characters holds n - digits + 1 windows: "1234567" gives three codes of five, and
// "99999999" gives four equal ones that count once. In the block cases the numbers start at bytes
// 60 and 92, or 62 and 94, so one crosses byte 64 and the other byte 96.
INSTANTIATE_TEST_SUITE_P(
    Texts, LengthCaseTest,
    ::testing::Values(LengthCase{"ThreeInsideFive", 3, "12345", {"123", "234", "345"}},
                      LengthCase{"FiveWhole", 5, "12345", {"12345"}},
                      LengthCase{"FiveInsideSeven", 5, "1234567", {"12345", "23456", "34567"}},
                      LengthCase{"ShorterRunsHoldNoFive", 5, "1234 567 8", {}},
                      LengthCase{"ThreeNotAcrossAGap", 3, "12 345 6", {"345"}},
                      LengthCase{"RepeatedFiveCountsOnce", 5, "99999999", {"99999"}},
                      LengthCase{"StarsInThree", 3, "1*3 **", {"1*3"}},
                      LengthCase{"StarsInFive", 5, "*2*4* *****", {"*2*4*", "*****"}},
                      // The first code and the last ones, in the last partial
                      // word of a bit per code.
                      LengthCase{"EdgesOfFive",
                                 5,
                                 "00000 ***9* ****9 *****",
                                 {"00000", "***9*", "****9", "*****"}},
                      // The highest codes, next to the sink past them.
                      LengthCase{"StarsOnlyThree", 3, "****", {"***"}},
                      LengthCase{"FourByteCharacterSwallowsDigitsOfThree",
                                 3,
                                 "\x81\x35\xF4\x37"
                                 "12 \x81\x35\xF4\x37"
                                 "890",
                                 {"890"}},
                      LengthCase{"FourByteCharacterSwallowsDigitsOfFive",
                                 5,
                                 "\x81\x31\x81\x32"
                                 "3456 \x81\x31\x81\x32"
                                 "34567",
                                 {"34567"}},
                      LengthCase{"GbkWordThenFive",
                                 5,
                                 "\xBA\xC5\xC2\xEB"
                                 "54321",
                                 {"54321"}},
                      // The run's first characters end the block before, as far back as
                      // a five-digit code reaches.
                      LengthCase{"FiveAcrossVectorBlocks",
                                 5,
                                 std::string(60, ' ') + "13579" + std::string(27, ' ') + "2468*",
                                 {"13579", "2468*"}},
                      LengthCase{"ThreeAcrossVectorBlocks",
                                 3,
                                 std::string(62, ' ') + "135" + std::string(29, ' ') + "79*",
                                 {"135", "79*"}}),
    [](const ::testing::TestParamInfo<LengthCase>& test) { return test.param.name; });

// No input still gives a full-sized array of zeros, not an empty one, so callers can index it by
// code.
TEST(CountCodesTest, NoTextsCountNothing) { EXPECT_EQ(CountCodes({}), CodeCounts(kCodeSpace, 0)); }

// Only one text in 65535 can be told apart by its epoch stamp; the texts after
// a wrap must still be counted.
TEST(CountCodesTest, CountsStayExactAcrossTheEpochWrap) {
  std::vector<std::string> texts(70000, "0000");
  // Nothing between index 0 and 65535 touches the code of "4321", so a stamp left by the first
  // text is still there when stamps start over. If it were mistaken for the current text's, the
  // count would come out below 3. The neighbours 65535 and 65536 cover both sides of the wrap.
  texts[0] = texts[65535] = texts[65536] = "4321";
  for (const Kernel kernel : KernelsUnderTest()) {
    const CodeCounts counts = CountCodes(texts, {1, kernel});
    EXPECT_EQ(counts[CandidateCode("4321")], 3u) << KernelName(kernel);
    // 70000 texts less the three replaced ones.
    EXPECT_EQ(counts[CandidateCode("0000")], 69997u) << KernelName(kernel);
  }
}

// A flagged text is tallied in a byte per code, which goes into the counts
// every 255 flagged texts: more texts than that must still count exactly.
TEST(CountCodesTest, CountsStayExactPastTheFlaggedTextsATallyHolds) {
  for (int digits = kMinDigits; digits <= kMaxDigits; ++digits) {
    // The space after each number keeps the copies from running together into further codes.
    std::string numbers;
    while (numbers.size() < CodeMarker::FlagFromBytes(digits)) numbers += "12345 ";
    // 600 texts fill the tally twice and leave 90 over (255 + 255 + 90), so both the periodic
    // transfer and the final remainder have to reach the counts.
    std::vector<std::string> texts(600, numbers);
    // Every third text from index 0 to 597, which makes 200. Adding to the end only lengthens the
    // text, so it stays past the flag threshold.
    for (std::size_t k = 0; k < texts.size(); k += 3) texts[k] += "\n*9*9*";
    // Cuts a five-character number to its first `digits` characters, a window the longer run also
    // holds: for three digits "12345" gives "123" and "*9*9*" gives "*9*", which occurs twice in
    // that run yet counts once per text.
    const auto digitsOf = [digits](std::string number) {
      return number.substr(0, static_cast<std::size_t>(digits));
    };
    for (const Kernel kernel : KernelsUnderTest()) {
      const CodeCounts counts = CountCodes(texts, {1, kernel, digits});
      EXPECT_EQ(counts[static_cast<std::size_t>(CandidateCode(digitsOf("12345")))], 600u)
          << digits << " digits, " << KernelName(kernel);
      EXPECT_EQ(counts[static_cast<std::size_t>(CandidateCode(digitsOf("*9*9*")))], 200u)
          << digits << " digits, " << KernelName(kernel);
    }
  }
}

TEST(CountCodesTest, MoreThreadsThanTexts) {
  // Sixteen threads share two texts. "1111" is in both, so its count of 2 needs the results of
  // both texts added together, with nothing lost or doubled by threads that have no work.
  const CodeCounts counts = CountCodes(std::vector<std::string>{"1111", "2222 1111"}, {16});
  EXPECT_EQ(counts[CandidateCode("1111")], 2u);
  EXPECT_EQ(counts[CandidateCode("2222")], 1u);
}

struct CodeCase {
  std::string candidate;
  // Expected code, or -1 where the candidate has a wrong length or a character other than a digit
  // or a star.
  int code;
};

class CandidateCodeTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(CandidateCodeTest, MapsThreeToFiveCharactersOfTheAlphabet) {
  EXPECT_EQ(CandidateCode(GetParam().candidate), GetParam().code);
}

// Characters are base-11 digits, most significant first, with the star worth 10: "0010" is 11 and
// "123" is 121 + 22 + 3 = 146. The largest code of a length is therefore all stars, one below the
// size of its code space.
INSTANTIATE_TEST_SUITE_P(
    Candidates, CandidateCodeTest,
    ::testing::Values(CodeCase{"0000", 0}, CodeCase{"0001", 1}, CodeCase{"0010", 11},
                      CodeCase{"1000", 1331}, CodeCase{"***9", 10 * 1331 + 10 * 121 + 10 * 11 + 9},
                      CodeCase{"****", kCodeSpace - 1}, CodeCase{"", -1},
                      CodeCase{"123", 121 + 2 * 11 + 3}, CodeCase{"**9", 10 * 121 + 10 * 11 + 9},
                      CodeCase{"12345", 14641 + 2 * 1331 + 3 * 121 + 4 * 11 + 5},
                      CodeCase{"*****", CodeSpaceOf(5) - 1}, CodeCase{"12", -1},
                      CodeCase{"123456", -1}, CodeCase{"12a4", -1}, CodeCase{"12 4", -1}));

TEST(CountCandidatesTest, CandidateWithoutCodeCountsZero) {
  // Filled with 7 so that the 0 expected for "12x4" can only come from its lack of a code, not
  // from reading some slot. Results keep the order of the candidates.
  CodeCounts counts(kCodeSpace, 7);
  EXPECT_EQ(CountCandidates(counts, {"1234", "12x4", "****"}),
            (std::vector<std::uint32_t>{7, 0, 7}));
}

}  // namespace
}  // namespace vextora
