/*
 * Tests where the program finds its own folder and which folder the chooser starts in. The answers
 * depend on the executable's place, the user and HOME, so the cases that change one of these run
 * in a child process. The long folder case starts a copy of this very program, which runs the
 * first test again from there.
 */
#include "files/program_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "support/child_checks.h"
#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::RunAs;
using testing::RunInChild;
using testing::ScratchFolder;

// Compares device and inode, as stat follows links and "/proc/self/exe" then stands for the
// program itself. A path that cannot be read gives false.
bool SameFile(const std::string& a, const std::string& b) {
  struct stat infoA {
  }, infoB{};
  return ::stat(a.c_str(), &infoA) == 0 && ::stat(b.c_str(), &infoB) == 0 &&
         infoA.st_dev == infoB.st_dev && infoA.st_ino == infoB.st_ino;
}

// Also run from a copy of this program in a long folder, by the test below.
TEST(GetProgramFolder, HoldsTheRunningExecutable) {
  const std::string folder = GetProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder.back(), '/');
  const std::string name = std::filesystem::read_symlink("/proc/self/exe").filename().string();
  EXPECT_TRUE(SameFile(folder + "/" + name, "/proc/self/exe")) << folder;
}

TEST(GetProgramFolder, KeepsAFolderOfMoreThan99Bytes) {
  ScratchFolder scratch;
  // Two names of 120 bytes make the path longer than 241 bytes, while each stays within the usual
  // limit of 255 for one name.
  const std::string folder = scratch / (std::string(120, 'p') + "/" + std::string(120, 'q'));
  std::filesystem::create_directories(folder);
  const std::string copy = folder + "/files_tests";
  std::filesystem::copy_file("/proc/self/exe", copy);
  ::chmod(copy.c_str(), 0755);
  const int result = RunInChild(RunAs::Self, [&] {
    // The filter picks only the first test, so the copy does not copy and start itself again.
    const char* args[] = {copy.c_str(), "--gtest_filter=GetProgramFolder.HoldsTheRunningExecutable",
                          nullptr};
    ::execv(copy.c_str(), const_cast<char* const*>(args));
    // Reached only when execv fails; the value differs from the 0 of a passed run.
    return 127;
  });
  EXPECT_EQ(result, 0);
}

TEST(ChooserStartFolder, PrefersAWritableProgramFolderThenHomeThenRoot) {
  struct Case {
    const char* what;
    RunAs who;
    const char* home;  // null: unset
    std::string expected;
  };
  // The test runs where it was built, so its folder is writable to the builder.
  const Case cases[] = {
      {"writable program folder", RunAs::Self, "/home/elsewhere", GetProgramFolder()},
      {"program folder not writable", RunAs::Nobody, "/home/elsewhere", "/home/elsewhere"},
      {"no home either", RunAs::Nobody, nullptr, "/"},
  };
  bool skipped = false;
  for (const Case& c : cases) {
    if (c.who == RunAs::Nobody && !testing::CanActAsNobody()) {
      // The cases that need no other user still run; the skip is reported after the loop, as
      // GTEST_SKIP leaves the test.
      skipped = true;
      continue;
    }
    const ::testing::AssertionResult child =
        testing::ChecksInChild(c.who, [&](testing::ChildChecks& check) {
          if (c.home != nullptr) {
            ::setenv("HOME", c.home, 1);
          } else {
            ::unsetenv("HOME");
          }
          check.Equal("start folder", ChooserStartFolder(), c.expected);
        });
    EXPECT_TRUE(child) << c.what;
  }
  if (skipped) GTEST_SKIP() << "the cases of an unwritable program folder " << testing::kNeedsRoot;
}

}  // namespace
}  // namespace vextora
