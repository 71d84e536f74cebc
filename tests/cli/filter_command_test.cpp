/*
 * Checks the filter command and the --filter option of tally and check, run in process over files
 * in a scratch folder. Expected codes are written out by hand or come from the plain evaluation of
 * the reference filter, fed through ParseFilter with the same conditions. FilteredTally adds three
 * files of numbers, so that a condition on how many files hold a code has counts to work on.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/filter_file.h"
#include "cli_run.h"
#include "support/reference_filter.h"
#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::FourDigits;
using testing::Invoke;
using testing::ReferenceNumbers;
using testing::ScratchFolder;
using Strings = std::vector<std::string>;

// Splits at whitespace of any kind, so comparing the words says nothing of the separators; tests
// that care about those compare the text itself.
Strings Words(const std::string& text) {
  std::istringstream in(text);
  Strings words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// A std::set iterates in ascending order, so the list also fixes the order the command must print.
Strings Codes(const std::set<int>& numbers) {
  Strings codes;
  for (const int n : numbers) codes.push_back(FourDigits(n));
  return codes;
}

// 和值 18 or 跨度 0, 容错 1: 670 + 10 numbers, none of them both.
const std::string kSumOrSpan =
    R"({"errors": [0, 1], "conditions": [{"sum": [18, 18]}, {"span": [0, 0]}]})";

TEST(FilterCommand, ListsThePassingNumbersAscendingWithTheirCountOnStandardError) {
  ScratchFolder folder;
  const std::string filterPath = folder.Write("f.json", kSumOrSpan);
  const Strings expected = Codes(ReferenceNumbers(ParseFilter(kSumOrSpan).filter));
  // Four equal digits sum to a multiple of 4, never 18, so nothing is counted twice: 670 + 10. The
  // fixed size also keeps a check on the reference itself.
  ASSERT_EQ(expected.size(), 680u);

  const auto text = Invoke({"filter", filterPath});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(Words(text.out), expected);
  // Three codes with a space each make 15 characters: 0000 passes by its span, the others by their
  // sum.
  EXPECT_EQ(text.out.substr(0, 15), "0000 0099 0189 ");
  EXPECT_EQ(text.out.back(), '\n');
  EXPECT_EQ(text.err, "码数: 680\n");

  const auto json = Invoke({"filter", "--format", "json", filterPath});
  ASSERT_EQ(json.status, 0) << json.err;
  const nlohmann::json document = nlohmann::json::parse(json.out);
  EXPECT_EQ(document["count"], 680);
  EXPECT_EQ(document["codes"].get<Strings>(), expected);
}

// The base's codes are found by the counting rule: runs of four digits within
// longer ones, each once, in a GBK text.
TEST(FilterCommand, BaseLimitsTheNumbersToTheCodesItsFileHolds) {
  ScratchFolder folder;
  const std::string filterPath = folder.Write("f.json", kSumOrSpan);
  // The space after \xDA also ends the hex escape, which would otherwise take in the digits that
  // follow. 09900 yields 0990 and 9900; 1234 fails both conditions (sum 10, span 3), which leaves
  // six codes.
  const std::string base =
      folder.Write("base.txt", "\xB5\xDA 1234 09900 5555,5555 0099\r\n8811 7777");
  const auto run = Invoke({"filter", "--base", base, filterPath});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "0099 0990 5555 7777 8811 9900\n");
  EXPECT_EQ(run.err, "码数: 6\n");

  const auto missing = Invoke({"filter", "--base", folder / "none.txt", filterPath});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_NE(missing.err.find(folder / "none.txt"), std::string::npos) << missing.err;
}

// --digits L filters the numbers of L digits, written with leading zeros; a
// base's codes are then runs of L digits.
TEST(FilterCommand, FiltersTheNumbersOfTheLengthGiven) {
  ScratchFolder folder;
  // No base means no --base option. In the third case 4567 gives 456 and 567, the 7 removes 567,
  // and 12 is too short. In the last, 303030 gives 30303 and 03030, listed ascending.
  const struct {
    const char* digits;
    std::string filter;
    std::optional<std::string> base;
    std::string out;
  } cases[] = {
      {"3", R"({"conditions": [{"position": ["0", "9", "01"]}]})", {}, "090 091\n"},
      {"3", R"({"conditions": [{"form": [1]}, {"sum": [0, 6]}]})", {}, "000 111 222\n"},
      {"3", R"({"conditions": [{"kill": "7"}]})", "123 4567 12", "123 456\n"},
      {"5", R"({"conditions": [{"sum": [44, 45]}]})", {}, "89999 98999 99899 99989 99998 99999\n"},
      {"5",
       R"({"conditions": [{"form": [5]}, {"kill": "23456789"}]})",
       {},
       "00001 00010 00100 01000 01111 10000 10111 11011 11101 11110\n"},
      {"5", R"({"conditions": [{"route": ["00000"]}, {"big_count": [0, 0]}]})", "0 03300 303030 1",
       "03030 03300 30303\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.filter);
    Strings args = {"filter", "--digits", c.digits, folder.Write("f.json", c.filter)};
    // Inserted after the command's name, which must stay the first argument.
    if (c.base) args.insert(args.begin() + 1, {"--base", folder.Write("base.txt", *c.base)});
    const auto run = Invoke(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "码数: " + std::to_string(Words(c.out).size()) + "\n");
  }
}

TEST(FilterCommand, AFilesConditionWithoutLoadedFilesIsAUsageError) {
  ScratchFolder folder;
  // The condition sits inside a group, so a look at the top level alone would miss it. The message
  // must point to tally --filter, where files are loaded.
  const std::string filterPath =
      folder.Write("f.json", R"({"conditions": [{"group": {"conditions": [{"files": [1, 2]}]}}]})");
  const auto run = Invoke({"filter", filterPath});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("files"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("tally --filter"), std::string::npos) << run.err;
}

class FilteredTally : public ::testing::Test {
 protected:
  FilteredTally() {
    // Counts 1 to 3 among codes of several sums, some of them 18.
    folder_.Write("n/a.txt", "0099 9900 1234 5553 0990 3609");
    folder_.Write("n/b.txt", "0099 9900 1234 7920 0990");
    folder_.Write("n/c.txt", "0099 4455 1111 7920 8181 5553");
    // One condition may fail, so of the ten different codes only 1111 is rejected: sum 4 and one
    // file. 3609 is in one file too but passes by its sum of 18.
    filterPath_ = folder_.Write(
        "f.json", R"({"errors": [0, 1], "conditions": [{"sum": [18, 18]}, {"files": [2, 3]}]})");
  }
  ScratchFolder folder_;
  std::string filterPath_;
};

// What the tally lists without the filter, its codes then filtered here by
// the plain evaluation, each code's files count from the tally.
TEST_F(FilteredTally, ListsTheTallysOwnCodesThatPassInTheSameGroups) {
  // --from 1 brings in the codes of a single file; the filter's one reject, 1111, is among them.
  const auto plain = Invoke({"tally", "--from", "1", "--format", "json", folder_ / "n"});
  ASSERT_EQ(plain.status, 0) << plain.err;
  const nlohmann::json groups = nlohmann::json::parse(plain.out)["groups"];
  // Indexed by the code's number; codes in no file keep 0. std::stoul reads base 10 by default, so
  // 0099 is 99 despite its leading zeros.
  std::vector<std::uint32_t> counts(10000);
  for (const auto& group : groups) {
    for (const auto& code : group["codes"]) {
      counts[std::stoul(code.get<std::string>())] = group["count"].get<std::uint32_t>();
    }
  }
  const NumberFilter filter = ParseFilter(testing::ReadBytes(filterPath_)).filter;
  std::string expectedText;
  int expectedCount = 0;
  nlohmann::json expectedGroups = nlohmann::json::array();
  for (const auto& group : groups) {
    Strings kept;
    for (const auto& code : group["codes"]) {
      if (testing::ReferencePasses(filter, std::stoi(code.get<std::string>()), counts)) {
        kept.push_back(code.get<std::string>());
        expectedText += kept.back() + " ";
      }
    }
    expectedCount += static_cast<int>(kept.size());
    // A group whose codes all fail is left out, not listed empty.
    if (!kept.empty()) expectedGroups.push_back({{"count", group["count"]}, {"codes", kept}});
  }
  // Keeps the comparisons below from passing on two empty results.
  ASSERT_GT(expectedCount, 0);

  const auto json =
      Invoke({"tally", "--from", "1", "--format", "json", "--filter", filterPath_, folder_ / "n"});
  ASSERT_EQ(json.status, 0) << json.err;
  const nlohmann::json document = nlohmann::json::parse(json.out);
  EXPECT_EQ(document["groups"], expectedGroups);
  EXPECT_EQ(document["code_count"], expectedCount);

  const auto text = Invoke({"tally", "--from", "1", "--filter", filterPath_, folder_ / "n"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out, expectedText);
  EXPECT_EQ(text.err, "码数: " + std::to_string(expectedCount) + "\n");
}

TEST_F(FilteredTally, AFilterUnderThreeOrTwoIsAUsageError) {
  for (const char* command : {"tally", "check"}) {
    for (const char* type : {"three", "two"}) {
      SCOPED_TRACE(std::string(command) + " " + type);
      Strings args = {command, "--type", type, "--filter", filterPath_, folder_ / "n"};
      // check gets its draw, so the filter is all that is wrong.
      if (std::string(command) == "check") args.insert(args.begin() + 1, {"--draw", "0099"});
      const auto run = Invoke(args);
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, "缩水条件只用于直码（--type direct）\n");
    }
  }
}

// Ranks and groups stay those among all candidates; the filter decides
// whether the tally would list the draw.
TEST_F(FilteredTally, CheckMarksADrawThatFailsTheFilter) {
  // Rank 1 is the code in three files, rank 2 those in two, rank 3 those in one. 4455 and 1111
  // share a rank, and only the filter parts them.
  const struct {
    const char* draw;
    bool passes;
    int rank;
  } table[] = {
      {"0099", true, 1},   // sum 18 and 3 files
      {"1234", true, 2},   // 2 files
      {"4455", true, 3},   // sum 18
      {"1111", false, 3},  // neither
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.draw);
    const auto run = Invoke({"check", "--draw", c.draw, "--from", "1", "--format", "json",
                             "--filter", filterPath_, folder_ / "n"});
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json candidate = nlohmann::json::parse(run.out)["candidates"][0];
    EXPECT_EQ(candidate["passes_filter"], c.passes);
    // From 1 up no count is out of range, so only the filter can keep a code off the list.
    EXPECT_EQ(candidate["listed"], c.passes);
    EXPECT_EQ(candidate["group_rank"], c.rank);
  }
  const auto text =
      Invoke({"check", "--draw", "1111", "--from", "1", "--filter", filterPath_, folder_ / "n"});
  // The 4 are 3609, 4455, 1111 and 8181: the group's size is taken before the filter.
  EXPECT_NE(text.out.find("1111  出现于 1 个文件  第 3 组（共 4 个号码）  未通过缩水条件\n"),
            std::string::npos)
      << text.out;
}

}  // namespace
}  // namespace vextora
