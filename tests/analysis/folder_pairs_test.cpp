/*
 * Runs the folder-pair batch on scratch folders and compares the files it leaves, the paths it
 * reports and its counters with results worked out by hand. A typical test writes small text files
 * into sub-folders, calls RunBatch with a count range, then reads back the pair files and
 * all_code.txt. The two tests that stop a batch midway call RunFolderPairs directly, because they
 * need hooks that act while it runs. The permission tests set the modes first, run the batch in a
 * child as an unprivileged user, and inspect the folder again in the parent.
 */
#include "analysis/folder_pairs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/patterns.h"
#include "files/text_file.h"
#include "support/child_checks.h"
#include "support/child_process.h"
#include "support/file_error_printer.h"
#include "support/never_listed.h"
#include "support/pair_batch.h"
#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::BatchRun;
using testing::ChecksInChild;
using testing::ChildChecks;
using testing::EveryCandidateBut;
using testing::NamesIn;
using testing::ReadBytes;
using testing::RunAs;
using testing::RunBatch;
using testing::ScratchFolder;

using Progress = std::vector<std::pair<std::int64_t, std::int64_t>>;

TEST(FolderPairs, WorkedExampleWritesThePairAndTheNeverListedCandidates) {
  ScratchFolder folder;
  folder.Write("A/a.txt", "1234 5678");
  folder.Write("B/b.txt", "1234 0000");

  // 1234 is in two files, 0000 and 5678 in one each, so the range 1 to 2 takes in all three. The
  // pair file lists them in ascending order, not in the order they were read.
  const BatchRun run = RunBatch(folder.path(), {1, 2});

  EXPECT_EQ(ReadBytes(folder / "A_B.txt"), "1234 0000 5678");
  EXPECT_EQ(ReadBytes(folder / "all_code.txt"),
            EveryCandidateBut(StatType::Direct, {"0000", "1234", "5678"}));
  EXPECT_EQ(run.written, std::vector<std::string>{folder / "A_B.txt"});
  // Progress is told once with 0 pairs done, before the first pair, and then once per pair.
  EXPECT_EQ(run.progress, (Progress{{0, 1}, {1, 1}}));
  EXPECT_TRUE(run.messages.empty());
  EXPECT_EQ(run.outcome.pairsTotal, 1);
  EXPECT_EQ(run.outcome.pairsDone, 1);
  // Counts all_code.txt as well as A_B.txt, whereas run.written holds the pair files only.
  EXPECT_EQ(run.outcome.filesWritten, 2);
  EXPECT_FALSE(run.outcome.stopped);
}

