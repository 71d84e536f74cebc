#include "files/mbcs_compare.h"

#include <gtest/gtest.h>

namespace vextora {
namespace {

int Sign(int value) { return (value > 0) - (value < 0); }

TEST(MbsCompare, OrdersByGbkCharacterWeights) {
  struct Case {
    std::string a;
    std::string b;
    int sign;
  };
  const Case cases[] = {
      {"A.txt", "a.txt", -1},        // upper case before lower case
      {"10.txt", "9.txt", -1},       // character by character, not by number
      {"z", "\xB0\xA1", -1},         // ASCII before GBK
      {"\xB0\xA1", "\xB0\xA2", -1},  // second byte decides
      {"\xB0\xFE", "\xB1\x40", -1},  // lead byte weighs 256
      {"ab", "abc", -1},             // the text that ends first is smaller
      {"ab\x81", "ab", 0},           // a lead byte at the end counts as the end
      {"\xBA\xC5\xC2\xEB", "\xBA\xC5\xC2\xEB", 0},
      {"", "", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sign(MbsCompare(c.a, c.b)), c.sign) << c.a << " / " << c.b;
    EXPECT_EQ(Sign(MbsCompare(c.b, c.a)), -c.sign) << c.b << " / " << c.a;
  }
}

}  // namespace
}  // namespace vextora
