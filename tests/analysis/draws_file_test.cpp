/*
 * Checks how a draws file becomes a list of draws plus a list of bad lines. ParseDraws takes the
 * text, either plain lines of period and number or a table whose header names both columns;
 * ReadDrawsFile reads the bytes from disk and reports a file it cannot read. Shown flattens both
 * lists into strings for the table-driven cases. EchoedLine, which shortens a line for display, is
 * tested on its own.
 */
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
    // 04*5 has four characters and still gets WrongNumberLength: the star is not accepted as a
    // digit.
    DrawLineFault fault;
    std::string text;
  } errors[] = {
      {7, DrawLineFault::NotPeriodAndNumber, "2024004"},
      {8, DrawLineFault::WrongNumberLength, "2024005 415"},
      {9, DrawLineFault::WrongNumberLength, "2024006 04*5"},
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
  // Draws come first and faults after them, so an expected list puts a fault last even when its
  // line came before the draws.
  std::vector<std::string> shown;
  for (const Draw& draw : list.draws) shown.push_back(draw.period + " " + draw.number);
  for (const DrawLineError& error : list.errors) {
    shown.push_back(std::to_string(error.line) + ":" +
                    std::to_string(static_cast<int>(error.fault)));
  }
  return shown;
}

// In pieces, because \xDA followed by a 1 in the same literal would be read as one longer hex
// escape.
const std::string kGbkPeriod =
    "\xB5\xDA"
    "1"
    "\xC6\xDA";  // 第1期 in GBK

