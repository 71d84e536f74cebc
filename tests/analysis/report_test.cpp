/*
 * Checks how candidates and the number of files holding each become a report: the text, the
 * buckets indexed by file count, and codeCount. Many tests go through TallyDirect, which counts
 * the direct candidates in in-memory texts and passes the result to BuildReport; others hand it
 * made-up counts. The expected texts fix the layout: higher counts first, candidate order within a
 * group, a space after each code, and a line end between groups when headers are shown. Later
 * tests hold packed candidates, listed groups and filtered reports against that layout, and the
 * last ones cover range bounds and TrimLeft.
 */
#include "analysis/report.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/filtered_report.h"
#include "engine/occurrence_counter.h"
#include "engine/patterns.h"
#include "support/reference_filter.h"

namespace vextora {
namespace {

// "出现 c 次的号码有:\r\n" in GBK bytes.
std::string Header(const std::string& count) {
  // The space and the colon are not hex digits, so they end the escapes before them; a digit typed
  // there would be read as part of the byte.
  return "\xB3\xF6\xCF\xD6 " + count + " \xB4\xCE\xB5\xC4\xBA\xC5\xC2\xEB\xD3\xD0:\r\n";
}

// Each string stands for one file, so texts.size() is the file count. Counts belong to candidates
// by index, so both calls take the same list.
TallyReport TallyDirect(const std::vector<std::string>& texts, int lower, int upper,
                        bool showHeaders) {
  const std::vector<std::string> candidates = BuildPatterns(StatType::Direct);
  return BuildReport(candidates, CountOccurrences(texts, candidates), texts.size(), lower, upper,
                     showHeaders);
}

// Two files: "1234 5678" and "1234\r\n0000".
TallyReport WorkedExample(int lower, int upper, bool showHeaders) {
  // 1234 is in both texts, 0000 and 5678 in one each, which leaves 9997 of the 10000 candidates in
  // none.
  return TallyDirect({"1234 5678", "1234\r\n0000"}, lower, upper, showHeaders);
}

TEST(ReportTest, HeaderBytesAreGbk) {
  // Written out without Header, this pins the bytes the other tests take from it. The code stands
  // in its own literal because \x0A followed directly by 1234 would be read as one long escape.
  const std::string expected =
      "\xB3\xF6\xCF\xD6\x20\x32\x20\xB4\xCE\xB5\xC4\xBA\xC5\xC2\xEB\xD3\xD0\x3A\x0D\x0A"
      "1234 ";
  EXPECT_EQ(WorkedExample(2, 2, true).text, expected);
}

TEST(ReportTest, WorkedExampleGroupsByCount) {
  const TallyReport report = WorkedExample(1, 2, true);
  // Two files allow counts 0, 1 and 2, hence three buckets. A bucket puts the space before each
  // code, while the text puts it after.
  ASSERT_EQ(report.buckets.size(), 3u);
  EXPECT_EQ(report.buckets[2], " 1234");
  EXPECT_EQ(report.buckets[1], " 0000 5678");
  // 10000 candidates less the three found, at five bytes each: a space and four digits.
  EXPECT_EQ(report.buckets[0].size(), 9997u * 5);
}

TEST(ReportTest, WorkedExampleRangeOneToTwoWithHeaders) {
  const TallyReport report = WorkedExample(1, 2, true);
  EXPECT_EQ(report.text, Header("2") + "1234 \r\n" + Header("1") + "0000 5678 ");
  EXPECT_EQ(report.codeCount, 3);
}

TEST(ReportTest, WorkedExampleRangeOneToTwoWithoutHeaders) {
  const TallyReport report = WorkedExample(1, 2, false);
  // Without headers the groups run on in one line, with no line end between them.
  EXPECT_EQ(report.text, "1234 0000 5678 ");
  EXPECT_EQ(report.codeCount, 3);
}

TEST(ReportTest, WorkedExampleRangeAboveEveryCountIsEmpty) {
  for (const bool showHeaders : {true, false}) {
    // No count here exceeds 2, so a range from 3 meets no group and not even a header is written.
    const TallyReport report = WorkedExample(3, 100, showHeaders);
    EXPECT_EQ(report.text, "");
    EXPECT_EQ(report.codeCount, 0);
  }
}

TEST(ReportTest, WorkedExampleRangeZeroListsTheOthers) {
  std::string expected = Header("0");
  for (const std::string& candidate : BuildPatterns(StatType::Direct)) {
    if (candidate != "0000" && candidate != "1234" && candidate != "5678") {
      expected += candidate + " ";
    }
  }
  const TallyReport report = WorkedExample(0, 0, true);
  EXPECT_EQ(report.text, expected);
  EXPECT_EQ(report.codeCount, 9997);
}

TEST(ReportTest, LowerAboveUpperGivesNothing) {
  const TallyReport report = WorkedExample(2, 1, true);
  EXPECT_EQ(report.text, "");
  EXPECT_EQ(report.codeCount, 0);
}

TEST(ReportTest, NonNumericBoundsCountAsZero) {
  // Both texts read as 0, so the range is 0 to 0. The list starts at 0001 because 0000 is in one
  // file; three codes of five bytes make the 15.
  const TallyReport report = WorkedExample(ParseCountBound("from"), ParseCountBound("one"), false);
  EXPECT_EQ(report.codeCount, 9997);
  EXPECT_EQ(report.text.substr(0, 15), "0001 0002 0003 ");
}

TEST(ReportTest, EmptyGroupKeepsItsHeaderBeforeTheNextOne) {
  // Count 2 has no candidate.
  const std::vector<std::string> texts{"1234", "1234", "1234 5678"};
  // 1234 counts 3 and 5678 counts 1. Group 2 gives its header's line end and then the separator,
  // so a blank line shows before group 1.
  EXPECT_EQ(TallyDirect(texts, 1, 3, true).text,
            Header("3") + "1234 \r\n" + Header("2") + "\r\n" + Header("1") + "5678 ");
  // The lowest count's empty group ends the text with its header's line end.
  EXPECT_EQ(TallyDirect(texts, 2, 3, true).text, Header("3") + "1234 \r\n" + Header("2"));
}

TEST(ReportTest, NoFilesPutsEveryCandidateInGroupZero) {
  // Without files only group 0 exists, so the upper bound of 100 adds no headers.
  const TallyReport report = TallyDirect({}, 0, 100, true);
  EXPECT_EQ(report.codeCount, 10000);
  EXPECT_EQ(report.text.substr(0, Header("0").size() + 10), Header("0") + "0000 0001 ");
  EXPECT_EQ(report.text.size(), Header("0").size() + 10000u * 5);
}

TEST(ReportTest, EmptyCandidateListGivesHeadersOnly) {
  // The file count of 2 is enough to make groups 2, 1 and 0 exist.
  const TallyReport report = BuildReport({}, {}, 2, 0, 2, true);
  EXPECT_EQ(report.text, Header("2") + "\r\n" + Header("1") + "\r\n" + Header("0"));
  EXPECT_EQ(report.codeCount, 0);
}

TEST(ReportTest, CountsAboveTheFileCountStillLand) {
  // 1111 counts 5 although only 2 files are given, so the buckets run from 0 to 5, six in all.
  const TallyReport report = BuildReport({"1111", "2222"}, {5, 1}, 2, 0, 10, false);
  EXPECT_EQ(report.text, "1111 2222 ");
  EXPECT_EQ(report.buckets.size(), 6u);
}

TEST(ReportTest, ManyFilesBeyondAThousand) {
  std::vector<std::string> texts(1500, "0000");
  texts.push_back("9999");
  // 1501 files allow counts 0 to 1501, hence 1502 buckets. 0000 counts 1500 and is listed; 9999
  // counts 1, below the lower bound.
  const TallyReport report = TallyDirect(texts, 1000, 2000, false);
  EXPECT_EQ(report.text, "0000 ");
  EXPECT_EQ(report.codeCount, 1);
  EXPECT_EQ(report.buckets.size(), 1502u);
}

// Candidates of every length from none to past 16 bytes, interleaved across
// two counts: each lands whole in its group, with its neighbours intact.
TEST(ReportTest, CandidatesOfEveryLengthKeepTheirBytes) {
  std::vector<std::string> candidates;
  std::vector<std::uint32_t> counts;
  std::string high;
  std::string low;
  for (std::size_t length = 0; length <= 20; ++length) {
    // Each length repeats its own letter, so a byte taken from a neighbour shows: length 0 gives
    // "|", 1 gives "b|", 2 gives "cc|". Even lengths go to count 2, odd ones to count 1.
    candidates.push_back(std::string(length, static_cast<char>('a' + length)) + "|");
    counts.push_back(length % 2 == 0 ? 2 : 1);
    (length % 2 == 0 ? high : low) += candidates.back() + " ";
  }
  EXPECT_EQ(BuildReportText(candidates, counts, 2, 0, 2, false), high + low);
  // No candidate counts 0, yet that group's header still ends the text.
  EXPECT_EQ(BuildReport(candidates, counts, 2, 0, 2, true).text,
            Header("2") + high + "\r\n" + Header("1") + low + "\r\n" + Header("0"));
}

// The packed candidate lists give the reports their strings give, of every
// length and type.
TEST(ReportTest, PackedCandidatesReportAsTheirStrings) {
  for (int digits = kMinDigits; digits <= kMaxDigits; ++digits) {
    for (const StatType type : StatTypesOf(digits)) {
      const PatternList packed = BuildPatternList(type, digits);
      const std::vector<std::string> strings = BuildPatterns(type, digits);
      // The counts below are sized by the strings but also serve the packed list, so the sizes
      // must agree before going on.
      ASSERT_EQ(packed.size(), strings.size());
      std::vector<std::uint32_t> counts;
      // Spreads made-up counts from 0 to 4: j = 0 to 4 gives 0, 2, 4, 2, 4. The range 1 to 3 then
      // cuts off groups at both ends.
      for (std::size_t j = 0; j < strings.size(); ++j)
        counts.push_back(static_cast<std::uint32_t>((j * 7 + j / 3) % 5));
      const TallyReport fromPacked = BuildReport(packed, counts, 4, 1, 3, true);
      const TallyReport fromStrings = BuildReport(strings, counts, 4, 1, 3, true);
      EXPECT_EQ(fromPacked.text, fromStrings.text) << digits;
      EXPECT_EQ(fromPacked.buckets, fromStrings.buckets) << digits;
      EXPECT_EQ(fromPacked.codeCount, fromStrings.codeCount) << digits;
      EXPECT_EQ(BuildReportText(packed, counts, 4, 0, 4, false),
                BuildReportText(strings, counts, 4, 0, 4, false))
          << digits;
    }
  }
}

// "count: code code;..." for short comparisons.
std::string Describe(const std::vector<CountGroup>& groups) {
  std::string text;
  for (const CountGroup& group : groups) {
    text += std::to_string(group.count) + ":";
    for (const std::string& code : group.codes) text += " " + code;
    text += ";";
  }
  return text;
}

TEST(ReportTest, ListedGroupsAreTheTextsGroupsWithoutTheEmptyOnes) {
  struct Case {
    std::vector<std::string> texts;
    int lower;
    int upper;
    std::string groups;
  };
  // In the last row count 2 is in range but holds no code, so it is left out here, where the text
  // would keep its header.
  const std::vector<Case> cases = {
      {{"1234 5678", "1234\r\n0000"}, 1, 2, "2: 1234;1: 0000 5678;"},
      {{"1234 5678", "1234\r\n0000"}, 2, 1000, "2: 1234;"},
      {{"1234 5678", "1234\r\n0000"}, 3, 100, ""},
      {{"1234 5678", "1234\r\n0000"}, 2, 1, ""},
      {{"1234", "1234", "1234 5678"}, 1, 3, "3: 1234;1: 5678;"},
  };
  for (const Case& c : cases) {
    const TallyReport report = TallyDirect(c.texts, c.lower, c.upper, true);
    EXPECT_EQ(Describe(ListedGroups(report, c.lower, c.upper)), c.groups)
        << c.lower << "-" << c.upper;
  }
}

TEST(ReportTest, ListedGroupsReachCountZeroAndCountsAboveTheFileCount) {
  // A lower bound below zero lists from count 0. The first code is 0001, since 0000 is in one
  // file.
  const std::vector<CountGroup> zero = ListedGroups(WorkedExample(-5, 0, false), -5, 0);
  ASSERT_EQ(zero.size(), 1u);
  EXPECT_EQ(zero[0].count, 0);
  EXPECT_EQ(zero[0].codes.size(), 9997u);
  EXPECT_EQ(zero[0].codes[0], "0001");

  const TallyReport beyond = BuildReport({"1111", "2222"}, {5, 1}, 2, 0, 10, false);
  EXPECT_EQ(Describe(ListedGroups(beyond, 0, 10)), "5: 1111;1: 2222;");
}

// The filtered report is the report of the candidates the plain evaluation
// passes, file counts and headers included; without a count per number a
// filter that reads them passes nothing.
TEST(ReportTest, FilteredReportListsOnlyThePassingCandidates) {
  const std::vector<std::string> texts = {"1234 5678 0415", "1234 0415 9902", "1234 8802"};
  const std::vector<std::string> candidates = BuildPatterns(StatType::Direct);
  const std::vector<std::uint32_t> counts = CountOccurrences(texts, candidates);
  const NumberFilter digitsAndFiles{
      {0, 1},
      {RangeCondition{RangedFeature::Span, {0, 6}}, KillCondition{"8"},
       RangeCondition{RangedFeature::FileCount, {2, 3}}}};
  const NumberFilter kills{{0, 0}, {KillCondition{"0123456789"}}};
  for (const NumberFilter& filter : {digitsAndFiles, kills}) {
    std::vector<std::string> kept;
    std::vector<std::uint32_t> keptCounts;
    // The number n also indexes candidates and counts, which relies on the direct candidates
    // standing in numeric order from 0000. Going upwards keeps that order within each group of the
    // expected report.
    for (int n = 0; n < kNumberCount; ++n) {
      if (!testing::ReferencePasses(filter, n, counts)) continue;
      kept.push_back(candidates[static_cast<std::size_t>(n)]);
      keptCounts.push_back(counts[static_cast<std::size_t>(n)]);
    }
    const TallyReport expected = BuildReport(kept, keptCounts, texts.size(), 0, 3, true);
    const TallyReport filtered =
        BuildFilteredReport(filter, candidates, counts, texts.size(), 0, 3, true);
    EXPECT_EQ(filtered.text, expected.text);
    EXPECT_EQ(filtered.codeCount, expected.codeCount);
  }
  // 1234 is in three texts and 0415 in two; 5678, 9902 and 8802 are in one each, outside the
  // range.
  EXPECT_EQ(BuildFilteredReport(digitsAndFiles, candidates, counts, texts.size(), 2, 3, false).text,
            "1234 0415 ");
  EXPECT_EQ(
      BuildFilteredReport(digitsAndFiles, candidates, {}, texts.size(), 0, 3, false).codeCount, 0);
}

struct BoundCase {
  std::string text;
  int value;
};

// Runs one text per case through ParseCountBound. Leading white space and one sign are accepted,
// reading stops at the first character that is no digit, and a text without digits in that place
// gives 0, as "+-1" does.
class ParseCountBoundTest : public ::testing::TestWithParam<BoundCase> {};

TEST_P(ParseCountBoundTest, ReadsLikeAtoi) {
  EXPECT_EQ(ParseCountBound(GetParam().text), GetParam().value);
}

// Values beyond int stop at the nearest limit, for which atoi itself promises nothing: 2147483648
// gives INT_MAX.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseCountBoundTest,
    ::testing::Values(BoundCase{"", 0}, BoundCase{"7", 7}, BoundCase{"100", 100},
                      BoundCase{"  \t\r\n\v\f42", 42}, BoundCase{"+5", 5}, BoundCase{"-3", -3},
                      BoundCase{"12abc", 12}, BoundCase{"abc", 0}, BoundCase{"-", 0},
                      BoundCase{"+-1", 0}, BoundCase{"1 2", 1}, BoundCase{"007", 7},
                      BoundCase{"2147483647", INT_MAX}, BoundCase{"2147483648", INT_MAX},
                      BoundCase{"99999999999999999999", INT_MAX}, BoundCase{"-2147483648", INT_MIN},
                      BoundCase{"-2147483649", INT_MIN},
                      BoundCase{"-99999999999999999999", INT_MIN}));

TEST(TrimLeftTest, RemovesLeadingWhiteSpaceOnly) {
  EXPECT_EQ(TrimLeft(" \t\r\n\v\fa b \r\n"), "a b \r\n");
  EXPECT_EQ(TrimLeft("   "), "");
  // GBK bytes are negative where char is signed; they must not be taken for white space.
  EXPECT_EQ(TrimLeft("\xB3\xF6"), "\xB3\xF6");
}

}  // namespace
}  // namespace vextora
