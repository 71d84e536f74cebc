#include "engine/patterns.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace vextora {
namespace {

struct PatternSetCase {
  StatType type;
  std::size_t size;
  std::string first;
  std::string last;
};

class PatternSetTest : public ::testing::TestWithParam<PatternSetCase> {};

TEST_P(PatternSetTest, HasItsSizeEndsAndNoDuplicates) {
  const PatternSetCase& c = GetParam();
  const std::vector<std::string> patterns = BuildPatterns(c.type);
  ASSERT_EQ(patterns.size(), c.size);
  EXPECT_EQ(patterns.front(), c.first);
  EXPECT_EQ(patterns.back(), c.last);
  EXPECT_EQ(std::set<std::string>(patterns.begin(), patterns.end()).size(), c.size);
  for (const std::string& pattern : patterns) {
    ASSERT_EQ(pattern.size(), 4u) << pattern;
    ASSERT_EQ(pattern.find_first_not_of("0123456789*"), std::string::npos) << pattern;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Types, PatternSetTest,
    ::testing::Values(PatternSetCase{StatType::Direct, 10000, "0000", "9999"},
                      PatternSetCase{StatType::ThreeFixed, 4000, "000*", "99*9"},
                      PatternSetCase{StatType::TwoFixed, 600, "00**", "*9*9"}));

std::vector<std::string> Slice(const std::vector<std::string>& list, std::size_t from,
                               std::size_t count) {
  return {list.begin() + from, list.begin() + from + count};
}

TEST(PatternsTest, DirectIsAscendingNumbers) {
  const std::vector<std::string> patterns = BuildPatterns(StatType::Direct);
  EXPECT_EQ(Slice(patterns, 0, 3), (std::vector<std::string>{"0000", "0001", "0002"}));
  EXPECT_EQ(patterns[507], "0507");
  EXPECT_EQ(patterns[1234], "1234");
}

TEST(PatternsTest, ThreeFixedGroupsByTripleWithTheStarInFixedOrder) {
  const std::vector<std::string> patterns = BuildPatterns(StatType::ThreeFixed);
  EXPECT_EQ(Slice(patterns, 0, 8), (std::vector<std::string>{"000*", "*000", "0*00", "00*0", "001*",
                                                             "*001", "0*01", "00*1"}));
  EXPECT_EQ(Slice(patterns, 507 * 4, 4),
            (std::vector<std::string>{"507*", "*507", "5*07", "50*7"}));
}

TEST(PatternsTest, TwoFixedGroupsByPairWithTheDigitsInFixedOrder) {
  const std::vector<std::string> patterns = BuildPatterns(StatType::TwoFixed);
  EXPECT_EQ(Slice(patterns, 0, 8), (std::vector<std::string>{"00**", "*00*", "**00", "0*0*", "0**0",
                                                             "*0*0", "01**", "*01*"}));
  EXPECT_EQ(Slice(patterns, 12 * 6, 6),
            (std::vector<std::string>{"12**", "*12*", "**12", "1*2*", "1**2", "*1*2"}));
}

TEST(PatternsTest, AnyOtherValueGivesNoCandidates) {
  for (const int value : {-1, 3, 100}) {
    EXPECT_TRUE(BuildPatterns(static_cast<StatType>(value)).empty()) << value;
  }
}

}  // namespace
}  // namespace vextora
