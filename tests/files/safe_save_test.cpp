#include "files/safe_save.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "files/file_descriptor.h"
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

// The value of the extended attribute name of the file at path, or nothing.
std::optional<std::string> Attribute(const std::string& path, const std::string& name) {
  char value[4096];
  const ssize_t size = ::getxattr(path.c_str(), name.c_str(), value, sizeof value);
  if (size < 0) return std::nullopt;
  return std::string(value, static_cast<std::size_t>(size));
}

// What an existing file carries besides its content, and how a save keeps it.
struct AttributeCase {
  const char* what;
  RunAs who;
  uid_t owner;
  const char* name;     // of the attribute set on the file before the save
  const char* setfacl;  // or an ACL given by setfacl -m
  bool sameInode;       // written in place
};

// A replacement takes the old file's extended attributes and ACL; where the
// saver may not give it one, the file is written in place and keeps them.
TEST(SaveText, KeepsTheExtendedAttributesAndTheAclOfAnExistingFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as nobody and set security.*";
  const AttributeCase cases[] = {
      {"user attribute: replaced, attribute kept", RunAs::Self, kRoot, "user.origin", nullptr,
       false},
      {"ACL letting nobody write: replaced, ACL and mask kept", RunAs::Self, kRoot, nullptr,
       "u:nobody:rw", false},
      {"attribute only root may set, saved by nobody: in place", RunAs::Nobody, kNobody,
       "security.origin", nullptr, true},
  };
  const std::string kAcl = "system.posix_acl_access";
  for (const AttributeCase& c : cases) {
    ScratchFolder scratch;
    ::chmod(scratch.path().c_str(), 0777);
    const std::string path = scratch.Write("old.txt", kOldText);
    ASSERT_EQ(::chown(path.c_str(), c.owner, c.owner), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    if (c.name != nullptr && ::setxattr(path.c_str(), c.name, "made here", 9, 0) != 0) {
      GTEST_SKIP() << "the file system takes no " << c.name << " attribute: " << errno;
    }
    if (c.setfacl != nullptr &&
        std::system(
            ("setfacl -m " + std::string(c.setfacl) + " " + path + " 2>/dev/null").c_str()) != 0) {
      GTEST_SKIP() << "no ACL here: setfacl (Debian's acl package) is missing or refused";
    }
    const std::string attribute = c.name != nullptr ? c.name : kAcl;
    const std::optional<std::string> before = Attribute(path, attribute);
    ASSERT_TRUE(before) << c.what;
    const struct stat old = InfoOf(path);

    EXPECT_EQ(RunInChild(c.who, [&] { return SaveText(kNewText, path); }), 0) << c.what;

    const struct stat after = InfoOf(path);
    EXPECT_EQ(ReadBytes(path), kNewText) << c.what;
    EXPECT_EQ(after.st_ino == old.st_ino, c.sameInode) << c.what;
    EXPECT_EQ(Attribute(path, attribute), before) << c.what;
    EXPECT_EQ(after.st_mode & 07777, old.st_mode & 07777)
        << c.what << ": the ACL mask is the group bits";
    EXPECT_EQ(NamesIn(scratch.path()), Strings{"old.txt"}) << c.what;
    if (c.setfacl != nullptr) {
      const int nobodyWrites = RunInChild(RunAs::Nobody, [&] {
        FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
        return file.valid() ? 0 : errno;
      });
      EXPECT_EQ(nobodyWrites, 0) << c.what << ": the user the ACL names lost write access";
    }
  }
}

// How a case gets the descriptor a save writes through: a file the shell
// opened with ">>", or a pipe.
enum class Receiver { AppendedFile, Pipe };

// A name that stands for one of the program's descriptors, saved to while
// the descriptor is the case's receiver.
struct DescriptorCase {
  const char* path;  // "link" for a link in the folder to /dev/stdout
  int fd;            // the descriptor the name stands for
  Receiver receiver;
};

// /dev/stdout and the like write through the descriptor the shell set up:
// ">> log" keeps its earlier lines, and a pipe gets the text.
TEST(SaveText, WritesNamesOfTheProgramsDescriptorsThroughThem) {
  const DescriptorCase cases[] = {
      {"/dev/stdout", 1, Receiver::AppendedFile},     {"/dev/stdout", 1, Receiver::Pipe},
      {"/dev/stderr", 2, Receiver::AppendedFile},     {"/dev/fd/7", 7, Receiver::Pipe},
      {"/proc/self/fd/7", 7, Receiver::AppendedFile}, {"link", 1, Receiver::AppendedFile},
  };
  const std::string earlier = "earlier line\n";
  for (const DescriptorCase& c : cases) {
    ScratchFolder scratch;
    const std::string log = scratch.Write("log", earlier);
    const std::string path = std::string(c.path) == "link" ? scratch / "link" : c.path;
    if (path == scratch / "link") {
      ASSERT_EQ(::symlink("/dev/stdout", path.c_str()), 0);
    }
    int ends[2] = {-1, -1};
    ASSERT_EQ(::pipe(ends), 0);
    FileDescriptor readEnd(ends[0]);
    FileDescriptor writeEnd(ends[1]);
    const struct stat old = InfoOf(log);

    const int error = RunInChild(RunAs::Self, [&] {
      const int receiver = c.receiver == Receiver::Pipe
                               ? writeEnd.get()
                               : ::open(log.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
      if (::dup2(receiver, c.fd) != c.fd) return 100;
      return SaveText(kNewText, path);
    });
    writeEnd.Reset(-1);

    const std::string what = std::string(c.path) + (c.receiver == Receiver::Pipe ? " | " : " >> ");
    EXPECT_EQ(error, 0) << what;
    if (c.receiver == Receiver::Pipe) {
      char got[64] = {};
      EXPECT_EQ(::read(readEnd.get(), got, sizeof got), static_cast<ssize_t>(kNewText.size()))
          << what;
      EXPECT_EQ(std::string(got), kNewText) << what;
    }
    const std::string logAfter = c.receiver == Receiver::Pipe ? earlier : earlier + kNewText;
    EXPECT_EQ(ReadBytes(log), logAfter) << what;
    EXPECT_EQ(InfoOf(log).st_ino, old.st_ino) << what;
    const Strings names = path == scratch / "link" ? Strings{"link", "log"} : Strings{"log"};
    EXPECT_EQ(NamesIn(scratch.path()), names) << what;
  }
}

// A fifo is opened and written, never replaced by a file.
TEST(SaveText, WritesAFifoAndLeavesItAFifo) {
  ScratchFolder scratch;
  const std::string fifo = scratch / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
  ASSERT_EQ(::symlink("fifo", (scratch / "link").c_str()), 0);
  FileDescriptor reader(::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  ASSERT_TRUE(reader.valid());
  for (const char* name : {"fifo", "link"}) {
    EXPECT_EQ(SaveText(kNewText, scratch / name), 0) << name;
    char got[64] = {};
    EXPECT_EQ(::read(reader.get(), got, sizeof got), static_cast<ssize_t>(kNewText.size())) << name;
    EXPECT_EQ(std::string(got), kNewText) << name;
    EXPECT_TRUE(S_ISFIFO(InfoOf(fifo).st_mode)) << name;
  }
  EXPECT_EQ(NamesIn(scratch.path()), (Strings{"fifo", "link"}));
}

}  // namespace
}  // namespace vextora
