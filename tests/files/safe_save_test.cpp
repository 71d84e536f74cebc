#include "files/safe_save.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::kNobody;
using testing::NamesIn;
using testing::ReadBytes;
using testing::RunAs;
using testing::RunInChild;
using testing::ScratchFolder;
using Strings = std::vector<std::string>;

constexpr uid_t kRoot = 0;
const std::string kOldText = "old content";
const std::string kNewText = "0123\n";  // shorter: an in-place save must cut the old end off

struct stat InfoOf(const std::string& path) {
  struct stat info {};
  ::lstat(path.c_str(), &info);
  return info;
}

// An existing file, set up as a case asks and saved by the case's user.
struct ExistingFileCase {
  const char* what;
  RunAs who;  // Self is root here
  mode_t folderMode;
  mode_t fileMode;
  uid_t owner;
  gid_t group;
  bool secondName;  // another hard link to the file
  int error;        // 0 when the save succeeds
  bool sameInode;   // written in place (or left alone on failure)
};

TEST(SaveText, KeepsOwnerModeAndNamesOfAnExistingFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give files away and act as nobody";
  const ExistingFileCase cases[] = {
      {"own file: replaced", RunAs::Self, 0755, 0640, kRoot, kRoot, false, 0, false},
      {"file of nobody, saved by root: replaced with its owner", RunAs::Self, 0755, 0604, kNobody,
       kNobody, false, 0, false},
      {"file with a second name: in place", RunAs::Self, 0755, 0644, kRoot, kRoot, true, 0, true},
      {"read-only file in a writable folder: refused", RunAs::Nobody, 0777, 0444, kNobody, kNobody,
       false, EACCES, true},
      {"file of root anyone may write, in a folder anyone may write: in place", RunAs::Nobody, 0777,
       0666, kRoot, kRoot, false, 0, true},
      {"writable file in a read-only folder: in place", RunAs::Nobody, 0555, 0666, kRoot, kRoot,
       false, 0, true},
      {"file in a group its saver is not in: in place", RunAs::Nobody, 0777, 0666, kNobody, kRoot,
       false, 0, true},
  };
  for (const ExistingFileCase& c : cases) {
    ScratchFolder scratch;
    const std::string path = scratch.Write("old.txt", kOldText);
    const std::string other = scratch / "other.txt";
    const Strings names = c.secondName ? Strings{"old.txt", "other.txt"} : Strings{"old.txt"};
    if (c.secondName) {
      ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
    }
    ASSERT_EQ(::chown(path.c_str(), c.owner, c.group), 0);
    ASSERT_EQ(::chmod(path.c_str(), c.fileMode), 0);
    ASSERT_EQ(::chmod(scratch.path().c_str(), c.folderMode), 0);
    const struct stat before = InfoOf(path);

    const int error = RunInChild(c.who, [&] { return SaveText(kNewText, path); });

    const struct stat after = InfoOf(path);
    EXPECT_EQ(error, c.error) << c.what;
    EXPECT_EQ(ReadBytes(path), c.error == 0 ? kNewText : kOldText) << c.what;
    EXPECT_EQ(after.st_ino == before.st_ino, c.sameInode) << c.what;
    EXPECT_EQ(after.st_uid, c.owner) << c.what;
    EXPECT_EQ(after.st_gid, c.group) << c.what;
    EXPECT_EQ(after.st_mode & 07777, c.fileMode) << c.what;
    if (c.secondName) {
      EXPECT_EQ(ReadBytes(other), ReadBytes(path)) << c.what;
    }
    EXPECT_EQ(NamesIn(scratch.path()), names) << c.what;
  }
}

// Symbolic links made before a save, each a name and the path it holds.
struct LinkCase {
  const char* what;
  std::vector<std::pair<std::string, std::string>> links;
  std::string saved;    // the name saved to
  std::string written;  // the name that holds the text afterwards; "" when none
  int error;
  Strings names;  // in the folder afterwards
};

TEST(SaveText, SavesThroughChainsOfLinksThatStayLinks) {
  const LinkCase cases[] = {
      {"dangling link: its file is made",
       {{"link.txt", "new.txt"}},
       "link.txt",
       "new.txt",
       0,
       {"link.txt", "new.txt"}},
      {"chain ending nowhere: the last name is made",
       {{"a.txt", "b.txt"}, {"b.txt", "c.txt"}},
       "a.txt",
       "c.txt",
       0,
       {"a.txt", "b.txt", "c.txt"}},
      {"relative link in a subfolder: resolved beside the link",
       {{"sub/link.txt", "../new.txt"}},
       "sub/link.txt",
       "new.txt",
       0,
       {"new.txt", "sub"}},
      {"loop: nothing is made",
       {{"a.txt", "b.txt"}, {"b.txt", "a.txt"}},
       "a.txt",
       "",
       ELOOP,
       {"a.txt", "b.txt"}},
  };
  for (const LinkCase& c : cases) {
    ScratchFolder scratch;
    for (const auto& [name, target] : c.links) {
      std::filesystem::create_directories(std::filesystem::path(scratch / name).parent_path());
      ASSERT_EQ(::symlink(target.c_str(), (scratch / name).c_str()), 0) << c.what;
    }
    EXPECT_EQ(SaveText(kNewText, scratch / c.saved), c.error) << c.what;
    for (const auto& link : c.links) {
      EXPECT_TRUE(S_ISLNK(InfoOf(scratch / link.first).st_mode)) << c.what << ": " << link.first;
    }
    if (!c.written.empty()) {
      EXPECT_EQ(ReadBytes(scratch / c.written), kNewText) << c.what;
    }
    EXPECT_EQ(NamesIn(scratch.path()), c.names) << c.what;
  }
}

// A file with another file mounted on it cannot be replaced, only written.
TEST(SaveText, WritesAFileWithAMountOnItInPlace) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount";
  ScratchFolder scratch;
  const std::string mounted = scratch.Write("mounted.txt", kOldText);
  const std::string underneath = scratch.Write("underneath.txt", "hidden");
  const int result = RunInChild(RunAs::Self, [&] {
    // The mount lives in the child's own namespace and goes with it.
    if (::unshare(CLONE_NEWNS) != 0) return 101;
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return 102;
    if (::mount(mounted.c_str(), underneath.c_str(), nullptr, MS_BIND, nullptr) != 0) return 103;
    return SaveText(kNewText, underneath);
  });
  if (result > 100) GTEST_SKIP() << "no mount namespace here (step " << result - 100 << ")";
  EXPECT_EQ(result, 0);
  EXPECT_EQ(ReadBytes(mounted), kNewText);
  EXPECT_EQ(ReadBytes(underneath), "hidden");
  EXPECT_EQ(NamesIn(scratch.path()), (Strings{"mounted.txt", "underneath.txt"}));
}

}  // namespace
}  // namespace vextora
