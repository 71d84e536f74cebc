#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/file_descriptor.h"
#include "files/safe_save.h"
#include "files/save_batch.h"
#include "support/child_process.h"
#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::ChildEnd;
using testing::NamesIn;
using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WaitForEnd;
using Strings = std::vector<std::string>;

// Text of the given size in which every position differs from its
// neighbours', so a lost, repeated or reordered piece shows.
std::string CountingText(std::size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += std::to_string(text.size()) + ' ';
  text.resize(bytes);
  return text;
}

// A child of the test, killed if the test stops before it ends.
class Child {
 public:
  explicit Child(pid_t pid) : pid_(pid) {}
  ~Child() {
    if (pid_ > 0) Kill();
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t pid() const { return pid_; }
  ChildEnd Kill() {
    ::kill(pid_, SIGKILL);
    return Wait();
  }
  ChildEnd Wait() {
    const ChildEnd end = WaitForEnd(pid_);
    pid_ = 0;
    return end;
  }

 private:
  pid_t pid_;
};

// Runs a child that stops until traced, then saves text at path.
pid_t StartTracedSave(const std::string& text, const std::string& path) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::raise(SIGSTOP);
    ::_exit(SaveText(text, path));
  }
  return child;
}

// Lets a traced child run until it is about to make a system call that stop
// accepts and returns that call, or nothing when the child ends first.
template <typename Stop>
std::optional<__ptrace_syscall_info> StopAtCall(pid_t child, Stop stop) {
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) return std::nullopt;
  ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  for (long pass = 0;; pass = 0) {
    if (::ptrace(PTRACE_SYSCALL, child, nullptr, pass) != 0) return std::nullopt;
    if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) return std::nullopt;
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      pass = WSTOPSIG(status);  // a signal of the child's own, handed on
      continue;
    }
    __ptrace_syscall_info call{};
    if (::ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof call, &call) <= 0) return std::nullopt;
    if (call.op == PTRACE_SYSCALL_INFO_ENTRY && stop(call)) return call;
  }
}

// Lets a traced child run until it is about to write bytes bytes at once and
// returns the descriptor it writes to, or -1 when it ends first.
int StopAtWriteOf(pid_t child, std::size_t bytes) {
  const auto call = StopAtCall(child, [bytes](const __ptrace_syscall_info& c) {
    return c.entry.nr == SYS_write && c.entry.args[2] == bytes;
  });
  return call ? static_cast<int>(call->entry.args[0]) : -1;
}

TEST(InterruptedSave, KillingTheProgramMidSaveLeavesOnlyTheOldFile) {
  ScratchFolder scratch;
  const std::string path = scratch.Write("old.txt", "old content");
  const std::string text = CountingText((1 << 20) + 3);
  Child child(StartTracedSave(text, path));
  ASSERT_GT(child.pid(), 0);

  const int fd = StopAtWriteOf(child.pid(), text.size());
  ASSERT_GE(fd, 0) << "the save ended without writing the text at once";
  struct stat written {};
  const std::string writtenPath =
      "/proc/" + std::to_string(child.pid()) + "/fd/" + std::to_string(fd);
  ASSERT_EQ(::stat(writtenPath.c_str(), &written), 0);
  EXPECT_EQ(written.st_nlink, 0u) << "the file being written has a name";
  EXPECT_EQ(NamesIn(scratch.path()), Strings{"old.txt"});

  EXPECT_EQ(child.Kill(), (ChildEnd{SIGKILL, -1}));
  EXPECT_EQ(NamesIn(scratch.path()), Strings{"old.txt"});
  EXPECT_EQ(ReadBytes(path), "old content");
}

// The calls by which a save changes what is on the device.
bool ChangesTheDevice(long call) {
  switch (call) {
    case SYS_write:
    case SYS_fsync:
    case SYS_fdatasync:
    case SYS_syncfs:
    case SYS_linkat:
    case SYS_rename:
    case SYS_renameat:
    case SYS_renameat2:
      return true;
    default:
      return false;
  }
}

