/*
 * Checks the UTF-8 validity test against a table of byte strings with known verdicts. The
 * parameterised body runs once per table entry and judges the bytes twice, alone and embedded in
 * ASCII, expecting the same verdict.
 */
#include "files/utf8_check.h"

#include <gtest/gtest.h>

#include <string>

namespace vextora {
namespace {

struct Utf8Case {
  std::string name;
  std::string bytes;
  bool valid;
};

class Utf8CheckTest : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8CheckTest, JudgesTheBytes) {
  EXPECT_EQ(IsValidUtf8(GetParam().bytes), GetParam().valid);
  // The same bytes behind a long ASCII run, so the eight-byte steps reach them.
  EXPECT_EQ(IsValidUtf8(std::string(37, 'a') + GetParam().bytes + "bc"), GetParam().valid);
}

// The invalid cases include well-shaped sequences with forbidden values: C0 AF would decode to
// 0x2F, which fits one byte, ED A0 80 to the surrogate 0xD800, and F4 90 80 80 to 0x110000, one
// past the highest code point.
INSTANTIATE_TEST_SUITE_P(Sequences, Utf8CheckTest,
                         ::testing::Values(Utf8Case{"Empty", "", true},
                                           Utf8Case{"Ascii", "1234 5678\r\n", true},
                                           Utf8Case{"TwoBytes", "\xC3\xA9", true},
                                           Utf8Case{"Chinese", "\xE4\xB8\xAD\xE6\x96\x87", true},
                                           Utf8Case{"FourBytes", "\xF0\x9F\x98\x80", true},
                                           Utf8Case{"HighestCodePoint", "\xF4\x8F\xBF\xBF", true},
                                           Utf8Case{"GbkChinese", "\xB3\xF6\xCF\xD6", false},
                                           Utf8Case{"LoneContinuation", "\x80", false},
                                           Utf8Case{"OverlongTwo", "\xC0\xAF", false},
                                           Utf8Case{"OverlongThree", "\xE0\x80\xAF", false},
                                           Utf8Case{"OverlongFour", "\xF0\x80\x80\xAF", false},
                                           Utf8Case{"Surrogate", "\xED\xA0\x80", false},
                                           Utf8Case{"AboveUnicode", "\xF4\x90\x80\x80", false},
                                           Utf8Case{"FiveByteLead", "\xF8\x88\x80\x80\x80", false},
                                           Utf8Case{"Truncated", "\xE4\xB8", false},
                                           Utf8Case{"ContinuationMissing", "\xE4\x31\x32", false},
                                           Utf8Case{"Gb18030FourBytes", "\x81\x30\x81\x30", false}),
                         [](const ::testing::TestParamInfo<Utf8Case>& test) {
                           // GoogleTest needs these names unique and free of punctuation and
                           // spaces.
                           return test.param.name;
                         });

}  // namespace
}  // namespace vextora
