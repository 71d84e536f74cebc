/*
 * Runs RunBacktest over small folder trees and compares the result with figures worked out by
 * hand. Each folder under the root is a period, the files in it hold the forecasters' numbers
 * under their names, and a list of draws says which number came out in which period. Standings and
 * Records turn parts of the result into short strings, so one comparison covers order and figures
 * together. The two tests that depend on permission bits run RunBacktest in a child process as
 * nobody and bring its checks back as one assertion.
 */
#include "analysis/backtest.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/patterns.h"
#include "files/text_file.h"
#include "support/child_checks.h"
#include "support/child_process.h"
#include "support/file_error_printer.h"
#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::ScratchFolder;

// Written as escapes, so the file names keep these bytes whatever charset the source is read in.
// Both names start above the ASCII range, and 0xD5 is below 0xE6: in byte order they come after
// wang and zhao, the GBK name first.
const std::string kZhangGbk = "\xD5\xC5\xC8\xFD";        // 张三 in GBK
const std::string kLiUtf8 = "\xE6\x9D\x8E\xE5\x9B\x9B";  // 李四 in UTF-8

// Two periods with a draw (wang and zhao forecast only the first), one without
// (its forecaster must count nowhere), and a draw without a folder.
class BacktestTest : public ::testing::Test {
 protected:
  // Under Direct, p1 holds 0415 in two files (the GBK name and wang) and 1234 in two, while p2
  // holds 9999 in two and 1234 in one. The expected standings below follow from these contents, so
  // a changed number here shifts ranks and group sizes there.
  BacktestTest() {
    root_.Write("p1/" + kZhangGbk + ".txt", "\xB5\xDA 0415 1234");
    root_.Write("p1/" + kLiUtf8 + ".txt", "\xE5\x87\xBA 1234 5678");
    root_.Write("p1/wang.txt", "04*5 0415");
    root_.Write("p1/zhao.txt", "0**5");
    root_.Write("p2/" + kZhangGbk + ".txt", "9999 1234");
    root_.Write("p2/" + kLiUtf8 + ".txt", "9999");
    root_.Write("p3/extra.txt", "0415 0415");
  }

  // p4 stands between p1 and p2 on purpose: a draw without a folder must leave no gap, so p2 is
  // still periods[1].
  BacktestResult Run(StatType type) const {
    return RunBacktest(root_.path(), {{"p1", "0415"}, {"p4", "5555"}, {"p2", "1234"}}, {type});
  }

  // GoogleTest builds a new fixture for every TEST_F, so no test sees files another one wrote.
  ScratchFolder root_;
};

