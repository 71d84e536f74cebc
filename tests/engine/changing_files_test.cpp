// Counting a file set that changes between its listing and its reading, and
// one whose names are no UTF-8.

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/file_set_counter.h"
#include "files/number_files.h"
#include "support/child_checks.h"
#include "support/child_process.h"
#include "support/file_error_printer.h"
#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::ChecksInChild;
using testing::ChildChecks;
using testing::kNobody;
using testing::RunAs;
using testing::ScratchFolder;
using Strings = std::vector<std::string>;
using Errors = std::vector<FileError>;

// The code must be a valid candidate: CandidateCode can return a negative number for other text,
// and that would index outside the counts.
std::uint32_t FilesHolding(const FileSetCounts& counted, const char* code) {
  return counted.counts[CandidateCode(code)];
}

TEST(CountChangedFiles, CountsWhatEachFileHoldsWhenItIsRead) {
  ScratchFolder scratch;
  // All four files start out alike, so the changes below can go by position in the listing without
  // relying on its order.
  for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"}) scratch.Write(name, "1234 5678");
  const Strings paths = ListNumberFiles(scratch.path()).paths;
  ASSERT_EQ(paths.size(), 4u);

  // The listing is taken before these changes, so the paths are stale on purpose: one file
  // vanishes, one is emptied and one grows far beyond its listed size.
  std::filesystem::remove(paths[1]);
  ASSERT_EQ(::truncate(paths[2].c_str(), 0), 0);
  std::ofstream(paths[3], std::ios::binary | std::ios::app) << " 0000" << std::string(100000, ' ');

  for (const unsigned threads : {1u, 3u}) {
    const FileSetCounts counted = CountFileCodes(paths, {threads, Kernel::Auto});

    EXPECT_EQ(counted.fileCount, 4u) << "the vanished file still counts, as an empty one";
    // Held by the untouched file and the grown one. The emptied file holds nothing but is no
    // error, so the vanished one is the single entry in the errors.
    EXPECT_EQ(FilesHolding(counted, "1234"), 2u);
    EXPECT_EQ(FilesHolding(counted, "5678"), 2u);
    EXPECT_EQ(FilesHolding(counted, "0000"), 1u);
    EXPECT_EQ(counted.errors, (Errors{{FileFailure::Open, paths[1], ENOENT}}));
  }
}

// Root reads every file, so the loss of the read permission is seen by the
// unprivileged user, who owns the files and takes the permission away itself
// after the listing.
TEST(CountChangedFiles, AFileThatLosesItsReadPermissionIsReportedAndCountsAsEmpty) {
  ScratchFolder scratch;
  ::chmod(scratch.path().c_str(), 0755);
  for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
    const std::string path = scratch.Write(name, "1234");
    // Changing the owner takes root. Run by another user, the files already belong to that user.
    if (::geteuid() == 0) {
      ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
    }
  }

  const ::testing::AssertionResult child = ChecksInChild(RunAs::Nobody, [&](ChildChecks& check) {
    const Strings paths = ListNumberFiles(scratch.path()).paths;
    // The second check runs only if the first passes, so paths[1] is not touched when the listing
    // came out short.
    if (!check.Equal("files listed", paths.size(), 3) ||
        !check.Equal("chmod of the second", ::chmod(paths[1].c_str(), 0), 0)) {
      return;
    }
    const FileSetCounts counted = CountFileCodes(paths, {2, Kernel::Auto});
    check.Equal("files counted", counted.fileCount, 3);
    check.Equal("files holding 1234", FilesHolding(counted, "1234"), 2);
    // An owner without the read bit is refused like others, so the open fails with EACCES, and the
    // file still counts among the three.
    check.Equal("failures", counted.errors, {{FileFailure::Open, paths[1], EACCES}});
  });

  EXPECT_TRUE(child);
}

TEST(CountNamesThatAreNoUtf8, CountsEveryListedFile) {
  ScratchFolder scratch;
  // None of the three names is valid UTF-8: 0xB2 cannot begin a character, 0xFF never occurs, and
  // 0xE9 needs continuation bytes where "." follows. The paths must reach the file system as the
  // bytes they are.
  scratch.Write("\xB2\xE2\xCA\xD4.txt", "1234");
  scratch.Write("\xFF.txt", "1234 5678");
  scratch.Write("caf\xE9.txt", "\xB2\xE2 1234");

  const FileSetCounts counted = CountFileCodes(ListNumberFiles(scratch.path()).paths);

  EXPECT_EQ(counted.fileCount, 3u);
  EXPECT_EQ(FilesHolding(counted, "1234"), 3u);
  EXPECT_EQ(FilesHolding(counted, "5678"), 1u);
  EXPECT_TRUE(counted.errors.empty());
}

}  // namespace
}  // namespace vextora
