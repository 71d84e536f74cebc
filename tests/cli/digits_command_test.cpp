// The commands on numbers of three and five digits, on small folders whose
// results are worked out by hand or by counting every possible draw.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "cli_run.h"
#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::Invoke;
using testing::ReadBytes;
using testing::ScratchFolder;
using Strings = std::vector<std::string>;

// Runs of the length at character boundaries, and the types' orders: the
// fixed digits ascending, then the stars' positions in lexicographic order.
TEST(DigitsTally, ListsTheLengthsCandidatesInTheirOrder) {
  const struct {
    std::string digits;
    std::string type;
    Strings texts;  // one file each
    std::string listed;
    int codeCount;
  } cases[] = {
      {"3", "direct", {"12345", "0012 9"}, "001 012 123 234 345 ", 5},
      {"3", "two", {"21* *12 2*1 1*2 12* *09 *1*"}, "*09 *12 1*2 12* 2*1 21* ", 6},
      {"5", "direct", {"123456 00000", "1234"}, "00000 12345 23456 ", 3},
      {"5", "four", {"1234* 123*4 12*34 1*234 *1234"}, "*1234 1*234 12*34 123*4 1234* ", 5},
      {"5", "three", {"123** 12**3 **123 1*2*3"}, "**123 1*2*3 12**3 123** ", 4},
      {"5", "two", {"1***2 ***12 12***"}, "***12 1***2 12*** ", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.digits + " " + c.type);
    ScratchFolder scratch;
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
      scratch.Write("n/" + std::to_string(i) + ".txt", c.texts[i]);
    }
    const auto run =
        Invoke({"tally", "--digits", c.digits, "--type", c.type, "--from", "1", scratch / "n"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.listed);
    EXPECT_EQ(run.err, "码数: " + std::to_string(c.codeCount) + "\n");
  }
}

