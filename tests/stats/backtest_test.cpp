/*
 * Checks a backtest that compares forecast files, in one folder per period, with the numbers
 * drawn. The fixture writes a small tree of folders, Run pairs it with draws, and Standings and
 * Records flatten the result into strings that compare in one step. Further tests cover progress
 * and stopping, a missing root, and a period folder that cannot be listed, which needs a child
 * process with fewer rights.
 */
#include "stats/backtest.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "stats/patterns.h"
#include "support/child_process.h"
#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::ScratchFolder;

// Forecaster names are expected back as the raw bytes of the file name, whatever their encoding,
// so both encodings are used.
const std::string kZhangGbk = "\xD5\xC5\xC8\xFD";        // 张三 in GBK
const std::string kLiUtf8 = "\xE6\x9D\x8E\xE5\x9B\x9B";  // 李四 in UTF-8

// Two periods with a draw (wang and zhao forecast only the first), one without
// (its forecaster must count nowhere), and a draw without a folder.
class BacktestTest : public ::testing::Test {
 protected:
  // A forecaster is known by the file name without ".txt", so the same name in p1 and p2 adds up
  // to one record of two periods.
  BacktestTest() {
    root_.Write("p1/" + kZhangGbk + ".txt", "\xB5\xDA 0415 1234");
    root_.Write("p1/" + kLiUtf8 + ".txt", "\xE5\x87\xBA 1234 5678");
    root_.Write("p1/wang.txt", "04*5 0415");
    root_.Write("p1/zhao.txt", "0**5");
    root_.Write("p2/" + kZhangGbk + ".txt", "9999 1234");
    root_.Write("p2/" + kLiUtf8 + ".txt", "9999");
    root_.Write("p3/extra.txt", "0415 0415");
  }

  BacktestResult Run(int type) const {
    // p4 stands between p1 and p2 so that a draw without a folder is passed over in the middle of
    // the list.
    return RunBacktest(root_.path(), {{"p1", "0415"}, {"p4", "5555"}, {"p2", "1234"}}, type);
  }

  ScratchFolder root_;
};

// "code:files:rank:size" per draw candidate.
std::vector<std::string> Standings(const PeriodOutcome& period) {
  std::vector<std::string> shown;
  for (const CandidateStanding& c : period.candidates) {
    shown.push_back(c.candidate + ":" + std::to_string(c.files) + ":" +
                    std::to_string(c.groupRank) + ":" + std::to_string(c.groupSize));
  }
  return shown;
}

// "name hits/periods" in ranking order.
std::vector<std::string> Records(const BacktestResult& result) {
  std::vector<std::string> shown;
  for (const ForecasterRecord& f : result.forecasters) {
    shown.push_back(f.name + " " + std::to_string(f.hits) + "/" + std::to_string(f.periods));
  }
  return shown;
}

