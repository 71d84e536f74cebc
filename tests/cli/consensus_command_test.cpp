/*
 * Runs consensus and backtest in process over one scratch folder and checks status, output and
 * messages against figures worked out by hand. The fixture's constructor writes the past files per
 * period, the draws and the next period's files. The expected numbers hang on the exact codes
 * written there.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_run.h"
#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::Invoke;
using testing::ScratchFolder;

// A history of four periods, a window of 2. After p4: A hit 1 of p3-p4
// covering 2 draws (excess 0.9998), B 1 covering 3 (0.9997), C 2 covering 3
// (1.9997); D has no history.
class ConsensusTest : public ::testing::Test {
 protected:
  ConsensusTest() {
    // C has no p1 file, which gives its series a null there. Changing one code shifts the excesses
    // and tickets the tests expect.
    const char* files[][2] = {
        {"p1/A.txt", "1111"},      {"p1/B.txt", "2222 3333"}, {"p2/A.txt", "1111 2222 3333"},
        {"p2/B.txt", "2222"},      {"p2/C.txt", "2222 4444"}, {"p3/A.txt", "4444"},
        {"p3/B.txt", "3333 5555"}, {"p3/C.txt", "3333"},      {"p4/A.txt", "5555"},
        {"p4/B.txt", "6666"},      {"p4/C.txt", "5555 6666"},
    };
    for (const auto& [name, text] : files) folder_.Write(std::string("history/") + name, text);
    folder_.Write("draws.txt", "p1 1111\np2 2222\np3 3333\np4 5555\n");
    folder_.Write("next/A.txt", "5555 7777");
    folder_.Write("next/B.txt", "6666 7777 8888");
    folder_.Write("next/C.txt", "7777 8888");
    folder_.Write("next/D.txt", "8888");
  }
  testing::CliRun Consensus(std::vector<std::string> options) const {
    std::vector<std::string> args = {"consensus", "--history", folder_ / "history", "--draws",
                                     folder_ / "draws.txt"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(folder_ / "next");
    return Invoke(args);
  }
  ScratchFolder folder_;
};

// The best two are C and A: their files alone, tallied as tally does.
TEST_F(ConsensusTest, TheBestCountAsATallyOfTheirFilesAlone) {
  folder_.Write("chosen/A.txt", "5555 7777");
  folder_.Write("chosen/C.txt", "7777 8888");
  // The empty range compares the two commands at their defaults.
  for (const std::vector<std::string>& range :
       {std::vector<std::string>{}, std::vector<std::string>{"--from", "1", "--to", "2"}}) {
    std::vector<std::string> options = {"--best", "2", "--window", "2"};
    options.insert(options.end(), range.begin(), range.end());
    const auto run = Consensus(options);
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> tally = {"tally"};
    tally.insert(tally.end(), range.begin(), range.end());
    tally.push_back(folder_ / "chosen");
    EXPECT_EQ(run.out, Invoke(tally).out) << ::testing::PrintToString(range);
    // B loses second place to A by one covered draw, 0.9997 to 0.9998. The run is -1 because B hit
    // in p3 and missed in p4.
    EXPECT_NE(
        run.err.find("预测者 B：近 2 期命中 1 次，随机期望 0.00030，超出 0.9997，连续 -1，未选中"),
        std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("预测者 D：没有战绩，未选中"), std::string::npos) << run.err;
  }
}

// Scores: 7777 A + B + C, 8888 B + C + D (1), 5555 A, 6666 B.
TEST_F(ConsensusTest, WeightsScoreEachCodeAndGroupByExactScore) {
  const auto run = Consensus({"--weighted", "--window", "2", "--format", "json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json document = nlohmann::json::parse(run.out);
  // A weight is 1 plus the excess: 7777 scores 1.9998 + 1.9997 + 2.9997 = 6.9992. JSON numbers
  // compare exactly here, so a rounding drift would fail.
  EXPECT_EQ(document["groups"], nlohmann::json::parse(R"([
      {"score": 6.9992, "codes": ["7777"]}, {"score": 5.9994, "codes": ["8888"]},
      {"score": 1.9998, "codes": ["5555"]}, {"score": 1.9997, "codes": ["6666"]}])"));
  // Index 3 is D and 2 is C, in name order. D has no record but still counts, with weight 1.
  const nlohmann::json& d = document["forecasters"][3];
  EXPECT_EQ(d["name"], "D");
  EXPECT_EQ(d["periods"], 0);
  EXPECT_EQ(d["weight"], 1.0);
  EXPECT_DOUBLE_EQ(document["forecasters"][2]["excess"].get<double>(), 1.9997);

  // 5555 and 6666 are in one file each and score below 2, so they drop out.
  const auto text = Consensus({"--weighted", "--window", "2", "--from", "2"});
  EXPECT_EQ(text.out, "7777 8888 ");
  const auto best = Consensus({"--best", "1", "--window", "2", "--format", "json"});
  EXPECT_EQ(nlohmann::json::parse(best.out)["forecasters"][2]["selected"], true);
}

TEST_F(ConsensusTest, UsageErrorsExitWithTwo) {
  // In turn: no rule, no window (twice), two rules at once, and a zero for each number.
  const std::vector<std::vector<std::string>> cases = {
      {"--window", "2"},
      {"--best", "2"},
      {"--weighted"},
      {"--best", "2", "--weighted", "--window", "2"},
      {"--best", "0", "--window", "2"},
      {"--weighted", "--window", "0"},
  };
  for (const auto& options : cases) {
    const auto run = Consensus(options);
    EXPECT_EQ(run.status, 2) << ::testing::PrintToString(options);
    EXPECT_TRUE(run.out.empty()) << ::testing::PrintToString(options);
  }
  EXPECT_EQ(
      Invoke({"backtest", "--draws", folder_ / "draws.txt", "--window", "2", folder_ / "history"})
          .status,
      2);
}

// The rule's figures and the runs in backtest's JSON.
TEST_F(ConsensusTest, BacktestGivesTheRuleTheBaselineAndTheSeries) {
  const auto run = Invoke({"backtest", "--draws", folder_ / "draws.txt", "--best", "1", "--window",
                           "2", "--format", "json", folder_ / "history"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("期 p1 的预测者都还没有战绩，未计入规则的统计"), std::string::npos);
  const nlohmann::json document = nlohmann::json::parse(run.out);
  EXPECT_EQ(document["rule"], nlohmann::json::parse(R"({"kind":"best","best":1,"window":2})"));
  EXPECT_EQ(document["strategy"]["periods"], 3);
  // A's 3 codes in p2 and 1 in p3. For p4, B and C tie with 2 hits over 3 covered draws; the total
  // of 5 needs B's single 6666, not C's two codes.
  EXPECT_EQ(document["strategy"]["tickets"], 5);
  // The 4 match the codes two or more files share: 2222 in p2, 3333 in p3, 5555 and 6666 in p4;
  // all but 6666 are draws.
  EXPECT_EQ(document["baseline_strategy"]["tickets"], 4);
  EXPECT_EQ(document["baseline_strategy"]["winning_tickets"], 3);
  for (const nlohmann::json& f : document["forecasters"]) {
    if (f["name"] != "C") continue;
    // The null is the period without a file of C; it counts as neither hit nor miss.
    EXPECT_EQ(f["series"], nlohmann::json::parse("[null, 1, 1, 1]"));
    EXPECT_EQ(f["streak"], 3);
    EXPECT_EQ(f["longest_hit_run"], 3);
    EXPECT_EQ(f["longest_miss_run"], 0);
  }
  const auto plain = Invoke(
      {"backtest", "--draws", folder_ / "draws.txt", "--format", "json", folder_ / "history"});
  EXPECT_FALSE(nlohmann::json::parse(plain.out).contains("baseline_strategy"));
}

}  // namespace
}  // namespace vextora