struct BatchedSave {
  std::string name;
  std::string oldText;  // empty: the file does not exist before
  std::string newText;
};

// Runs a child that stops until traced, then saves every file in one batch.
pid_t StartTracedBatch(const std::string& folder, const std::vector<BatchedSave>& saves) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::raise(SIGSTOP);
    SaveBatch batch;
    for (const BatchedSave& save : saves) batch.Add(save.newText, folder + "/" + save.name);
    int failed = 0;
    for (int error : batch.Commit()) failed += error != 0;
    ::_exit(failed);
  }
  return child;
}

// Killed before any step that changes the device, a batch leaves each file
// with its old or its new content, whole, and no other file. The one exception
// is the instant between naming a replacement and renaming it over its
// target, which a kill -9 alone can hit: that hidden name stays.
TEST(InterruptedSave, KillingABatchAtAnyStepLeavesEachFileOldOrNew) {
  const std::vector<BatchedSave> saves = {
      {"a.txt", "old a", "new a, longer than the old"},
      {"b.txt", "old b", CountingText(100000)},
      {"fresh.txt", "", "a file the batch creates"},
      {"c.txt", "old c, longer than the new", "new c"},
  };
  int step = 1;
  for (;; ++step) {
    ScratchFolder scratch;
    for (const BatchedSave& save : saves) {
      if (!save.oldText.empty()) scratch.Write(save.name, save.oldText);
    }
    Child child(StartTracedBatch(scratch.path(), saves));
    ASSERT_GT(child.pid(), 0);
    int seen = 0;
    const auto call = StopAtCall(child.pid(), [&](const __ptrace_syscall_info& c) {
      return ChangesTheDevice(static_cast<long>(c.entry.nr)) && ++seen == step;
    });
    if (!call) {
      child.Wait();  // it ended, seen by StopAtCall: this only lets it go
      for (const BatchedSave& save : saves) EXPECT_EQ(ReadBytes(scratch / save.name), save.newText);
      break;
    }
    ASSERT_EQ(child.Kill(), (ChildEnd{SIGKILL, -1}));

    Strings expected;
    for (const BatchedSave& save : saves) {
      const bool exists = std::filesystem::exists(scratch / save.name);
      if (exists) expected.push_back(save.name);
      const std::string text = exists ? ReadBytes(scratch / save.name) : std::string();
      EXPECT_TRUE(text == save.oldText || text == save.newText)
          << save.name << " is torn when killed at step " << step;
    }
    Strings names = NamesIn(scratch.path());
    const bool renaming = call->entry.nr == SYS_rename || call->entry.nr == SYS_renameat ||
                          call->entry.nr == SYS_renameat2;
    if (renaming)
      std::erase_if(names, [](const std::string& n) { return n.starts_with(".vextora-"); });
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected) << "killed at step " << step << " (system call " << call->entry.nr
                               << ")";
  }
  // Four writes, the sync, three renames, a link of the new file, the folder's sync.
  EXPECT_GE(step, 10) << "the batch took fewer steps than it has";
}

// The system call child sleeps in, as /proc shows it: the number and the
// third argument; {-1, 0} while it runs.
std::pair<long, unsigned long> SleepingCall(pid_t child) {
  std::ifstream in("/proc/" + std::to_string(child) + "/syscall");
  long number = -1;
  unsigned long first = 0, second = 0, third = 0;
  if (!(in >> number >> std::hex >> first >> second >> third)) return {-1, 0};
  return {number, third};
}

