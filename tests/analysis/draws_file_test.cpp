#include "analysis/draws_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scratch_folder.h"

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

using namespace std::string_literals;

// "period number" per draw and "line:fault" per bad line.
std::vector<std::string> Shown(const DrawList& list) {
  std::vector<std::string> shown;
  for (const Draw& draw : list.draws) shown.push_back(draw.period + " " + draw.number);
  for (const DrawLineError& error : list.errors) {
    shown.push_back(std::to_string(error.line) + ":" +
                    std::to_string(static_cast<int>(error.fault)));
  }
  return shown;
}

const std::string kGbkPeriod =
    "\xB5\xDA"
    "1"
    "\xC6\xDA";  // 第1期 in GBK

TEST(ParseDraws, FaultsOfTheFileItself) {
  const std::string zeroByte = std::to_string(static_cast<int>(DrawLineFault::HoldsZeroByte));
  const std::string repeated = std::to_string(static_cast<int>(DrawLineFault::RepeatedPeriod));
  const struct {
    const char* what;
    std::string text;
    std::vector<std::string> shown;
  } cases[] = {
      {"a UTF-8 byte-order mark is no part of the first period",
       "\xEF\xBB\xBFp1 0415\np2 1234",
       {"p1 0415", "p2 1234"}},
      {"only the first mark is skipped",
       "\xEF\xBB\xBF\xEF\xBB\xBFp1 0415",
       {"\xEF\xBB\xBFp1 0415"}},
      {"a zero byte spoils its line only",
       "p1 0415\np2\0 1234\np3 5678\n"s,
       {"p1 0415", "p3 5678", "2:" + zeroByte}},
      {"a zero byte in a note line too", "# \0\np1 0415"s, {"p1 0415", "1:" + zeroByte}},
      {"a period in GBK repeats its UTF-8 text",
       "第1期 0415\n" + kGbkPeriod + " 1234",
       {"第1期 0415", "2:" + repeated}},
  };
  for (const auto& c : cases) EXPECT_EQ(Shown(ParseDraws(c.text)), c.shown) << c.what;
}

TEST(ReadDrawsFile, ReadsPastAZeroByteAndTellsAFileThatCannotBeRead) {
  testing::ScratchFolder folder;
  const DrawsFile read = ReadDrawsFile(folder.Write("draws.txt", "p1 0415\n\0\np2 1234\n"s));
  EXPECT_EQ(read.error, std::nullopt);
  EXPECT_EQ(Shown(read.list),
            (std::vector<std::string>{
                "p1 0415", "p2 1234",
                "2:" + std::to_string(static_cast<int>(DrawLineFault::HoldsZeroByte))}));

  const DrawsFile missing = ReadDrawsFile(folder / "none.txt");
  ASSERT_TRUE(missing.error);
  EXPECT_EQ(missing.error->path, folder / "none.txt");
  EXPECT_TRUE(missing.list.draws.empty());
}

TEST(EchoedLine, CutsAfterEightyCharactersAndDecodesGbk) {
  const std::string eighty(80, 'x');
  std::string chinese;
  for (int i = 0; i < 81; ++i) chinese += "期";
  const struct {
    const char* what;
    std::string line;
    std::string echoed;
  } cases[] = {
      {"short", "p1 415", "p1 415"},
      {"eighty characters stay whole", eighty, eighty},
      {"one more is cut", eighty + "yz", eighty + "…"},
      {"characters, not bytes", chinese, chinese.substr(0, 80 * 3) + "…"},
      {"GBK as its text", kGbkPeriod, "第1期"},
  };
  for (const auto& c : cases) EXPECT_EQ(EchoedLine(c.line), c.echoed) << c.what;
}

TEST(ParseDraws, EmptyTextHasNoDraws) {
  const DrawList list = ParseDraws("");
  EXPECT_TRUE(list.draws.empty());
  EXPECT_TRUE(list.errors.empty());
}

}  // namespace
}  // namespace vextora