// "code:files:rank:size" per draw candidate.
std::vector<std::string> Standings(const PeriodOutcome& period) {
  std::vector<std::string> shown;
  for (const CandidateStanding& c : period.candidates) {
    // "0415:2:1:2" reads as 0415 held by two files, in the first rank, which it shares with one
    // more candidate.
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

// The large group sizes are the candidates no file holds. Three fixed digits give 4 star
// placements of 1000 numbers, 4000 in all; in p1 one of them is held, so 3999 share rank 2 with
// count 0. In p2 none is held, so all 4000 share rank 1. Two fixed digits give 6 placements of 100
// in the same way: 599 beside the held one, or 600.
TEST_F(BacktestTest, StandsEachDrawAndRanksTheForecastersForEveryType) {
  const struct {
    StatType type;
    std::vector<std::string> first;
    std::vector<std::string> second;
    // The number after the slash counts the periods in which the forecaster has a file: wang and
    // zhao have one in p1 alone, so a single hit there is a full rate and stands above 0/2.
    std::vector<std::string> forecasters;
    // Pairs of rank and number of periods. A period counts once, with the best rank among its
    // candidates: under ThreeFixed p1 has ranks 1 and 2 and p2 has rank 1, which gives {1, 2}.
    std::vector<std::pair<int, int>> histogram;
  } cases[] = {
      {StatType::Direct,
       {"0415:2:1:2"},
       {"1234:1:2:1"},
       // equal rates order by hits, equal hits by name bytes
       {kZhangGbk + " 2/2", "wang 1/1", "zhao 0/1", kLiUtf8 + " 0/2"},
       {{1, 1}, {2, 1}}},
      {StatType::ThreeFixed,
       // "*" in a file is literal: only wang's "04*5" holds a form of 0415
       {"0*15:0:2:3999", "041*:0:2:3999", "04*5:1:1:1", "*415:0:2:3999"},
       {"123*:0:1:4000", "12*4:0:1:4000", "1*34:0:1:4000", "*234:0:1:4000"},
       {"wang 1/1", "zhao 0/1", kZhangGbk + " 0/2", kLiUtf8 + " 0/2"},
       {{1, 2}}},
      {StatType::TwoFixed,
       {"0*1*:0:2:599", "04**:0:2:599", "0**5:1:1:1", "**15:0:2:599", "*41*:0:2:599",
        "*4*5:0:2:599"},
       {"12**:0:1:600", "1*3*:0:1:600", "1**4:0:1:600", "*23*:0:1:600", "*2*4:0:1:600",
        "**34:0:1:600"},
       {"zhao 1/1", "wang 0/1", kZhangGbk + " 0/2", kLiUtf8 + " 0/2"},
       {{1, 2}}},
  };
  for (const auto& c : cases) {
    // The checks below are shared by the three types; the trace puts the type into every failure
    // message.
    SCOPED_TRACE("type " + std::to_string(static_cast<int>(c.type)));
    const BacktestResult result = Run(c.type);
    // Fatal, since periods[0] and periods[1] are read next and would be out of range in a shorter
    // result.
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
    // Copied into pairs, which can be compared and printed as a whole.
    for (const RankCount& r : result.rankHistogram) histogram.emplace_back(r.rank, r.periods);
    EXPECT_EQ(histogram, c.histogram);
    EXPECT_EQ(result.foldersWithoutDraw, std::vector<std::string>{"p3"});
    EXPECT_EQ(result.drawsWithoutFolder, std::vector<std::string>{"p4"});
    EXPECT_TRUE(result.failures.empty());
  }
}

TEST_F(BacktestTest, RateIsHitsOverPeriods) {
  const BacktestResult result = Run(StatType::Direct);
  ASSERT_EQ(result.forecasters.size(), 4u);
  // Index 0 is the best and 3 the last of the ranking: 2 hits in 2 periods, and 0 in 2.
  EXPECT_DOUBLE_EQ(result.forecasters[0].rate(), 1.0);
  EXPECT_DOUBLE_EQ(result.forecasters[3].rate(), 0.0);
}

TEST_F(BacktestTest, TellsEachPeriodReadAndStopsWhenAsked) {
  // Here p3 has a draw too, so three folders are read and the progress runs 1, 2, 3 of 3.
  const std::vector<Draw> draws = {{"p1", "0415"}, {"p2", "1234"}, {"p3", "0415"}};
  std::vector<std::size_t> done;
  BacktestHooks hooks;
  hooks.onProgress = [&](std::size_t periods, std::size_t total) {
    EXPECT_EQ(total, 3u);
    done.push_back(periods);
  };
  const BacktestResult whole = RunBacktest(root_.path(), draws, {StatType::Direct}, hooks);
  EXPECT_FALSE(whole.stopped);
  EXPECT_EQ(done, (std::vector<std::size_t>{1, 2, 3}));
  EXPECT_EQ(whole.periods.size(), 3u);

  // Asked at once: no period is read, and nothing is rated.
  done.clear();
  // onProgress stays set for the second run, so an empty done shows that no period was finished
  // before the stop.
  hooks.stopRequested = [] { return true; };
  const BacktestResult stopped = RunBacktest(root_.path(), draws, {StatType::Direct}, hooks);
  EXPECT_TRUE(stopped.stopped);
  EXPECT_TRUE(done.empty());
  EXPECT_TRUE(stopped.periods.empty());
  EXPECT_TRUE(stopped.forecasters.empty());
  EXPECT_TRUE(stopped.rankHistogram.empty());
}

TEST(Backtest, ARootThatCannotBeListedIsTheOnlyThingTold) {
  ScratchFolder scratch;
  const std::string file = scratch.Write("file", "");
  // Two ways to fail: a path that does not exist, and one that is a file instead of a folder.
  for (const std::string& root : {scratch / "none", file}) {
    const BacktestResult result = RunBacktest(root, {{"p1", "0415"}}, {StatType::Direct});
    // Fatal, because the next lines dereference rootFailure.
    ASSERT_TRUE(result.rootFailure) << root;
    EXPECT_EQ(result.rootFailure->failure, FileFailure::List);
    EXPECT_EQ(result.rootFailure->path, root);
    EXPECT_TRUE(result.failures.empty());
    EXPECT_TRUE(result.periods.empty());
    EXPECT_TRUE(result.drawsWithoutFolder.empty()) << "each draw would be told as folderless";
  }
}

// A forecaster file that cannot be read is left out of its period: B forecasts
// both periods and hits the first, its second file is unreadable.
TEST(Backtest, AFileThatCannotBeReadIsNoForecastOfItsPeriod) {
  // Each spoiler gets the path of a readable file and puts something unreadable in its place.
  // ASSERT_EQ needs a function that returns void, and when it fails it leaves the lambda, not the
  // test around it.
  const std::function<void(const std::string&)> spoilers[] = {
      [](const std::string& path) {
        // truncate lengthens the file without the test writing the bytes; one byte past the limit
        // is enough.
        ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(kMaxTextFileBytes + 1)), 0);
      },
      [](const std::string& path) {
        // The name must be free first: mkfifo and create_symlink fail on one that exists.
        std::filesystem::remove(path);
        // Opening a fifo for reading normally blocks until a writer comes, and none comes here, so
        // a plain open would hang the test.
        ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
      },
      [](const std::string& path) {
        std::filesystem::remove(path);
        // /dev/null reads as an empty file. Taken for a text it would raise the files of p2 to 2
        // and leave no failure.
        std::filesystem::create_symlink("/dev/null", path);
      },
      [](const std::string& path) {  // a link loop
        std::filesystem::remove(path);
        std::filesystem::create_symlink(path, path);
      },
      [](const std::string& path) {  // gone since it was listed, as a dangling link is
        std::filesystem::remove(path);
        std::filesystem::create_symlink(path + ".gone", path);
      },
  };
  // Matched to the spoilers by index, so both lists must keep the same order.
  const char* const whats[] = {"over the size limit", "a fifo", "a device", "a link loop",
                               "vanished"};
  for (std::size_t i = 0; i < std::size(spoilers); ++i) {
    SCOPED_TRACE(whats[i]);
    ScratchFolder root;
    root.Write("p1/A.txt", "0415");
    root.Write("p1/B.txt", "0415");
    root.Write("p2/A.txt", "1234");
    // The file holds the draw before it is spoiled: if it still counted, B would come out as 2/2.
    spoilers[i](root.Write("p2/B.txt", "1234"));
    const BacktestResult result =
        RunBacktest(root.path(), {{"p1", "0415"}, {"p2", "1234"}}, {StatType::Direct});
    ASSERT_EQ(result.periods.size(), 2u);
    EXPECT_EQ(result.periods[1].files, 1u);
    EXPECT_EQ(Standings(result.periods[1]), std::vector<std::string>{"1234:1:1:1"});
    // B has 1/1, not 1/2: a file that could not be read is no miss either.
    EXPECT_EQ(Records(result), (std::vector<std::string>{"A 2/2", "B 1/1"}));
    ASSERT_EQ(result.rankHistogram.size(), 1u);
    EXPECT_EQ(result.rankHistogram[0].periods, 2);
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_EQ(result.failures[0].path, root / "p2/B.txt");
  }
}

