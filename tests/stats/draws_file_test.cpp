/*
 * Checks the parsing of a draws list from text. One input mixes good lines, skipped lines and
 * faulty lines, and the two tables below state the draws kept and the errors told, both in line
 * order.
 */
#include "stats/draws_file.h"

#include <gtest/gtest.h>

namespace vextora {
namespace {

TEST(ParseDraws, ReadsPeriodsAndNumbersAndGoesOnPastBadLines) {
  const DrawList list = ParseDraws(
      "# period number\n"
      "2024001 0415\r\n"
      "\n"
      "  \t\n"
      "2024002,9981\n"
      "2024003 , 0007\n"
      "2024004\n"
      "2024005 415\n"
      "2024006 04*5\n"
      "2024001 1111\n"
      "2024007 1 2\n"
      "  # indented note\n"
      "\xB5\xDA\x38\xC6\xDA\t1234");
  // Numbers stay text, so 0007 keeps its zeros. The repeated 2024001 leaves the first number,
  // 0415, in place, and the last line counts although no newline ends it.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"2024001", "0415"},
      {"2024002", "9981"},
      {"2024003", "0007"},
      {"\xB5\xDA\x38\xC6\xDA", "1234"}};
  ASSERT_EQ(list.draws.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(list.draws[i].period, expected[i].first);
    EXPECT_EQ(list.draws[i].number, expected[i].second);
  }
  const struct {
    int line;
    DrawLineFault fault;
    std::string text;
  } errors[] = {
      {7, DrawLineFault::NotPeriodAndNumber, "2024004"},
      {8, DrawLineFault::NotFourDigits, "2024005 415"},
      {9, DrawLineFault::NotFourDigits, "2024006 04*5"},
      {10, DrawLineFault::RepeatedPeriod, "2024001 1111"},
      {11, DrawLineFault::NotPeriodAndNumber, "2024007 1 2"},
  };
  ASSERT_EQ(list.errors.size(), std::size(errors));
  for (std::size_t i = 0; i < std::size(errors); ++i) {
    EXPECT_EQ(list.errors[i].line, errors[i].line);
    EXPECT_EQ(list.errors[i].fault, errors[i].fault) << errors[i].line;
    EXPECT_EQ(list.errors[i].text, errors[i].text);
  }
}

TEST(ParseDraws, EmptyTextHasNoDraws) {
  const DrawList list = ParseDraws("");
  EXPECT_TRUE(list.draws.empty());
  EXPECT_TRUE(list.errors.empty());
}

}  // namespace
}  // namespace vextora
