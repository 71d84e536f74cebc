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

struct LengthCase {
  int digits;
  StatType type;
  std::size_t size;
  std::vector<std::string> first;
};

TEST(PatternsTest, OtherLengthsListFixedDigitsThenStarPlacements) {
  const LengthCase cases[] = {
      {3, StatType::Direct, 1000, {"000", "001"}},
      {3, StatType::TwoFixed, 300, {"*00", "0*0", "00*", "*01", "0*1", "01*"}},
      {5, StatType::Direct, 100000, {"00000", "00001"}},
      {5, StatType::FourFixed, 50000, {"*0000", "0*000", "00*00", "000*0", "0000*", "*0001"}},
      {5, StatType::ThreeFixed, 10000, {"**000", "*0*00", "*00*0", "*000*", "0**00", "0*0*0"}},
      {5, StatType::TwoFixed, 1000, {"***00", "**0*0", "**00*", "*0**0", "*0*0*", "*00**"}},
  };
  for (const LengthCase& c : cases) {
    const std::vector<std::string> patterns = BuildPatterns(c.type, c.digits);
    ASSERT_EQ(patterns.size(), c.size) << c.digits;
    EXPECT_EQ(Slice(patterns, 0, c.first.size()), c.first) << c.digits;
    EXPECT_EQ(std::set<std::string>(patterns.begin(), patterns.end()).size(), c.size);
  }
  const std::vector<std::string> two = BuildPatterns(StatType::TwoFixed, 3);
  EXPECT_EQ(Slice(two, 12 * 3, 3), (std::vector<std::string>{"*12", "1*2", "12*"}));
  const std::vector<std::string> four = BuildPatterns(StatType::FourFixed, 5);
  EXPECT_EQ(Slice(four, 1234 * 5, 5),
            (std::vector<std::string>{"*1234", "1*234", "12*34", "123*4", "1234*"}));
}

TEST(PatternsTest, TypesFollowTheLength) {
  EXPECT_EQ(StatTypesOf(3), (std::vector<StatType>{StatType::Direct, StatType::TwoFixed}));
  EXPECT_EQ(StatTypesOf(4),
            (std::vector<StatType>{StatType::Direct, StatType::ThreeFixed, StatType::TwoFixed}));
  EXPECT_EQ(StatTypesOf(5), (std::vector<StatType>{StatType::Direct, StatType::FourFixed,
                                                   StatType::ThreeFixed, StatType::TwoFixed}));
  EXPECT_TRUE(BuildPatterns(StatType::ThreeFixed, 3).empty());
  EXPECT_TRUE(BuildPatterns(StatType::FourFixed, 4).empty());
  EXPECT_TRUE(BuildPatterns(StatType::Direct, 6).empty());
}

}  // namespace
}  // namespace vextora