// all_code.txt holds every three-digit number the pair file does not list.
TEST(DigitsPairs, AllCodeListsEveryCandidateOfTheLength) {
  ScratchFolder scratch;
  scratch.Write("batch/a/x.txt", "123 4567");
  scratch.Write("batch/b/y.txt", "123 456");
  const auto run =
      Invoke({"pairs", "--digits", "3", "--from", "2", "--to", "2", scratch / "batch"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadBytes(scratch / "batch/a_b.txt"), "123 456");
  std::string unlisted;
  for (int number = 0; number < 1000; ++number) {
    if (number == 123 || number == 456) continue;
    char text[8];
    std::snprintf(text, sizeof text, "%03d ", number);
    unlisted += text;
  }
  EXPECT_EQ(ReadBytes(scratch / "batch/all_code.txt"), unlisted);
}

// Groups are among all 50000 four-fixed candidates of five digits.
TEST(DigitsCheck, StandsAFiveDigitDrawsCandidatesInListOrder) {
  ScratchFolder scratch;
  const std::string x = scratch.Write("n/x.txt", "*2345 1*345");
  const std::string y = scratch.Write("n/y.txt", "1*345 12*45 99999");
  const auto run = Invoke({"check", "--digits", "5", "--type", "four", "--draw", "12345", "--from",
                           "1", scratch / "n"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "开奖号码 12345（四定），共 2 个文件\n"
            "1234*  出现于 0 个文件  第 3 组（共 49997 个号码）  不在所列范围\n"
            "123*5  出现于 0 个文件  第 3 组（共 49997 个号码）  不在所列范围\n"
            "12*45  出现于 1 个文件  第 2 组（共 2 个号码）\n    " +
                y +
                "\n"
                "1*345  出现于 2 个文件  第 1 组（共 1 个号码）\n    " +
                x + "\n    " + y +
                "\n"
                "*2345  出现于 1 个文件  第 2 组（共 2 个号码）\n    " +
                x + "\n");
}

// A line of another length is a bad line, told with its number; the
// others still count.
TEST(DigitsBacktest, ADrawOfAnotherLengthIsABadLineToldWithItsNumber) {
  ScratchFolder scratch;
  scratch.Write("root/p1/a.txt", "12345");
  scratch.Write("root/p2/a.txt", "99999");
  const std::string draws = scratch.Write("draws.txt", "p1 12345\np2 9999\np3 123456\n");
  const auto run =
      Invoke({"backtest", "--digits", "5", "--draws", draws, "--format", "json", scratch / "root"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(draws + " 第 2 行：号码不是五位数字（p2 9999）\n"), std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find(draws + " 第 3 行：号码不是五位数字（p3 123456）\n"), std::string::npos)
      << run.err;
  const nlohmann::json document = nlohmann::json::parse(run.out);
  ASSERT_EQ(document["periods"].size(), 1u);
  EXPECT_EQ(document["periods"][0]["candidates"][0]["code"], "12345");
  EXPECT_EQ(document["periods"][0]["candidates"][0]["files"], 1);
  // One draw of the 100000 makes the file hit.
  EXPECT_DOUBLE_EQ(document["chance"]["expected"].get<double>(), 1e-5);
}

// Three-digit 二定 evidence against the same figures counted over every
// possible draw: 1000 per period, all their combinations for the p-value.
class ThreeDigitEvidence : public ::testing::Test {
 protected:
  struct Period {
    std::string name;
    std::string draw;
    std::map<std::string, std::set<std::string>> held;  // per forecaster, the tokens of the file
  };

  ThreeDigitEvidence() {
    periods_ = {
        {"p1", "123", {{"alice", {"12*", "1*3"}}, {"bob", {"*23", "999"}}, {"carol", {"45*"}}}},
        {"p2", "456", {{"alice", {"4*6"}}, {"bob", {"*56", "7*8"}}}},
        {"p3", "789", {{"alice", {"00*"}}, {"bob", {"1*1"}}}},
    };
    std::string draws;
    for (const Period& period : periods_) {
      draws += period.name + " " + period.draw + "\n";
      for (const auto& [name, tokens] : period.held) {
        std::string text;
        for (const std::string& token : tokens) text += token + " ";
        scratch_.Write("history/" + period.name + "/" + name + ".txt", text);
      }
    }
    scratch_.Write("draws.txt", draws);
  }

  // The 二定 candidates a draw makes come true: a "*" in each place.
  static std::vector<std::string> Candidates(int draw) {
    char text[4];
    std::snprintf(text, sizeof text, "%03d", draw);
    std::vector<std::string> candidates;
    for (int star = 0; star < 3; ++star) {
      std::string candidate = text;
      candidate[static_cast<std::size_t>(star)] = '*';
      candidates.push_back(candidate);
    }
    return candidates;
  }

  // Hits of a draw in a period: (file, candidate) pairs.
  static int Hits(const Period& period, int draw) {
    int hits = 0;
    for (const std::string& candidate : Candidates(draw)) {
      for (const auto& [name, tokens] : period.held) hits += tokens.contains(candidate);
    }
    return hits;
  }

  static bool Covers(const std::set<std::string>& tokens, int draw) {
    for (const std::string& candidate : Candidates(draw)) {
      if (tokens.contains(candidate)) return true;
    }
    return false;
  }

  ScratchFolder scratch_;
  std::vector<Period> periods_;
};

TEST_F(ThreeDigitEvidence, BacktestFiguresAreThoseOfEveryPossibleDraw) {
  const auto run = Invoke({"backtest", "--digits", "3", "--type", "two", "--draws",
                           scratch_ / "draws.txt", "--format", "json", scratch_ / "history"});
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json document = nlohmann::json::parse(run.out);

  int observed = 0;
  double expected = 0;
  double variance = 0;
  std::map<int, double> sumOfHits = {{0, 1.0}};  // Pr over the periods' draws so far
  for (const Period& period : periods_) {
    observed += Hits(period, std::stoi(period.draw));
    double sum = 0;
    double squares = 0;
    std::map<int, double> next;
    for (int draw = 0; draw < 1000; ++draw) {
      const int hits = Hits(period, draw);
      sum += hits;
      squares += hits * hits;
      for (const auto& [total, chance] : sumOfHits) next[total + hits] += chance / 1000;
    }
    expected += sum / 1000;
    variance += squares / 1000 - (sum / 1000) * (sum / 1000);
    sumOfHits = next;
  }
  double pValue = 0;
  for (const auto& [total, chance] : sumOfHits) pValue += total >= observed ? chance : 0;
  const nlohmann::json& chance = document["chance"];
  EXPECT_EQ(chance["observed"], observed);
  EXPECT_EQ(observed, 5);  // alice twice and bob in p1, alice and bob in p2
  EXPECT_NEAR(chance["expected"].get<double>(), expected, 1e-12);
  EXPECT_NEAR(chance["sd"].get<double>(), std::sqrt(variance), 1e-12);
  EXPECT_NEAR(chance["p_value"].get<double>(), pValue, 1e-12 + 1e-9 * pValue);

  // A forecaster covers the draws any of their candidates comes true for.
  for (const nlohmann::json& f : document["forecasters"]) {
    const std::string name = f["name"];
    SCOPED_TRACE(name);
    double covered = 0;
    std::vector<double> chances;
    int hits = 0;
    for (const Period& period : periods_) {
      const auto held = period.held.find(name);
      if (held == period.held.end()) continue;
      int draws = 0;
      for (int draw = 0; draw < 1000; ++draw) draws += Covers(held->second, draw);
      covered += draws;
      chances.push_back(draws / 1000.0);
      hits += Covers(held->second, std::stoi(period.draw));
    }
    std::vector<double> exactly = {1.0};  // Pr[k hits], k = index
    for (const double q : chances) {
      std::vector<double> after(exactly.size() + 1, 0.0);
      for (std::size_t k = 0; k < exactly.size(); ++k) {
        after[k] += exactly[k] * (1 - q);
        after[k + 1] += exactly[k] * q;
      }
      exactly = after;
    }
    double tail = 0;
    for (std::size_t k = static_cast<std::size_t>(hits); k < exactly.size(); ++k)
      tail += exactly[k];
    EXPECT_EQ(f["hits"], hits);
    EXPECT_NEAR(f["expected"].get<double>(), covered / 1000, 1e-12);
    EXPECT_NEAR(f["p_value"].get<double>(), tail, 1e-12 + 1e-9 * tail);
  }
  // alice: 12* and 1*3 share 123, so 19 draws in p1, then 10 and 10.
  EXPECT_EQ(document["forecasters"][0]["name"], "alice");
  EXPECT_NEAR(document["forecasters"][0]["expected"].get<double>(), 0.039, 1e-12);

  // Each class of 二定 holds 100 candidates: tickets over 100 win by chance.
  const nlohmann::json& strategy = document["strategy"];
  EXPECT_NEAR(strategy["expected_winning_tickets"].get<double>(),
              strategy["tickets"].get<double>() / 100, 1e-12);
}

// Records of the three periods (window 3): alice 2 hits over 39 draws of
// 1000 (excess 1.961), bob 2 over 40 (1.960), carol 0 over 10 (-0.010);
// dave has none. Scores: 12* alice + bob + dave, 3*4 bob + carol.
TEST_F(ThreeDigitEvidence, ConsensusWeightsInThousandthsOfADraw) {
  scratch_.Write("next/alice.txt", "12*");
  scratch_.Write("next/bob.txt", "12* 3*4");
  scratch_.Write("next/carol.txt", "3*4");
  scratch_.Write("next/dave.txt", "12*");
  const Strings args = {"consensus",
                        "--digits",
                        "3",
                        "--type",
                        "two",
                        "--history",
                        scratch_ / "history",
                        "--draws",
                        scratch_ / "draws.txt",
                        "--weighted",
                        "--window",
                        "3"};
  Strings text = args;
  text.push_back(scratch_ / "next");
  const auto run = Invoke(text);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "12* 3*4 ");
  for (const std::string line : {
           "预测者 alice：近 3 期命中 2 次，随机期望 0.039，超出 1.961，连续 -1，权重 2.961\n",
           "预测者 bob：近 3 期命中 2 次，随机期望 0.040，超出 1.960，连续 -1，权重 2.960\n",
           "预测者 carol：近 1 期命中 0 次，随机期望 0.010，超出 -0.010，连续 -1，权重 1.000\n",
           "预测者 dave：没有战绩，权重 1.000\n",
       }) {
    EXPECT_NE(run.err.find(line), std::string::npos) << line << run.err;
  }

  Strings json = args;
  json.insert(json.end(), {"--format", "json", scratch_ / "next"});
  const nlohmann::json document = nlohmann::json::parse(Invoke(json).out);
  EXPECT_EQ(document["groups"], nlohmann::json::parse(R"([
      {"score": 6.921, "codes": ["12*"]}, {"score": 3.96, "codes": ["3*4"]}])"));
  EXPECT_DOUBLE_EQ(document["forecasters"][0]["weight"].get<double>(), 2.961);
}

// Five digits: a hit over 10 draws of 100000 is an excess of 0.99990.
TEST(DigitsConsensus, FiveDigitWeightsHaveFiveDecimals) {
  ScratchFolder scratch;
  scratch.Write("history/p1/a.txt", "1234*");
  scratch.Write("draws.txt", "p1 12345\n");
  scratch.Write("next/a.txt", "1234*");
  const auto run =
      Invoke({"consensus", "--digits", "5", "--type", "four", "--history", scratch / "history",
              "--draws", scratch / "draws.txt", "--weighted", "--window", "1", scratch / "next"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "1234* ");
  EXPECT_NE(run.err.find("超出 0.99990，连续 1，权重 1.99990\n"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace vextora
