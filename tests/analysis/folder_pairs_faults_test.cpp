// The folder-pair batch on awkward folders: names that are no UTF-8, links back
// to a parent, and a result folder that is full or read-only.

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/folder_pairs.h"
#include "engine/patterns.h"
#include "support/child_checks.h"
#include "support/child_process.h"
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
using Strings = std::vector<std::string>;

TEST(FolderPairsNames, SubFoldersAndFilesNamedInGbkOrLatin1ArePairedAndCounted) {
  ScratchFolder folder;
  folder.Write("\xB2\xE2\xCA\xD4/\xFF.txt", "1234 5678");
  folder.Write("\xFF/caf\xE9.txt", "1234");
  folder.Write("\xFF/\xB2\xE2\xCA\xD4.txt", "0000");

  const BatchRun batch = RunBatch(folder.path(), {1, 1});

  const std::string pairFile = folder / "\xB2\xE2\xCA\xD4_\xFF.txt";
  EXPECT_EQ(batch.written, Strings{pairFile});
  EXPECT_EQ(ReadBytes(pairFile), "0000 5678");
  EXPECT_EQ(ReadBytes(folder / "all_code.txt"),
            EveryCandidateBut(StatType::Direct, {"0000", "5678"}));
  EXPECT_EQ(batch.messages, Strings{});
}

TEST(FolderPairsLinks, LinksBackToAParentAreNeitherPairedNorRead) {
  ScratchFolder folder;
  folder.Write("A/a.txt", "1234");
  folder.Write("B/b.txt", "1234");
  std::filesystem::create_directory_symlink("..", folder / "parent");
  std::filesystem::create_directory_symlink(".", folder / "self");
  std::filesystem::create_directory_symlink("..", folder / "A/up");
  std::filesystem::create_directory_symlink("..", folder / "A/up.txt");

  EXPECT_EQ(ListPairFolders(folder.path()).names, (Strings{"A", "B"}));
  const BatchRun batch = RunBatch(folder.path(), {2, 2});

  EXPECT_EQ(batch.written, Strings{folder / "A_B.txt"});
  EXPECT_EQ(ReadBytes(folder / "A_B.txt"), "1234");
  EXPECT_EQ(batch.messages, Strings{});
  EXPECT_EQ(batch.outcome.filesWritten, 2);
}

// A batch whose result folder refuses some writes, run in a child: every failed
// write is reported, and what an earlier batch left there keeps its bytes.
struct RefusingFolder {
  const char* what;
  RunAs who;
  mode_t folderMode;
  mode_t earlierFileMode;       // of the results an earlier batch left
  std::function<void()> limit;  // run in the child before the batch
  Strings messages;
  Strings namesAfter;
  const char* pairAB;  // A_B.txt afterwards, or null when it must not exist
};

void LimitFileSize(rlim_t bytes) {
  const rlimit small{bytes, bytes};
  ::setrlimit(RLIMIT_FSIZE, &small);
  std::signal(SIGXFSZ, SIG_IGN);
}

TEST(FolderPairsFaults, AFullOrReadOnlyResultFolderLosesNoEarlierResult) {
  const std::string full = "写入失败的原因是:13";
  const std::string denied = "写入失败的原因是:5";
  const RefusingFolder cases[] = {
      // Only A_B.txt ("1234") fits under the limit.
      {"full device (file-size limit)",
       RunAs::Self,
       0755,
       0666,
       [] { LimitFileSize(100); },
       {full, full, full},
       {"A", "A_B.txt", "A_C.txt", "B", "C", "all_code.txt"},
       "1234"},
      // Files the user may write would be written in place; these may not be.
      {"read-only folder and files",
       RunAs::Nobody,
       0555,
       0444,
       [] {},
       {denied, denied, denied, denied},
       {"A", "A_C.txt", "B", "C", "all_code.txt"},
       nullptr},
  };
  std::string manyCodes;
  for (int code = 1000; code < 1030; ++code) manyCodes += std::to_string(code) + " ";

  bool skipped = false;
  for (const RefusingFolder& c : cases) {
    if (c.who == RunAs::Nobody && !testing::CanActAsNobody()) {
      skipped = true;
      continue;
    }
    ScratchFolder folder;
    ::chmod(folder.path().c_str(), 0755);
    folder.Write("A/a.txt", "1234");
    folder.Write("B/b.txt", "1234");
    folder.Write("C/c.txt", manyCodes);
    for (const char* name : {"A_C.txt", "all_code.txt"}) {
      ::chmod(folder.Write(name, std::string("old ") + name).c_str(), c.earlierFileMode);
    }
    ::chmod(folder.path().c_str(), c.folderMode);

    const ::testing::AssertionResult child = ChecksInChild(c.who, [&](ChildChecks& check) {
      c.limit();
      const BatchRun batch = RunBatch(folder.path(), {1, 2});
      check.Equal("messages", batch.messages, c.messages);
      check.Equal("pairs done (the batch goes on)", batch.outcome.pairsDone, 3);
    });

    EXPECT_TRUE(child) << c.what;
    EXPECT_EQ(ReadBytes(folder / "A_C.txt"), "old A_C.txt") << c.what;
    EXPECT_EQ(ReadBytes(folder / "all_code.txt"), "old all_code.txt") << c.what;
    EXPECT_EQ(NamesIn(folder.path()), c.namesAfter) << c.what;
    if (c.pairAB != nullptr) {
      EXPECT_EQ(ReadBytes(folder / "A_B.txt"), c.pairAB) << c.what;
    }
  }
  if (skipped) GTEST_SKIP() << "the read-only case " << testing::kNeedsRoot;
}

// A second batch on a folder while the first one writes there does nothing
// and says so; once the first has ended, the folder is free again.
TEST(FolderPairsFaults, ASecondBatchOnAFolderInUseRefusesAndWritesNothing) {
  ScratchFolder folder;
  folder.Write("A/a.txt", "1234");
  folder.Write("B/b.txt", "5678");
  std::optional<BatchRun> second;
  FolderPairsHooks hooks;
  // The first call comes with the folder locked, before any file is read.
  hooks.onProgress = [&](std::int64_t, std::int64_t) {
    if (!second) second = RunBatch(folder.path(), {2, 2});
  };
  const FolderPairsOutcome first = RunFolderPairs(folder.path(), StatType::Direct, {1, 1}, hooks);

  ASSERT_TRUE(second);
  EXPECT_EQ(second->outcome.refusal, FolderPairsRefusal::FolderBusy);
  EXPECT_EQ(second->outcome.pairsTotal, 0);
  EXPECT_EQ(second->outcome.filesWritten, 0);
  EXPECT_TRUE(second->progress.empty());
  EXPECT_TRUE(second->messages.empty());
  EXPECT_EQ(first.refusal, FolderPairsRefusal::None);
  EXPECT_EQ(first.filesWritten, 2);
  EXPECT_EQ(ReadBytes(folder / "A_B.txt"), "1234 5678");  // the first batch's range

  const BatchRun third = RunBatch(folder.path(), {2, 2});
  EXPECT_EQ(third.outcome.refusal, FolderPairsRefusal::None);
  EXPECT_EQ(ReadBytes(folder / "A_B.txt"), "");
}

}  // namespace
}  // namespace vextora