TEST(Backtest, AFileWithoutReadPermissionIsNoForecastOfItsPeriod) {
  if (!testing::CanActAsNobody()) GTEST_SKIP() << testing::kNeedsRoot;
  ScratchFolder root;
  root.Write("p1/B.txt", "0415");
  ::chmod(root.Write("p2/B.txt", "1234").c_str(), 0);
  ::chmod(root.path().c_str(), 0755);
  // Permission bits do not bind root, so the reading has to happen as another user. The folder is
  // opened up with 0755 first, so that nobody can reach the files in it.
  const ::testing::AssertionResult child =
      testing::ChecksInChild(testing::RunAs::Nobody, [&](testing::ChildChecks& check) {
        const BacktestResult result =
            RunBacktest(root.path(), {{"p1", "0415"}, {"p2", "1234"}}, {StatType::Direct});
        // Equal's result guards the index: with another number of periods, periods[1] is not
        // touched.
        if (check.Equal("periods", result.periods.size(), 2)) {
          check.Equal("files of p2", result.periods[1].files, 0);
        }
        check.Equal("forecasters", Records(result), {"B 1/1"});
        // The period itself stays in the result with 0 files; the failure names the file and the
        // errno of the open.
        check.Equal("failures", result.failures, {{FileFailure::Open, root / "p2/B.txt", EACCES}});
      });
  EXPECT_TRUE(child);
}

// A period of no file read has no candidate to rank: it is listed, not ranked.
TEST(Backtest, APeriodWithoutAFileReadIsListedButNotRanked) {
  ScratchFolder root;
  root.Write("p1/A.txt", "0415");
  // p2 is an empty folder, while p3 has one file that cannot be opened, a link to itself. Both end
  // with 0 files.
  std::filesystem::create_directories(root / "p2");
  std::filesystem::create_directories(root / "p3");
  std::filesystem::create_symlink(root / "p3/loop.txt", root / "p3/loop.txt");
  const BacktestResult result = RunBacktest(
      root.path(), {{"p1", "0415"}, {"p2", "1234"}, {"p3", "5678"}}, {StatType::Direct});
  ASSERT_EQ(result.periods.size(), 3u);
  EXPECT_EQ(result.periods[1].files, 0u);
  EXPECT_EQ(result.periods[2].files, 0u);
  // Only p1 is ranked. With no file read, every candidate would share count 0 and so rank 1, and
  // p2 and p3 would wrongly raise that count to 3.
  ASSERT_EQ(result.rankHistogram.size(), 1u);
  EXPECT_EQ(result.rankHistogram[0].rank, 1);
  EXPECT_EQ(result.rankHistogram[0].periods, 1);
}

