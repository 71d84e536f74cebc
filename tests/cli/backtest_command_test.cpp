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

const std::string kZhangGbk = "\xD5\xC5\xC8\xFD";  // 张三 in GBK
const std::string kZhangUtf8 = "\xE5\xBC\xA0\xE4\xB8\x89";

// p1 and p2 have draws (wang forecasts p1 only), p3 has none, p4 no folder.
class BacktestCommandTest : public ::testing::Test {
 protected:
  BacktestCommandTest() {
    folder_.Write("root/p1/" + kZhangGbk + ".txt", "\xB5\xDA 0415 1234");
    folder_.Write("root/p1/li.txt", "1234 5678");
    folder_.Write("root/p1/wang.txt", "04*5 0415");
    folder_.Write("root/p2/" + kZhangGbk + ".txt", "9999 1234");
    folder_.Write("root/p2/li.txt", "9999");
    folder_.Write("root/p3/extra.txt", "0415");
    Draws("# period number\np1 0415\n\np2,1234\n");
  }
  void Draws(const std::string& text) const { folder_.Write("draws.txt", text); }
  testing::CliRun Run(std::vector<std::string> options) const {
    std::vector<std::string> args = {"backtest", "--draws", folder_ / "draws.txt"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(folder_ / "root");
    return Invoke(args);
  }
  ScratchFolder folder_;
};

TEST_F(BacktestCommandTest, JsonGivesPeriodsForecastersAndTheRankHistogram) {
  const auto run = Run({"--format", "json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json document = nlohmann::json::parse(run.out);
  EXPECT_EQ(document["type"], "direct");
  ASSERT_EQ(document["periods"].size(), 2u);
  const auto& first = document["periods"][0];
  EXPECT_EQ(first["period"], "p1");
  EXPECT_EQ(first["draw"], "0415");
  EXPECT_EQ(first["files"], 3);
  EXPECT_EQ(first["hits"],
            nlohmann::json::parse(R"([{"code":"0415","files":2,"group_rank":1,"group_size":2}])"));
  EXPECT_EQ(document["periods"][1]["hits"][0]["group_rank"], 2);

  const struct {
    std::string name;
    int periods;
    int hits;
    double rate;
  } forecasters[] = {{kZhangUtf8, 2, 2, 1.0}, {"wang", 1, 1, 1.0}, {"li", 2, 0, 0.0}};
  ASSERT_EQ(document["forecasters"].size(), std::size(forecasters));
  for (std::size_t i = 0; i < std::size(forecasters); ++i) {
    const auto& f = document["forecasters"][i];
    EXPECT_EQ(f["name"], forecasters[i].name);
    EXPECT_EQ(f["periods"], forecasters[i].periods);
    EXPECT_EQ(f["hits"], forecasters[i].hits);
    EXPECT_DOUBLE_EQ(f["rate"].get<double>(), forecasters[i].rate);
  }
  EXPECT_EQ(document["rank_histogram"],
            nlohmann::json::parse(R"([{"rank":1,"periods":1},{"rank":2,"periods":1}])"));
}

TEST_F(BacktestCommandTest, TextGivesTheTwoTablesAndTheHistogram) {
  const auto run = Run({});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "回测（直码），2 期有开奖号码\n"
            "\n"
            "期号  开奖号码  文件数  号码  出现文件数  组  组内号码数\n"
            "p1    0415      3       0415  2           1   2\n"
            "p2    1234      2       1234  1           2   1\n"
            "\n"
            "预测者  期数  命中  命中率\n"
            "张三    2     2     100.0%\n"
            "wang    1     1     100.0%\n"
            "li      2     0     0.0%\n"
            "\n"
            "最佳号码所在组  期数\n"
            "1               1\n"
            "2               1\n");
}

TEST_F(BacktestCommandTest, UnmatchedPeriodsAreToldWithoutFailing) {
  Draws("p1 0415\np2 1234\np4 5555\n");
  const auto run = Run({"--format", "json"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.err.find("期 p3 没有开奖号码"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("p4 没有文件夹"), std::string::npos) << run.err;
  EXPECT_EQ(nlohmann::json::parse(run.out)["periods"].size(), 2u);
}

TEST_F(BacktestCommandTest, BadDrawsLinesAreToldByNumberAndTheRestGoesOn) {
  Draws("p1 0415\np2 123\np2\np2 1234\n");
  const auto run = Run({"--format", "json"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("第 2 行：号码不是四位数字"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("第 3 行"), std::string::npos) << run.err;
  EXPECT_EQ(nlohmann::json::parse(run.out)["periods"].size(), 2u);
}

TEST_F(BacktestCommandTest, AnUnreadableDrawsFileOrRootExitsWithOne) {
  const auto noDraws = Invoke({"backtest", "--draws", folder_ / "none.txt", folder_ / "root"});
  EXPECT_EQ(noDraws.status, 1);
  EXPECT_TRUE(noDraws.out.empty());
  EXPECT_NE(noDraws.err.find(folder_ / "none.txt"), std::string::npos) << noDraws.err;

  const auto noRoot = Invoke({"backtest", "--draws", folder_ / "draws.txt", folder_ / "none"});
  EXPECT_EQ(noRoot.status, 1);
  EXPECT_NE(noRoot.err.find(folder_ / "none"), std::string::npos) << noRoot.err;
}

TEST_F(BacktestCommandTest, UsageErrorsExitWithTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"--format", "xml"}, {"--type", "four"}, {"--from", "1"}};
  for (const auto& options : cases) {
    const auto run = Run(options);
    EXPECT_EQ(run.status, 2) << ::testing::PrintToString(options);
    EXPECT_TRUE(run.out.empty());
  }
  EXPECT_EQ(Invoke({"backtest", folder_ / "root"}).status, 2);
}

}  // namespace
}  // namespace vextora
