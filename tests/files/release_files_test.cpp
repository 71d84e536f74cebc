#include "files/release_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/child_checks.h"
#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::ScratchFolder;

// Files replaced by a batch: open, without a name any more. Releasing them
// closes every descriptor, one file or more than there are closing threads.
TEST(ReleaseFiles, ClosesEveryFile) {
  for (const int count : {1, 2, 100}) {
    ScratchFolder scratch;
    std::vector<FileDescriptor> files;
    std::vector<int> numbers;
    for (int k = 0; k < count; ++k) {
      const std::string path = scratch.Write("old" + std::to_string(k), "old content");
      files.emplace_back(::open(path.c_str(), O_PATH | O_CLOEXEC));
      ASSERT_TRUE(files.back().valid());
      numbers.push_back(files.back().get());
      ASSERT_EQ(::unlink(path.c_str()), 0);
    }
    ReleaseFiles(std::move(files));
    for (const int fd : numbers) {
      EXPECT_EQ(::fcntl(fd, F_GETFD), -1) << count << " files: descriptor " << fd << " stays open";
      EXPECT_EQ(errno, EBADF);
    }
  }
}

// Where no closing thread can start, this thread closes them all.
TEST(ReleaseFiles, ClosesEveryFileWhereNoThreadCanStart) {
  if (!testing::CanActAsNobody()) GTEST_SKIP() << testing::kNeedsRoot;
  const ::testing::AssertionResult child =
      testing::ChecksWithoutThreads([](testing::ChildChecks& check) {
        std::vector<FileDescriptor> files;
        std::vector<int> numbers;
        for (int k = 0; k < 40; ++k) {
          files.emplace_back(::open("/dev/null", O_RDONLY | O_CLOEXEC));
          if (!check.True("/dev/null opened", files.back().valid())) return;
          numbers.push_back(files.back().get());
        }
        ReleaseFiles(std::move(files));
        std::vector<int> open;
        for (const int fd : numbers) {
          if (::fcntl(fd, F_GETFD) != -1) open.push_back(fd);
        }
        check.Equal("descriptors still open", open, {});
      });
  EXPECT_TRUE(child);
}

}  // namespace
}  // namespace vextora