// Waits until child sleeps in a write of fewer than below bytes, and tells
// whether it does (it may end instead).
bool WaitForWriteBelow(pid_t child, std::size_t below) {
  for (;;) {
    const auto [number, bytes] = SleepingCall(child);
    if (number == SYS_write && bytes < below) return true;
    siginfo_t ended{};
    if (::waitid(P_PID, child, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == child) {
      return false;
    }
    ::usleep(1000);
  }
}

// Waits until child sleeps in the system call number, and tells whether it
// does (it may end instead).
bool WaitForSleepIn(pid_t child, long number) {
  while (SleepingCall(child).first != number) {
    siginfo_t ended{};
    if (::waitid(P_PID, child, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == child) {
      return false;
    }
    ::usleep(1000);
  }
  return true;
}

// Two saves of a file with two names, both written in place: the second
// waits while the first writes, so the file ends with the second's text,
// whole, where it would otherwise mix both (the first's write landing after
// the second's truncation, or zeros where the longer text had been).
TEST(InterruptedSave, SavesInPlaceOfOneFileFollowOneAnother) {
  ScratchFolder scratch;
  const std::string path = scratch.Write("linked.txt", "old content");
  ASSERT_EQ(::link(path.c_str(), (scratch / "other.txt").c_str()), 0);
  const std::string firstText = CountingText(100000);
  const std::string secondText = "the second save";

  Child first(StartTracedSave(firstText, path));
  ASSERT_GT(first.pid(), 0);
  ASSERT_GE(StopAtWriteOf(first.pid(), firstText.size()), 0) << "the first save never wrote";
  Child second(::fork());
  if (second.pid() == 0) ::_exit(SaveText(secondText, path));
  ASSERT_GT(second.pid(), 0);

  EXPECT_TRUE(WaitForSleepIn(second.pid(), SYS_flock)) << "the second save did not wait";
  ASSERT_EQ(::ptrace(PTRACE_DETACH, first.pid(), nullptr, 0), 0);

  EXPECT_EQ(first.Wait(), (ChildEnd{0, 0}));
  EXPECT_EQ(second.Wait(), (ChildEnd{0, 0}));
  EXPECT_EQ(ReadBytes(path), secondText);
  EXPECT_EQ(ReadBytes(scratch / "other.txt"), ReadBytes(path));
  EXPECT_EQ(NamesIn(scratch.path()), (Strings{"linked.txt", "other.txt"}));
}

std::string ReadToEnd(int fd) {
  std::string bytes;
  char buffer[65536];
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, got);
  return bytes;
}

// A writer to a full pipe sleeps; a signal then cuts its write short, or,
// with nothing written yet, fails it with EINTR. Both must go on.
TEST(InterruptedSave, WritingGoesOnAfterAShortWriteAndAnInterruption) {
  ScratchFolder scratch;
  const std::string fifo = scratch / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
  FileDescriptor reader(::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  ASSERT_TRUE(reader.valid());
  const int capacity = ::fcntl(reader.get(), F_GETPIPE_SZ);
  ASSERT_GT(capacity, 0);
  const std::string text = CountingText(4 * static_cast<std::size_t>(capacity));

  Child child(::fork());
  if (child.pid() == 0) {
    struct sigaction interrupt {};
    interrupt.sa_handler = [](int) {};  // without SA_RESTART: the write returns
    ::sigaction(SIGUSR1, &interrupt, nullptr);
    ::_exit(SaveText(text, fifo));
  }
  ASSERT_GT(child.pid(), 0);

  ASSERT_TRUE(WaitForWriteBelow(child.pid(), text.size() + 1)) << "the first write never waited";
  ::kill(child.pid(), SIGUSR1);
  ASSERT_TRUE(WaitForWriteBelow(child.pid(), text.size())) << "gave up after a short write";
  ::kill(child.pid(), SIGUSR1);
  ::fcntl(reader.get(), F_SETFL, 0);

  const std::string received = ReadToEnd(reader.get());
  EXPECT_EQ(received.size(), text.size());
  EXPECT_TRUE(received == text) << "the reader got other bytes than were saved";
  EXPECT_EQ(child.Wait(), (ChildEnd{0, 0}));
}

}  // namespace
}  // namespace vextora
