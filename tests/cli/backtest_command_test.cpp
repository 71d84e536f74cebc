/*
 * Runs the backtest command through Invoke on small folders of forecast files and checks its exit
 * status, its report on standard output and its notes on standard error. The fixture tests share
 * two scored periods whose figures are counted by hand, so changing one code in WritePeriods moves
 * the expected values of several tests at once. The plain tests build folders of their own. The
 * statuses kept apart are 0 for a full run, even with unmatched periods, 1 for input that could
 * not all be read, with a report of the rest where there is one, and 2 for wrong usage.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_run.h"
#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::Invoke;
using testing::ScratchFolder;

// The forecaster's file is named in these raw bytes, while the reports are expected to give the
// name in UTF-8, so the tests also cover the conversion of file names.
const std::string kZhangGbk = "\xD5\xC5\xC8\xFD";  // 张三 in GBK
const std::string kZhangUtf8 = "\xE5\xBC\xA0\xE4\xB8\x89";

// p1 and p2 have draws (wang forecasts p1 only), p3 has none, p4 no folder.
void WritePeriods(const ScratchFolder& folder) {
  // In p1, 0415 and 1234 are in two files each and 5678 in one, so the top group is a tie of two
  // codes and the file counts add up to 5. The masked 04*5 in wang.txt must not count as a code:
  // wang is expected to cover one code only.
  folder.Write("root/p1/" + kZhangGbk + ".txt", "\xB5\xDA 0415 1234");
  folder.Write("root/p1/li.txt", "1234 5678");
  folder.Write("root/p1/wang.txt", "04*5 0415");
  // In p2, 9999 is in two files and 1234 in one, so the drawn 1234 falls in the second group.
  folder.Write("root/p2/" + kZhangGbk + ".txt", "9999 1234");
  folder.Write("root/p2/li.txt", "9999");
  folder.Write("root/p3/extra.txt", "0415");
  // The comment line, the blank line and both separators, space and comma, have to be accepted:
  // tests that use this file expect status 0.
  folder.Write("draws.txt", "# period number\np1 0415\n\np2,1234\n");
}

// Each test gets a fresh folder, filled before its body runs, so a test may rewrite the draws or
// add files without touching another.
class BacktestCommandTest : public ::testing::Test {
 protected:
  BacktestCommandTest() { WritePeriods(folder_); }
  void Draws(const std::string& text) const { folder_.Write("draws.txt", text); }
  // The root goes last, after the options, so a test passes only what differs from the plain
  // command.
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
  // p3 has a folder but no draw, so it is not among the periods.
  ASSERT_EQ(document["periods"].size(), 2u);
  const auto& first = document["periods"][0];
  EXPECT_EQ(first["period"], "p1");
  EXPECT_EQ(first["draw"], "0415");
  EXPECT_EQ(first["files"], 3);
  // Only the drawn code is listed. The group size is 2 because 1234 is also in two files of p1.
  EXPECT_EQ(first["candidates"],
            nlohmann::json::parse(R"([{"code":"0415","files":2,"group_rank":1,"group_size":2}])"));
  EXPECT_EQ(document["periods"][1]["candidates"][0]["group_rank"], 2);

  const struct {
    std::string name;
    int periods;
    int hits;
    double rate;
  } forecasters[] = {{kZhangUtf8, 2, 2, 1.0}, {"wang", 1, 1, 1.0}, {"li", 2, 0, 0.0}};
  // The order is checked as well as the values: 2, 1 and 0 hits. wang has no file in p2, so his
  // rate is 1 of 1, not 1 of 2.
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

// Worked out by hand. Picked (top group): p1 0415 and 1234 (2 files each),
// p2 9999; 0415 wins. Chance: 3 hits against (5 + 3) / 10000 expected. 张三
// covers 2 of 10000 draws in each period and hits both (p = 4e-8), wang 1 and
// hits (1e-4), li misses (1): Holm over 3 gives 1.2e-7, 2e-4 and 1.
TEST_F(BacktestCommandTest, TextLeadsWithTheSentencesThenTheTables) {
  const auto run = Run({});
  ASSERT_EQ(run.status, 0) << run.err;
  // The whole output is compared, so any change of wording, spacing or order shows here. Columns
  // are padded by display width, a Chinese character taking two places: the five-character heading
  // is 10 wide, and with the gap of two the next column starts at 12.
  EXPECT_EQ(run.out,
            "直码回测，2 期有可读的文件。\n"
            "选共识最高的前 1 组：共 3 注，中 1 注，随机期望 0.00030 注，p < 0.001：好于随机。\n"
            "各预测文件命中开奖号码共 3 次，随机期望 0.00080 次，p < 0.001。\n"
            "按预测者人数校正后（Holm），好于随机的预测者：张三（校正后 p < 0.001）、"
            "wang（校正后 p < 0.001）。\n"
            "注意：看过几种设置的结果后再挑出的设置（另一个组数、类型或过滤条件）没有有效的 p "
            "值：每试一种设置，就多做了一次检验。\n"
            "\n"
            "出现文件数  开奖号码落在此  随机期望\n"
            "0           0               2.0\n"
            "1           1               0.00020\n"
            "2           1               0.00030\n"
            "\n"
            "回测（直码），2 期有开奖号码\n"
            "\n"
            "期号  开奖号码  文件数  号码  出现文件数  组  组内号码数\n"
            "p1    0415      3       0415  2           1   2\n"
            "p2    1234      2       1234  1           2   1\n"
            "\n"
            "预测者  期数  命中  命中率  随机期望  校正后 p\n"
            "张三    2     2     100.0%  0.00040   < 0.001\n"
            "wang    1     1     100.0%  0.00010   < 0.001\n"
            "li      2     0     0.0%    0.00030   1.0\n"
            "\n"
            "最佳号码所在组  期数\n"
            "1               1\n"
            "2               1\n");
}

// The figures of the text test above, read back with a stake of 2 a ticket
// and 9000 a win.
TEST_F(BacktestCommandTest, JsonGivesTheEvidenceAndTheMoney) {
  const auto run = Run({"--format", "json", "--price", "2", "--payout", "9000"});
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json document = nlohmann::json::parse(run.out);
  // The pick counts groups, not codes: one group gives two tickets in p1, where two codes tie, and
  // one in p2.
  EXPECT_EQ(document["periods"][0]["picked"], 2);
  EXPECT_EQ(document["periods"][0]["winning"], 1);
  EXPECT_EQ(document["periods"][1]["picked"], 1);
  EXPECT_EQ(document["periods"][1]["winning"], 0);

  const nlohmann::json& chance = document["chance"];
  EXPECT_EQ(chance["observed"], 3);
  EXPECT_DOUBLE_EQ(chance["expected"].get<double>(), 0.0008);
  // Each period: 10^8 var = 10^4 * sum of squares - sum^2.
  EXPECT_DOUBLE_EQ(chance["sd"].get<double>(),
                   std::sqrt((1e4 * (4 + 4 + 1) - 25) / 1e8 + (1e4 * (4 + 1) - 9) / 1e8));
  // Three hits or more: p1 gives 2 on two draws and 1 on one, p2 2 on one
  // and 1 on one.
  const double tail = 2e-4 * 2e-4 + 1e-4 * 1e-4;
  // The tail is 4e-8 + 1e-8 = 5e-8. The tolerance is absolute, so it has to be far smaller than
  // that to check anything.
  EXPECT_NEAR(chance["p_value"].get<double>(), tail, 1e-15);
  // Expected is the share of the 10000 codes held by that many files, summed over the periods. One
  // file: 1 + 1 codes give 0.0002; two files: 2 + 1 give 0.0003; no file takes the rest of the two
  // periods, 2 - 0.0005 = 1.9995.
  EXPECT_EQ(document["calibration"],
            nlohmann::json::parse(R"([{"files":0,"observed":0,"expected":1.9995},
                                      {"files":1,"observed":1,"expected":0.0002},
                                      {"files":2,"observed":1,"expected":0.0003}])"));

  const nlohmann::json& strategy = document["strategy"];
  EXPECT_EQ(strategy["pick"], 1);
  EXPECT_EQ(strategy["periods"], 2);
  EXPECT_EQ(strategy["tickets"], 3);
  EXPECT_EQ(strategy["winning_tickets"], 1);
  EXPECT_EQ(strategy["hit_periods"], 1);
  EXPECT_DOUBLE_EQ(strategy["expected_winning_tickets"].get<double>(), 0.0003);
  // The chance of at least one win is one less the chance that both periods miss, with two tickets
  // in p1 and one in p2.
  EXPECT_NEAR(strategy["p_value"].get<double>(), 1 - (1 - 2e-4) * (1 - 1e-4), 1e-15);
  // Three tickets at 2 cost 6 and the one win returns 9000. By chance the return would be 0.0003 *
  // 9000 = 2.7, hence an expected net of -3.3.
  EXPECT_DOUBLE_EQ(strategy["cost"].get<double>(), 6);
  EXPECT_DOUBLE_EQ(strategy["return"].get<double>(), 9000);
  EXPECT_DOUBLE_EQ(strategy["net"].get<double>(), 8994);
  EXPECT_DOUBLE_EQ(strategy["expected_net"].get<double>(), 0.0003 * 9000 - 6);
  EXPECT_DOUBLE_EQ(strategy["roi"].get<double>(), 8994.0 / 6);

  const struct {
    double expected;
    double pValue;
    double pAdjusted;
  } forecasters[] = {{4e-4, 4e-8, 1.2e-7}, {1e-4, 1e-4, 2e-4}, {3e-4, 1, 1}};
  for (std::size_t i = 0; i < std::size(forecasters); ++i) {
    const nlohmann::json& f = document["forecasters"][i];
    EXPECT_DOUBLE_EQ(f["expected"].get<double>(), forecasters[i].expected) << i;
    // Lift is hits over expected hits: 2 / 0.0004 = 5000 for the first forecaster and 0 for li.
    EXPECT_DOUBLE_EQ(f["lift"].get<double>(), f["hits"].get<double>() / forecasters[i].expected);
    EXPECT_NEAR(f["p_value"].get<double>(), forecasters[i].pValue, 1e-15) << i;
    EXPECT_NEAR(f["p_adjusted"].get<double>(), forecasters[i].pAdjusted, 1e-15) << i;
  }

  // Without a price and a payout the money fields are null rather than 0, which would read as a
  // real result.
  const nlohmann::json without = nlohmann::json::parse(Run({"--format", "json"}).out)["strategy"];
  for (const char* money : {"cost", "return", "net", "expected_net", "roi"}) {
    EXPECT_TRUE(without[money].is_null()) << money;
  }
}

// The picked 0415 and 1234 of p1 and 9999 of p2, less those with a 0.
TEST_F(BacktestCommandTest, AFilterNarrowsTheTicketsAndIsNamed) {
  // The filter drops 0415, the only winning ticket. 1234 in p1 and 9999 in p2 remain, each with a
  // chance of 1 in 10000, so 0.0002 wins are expected, and with none seen p is 1.
  folder_.Write("kill0.json", R"({"conditions": [{"kill": "0"}]})");
  const auto run = Run({"--filter", folder_ / "kill0.json"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The inner find gives the end of the first line and the outer one the end of the second, so
  // just the first two lines are compared.
  EXPECT_EQ(run.out.substr(0, run.out.find('\n', run.out.find('\n') + 1) + 1),
            "直码回测，缩水条件 " + folder_ / "kill0.json" +
                "，2 期有可读的文件。\n"
                "选共识最高的前 1 组中通过缩水条件的号码：共 2 注，中 0 注，随机期望 0.00020 "
                "注，p = 1.0：不比随机好。\n");
  // The same filter file together with type three is refused as wrong usage, before any report is
  // written.
  const auto three = Run({"--type", "three", "--filter", folder_ / "kill0.json"});
  EXPECT_EQ(three.status, 2);
  EXPECT_TRUE(three.out.empty());
}

TEST_F(BacktestCommandTest, UnmatchedPeriodsAreToldWithoutFailing) {
  // Both kinds of mismatch at once: p3 is a folder without a draw and p4 a draw without a folder.
  // Neither changes the exit status.
  Draws("p1 0415\np2 1234\np4 5555\n");
  const auto run = Run({"--format", "json"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.err.find("期 p3 没有开奖号码"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("p4 没有文件夹"), std::string::npos) << run.err;
  EXPECT_EQ(nlohmann::json::parse(run.out)["periods"].size(), 2u);
}

TEST_F(BacktestCommandTest, BadDrawsLinesAreToldByNumberAndTheRestGoesOn) {
  // The second line has three digits and the third no number. The last line is good and still
  // gives p2 its draw, so both periods are reported although the status is 1.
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

  // Told once, and no report: every draw would otherwise lack its folder.
  const auto noRoot = Invoke({"backtest", "--draws", folder_ / "draws.txt", folder_ / "none"});
  EXPECT_EQ(noRoot.status, 1);
  EXPECT_TRUE(noRoot.out.empty()) << noRoot.out;
  // Equal first and last positions mean the path is told at most once. They are also equal when it
  // is not found at all, so the next check is needed to show that it is told.
  EXPECT_EQ(noRoot.err.find(folder_ / "none"), noRoot.err.rfind(folder_ / "none")) << noRoot.err;
  EXPECT_NE(noRoot.err.find(folder_ / "none"), std::string::npos) << noRoot.err;
  EXPECT_EQ(noRoot.err.find("没有文件夹"), std::string::npos) << noRoot.err;
}

// What leaves part of the periods out of the report is told and fails the run.
TEST(BacktestCommand, FaultsInThePeriodsAreToldAndExitWithOne) {
  const struct {
    const char* what;
    std::function<void(const ScratchFolder&)> make;
    std::string told;
  } cases[] = {
      {"a forecaster file that cannot be read",
       [](const ScratchFolder& f) {
         // A link to itself cannot be opened by any user, root included, which removing read
         // permission would not ensure.
         std::filesystem::create_symlink(f / "root/p2/loop.txt", f / "root/p2/loop.txt");
       },
       "root/p2/loop.txt"},
      {"two folders of one period's name",
       [](const ScratchFolder& f) {
         // The two folder names differ in bytes but are one name once converted. Neither can be
         // matched to the draw for it, so only p1 and p2 are left in the report.
         f.Write("root/" + kZhangGbk + "/a.txt", "0415");
         f.Write("root/" + kZhangUtf8 + "/a.txt", "0415");
         f.Write("draws.txt", "p1 0415\np2 1234\n" + kZhangUtf8 + " 0415\n");
       },
       "期 张三 有 2 个文件夹名称相同"},
      {"a zero byte in the draws file",
       [](const ScratchFolder& f) {
         // The length is given because a plain literal would end at the zero byte. It is 8 + 6 + 8
         // = 22 bytes for the three lines and must change with the text.
         f.Write("draws.txt", std::string("p1 0415\np9\0 1\np2 1234\n", 22));
       },
       "第 2 行：含有空字节"},
  };
  for (const auto& c : cases) {
    // A new folder for each case keeps one case's damage out of the next.
    ScratchFolder folder;
    WritePeriods(folder);
    c.make(folder);
    const auto run =
        Invoke({"backtest", "--draws", folder / "draws.txt", "--format", "json", folder / "root"});
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_NE(run.err.find(c.told), std::string::npos) << c.what << "\n" << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["periods"].size(), 2u) << c.what;
  }
}

TEST(BacktestCommand, NotesOfOneKindStopAfterTwentyAndBadLinesAreCut) {
  ScratchFolder folder;
  // The first line is bad and makes the status 1. The 25 draws d10 to d34 have no folder and the
  // 22 folders f10 to f31 no draw, so past the limit of 20 for each kind, 5 and 2 remain for the
  // closing notes.
  std::string draws = "p1 " + std::string(100, '9') + "\n";
  for (int p = 10; p < 35; ++p) draws += "d" + std::to_string(p) + " 0415\n";
  for (int p = 10; p < 32; ++p) folder.Write("root/f" + std::to_string(p) + "/a.txt", "0415");
  folder.Write("draws.txt", draws);
  const auto run = Invoke({"backtest", "--draws", folder / "draws.txt", folder / "root"});
  EXPECT_EQ(run.status, 1);
  const auto count = [&](const std::string& text) {
    std::size_t found = 0;
    for (std::size_t at = run.err.find(text); at != std::string::npos;
         at = run.err.find(text, at + 1)) {
      ++found;
    }
    return found;
  };
  // The leading space matters: the closing note has no space before these words, so only the notes
  // on single periods are counted.
  EXPECT_EQ(count(" 没有文件夹，未计入\n"), 20u) << run.err;
  EXPECT_EQ(count("另有 5 期开奖号码没有文件夹，未计入\n"), 1u) << run.err;
  EXPECT_EQ(count(" 没有开奖号码，未计入\n"), 20u) << run.err;
  EXPECT_EQ(count("另有 2 期没有开奖号码，未计入\n"), 1u) << run.err;
  // A quoted line is cut after 80 characters: "p1 " is 3 and 77 nines follow, then the ellipsis.
  EXPECT_EQ(count("（p1 " + std::string(77, '9') + "…）"), 1u) << run.err;
}

// 1 hit in 16 periods is 6.25 %: 6.3 % as the window shows it, not 6.2.
TEST(BacktestCommand, RatesRoundHalfUp) {
  ScratchFolder folder;
  std::string draws;
  for (int p = 10; p < 26; ++p) {
    const std::string period = "p" + std::to_string(p);
    // Only p10 holds the drawn code. 6.25 is exact in binary, so printf's usual rounding of ties
    // to even would give 6.2.
    folder.Write("root/" + period + "/li.txt", p == 10 ? "0415" : "1234");
    draws += period + " 0415\n";
  }
  folder.Write("draws.txt", draws);
  const auto run = Invoke({"backtest", "--draws", folder / "draws.txt", folder / "root"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("li      16    1     6.3%  "), std::string::npos) << run.out;
}

TEST_F(BacktestCommandTest, UsageErrorsExitWithTwo) {
  // The pick must be a whole number from 1 up. Price and payout are accepted only together, and a
  // negative amount is refused, as are nan and inf, which common number parsers read as valid.
  const std::vector<std::vector<std::string>> cases = {{"--format", "xml"},
                                                       {"--type", "four"},
                                                       {"--from", "1"},
                                                       {"--pick", "0"},
                                                       {"--pick", "two"},
                                                       {"--price", "2"},
                                                       {"--payout", "9000"},
                                                       {"--price", "-1", "--payout", "9000"},
                                                       {"--price", "2", "--payout", "lots"},
                                                       {"--price", "nan", "--payout", "9000"},
                                                       {"--price", "2", "--payout", "inf"}};
  for (const auto& options : cases) {
    const auto run = Run(options);
    EXPECT_EQ(run.status, 2) << ::testing::PrintToString(options);
    EXPECT_TRUE(run.out.empty());
  }
  // The draws file is required, so leaving out its option is wrong usage, unlike naming a file
  // that cannot be read, which gives 1.
  EXPECT_EQ(Invoke({"backtest", folder_ / "root"}).status, 2);
}

}  // namespace
}  // namespace vextora
