// The command line on names that are no UTF-8 and on a full device.

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/run_cli.h"
#include "files/child_process.h"
#include "stats/folder_pairs.h"
#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::NamesIn;
using testing::ReadBytes;
using testing::RunAs;
using testing::RunInChild;
using testing::ScratchFolder;
using Strings = std::vector<std::string>;

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

CliRun Invoke(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  CliRun run;
  run.status = RunCli(args, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// Paths are printed as the bytes they are: a terminal shows what it can of
// them, and a script gets back the very name it can open.
TEST(CliNames, TallyTakesFoldersAndFilesNamedInGbkOrLatin1AndTellsTheirBytes) {
  ScratchFolder scratch;
  const std::string folder = scratch / "\xB2\xE2\xCA\xD4";
  scratch.Write("\xB2\xE2\xCA\xD4/\xFF.txt", "1234");
  scratch.Write("\xB2\xE2\xCA\xD4/caf\xE9.txt", "1234 5678");
  ASSERT_EQ(::symlink("gone", (folder + "/\xB2.txt").c_str()), 0);

  const CliRun run = Invoke({"tally", "--from", "2", folder});

  EXPECT_EQ(run.status, kExitFileFailure);
  EXPECT_EQ(run.out, "1234 ");
  EXPECT_EQ(run.err, folder + "/\xB2.txt不存在！\n码数: 1\n");
}

TEST(CliNames, PairsPrintsPairFilesNamedAfterGbkAndLatin1SubFolders) {
  ScratchFolder scratch;
  scratch.Write("\xB2\xE2\xCA\xD4/a.txt", "1234");
  scratch.Write("caf\xE9/\xFF.txt", "1234");

  const CliRun run = Invoke({"pairs", "--from", "2", "--to", "2", scratch.path()});

  const std::string pairFile = scratch / "caf\xE9_\xB2\xE2\xCA\xD4.txt";
  EXPECT_EQ(run.status, kExitSuccess);
  EXPECT_EQ(run.out, pairFile + "\n");
  EXPECT_EQ(run.err, std::string(kFolderPairsDoneMessage) + "\n");
  EXPECT_EQ(ReadBytes(pairFile), "1234");
}

// The child fills the device (a file-size limit) and answers 0 when the
// program failed as expected.
TEST(CliFullDevice, TallyOutputFailsWithOneAndKeepsTheOldFile) {
  ScratchFolder scratch;
  scratch.Write("numbers/1.txt", "1234 5678");
  const std::string output = scratch.Write("A.txt", "old result");

  const int result = RunInChild(RunAs::Self, [&] {
    const rlimit small{100, 100};
    ::setrlimit(RLIMIT_FSIZE, &small);
    std::signal(SIGXFSZ, SIG_IGN);
    // From 0 every one of the 10000 candidates is listed: far past the limit.
    const CliRun run = Invoke({"tally", "--from", "0", "--output", output, scratch / "numbers"});
    if (run.status != kExitFileFailure) return 1;
    return run.err == "写入失败的原因是:13\n码数: 10000\n" ? 0 : 2;
  });

  EXPECT_EQ(result, 0) << "1: exit status, 2: messages";
  EXPECT_EQ(ReadBytes(output), "old result");
  EXPECT_EQ(NamesIn(scratch.path()), (Strings{"A.txt", "numbers"}));
}

}  // namespace
}  // namespace vextora
