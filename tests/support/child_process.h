#pragma once

#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <ostream>
#include <system_error>
#include <thread>

namespace vextora::testing {

// The unprivileged user that permission cases run as: root ignores permission
// bits, so a test running as root proves nothing about them.
inline constexpr uid_t kNobody = 65534;

enum class RunAs { Self, Nobody };

// Only root can drop to nobody; elsewhere RunAs::Nobody runs as the developer,
// and a permission case would prove nothing: such tests skip, saying why.
inline bool CanActAsNobody() { return ::geteuid() == 0; }
inline constexpr const char* kNeedsRoot = "needs root to act as the user nobody";

// Makes this (root) process the user nobody: false when it could not.
inline bool DropToNobody() {
  return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

// The exit code of a child whose body threw.
inline constexpr int kChildThrew = 123;

// Runs body in a forked child and returns its result as the child's exit code
// (-1 when the child died, kChildThrew when body threw). With RunAs::Nobody a
// root test drops to uid and gid 65534 first. The child never touches the test
// framework: it reports through the exit code only (ChecksInChild, in
// child_checks.h, lets it tell what differed).
inline int RunInChild(RunAs who, const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (who == RunAs::Nobody && ::geteuid() == 0 && !DropToNobody()) ::_exit(120);
    int result = kChildThrew;
    try {
      result = body();
    } catch (...) {
      // Caught here, or the child would go on with the test's own copy.
    }
    ::_exit(result);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Drops this process to a user who may run one process at once: itself, so
// it can start no thread. Returns null, or else what went wrong.
inline const char* LimitToThisThread() {
  const rlimit one{1, 1};
  if (::setrlimit(RLIMIT_NPROC, &one) != 0) return "could not limit the user to one process";
  try {
    std::thread([] {}).join();
    return "a thread started despite the limit of one process";
  } catch (const std::system_error&) {
    return nullptr;
  }
}

// How a child ended: the signal that ended it, or else its exit code.
struct ChildEnd {
  int signal = 0;
  int exitCode = -1;
  bool operator==(const ChildEnd&) const = default;
};

inline void PrintTo(const ChildEnd& end, std::ostream* out) {
  *out << "{signal " << end.signal << ", exit code " << end.exitCode << "}";
}

// Waits for child and tells how it ended.
inline ChildEnd WaitForEnd(pid_t child) {
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return {};
  if (WIFSIGNALED(status)) return {WTERMSIG(status), -1};
  return {0, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// Runs body in a forked child, as RunInChild does, and tells how the child
// ended, for cases where a signal ends it.
inline ChildEnd RunInChildToItsEnd(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(body());
  if (child < 0) return {};
  return WaitForEnd(child);
}

}  // namespace vextora::testing