// "老王.txt" and "老王.TXT" are one forecaster's, who hits when either holds a
// draw candidate, once per period.
TEST(Backtest, AForecasterHasOnePeriodPerFolder) {
  // In p1 one of the two files holds the draw, which is a hit; in p2 neither does, a miss. That
  // makes 1/2, where counting by file would give 1/4. The names differ in case alone, so the
  // scratch folder needs a case-sensitive file system.
  ScratchFolder root;
  root.Write("p1/" + kLiUtf8 + ".txt", "9999");
  root.Write("p1/" + kLiUtf8 + ".TXT", "0415");
  root.Write("p2/" + kLiUtf8 + ".txt", "1111");
  root.Write("p2/" + kLiUtf8 + ".TXT", "2222");
  const BacktestResult result =
      RunBacktest(root.path(), {{"p1", "0415"}, {"p2", "1234"}}, {StatType::Direct});
  EXPECT_EQ(Records(result), std::vector<std::string>{kLiUtf8 + " 1/2"});
  ASSERT_EQ(result.periods.size(), 2u);
  // The merging concerns the forecaster's record; the period still counts both files.
  EXPECT_EQ(result.periods[0].files, 2u);
}

// Period names compare as text: a GBK folder is the period a UTF-8 draws line
// names; two folders of the same text are a conflict, neither of them read.
TEST(Backtest, PeriodNamesMatchAsTextAndFoldersAlikeConflict) {
  // The digit is an escape as well: a plain 1 after \xDA would be read as a further hex digit of
  // that escape.
  const std::string kFirstGbk = "\xB5\xDA\x31\xC6\xDA";   // 第1期
  const std::string kSecondGbk = "\xB5\xDA\x32\xC6\xDA";  // 第2期
  ScratchFolder root;
  root.Write(kFirstGbk + "/a.txt", "0415");
  root.Write(kSecondGbk + "/a.txt", "1234");
  root.Write("第2期/a.txt", "1234");
  const BacktestResult result =
      RunBacktest(root.path(), {{"第1期", "0415"}, {"第2期", "1234"}}, {StatType::Direct});
  ASSERT_EQ(result.periods.size(), 1u);
  // The period keeps the folder's own bytes, although the draws line names it in UTF-8.
  EXPECT_EQ(result.periods[0].period, kFirstGbk);
  EXPECT_EQ(Standings(result.periods[0]), std::vector<std::string>{"0415:1:1:1"});
  ASSERT_EQ(result.conflicts.size(), 1u);
  EXPECT_EQ(result.conflicts[0].period, "第2期");
  EXPECT_EQ(result.conflicts[0].folders, (std::vector<std::string>{kSecondGbk, "第2期"}));
  // The conflict is told once: its draw does not appear as folderless too, nor its folders as
  // drawless.
  EXPECT_TRUE(result.drawsWithoutFolder.empty());
  EXPECT_TRUE(result.foldersWithoutDraw.empty());
  EXPECT_EQ(Records(result), std::vector<std::string>{"a 1/1"});
}

// Root ignores permission bits, so the backtest runs as nobody in a child.
TEST(Backtest, APeriodFolderThatCannotBeListedIsAFailureAndNoPeriod) {
  // Mode 0311 leaves nobody the right to pass through p2 but not to list it, so the listing is
  // what fails.
  if (!testing::CanActAsNobody()) GTEST_SKIP() << testing::kNeedsRoot;
  ScratchFolder root;
  root.Write("p1/a.txt", "0415");
  root.Write("p2/a.txt", "0415");
  ::chmod(root.path().c_str(), 0777);
  ::chmod((root / "p2").c_str(), 0311);
  const ::testing::AssertionResult child =
      testing::ChecksInChild(testing::RunAs::Nobody, [&](testing::ChildChecks& check) {
        const BacktestResult result =
            RunBacktest(root.path(), {{"p1", "0415"}, {"p2", "0415"}}, {StatType::Direct});
        // Unlike a folder whose files cannot be read, p2 is missing from the periods altogether.
        if (check.Equal("periods", result.periods.size(), 1)) {
          check.Equal("period", result.periods[0].period, "p1");
        }
        if (check.Equal("group ranks", result.rankHistogram.size(), 1)) {
          check.Equal("periods ranked", result.rankHistogram[0].periods, 1);
        }
        check.Equal("forecasters", Records(result), {"a 1/1"});
        check.Equal("failures", result.failures, {{FileFailure::List, root / "p2", EACCES}});
      });
  EXPECT_TRUE(child);
}

}  // namespace
}  // namespace vextora