TEST(FolderPairs, PairsComeInNameOrderFirstNameEarlier) {
  ScratchFolder folder;
  // Created out of order, so that the order of creation cannot pass for name order. Three folders
  // give 3 * 2 / 2 = 3 pairs.
  for (const char* name : {"Z", "X", "Y"}) std::filesystem::create_directory(folder / name);

  const BatchRun run = RunBatch(folder.path(), {0, 100});

  EXPECT_EQ(run.written,
            (std::vector<std::string>{folder / "X_Y.txt", folder / "X_Z.txt", folder / "Y_Z.txt"}));
  EXPECT_EQ(run.progress, (Progress{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
  EXPECT_EQ(NamesIn(folder.path()), (std::vector<std::string>{"X", "X_Y.txt", "X_Z.txt", "Y",
                                                              "Y_Z.txt", "Z", "all_code.txt"}));
}

TEST(FolderPairs, SubFoldersAreOrderedByTheirBytes) {
  ScratchFolder folder;
  // "10" comes before "9" because bytes are compared, not numbers, and "B" (0x42) before "a"
  // (0x61). The byte 0xB5 must be compared as unsigned: as a signed char it would be negative and
  // come first.
  for (const char* name : {"\xB5\xDA", "a", "B", "10", "9"}) {
    std::filesystem::create_directory(folder / name);
  }
  EXPECT_EQ(ListPairFolders(folder.path()).names,
            (std::vector<std::string>{"10", "9", "B", "a", "\xB5\xDA"}));
}

TEST(FolderPairs, OnlyRealFoldersWithoutDotsArePaired) {
  ScratchFolder folder;
  // A dot shuts a folder out wherever it stands: inside the name, at its front or at its end.
  for (const char* name : {"A", "B", "old.data", ".hidden", "trailing."}) {
    std::filesystem::create_directory(folder / name);
  }
  folder.Write("file", "1234");
  // The link leads to a real folder, so a check that followed links would take it for one and pair
  // A with itself under another name.
  std::filesystem::create_directory_symlink(folder / "A", folder / "link");
  std::filesystem::create_directory_symlink(folder / "nowhere", folder / "dangling");

  EXPECT_EQ(ListPairFolders(folder.path()).names, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(RunBatch(folder.path(), {0, 100}).written,
            std::vector<std::string>{folder / "A_B.txt"});
}

TEST(FolderPairs, FewerThanTwoSubFoldersWriteOnlyEveryCandidate) {
  // n * (n - 1) / 2 is 0 for no sub-folder and for one, so the batch has no pair to do but still
  // writes all_code.txt.
  for (const std::vector<std::string>& subFolders :
       {std::vector<std::string>{}, std::vector<std::string>{"only"}}) {
    ScratchFolder folder;
    for (const std::string& name : subFolders) folder.Write(name + "/a.txt", "1234");

    const BatchRun run = RunBatch(folder.path(), {0, 100}, StatType::TwoFixed);

    EXPECT_TRUE(run.written.empty());
    EXPECT_EQ(run.progress, (Progress{{0, 0}}));
    EXPECT_EQ(ReadBytes(folder / "all_code.txt"), EveryCandidateBut(StatType::TwoFixed, {}));
    EXPECT_EQ(run.outcome.filesWritten, 1);
  }
}

TEST(FolderPairs, EmptySubFoldersPutEveryCandidateAtCountZero) {
  struct Case {
    CountRange range;
    bool listsAll;
  };
  // With no files at all, each candidate has the count 0. A range from 0 therefore puts them all
  // into A_B.txt and leaves all_code.txt empty; a range from 1 does the reverse.
  for (const Case& c : {Case{{0, 100}, true}, Case{{1, 100}, false}}) {
    ScratchFolder folder;
    std::filesystem::create_directory(folder / "A");
    std::filesystem::create_directory(folder / "B");

    RunBatch(folder.path(), c.range, StatType::ThreeFixed);

    std::string every = EveryCandidateBut(StatType::ThreeFixed, {});
    // The full list ends in a space, as all_code.txt does, but a pair file has none after its last
    // entry. The space is taken off here for the pair file and put back below for all_code.txt.
    every.pop_back();
    EXPECT_EQ(ReadBytes(folder / "A_B.txt"), c.listsAll ? every : "");
    // Checked apart from the contents: a pair with nothing to list must still leave a file.
    EXPECT_TRUE(std::filesystem::exists(folder / "A_B.txt"));
    EXPECT_EQ(ReadBytes(folder / "all_code.txt"), c.listsAll ? "" : every + " ");
  }
}

TEST(FolderPairs, APairCountsTheFilesOfBothFolders) {
  ScratchFolder folder;
  folder.Write("A/1.txt", "1111 2222 12*4");
  folder.Write("A/2.txt", "1111 3333 12*4");
  folder.Write("A/notes.dat", "1111 3333");
  folder.Write("B/1.txt", "1111 2222 3333");

  // 1111 is in three .txt files, 2222 and 3333 in two each. If notes.dat were read, 1111 would
  // reach 4 and 3333 would reach 3, and this range would list 3333 instead.
  RunBatch(folder.path(), {3, 3});
  EXPECT_EQ(ReadBytes(folder / "A_B.txt"), "1111");

  // The second batch runs on the same folder, so this also shows that an earlier A_B.txt is
  // replaced and not added to.
  RunBatch(folder.path(), {2, 3});
  EXPECT_EQ(ReadBytes(folder / "A_B.txt"), "1111 2222 3333");

  // Only the code written as 12*4 counts here. If plain numbers were spread over the patterns they
  // match, 2222 in two files would bring in 222* and others.
  RunBatch(folder.path(), {2, 2}, StatType::ThreeFixed);
  EXPECT_EQ(ReadBytes(folder / "A_B.txt"), "12*4");
}

TEST(FolderPairs, ARangeExcludingEverythingWritesEmptyPairFiles) {
  ScratchFolder folder;
  folder.Write("A/a.txt", "1234");
  folder.Write("B/b.txt", "5678");

  // Each number is in one file only, so a lower bound of 3 is never reached and all_code.txt
  // leaves nothing out.
  RunBatch(folder.path(), {3, 100});

  EXPECT_EQ(ReadBytes(folder / "A_B.txt"), "");
  EXPECT_TRUE(std::filesystem::exists(folder / "A_B.txt"));
  EXPECT_EQ(ReadBytes(folder / "all_code.txt"), EveryCandidateBut(StatType::Direct, {}));
}

TEST(FolderPairs, CollidingNamesGetANumberAndBothResultsCount) {
  ScratchFolder folder;
  folder.Write("a/1.txt", "1111");
  folder.Write("a_b/1.txt", "3333");
  folder.Write("b_c/1.txt", "2222");
  folder.Write("c/1.txt", "4444");

  // a with b_c and a_b with c both join to a_b_c. The pair of a comes earlier in name order and
  // keeps the plain name; the later one gets "(2)". The contents tell them apart: 1111 and 2222
  // against 3333 and 4444.
  const BatchRun run = RunBatch(folder.path(), {1, 1});

  EXPECT_EQ(run.written, (std::vector<std::string>{folder / "a_a_b.txt", folder / "a_b_c.txt",
                                                   folder / "a_c.txt", folder / "a_b_b_c.txt",
                                                   folder / "a_b_c(2).txt", folder / "b_c_c.txt"}));
  EXPECT_EQ(ReadBytes(folder / "a_b_c.txt"), "1111 2222");
  EXPECT_EQ(ReadBytes(folder / "a_b_c(2).txt"), "3333 4444");
  EXPECT_EQ(ReadBytes(folder / "all_code.txt"),
            EveryCandidateBut(StatType::Direct, {"1111", "2222", "3333", "4444"}));
}

TEST(FolderPairs, APairNamedLikeTheNeverListedFileKeepsItsResult) {
  ScratchFolder folder;
  folder.Write("all/1.txt", "1111");
  folder.Write("code/1.txt", "2222");

  // No other pair wants the name all_code, yet this one gets a number at once, because
  // all_code.txt is kept for the never-listed candidates.
  const BatchRun run = RunBatch(folder.path(), {1, 1});

  EXPECT_EQ(run.written, std::vector<std::string>{folder / "all_code(2).txt"});
  EXPECT_EQ(ReadBytes(folder / "all_code(2).txt"), "1111 2222");
  EXPECT_EQ(ReadBytes(folder / "all_code.txt"),
            EveryCandidateBut(StatType::Direct, {"1111", "2222"}));
}

TEST(FolderPairs, AMissingFolderIsReportedAndGivesNoPairs) {
  ScratchFolder folder;

  const BatchRun run = RunBatch(folder / "missing", {0, 100});

  // An assertion that ends the test, since the next lines index the messages. The first is about
  // listing the folder, the second about all_code.txt, which cannot be created in a folder that
  // does not exist.
  ASSERT_EQ(run.messages.size(), 2u);
  EXPECT_EQ(run.messages[0], cli_text::kFolderNotFound);
  EXPECT_EQ(run.messages[1], "写入失败的原因是:" + CauseNumber(FileCauseFromErrno(ENOENT)));
  EXPECT_EQ(run.outcome.pairsTotal, 0);
  EXPECT_EQ(run.outcome.filesWritten, 0);
}

// Pair files go to the device some hundreds at a time; a stop completes the
// pairs under way, so what was written is whole and said, and no more follows.
TEST(FolderPairs, StopEndsTheBatchAfterThePairsUnderWayWithoutTheNeverListedFile) {
  ScratchFolder folder;
  constexpr int kSubFolders = 40;  // 780 pairs: more than go to the device at once
  for (int i = 0; i < kSubFolders; ++i) folder.Write(std::to_string(100 + i) + "/a.txt", "1234");
  std::atomic<bool> stop = false;
  std::int64_t told = 0;
  FolderPairsHooks hooks;
  // Reads the file back inside the hook, so a file told before its bytes were complete would not
  // be counted. told is a plain integer, so the hook must not run on two threads at once. The stop
  // is asked for at the first call.
  hooks.onPairWritten = [&](const std::string& path, const FileResult& error) {
    if (!error && ReadBytes(path) == "1234") ++told;
    stop = true;
  };
  hooks.stop = &stop;

  const FolderPairsOutcome outcome = RunFolderPairs(folder.path(), StatType::Direct, {1, 2}, hooks);

  EXPECT_TRUE(outcome.stopped);
  EXPECT_EQ(outcome.pairsTotal, kSubFolders * (kSubFolders - 1) / 2);
  // Only bounds are checked, because how many pairs are under way when the stop is seen is not
  // fixed.
  EXPECT_GT(outcome.pairsDone, 0);
  EXPECT_LT(outcome.pairsDone, outcome.pairsTotal);
  EXPECT_EQ(outcome.filesWritten, outcome.pairsDone);
  EXPECT_EQ(told, outcome.filesWritten) << "every file written is whole when it is told";
  const std::vector<std::string> names = NamesIn(folder.path());
  // The 40 sub-folders plus the files counted must be all there is, so a leftover partial file
  // would show up here too.
  EXPECT_EQ(static_cast<std::int64_t>(names.size()), kSubFolders + outcome.filesWritten);
  EXPECT_EQ(std::count(names.begin(), names.end(), "all_code.txt"), 0);
}

TEST(FolderPairs, StopBeforeTheStartReadsAndWritesNothing) {
  ScratchFolder folder;
  for (const char* name : {"X", "Y"}) folder.Write(std::string(name) + "/a.txt", "1234");
  const std::atomic<bool> stop = true;

  const BatchRun run = RunBatch(folder.path(), {0, 100}, StatType::Direct, &stop);

  EXPECT_TRUE(run.outcome.stopped);
  EXPECT_EQ(run.outcome.pairsDone, 0);
  // Not even all_code.txt may appear, although the range from 0 would otherwise give every pair a
  // full list.
  EXPECT_EQ(NamesIn(folder.path()), (std::vector<std::string>{"X", "Y"}));
}

// From 46342 sub-folders on, n * (n - 1) / 2 no longer fits an int.
TEST(FolderPairs, CountsPairsOfManySubFoldersWithoutOverflow) {
  // Memory-backed where there is such a folder: a disk takes its time over so many.
  const std::filesystem::path shm = "/dev/shm";
  const ScratchFolder folder =
      std::filesystem::is_directory(shm) ? ScratchFolder(shm) : ScratchFolder();
  // 46342 * 46341 = 2147534622 is just above the int limit of 2147483647, while 46341 * 46340 =
  // 2147441940 is below it. This is the smallest count whose product overflows an int before it is
  // halved to 1073767311.
  constexpr std::int64_t kSubFolders = 46342;
  for (std::int64_t i = 0; i < kSubFolders; ++i) {
    // Ends the test at the first folder that cannot be made, since the expected total holds only
    // for the full number.
    ASSERT_EQ(::mkdir((folder / std::to_string(i)).c_str(), 0755), 0);
  }
  std::atomic<bool> stop = false;
  std::int64_t announced = 0;
  FolderPairsHooks hooks;
  // Stopped as soon as the total is known, before any sub-folder is read.
  hooks.onProgress = [&](std::int64_t, std::int64_t total) {
    announced = total;
    stop = true;
  };
  hooks.stop = &stop;

  const FolderPairsOutcome outcome = RunFolderPairs(folder.path(), StatType::Direct, {}, hooks);

  EXPECT_EQ(announced, kSubFolders * (kSubFolders - 1) / 2);
  EXPECT_EQ(outcome.pairsTotal, announced);
  EXPECT_TRUE(outcome.stopped);
}

// Permission cases run as the unprivileged user, since root ignores the bits.
// The child reports through its exit code: 0 when everything was as expected.
class FolderPairsPermissions : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running.
    if (!testing::CanActAsNobody()) GTEST_SKIP() << testing::kNeedsRoot;
  }
};

TEST_F(FolderPairsPermissions, AnUnwritableFolderIsReportedForEveryFileAndTheBatchGoesOn) {
  ScratchFolder folder;
  folder.Write("A/a.txt", "1234");
  folder.Write("B/b.txt", "1234");
  ::chmod(folder.path().c_str(), 0555);

  // Mode 0555 still lets the child list and read, so only the writes fail.
  const ::testing::AssertionResult child = ChecksInChild(RunAs::Nobody, [&](ChildChecks& check) {
    const BatchRun run = RunBatch(folder.path(), {1, 2});
    const std::string failed = "写入失败的原因是:" + CauseNumber(FileCauseFromErrno(EACCES));
    // One message for A_B.txt and one for all_code.txt. The pair still counts as done although its
    // file was not written.
    check.Equal("messages", run.messages, {failed, failed});
    check.Equal("files written", run.written, {});
    check.Equal("pairs done", run.outcome.pairsDone, 1);
    check.Equal("files counted as written", run.outcome.filesWritten, 0);
  });

  EXPECT_TRUE(child);
  EXPECT_EQ(NamesIn(folder.path()), (std::vector<std::string>{"A", "B"}));
}

TEST_F(FolderPairsPermissions, AnUnlistableFolderIsNotFoundButAllCodeIsStillWritten) {
  ScratchFolder folder;
  folder.Write("A/a.txt", "1234");
  folder.Write("B/b.txt", "1234");
  ::chmod(folder.path().c_str(), 0333);

  // Mode 0333 allows creating files in the folder but not listing it, so no pairs are found and
  // all_code.txt, with nothing left out, is the one file written.
  const ::testing::AssertionResult child = ChecksInChild(RunAs::Nobody, [&](ChildChecks& check) {
    const BatchRun run = RunBatch(folder.path(), {1, 2});
    check.Equal("messages", run.messages, {cli_text::kFolderNotFound});
    check.Equal("pair files written", run.written, {});
    check.Equal("files counted as written", run.outcome.filesWritten, 1);
  });

  EXPECT_TRUE(child);
  EXPECT_EQ(ReadBytes(folder / "all_code.txt"), EveryCandidateBut(StatType::Direct, {}));
}

TEST_F(FolderPairsPermissions, AnUnreadableFileIsReportedOnceAndCountsAsEmpty) {
  ScratchFolder folder;
  const std::string locked = folder.Write("A/locked.txt", "1234");
  folder.Write("A/open.txt", "5678");
  folder.Write("B/b.txt", "1234");
  folder.Write("C/c.txt", "1234");
  ::chmod(locked.c_str(), 0);
  ::chmod(folder.path().c_str(), 0777);

  const ::testing::AssertionResult child = ChecksInChild(RunAs::Nobody, [&](ChildChecks& check) {
    const BatchRun run = RunBatch(folder.path(), {2, 2});
    // A takes part in two pairs, but its locked file is reported once and not once per pair.
    check.Equal("messages", run.messages, {locked + "不存在！"});
    check.Equal("pairs done", run.outcome.pairsDone, 3);
  });

  EXPECT_TRUE(child);
  // Read, the locked file would put 1234 into two files of the pairs with A.
  EXPECT_EQ(ReadBytes(folder / "A_B.txt"), "");
  EXPECT_EQ(ReadBytes(folder / "A_C.txt"), "");
  EXPECT_EQ(ReadBytes(folder / "B_C.txt"), "1234");
}

// A pair file missing a folder's files would be a wrong result: the pairs of
// a sub-folder that cannot be listed are not written, all_code.txt speaks for
// the pairs that were, and the message names the folder left out.
TEST_F(FolderPairsPermissions, ASubFolderThatCannotBeListedLeavesOutItsPairs) {
  ScratchFolder folder;
  folder.Write("A/a.txt", "1111");
  folder.Write("B/b.txt", "2222");
  folder.Write("C/c.txt", "3333");
  ::chmod(folder.path().c_str(), 0777);
  ::chmod((folder / "B").c_str(), 0311);

  // Mode 0311 on B leaves other users search permission without read permission, so the names in
  // it cannot be listed.
  const ::testing::AssertionResult child = ChecksInChild(RunAs::Nobody, [&](ChildChecks& check) {
    const BatchRun run = RunBatch(folder.path(), {1, 1});
    check.Equal("failures", run.outcome.failures, {{FileFailure::List, folder / "B", EACCES}});
    check.Equal("messages", run.messages, {folder / "B无法读取，与它成对的结果未写出！"});
    check.Equal("pair files written", run.written, {folder / "A_C.txt"});
    check.Equal("folders left out", run.outcome.leftOutFolders, {"B"});
    // The two pairs with B count as done although no file is written for them.
    check.Equal("pairs done", run.outcome.pairsDone, 3);
  });

  EXPECT_TRUE(child);
  EXPECT_EQ(NamesIn(folder.path()),
            (std::vector<std::string>{"A", "A_C.txt", "B", "C", "all_code.txt"}));
  // 2222 stays in the list: it is only in B, and no pair file with B was written.
  EXPECT_EQ(ReadBytes(folder / "all_code.txt"),
            EveryCandidateBut(StatType::Direct, {"1111", "3333"}));
}

}  // namespace
}  // namespace vextora
