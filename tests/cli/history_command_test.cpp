/*
 * Checks the history command: how often each value of an event came up in a list of draws and how
 * long it stayed away, as JSON, CSV and text. The tests write their draws through the fixture's
 * Run and compare with figures worked out by hand. A gap is a number of draws without the value,
 * and the mean gap takes in the stretches before the first and after the last appearance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/run_cli.h"
#include "cli_run.h"
#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::CliRun;
using testing::Invoke;
using testing::ScratchFolder;

class HistoryCommandTest : public ::testing::Test {
 protected:
  // Writes the draws to the same draws.txt on every call, so one test can run several lists in
  // turn.
  CliRun Run(const std::string& draws, std::vector<std::string> options) const {
    std::vector<std::string> args = {"history", "--draws", folder_.Write("draws.txt", draws)};
    args.insert(args.end(), options.begin(), options.end());
    return Invoke(args);
  }
  ScratchFolder folder_;
};

const std::string kDraws = "p1 1234\np2 5678\np3 1234\np4 0000\n";

TEST_F(HistoryCommandTest, JsonGivesEveryValueInItsNaturalOrder) {
  const CliRun run = Run(kDraws, {"--format", "json"});
  ASSERT_EQ(run.status, kExitSuccess) << run.err;
  const nlohmann::json document = nlohmann::json::parse(run.out);
  EXPECT_EQ(document["event"], "straight");
  EXPECT_EQ(document["draws"], 4);
  EXPECT_EQ(document["first"], "p1");
  EXPECT_EQ(document["last"], "p4");
  ASSERT_EQ(document["values"].size(), 10000u);
  // Straight values stand in numeric order, so the index is the number.
  const nlohmann::json worked = document["values"][1234];
  EXPECT_EQ(worked["value"], "1234");
  EXPECT_EQ(worked["count"], 2);
  EXPECT_EQ(worked["current_gap"], 1);
  EXPECT_EQ(worked["last_gap"], 1);
  EXPECT_EQ(worked["max_gap"], 1);
  // Two appearances leave three stretches: 0 draws before p1, 1 between, 1 after p3, so the mean
  // is 2/3. due is the current gap over the mean, 1 / (2/3) = 1.5, and expected is 4 draws at
  // 0.0001.
  EXPECT_DOUBLE_EQ(worked["mean_gap"].get<double>(), 2.0 / 3);
  EXPECT_DOUBLE_EQ(worked["due"].get<double>(), 1.5);
  EXPECT_DOUBLE_EQ(worked["expected"].get<double>(), 0.0004);
  EXPECT_EQ(worked["class"], "hot");
  // A last gap lies between two appearances; 5678 has only one, so it is null, not 0.
  EXPECT_EQ(document["values"][5678]["last_gap"], nullptr);
  EXPECT_EQ(document["values"][9999]["class"], "warm");

  // Sizes follow from the places: three has 4 star places times 1000, two has 6 pairs times 100,
  // route 3 remainders to the 4th power. A form's value is the number of orders its digits can
  // take, 24 down to 1.
  const struct {
    const char* event;
    std::size_t values;
    nlohmann::json first;
    nlohmann::json last;
  } events[] = {
      {"three", 4000, "000*", "99*9"},
      {"two", 600, "00**", "*9*9"},
      {"position", 40, "千=0", "个=9"},
      {"digit", 10, "0", "9"},
      {"sum", 37, 0, 36},
      {"span", 10, 0, 9},
      {"form", 5, 24, 1},
      {"route", 81, "0000", "2222"},
  };
  for (const auto& e : events) {
    const CliRun byEvent = Run(kDraws, {"--event", e.event, "--format", "json"});
    ASSERT_EQ(byEvent.status, kExitSuccess) << e.event << byEvent.err;
    const nlohmann::json values = nlohmann::json::parse(byEvent.out)["values"];
    ASSERT_EQ(values.size(), e.values) << e.event;
    EXPECT_EQ(values.front()["value"], e.first) << e.event;
    EXPECT_EQ(values.back()["value"], e.last) << e.event;
  }
  // Every draw holds a digit of 0-9 only once or more: mean_gap 0 leaves due undefined.
  const CliRun everyDraw = Run("a 1111\nb 1222\n", {"--event", "digit", "--format", "json"});
  EXPECT_EQ(nlohmann::json::parse(everyDraw.out)["values"][1]["due"], nullptr);
}

TEST_F(HistoryCommandTest, TextSaysTheWindowAndThePastOnlyAndListsTheHotFirst) {
  const CliRun run = Run(kDraws, {"--event", "form", "--last", "3"});
  ASSERT_EQ(run.status, kExitSuccess) << run.err;
  // Form 24 comes up in p2 and p3: 1 missed draw over 3 stretches is 0.33, and 1 / (1/3) is 3.00.
  // Form 1 comes up once against 0.0030 expected and is still 温, so beating the expectation alone
  // does not make a value hot.
  EXPECT_EQ(run.out,
            "遗漏与冷热（形态）：期 p2 至 p4，共 3 期\n"
            "这些数字只描述过去：对公平的开奖，它们对下一期毫无预示。\n"
            "\n"
            "形态  出现次数  当前遗漏  上次遗漏  最大遗漏  平均遗漏  当前/平均  随机期望  冷热\n"
            "24    2         1         0         1         0.33      3.00       1.5       热\n"
            "1     1         0         -         2         1.00      0.00       0.0030    温\n"
            "12    0         3         -         3         3.00      1.00       1.3       温\n"
            "6     0         3         -         3         3.00      1.00       0.081     温\n"
            "4     0         3         -         3         3.00      1.00       0.11      温\n");
}

TEST_F(HistoryCommandTest, CsvGivesARowPerValueInItsNaturalOrder) {
  // --as-of p4 leaves out p4's own draw: the span 0 of 0000 has count 0, and its 0.0030 expected
  // is 3 draws at 0.001.
  const CliRun run = Run(kDraws, {"--event", "span", "--format", "csv", "--as-of", "p4"});
  ASSERT_EQ(run.status, kExitSuccess) << run.err;
  EXPECT_TRUE(
      run.out.starts_with("value,count,current_gap,last_gap,max_gap,mean_gap,due,expected,class\r\n"
                          "0,0,3,,3,3.00,1.00,0.0030,warm\r\n"))
      << run.out;
  // All three remaining draws have span 3, so the mean is 0 and due stays empty.
  EXPECT_NE(run.out.find("\r\n3,3,0,0,0,0.00,,"), std::string::npos) << run.out;
}

TEST_F(HistoryCommandTest, ReadsAnExportedTableAndTellsItsBadRows) {
  // The header is neither a draw nor a bad row, but it counts in the line number. The bad row sets
  // the failure status, while the two good rows still give a document.
  const CliRun run =
      Run("期号,开奖日期,开奖号码\n2024002,x,\"5,6,7,8\"\n2024001,y,1 2 3 4\n2024003,z,12\n",
          {"--format", "json"});
  EXPECT_EQ(run.status, kExitFileFailure);
  EXPECT_EQ(run.err, folder_ / "draws.txt" + " 第 4 行：号码不是四位数字（2024003,z,12）\n");
  const nlohmann::json document = nlohmann::json::parse(run.out);
  EXPECT_EQ(document["draws"], 2);
  // Rows are ordered by period, not by place in the file, so 2024002 is the latest draw and 5678
  // has gap 0.
  EXPECT_EQ(document["first"], "2024001");
  EXPECT_EQ(document["values"][5678]["current_gap"], 0);
}

TEST_F(HistoryCommandTest, WarnsWhenDigitNamesOfDifferentLengthsSortAsText) {
  const CliRun run = Run("999 0000\n1000 1111\n", {"--format", "json"});
  EXPECT_EQ(run.status, kExitSuccess);
  // As text 1000 sorts before 999, so 999 counts as the latest; the status stays success.
  EXPECT_EQ(nlohmann::json::parse(run.out)["last"], "999");
  EXPECT_EQ(run.err,
            "注意：期号都是数字但位数不同，按名称排序（\"999\" 排在 \"1000\" 之后），不是按数值\n");
}

// Draws of three and of five digits, each event's values and one value's
// figures worked out by hand: p is 10^-k for a code of k fixed digits, 0.1 for
// a digit in a position, 1 - 0.9^L for a digit anywhere.
TEST_F(HistoryCommandTest, ThreeAndFiveDigitDrawsHaveTheEventsOfTheirLength) {
  // The table below holds references to these strings, so they must outlive it.
  const std::string three = "p1 123\np2 455\np3 123\np4 999\n";
  const std::string five = "p1 12345\np2 00000\np3 12345\n";
  using Json = nlohmann::json;
  // route maps each digit to its remainder by 3. Four digits (0, 3, 6, 9) give 0 and three each
  // give 1 and 2, so 123 becomes 120 with chance 0.3 · 0.3 · 0.4 = 0.036.
  const struct {
    const std::string& draws;
    const char* digits;
    const char* event;
    std::size_t values;
    Json first;
    Json last;
    Json worked;
    int count;
    int currentGap;
    double chance;
  } cases[] = {
      {three, "3", "straight", 1000, "000", "999", "123", 2, 1, 0.001},
      {three, "3", "two", 300, "*00", "99*", "12*", 2, 1, 0.01},
      {three, "3", "two", 300, "*00", "99*", "*55", 1, 2, 0.01},
      {three, "3", "position", 30, "百=0", "个=9", "百=1", 2, 1, 0.1},
      {three, "3", "digit", 10, "0", "9", "9", 1, 0, 1 - 0.9 * 0.9 * 0.9},
      {three, "3", "sum", 28, 0, 27, 27, 1, 0, 0.001},
      {three, "3", "span", 10, 0, 9, 0, 1, 0, 0.01},
      {three, "3", "form", 3, 6, 1, 3, 1, 2, 0.27},                 // 组三: 10·9·3 of 1000
      {three, "3", "route", 27, "000", "222", "120", 2, 1, 0.036},  // 3·3·4 of 1000
      {five, "5", "straight", 100000, "00000", "99999", "12345", 2, 0, 0.00001},
      {five, "5", "four", 50000, "*0000", "9999*", "1234*", 2, 0, 0.0001},
      {five, "5", "three", 10000, "**000", "999**", "1*3*5", 2, 0, 0.001},
      {five, "5", "two", 1000, "***00", "99***", "00***", 1, 1, 0.01},
      {five, "5", "position", 50, "万=0", "个=9", "万=0", 1, 1, 0.1},
      {five, "5", "digit", 10, "0", "9", "0", 1, 1, 1 - 0.9 * 0.9 * 0.9 * 0.9 * 0.9},
      {five, "5", "sum", 46, 0, 45, 0, 1, 1, 0.00001},
      {five, "5", "form", 7, 120, 1, 120, 2, 0, 0.3024},  // 10·9·8·7·6 of 100000
      {five, "5", "route", 243, "00000", "22222", "12012", 2, 0, 0.00324},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.digits) + " digits, " + c.event);
    const CliRun run = Run(c.draws, {"--digits", c.digits, "--event", c.event, "--format", "json"});
    ASSERT_EQ(run.status, kExitSuccess) << run.err;
    const Json document = Json::parse(run.out);
    const Json& values = document["values"];
    ASSERT_EQ(values.size(), c.values);
    EXPECT_EQ(values.front()["value"], c.first);
    EXPECT_EQ(values.back()["value"], c.last);
    const auto worked =
        std::ranges::find_if(values, [&](const Json& v) { return v["value"] == c.worked; });
    // Stops before the end iterator could be dereferenced.
    ASSERT_NE(worked, values.end());
    EXPECT_EQ((*worked)["count"], c.count);
    EXPECT_EQ((*worked)["current_gap"], c.currentGap);
    // expected grows with the draws; divided by their number it is the chance in one draw, 0.004 /
    // 4 = 0.001 for 123.
    EXPECT_NEAR((*worked)["expected"].get<double>() / document["draws"].get<double>(), c.chance,
                1e-12);
  }
  // Every form in the text, largest first; a draw of another length is a bad line.
  const CliRun forms =
      Run(three + "p5 1234\n", {"--digits", "3", "--event", "form", "--format", "csv"});
  EXPECT_EQ(forms.status, kExitFileFailure);
  // The figures rest on the four good draws. Form 3 comes up in p2 only: gaps of 1 and 2 give a
  // mean of 1.50, and 2 / 1.5 = 1.33.
  EXPECT_TRUE(
      forms.out.ends_with("\r\n6,2,1,1,1,0.67,1.50,2.9,warm\r\n"
                          "3,1,2,,2,1.50,1.33,1.1,warm\r\n"
                          "1,1,0,,3,1.50,0.00,0.040,warm\r\n"))
      << forms.out;
  EXPECT_NE(forms.err.find(" 第 5 行："), std::string::npos) << forms.err;
}

}  // namespace
}  // namespace vextora