TEST(ParseDraws, FaultsOfTheFileItself) {
  // Taken from the enum, so the expected strings follow if its values are renumbered.
  const std::string zeroByte = std::to_string(static_cast<int>(DrawLineFault::HoldsZeroByte));
  const std::string repeated = std::to_string(static_cast<int>(DrawLineFault::RepeatedPeriod));
  const struct {
    const char* what;
    // Texts with a zero byte need the s suffix: converted from a plain literal, the string would
    // end at that byte.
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
  // Fatal, since the error is dereferenced next.
  ASSERT_TRUE(missing.error);
  EXPECT_EQ(missing.error->path, folder / "none.txt");
  EXPECT_TRUE(missing.list.draws.empty());
}

// text as UTF-16 with its byte-order mark, little- or big-endian.
std::string Utf16File(std::u16string_view text, bool littleEndian) {
  // The mark is U+FEFF in the byte order of the text that follows.
  std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
  for (const char16_t unit : text) {
    const char low = char(unit & 0xFF);
    const char high = char(unit >> 8);
    // Built from a list of two chars, which keeps zero bytes: "p" in little-endian is 0x70 0x00.
    bytes += littleEndian ? std::string{low, high} : std::string{high, low};
  }
  return bytes;
}

TEST(ReadDrawsFile, ReadsTablesAsLotterySitesExportThem) {
  // Builds the same "line:fault" form as Shown.
  const auto fault = [](int line, DrawLineFault f) {
    return std::to_string(line) + ":" + std::to_string(static_cast<int>(f));
  };
  // The commas between the digits are full-width, two bytes each in GBK, and must be dropped like
  // ASCII ones to give 1234.
  const std::string gbkTable =
      "\xC6\xDA\xBA\xC5,\xBF\xAA\xBD\xB1\xBA\xC5\xC2\xEB\n" +  // 期号,开奖号码
      kGbkPeriod +
      ",\"1\xA3\xAC"
      "2\xA3\xAC"
      "3\xA3\xAC"
      "4\"\n";  // 第1期,"1，2，3，4"
  const struct {
    const char* what;
    std::string bytes;
    std::vector<std::string> shown;
  } cases[] = {
      {"Chinese header, other columns and quoted commas",
       "期号,开奖日期,开奖号码,销售额\n2024001,2024-01-01,0415,\"1,234,567\"\n"
       "2024002,2024-01-02,\"1,2,3,4\",\"9\"\n",
       {"2024001 0415", "2024002 1234"}},
      {"English names in any case, CR LF, number before period",
       "Result,Date,ISSUE\r\n5 6 7 8,x,p1\r\n\"0\"\"0\"\"1\"\"2\",y,\" p2 \"\r\n",
       {"p1 5678", "p2 0012"}},
      {"a tab in the header makes a tab-separated table",
       "期数\t中奖号码\t销售额\n1\t9 9 8 1\t1,000\n",
       {"1 9981"}},
      {"a header after blank lines; blank and empty rows skipped",
       "\n  \nperiod,draw\n\np1,0415\n,,\n\"\",\np2,1234\n",
       {"p1 0415", "p2 1234"}},
      {"a quoted line break keeps later line numbers right",
       "期次,备注,号码\np1,\"two\nlines\",0415\np2,x,12\n",
       {"p1 0415", fault(4, DrawLineFault::WrongNumberLength)}},
      {"rows that do not fit are bad lines with their numbers",
       "期号,开奖号码\np4,0000\np2\np4,5678\n ,0415\np3,12345\np1,123\np5,\"12,34\np6,1111\n",
       {"p4 0000", fault(3, DrawLineFault::NotPeriodAndNumber),
        fault(4, DrawLineFault::RepeatedPeriod), fault(5, DrawLineFault::NotPeriodAndNumber),
        fault(6, DrawLineFault::WrongNumberLength), fault(7, DrawLineFault::WrongNumberLength),
        fault(8, DrawLineFault::NotPeriodAndNumber)}},
      {"a zero byte spoils its row only",
       "期号,号码\np1,0415\np2,\0\"1234\"\np3,5678"s,
       {"p1 0415", "p3 5678", fault(3, DrawLineFault::HoldsZeroByte)}},
      {"GBK: the header read as its text, the period kept as its bytes",
       gbkTable,
       {kGbkPeriod + " 1234"}},
      {"UTF-8 byte-order mark before the header",
       "\xEF\xBB\xBF期号,开奖号码\np1,0415\n",
       {"p1 0415"}},
      {"UTF-16 little-endian", Utf16File(u"期号\t开奖号码\r\np1\t0 4 1 5\r\n", true), {"p1 0415"}},
      {"UTF-16 big-endian", Utf16File(u"issue,number\np1,\"1,2,3,4\"\n", false), {"p1 1234"}},
      {"space-separated names are no header: lines as before",
       "期号 号码\np1 0415\n",
       {"p1 0415", fault(1, DrawLineFault::WrongNumberLength)}},
      {"a header without a number column is no header",
       "期号,日期\np1,0415\n",
       {"p1 0415", fault(1, DrawLineFault::WrongNumberLength)}},
      {"names are whole cells",
       "期号,开奖号码1\np1,0415\n",
       {"p1 0415", fault(1, DrawLineFault::WrongNumberLength)}},
  };
  testing::ScratchFolder folder;
  for (const auto& c : cases) {
    const DrawsFile read = ReadDrawsFile(folder.Write("draws.csv", c.bytes));
    EXPECT_EQ(read.error, std::nullopt) << c.what;
    EXPECT_EQ(Shown(read.list), c.shown) << c.what;
  }
}

// Three digits make the row bad. Its text keeps the quotes and commas as typed, without the line
// end.
TEST(ReadDrawsFile, EchoesABadTableRowAsItStands) {
  const DrawList list = ParseDraws("期号,开奖号码\r\n\"p1\",\"1,2,3\"\r\n");
  ASSERT_EQ(list.errors.size(), 1u);
  EXPECT_EQ(list.errors[0].text, "\"p1\",\"1,2,3\"");
}

TEST(EchoedLine, CutsAfterEightyCharactersAndDecodesGbk) {
  const std::string eighty(80, 'x');
  std::string chinese;
  // 81 characters of three bytes each: the cut keeps 80 of them, 240 bytes, and falls between
  // characters.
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

// An empty text has no line to complain about, so it gives no fault either.
TEST(ParseDraws, EmptyTextHasNoDraws) {
  const DrawList list = ParseDraws("");
  EXPECT_TRUE(list.draws.empty());
  EXPECT_TRUE(list.errors.empty());
}

}  // namespace
}  // namespace vextora
