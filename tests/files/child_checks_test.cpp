// The checks a forked child makes: a test whose child found something wrong
// must fail, and say what.
#include "support/child_checks.h"

#include <unistd.h>

#include <csignal>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vextora {
namespace {

using testing::ChecksInChild;
using testing::ChildChecks;
using testing::RunAs;

TEST(ChecksInChild, FailsSayingWhatDifferedAndHowTheChildEnded) {
  const std::string longText(5000, 'a');
  const struct {
    const char* what;
    std::function<void(ChildChecks&)> body;
    std::vector<std::string> told;  // empty: the checks pass
  } cases[] = {
      {"checks that hold",
       [](ChildChecks& check) {
         check.Equal("files", 2, 2);
         check.True("listed", true);
       },
       {}},
      {"each failed check",
       [](ChildChecks& check) {
         check.Equal("files", 1, 2);
         check.Equal("names", std::vector<std::string>{"a"}, {"b"});
         check.True("listed", false);
       },
       {"files: expected 2, got 1", R"(names: expected { "b" }, got { "a" })",
        "listed: does not hold"}},
      {"a check failed before a crash",
       [](ChildChecks& check) {
         check.Equal("files", 1, 2);
         ::raise(SIGKILL);
       },
       {"files: expected 2, got 1", "the child ended with {signal 9, exit code -1} (Killed)"}},
      {"a throw",
       [](ChildChecks&) { throw std::runtime_error("no such file"); },
       {"threw: no such file"}},
      {"an exit of its own",
       [](ChildChecks&) { ::_exit(3); },
       {"the child ended with {signal 0, exit code 3}"}},
      {"long values, from near their first difference",
       [&](ChildChecks& check) { check.Equal("text", longText + "b" + longText, longText + "c"); },
       {"text: expected ..." + std::string(80, 'a') + "c\", got ..." + std::string(80, 'a') + "b" +
        std::string(319, 'a') + "... (10003 characters)"}},
  };
  for (const auto& c : cases) {
    const ::testing::AssertionResult child = ChecksInChild(RunAs::Self, c.body);
    EXPECT_EQ(static_cast<bool>(child), c.told.empty()) << c.what << ": " << child.message();
    for (const std::string& part : c.told) {
      EXPECT_NE(std::string(child.message()).find(part), std::string::npos)
          << c.what << ": " << part << " not in:\n"
          << child.message();
    }
  }
}

TEST(ChecksInChild, RunsAsNobodyWhenAsked) {
  if (!testing::CanActAsNobody()) GTEST_SKIP() << testing::kNeedsRoot;
  const ::testing::AssertionResult child = ChecksInChild(RunAs::Nobody, [](ChildChecks& check) {
    check.Equal("user", ::geteuid(), testing::kNobody);
  });
  EXPECT_TRUE(child);
}

}  // namespace
}  // namespace vextora
