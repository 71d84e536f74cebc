#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "support/child_process.h"

namespace vextora::testing {

// The checks of a forked child. The child cannot fail the parent's test
// itself, so each check that fails is written at once, as a line saying what
// differed, to a file the parent reads once the child has ended; a check that
// failed before a crash is told too.
class ChildChecks {
 public:
  explicit ChildChecks(int reportFd) : reportFd_(reportFd) {}

  // Tells "what: expected ..., got ..." unless actual == expected. Returns
  // whether they were equal, for a body that cannot go on otherwise.
  template <typename Actual>
  bool Equal(std::string_view what, const Actual& actual,
             const std::type_identity_t<Actual>& expected) {
    if (actual == expected) return true;
    std::string shownExpected = ::testing::PrintToString(expected);
    std::string shownActual = ::testing::PrintToString(actual);
    CutToTheDifference(shownExpected, shownActual);
    Fail(std::string(what) + ": expected " + shownExpected + ", got " + shownActual);
    return false;
  }

  // Tells "what: does not hold" unless holds; returns holds.
  bool True(std::string_view what, bool holds) {
    if (!holds) Fail(std::string(what) + ": does not hold");
    return holds;
  }

  void Fail(std::string message) {
    failed_ = true;
    message += '\n';
    for (std::size_t written = 0; written < message.size();) {
      const ssize_t n = ::write(reportFd_, message.data() + written, message.size() - written);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;
      written += static_cast<std::size_t>(n);
    }
  }

  bool failed() const { return failed_; }

 private:
  // Long values (a whole file's text) are shown only from a little before
  // where they first differ, and only so far, lest they bury the line.
  static void CutToTheDifference(std::string& a, std::string& b) {
    constexpr std::size_t kBefore = 80;
    constexpr std::size_t kShown = 400;
    const std::size_t differs = static_cast<std::size_t>(
        std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
    const std::size_t from = differs > kBefore ? differs - kBefore : 0;
    for (std::string* shown : {&a, &b}) {
      const std::size_t length = shown->size();
      *shown = (from > 0 ? "..." : "") + shown->substr(from, kShown) +
               (length > from + kShown ? "... (" + std::to_string(length) + " characters)" : "");
    }
  }

  int reportFd_;
  bool failed_ = false;
};

namespace child_checks_detail {

inline std::string ReadFrom(int fd) {
  std::string text;
  char buffer[4096];
  for (off_t at = 0;;) {
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return text;
    text.append(buffer, static_cast<std::size_t>(n));
    at += n;
  }
}

}  // namespace child_checks_detail

// Runs body in a forked child, as RunInChild does (with RunAs::Nobody a root
// test drops to the user nobody first), and passes when the child ended
// normally with none of its checks failed; otherwise the failure names each
// failed check and how the child ended. Use it as
//   const ::testing::AssertionResult child = ChecksInChild(...);
//   EXPECT_TRUE(child);
inline ::testing::AssertionResult ChecksInChild(RunAs who,
                                                const std::function<void(ChildChecks&)>& body) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> report(std::tmpfile(), &std::fclose);
  if (!report) {
    return ::testing::AssertionFailure()
           << "no file for the child's report: " << std::strerror(errno);
  }
  const int reportFd = ::fileno(report.get());
  const ChildEnd end = RunInChildToItsEnd([&] {
    ChildChecks checks(reportFd);
    if (who == RunAs::Nobody && CanActAsNobody() && !DropToNobody()) {
      checks.Fail("could not become the user nobody");
    } else {
      try {
        body(checks);
      } catch (const std::exception& e) {
        checks.Fail(std::string("threw: ") + e.what());
      } catch (...) {
        // Caught here, or the child would go on with the test's own copy.
        checks.Fail("threw");
      }
    }
    return checks.failed() ? 1 : 0;
  });
  const std::string told = child_checks_detail::ReadFrom(reportFd);
  if (end == ChildEnd{0, 0} && told.empty()) return ::testing::AssertionSuccess();
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  failure << "in the child:\n" << told;
  if (end != ChildEnd{0, told.empty() ? 0 : 1}) {
    failure << "the child ended with " << ::testing::PrintToString(end);
    if (end.signal != 0) failure << " (" << ::strsignal(end.signal) << ")";
  }
  return failure;
}

// Runs body as ChecksInChild does, as the user nobody in a child that cannot
// start a thread (as in a container with a low process limit); a thread that
// could start all the same fails the checks, so that a case cannot pass
// without the work having been done on the one thread. Root only.
inline ::testing::AssertionResult ChecksWithoutThreads(
    const std::function<void(ChildChecks&)>& body) {
  return ChecksInChild(RunAs::Nobody, [&](ChildChecks& checks) {
    if (const char* failure = LimitToThisThread()) {
      checks.Fail(failure);
    } else {
      body(checks);
    }
  });
}

}  // namespace vextora::testing