TEST_F(BacktestTest, StandsEachDrawAndRanksTheForecastersForEveryType) {
  // Direct, p1: 0415 and 1234 are each in two files, so the draw shares rank 1 in a group of 2. In
  // p2, 9999 is in two files and 1234 in one, hence rank 2, alone. With three fixed digits there
  // are 4 * 1000 candidates: one found leaves 3999 at zero files, and none found puts all 4000 at
  // rank 1. Two fixed digits give 6 * 100 = 600.
  const struct {
    int type;
    std::vector<std::string> first;
    std::vector<std::string> second;
    std::vector<std::string> forecasters;
    // Pairs of rank and periods. A period counts once, at the best rank among its draw's
    // candidates: ranks 2, 2, 1, 2 count as 1.
    std::vector<std::pair<int, int>> histogram;
  } cases[] = {
      {kTypeDirect,
       {"0415:2:1:2"},
       {"1234:1:2:1"},
       // equal rates order by hits, equal hits by name bytes
       {kZhangGbk + " 2/2", "wang 1/1", "zhao 0/1", kLiUtf8 + " 0/2"},
       {{1, 1}, {2, 1}}},
      {kTypeThreeFixed,
       // "*" in a file is literal: only wang's "04*5" holds a form of 0415
       {"0*15:0:2:3999", "041*:0:2:3999", "04*5:1:1:1", "*415:0:2:3999"},
       {"123*:0:1:4000", "12*4:0:1:4000", "1*34:0:1:4000", "*234:0:1:4000"},
       {"wang 1/1", "zhao 0/1", kZhangGbk + " 0/2", kLiUtf8 + " 0/2"},
       {{1, 2}}},
      {kTypeTwoFixed,
       {"0*1*:0:2:599", "04**:0:2:599", "0**5:1:1:1", "**15:0:2:599", "*41*:0:2:599",
        "*4*5:0:2:599"},
       {"12**:0:1:600", "1*3*:0:1:600", "1**4:0:1:600", "*23*:0:1:600", "*2*4:0:1:600",
        "**34:0:1:600"},
       {"zhao 1/1", "wang 0/1", kZhangGbk + " 0/2", kLiUtf8 + " 0/2"},
       {{1, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    const BacktestResult result = Run(c.type);
    // An assertion that ends the test here, since the lines below index both periods.
    ASSERT_EQ(result.periods.size(), 2u);
    EXPECT_EQ(result.periods[0].period, "p1");
    EXPECT_EQ(result.periods[0].draw, "0415");
    EXPECT_EQ(result.periods[0].files, 4u);
    EXPECT_EQ(Standings(result.periods[0]), c.first);
    EXPECT_EQ(result.periods[1].period, "p2");
    EXPECT_EQ(result.periods[1].files, 2u);
    EXPECT_EQ(Standings(result.periods[1]), c.second);
    EXPECT_EQ(Records(result), c.forecasters);
    std::vector<std::pair<int, int>> histogram;
    for (const RankCount& r : result.rankHistogram) histogram.emplace_back(r.rank, r.periods);
    EXPECT_EQ(histogram, c.histogram);
    EXPECT_EQ(result.foldersWithoutDraw, std::vector<std::string>{"p3"});
    EXPECT_EQ(result.drawsWithoutFolder, std::vector<std::string>{"p4"});
    EXPECT_TRUE(result.failures.empty());
  }
}

TEST_F(BacktestTest, RateIsHitsOverPeriods) {
  const BacktestResult result = Run(kTypeDirect);
  ASSERT_EQ(result.forecasters.size(), 4u);
  // The ranking puts the forecaster with 2 hits of 2 first and the one with 0 of 2 last.
  EXPECT_DOUBLE_EQ(result.forecasters[0].rate(), 1.0);
  EXPECT_DOUBLE_EQ(result.forecasters[3].rate(), 0.0);
}

TEST_F(BacktestTest, TellsEachPeriodReadAndStopsWhenAsked) {
  // Here p3 has a draw, so all three folders are read.
  const std::vector<Draw> draws = {{"p1", "0415"}, {"p2", "1234"}, {"p3", "0415"}};
  std::vector<std::size_t> done;
  BacktestHooks hooks;
  hooks.onProgress = [&](std::size_t periods, std::size_t total) {
    EXPECT_EQ(total, 3u);
    done.push_back(periods);
  };
  const BacktestResult whole = RunBacktest(root_.path(), draws, kTypeDirect, hooks);
  EXPECT_FALSE(whole.stopped);
  EXPECT_EQ(done, (std::vector<std::size_t>{1, 2, 3}));
  EXPECT_EQ(whole.periods.size(), 3u);

  // Asked at once: no period is read, and nothing is rated.
  done.clear();
  // onProgress stays set, so an empty done shows that it was not called; the clear above removes
  // the first run's entries.
  hooks.stopRequested = [] { return true; };
  const BacktestResult stopped = RunBacktest(root_.path(), draws, kTypeDirect, hooks);
  EXPECT_TRUE(stopped.stopped);
  EXPECT_TRUE(done.empty());
  EXPECT_TRUE(stopped.periods.empty());
  EXPECT_TRUE(stopped.forecasters.empty());
  EXPECT_TRUE(stopped.rankHistogram.empty());
}

TEST(Backtest, AMissingRootIsAListFailureAndEveryDrawLacksAFolder) {
  ScratchFolder scratch;
  // The path is only named and not created.
  const std::string root = scratch / "none";
  const BacktestResult result = RunBacktest(root, {{"p1", "0415"}}, kTypeDirect);
  ASSERT_EQ(result.failures.size(), 1u);
  EXPECT_EQ(result.failures[0].failure, FileFailure::List);
  EXPECT_TRUE(result.periods.empty());
  // The draw is still reported as lacking a folder, beside the failure to list the root.
  EXPECT_EQ(result.drawsWithoutFolder, std::vector<std::string>{"p1"});
}

// Root ignores permission bits, so the backtest runs as nobody in a child,
// which can only answer through its exit code.
TEST(Backtest, APeriodFolderThatCannotBeListedIsAFailureAndNoPeriod) {
  if (!testing::CanActAsNobody()) GTEST_SKIP() << testing::kNeedsRoot;
  // Mode 0777 lets nobody into the root folder. Mode 0311 leaves others the right to enter p2 but
  // not to list it, so the listing itself is what fails.
  ScratchFolder root;
  root.Write("p1/a.txt", "0415");
  root.Write("p2/a.txt", "0415");
  ::chmod(root.path().c_str(), 0777);
  ::chmod((root / "p2").c_str(), 0311);
  const int status = testing::RunInChild(testing::RunAs::Nobody, [&] {
    const BacktestResult result =
        RunBacktest(root.path(), {{"p1", "0415"}, {"p2", "0415"}}, kTypeDirect);
    // The sizes are tested before the elements, so && stops ahead of an index out of range. The
    // forecaster "a" has files in both folders, yet p2 must not count among its periods.
    const bool leftOut = result.periods.size() == 1 && result.periods[0].period == "p1" &&
                         result.rankHistogram.size() == 1 && result.rankHistogram[0].periods == 1 &&
                         result.forecasters.size() == 1 && result.forecasters[0].periods == 1;
    const bool told = result.failures.size() == 1 &&
                      result.failures[0].failure == FileFailure::List &&
                      result.failures[0].path == root / "p2";
    // One bit per check, so 3 means that both failed.
    return (leftOut ? 0 : 1) + (told ? 0 : 2);
  });
  EXPECT_EQ(status, 0) << "1: the period was not left out; 2: its failure was not told";
}

}  // namespace
}  // namespace vextora
