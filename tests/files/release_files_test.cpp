#include "files/release_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vextora
