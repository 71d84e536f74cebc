#include "files/removal_on_signal.h"

#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "files/temporary_file.h"
#include "support/child_process.h"
#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::ChildEnd;
using testing::NamesIn;
using testing::RunInChildToItsEnd;
using testing::ScratchFolder;
using Strings = std::vector<std::string>;

constexpr int kOwnHandlerExit = 7;

// A signal raised in a child while a file there is held for removal, or after
// it was let go; the child sets the signal's action first as a program might.
struct SignalCase {
  const char* what;
  void (*action)(int);  // SIG_DFL, SIG_IGN or a handler of the program
  int signal;
  bool letGoFirst;
  ChildEnd end;
  bool removed;
};

TEST(RemovalOnSignal, RemovesTheHeldFileOnlyWhereTheSignalWouldEndTheProgram) {
  const SignalCase cases[] = {
      {"SIGTERM", SIG_DFL, SIGTERM, false, {SIGTERM, -1}, true},
      {"SIGINT", SIG_DFL, SIGINT, false, {SIGINT, -1}, true},
      {"SIGTERM after letting go", SIG_DFL, SIGTERM, true, {SIGTERM, -1}, false},
      {"program's own handler stays",
       [](int) { ::_exit(kOwnHandlerExit); },
       SIGTERM,
       false,
       {0, kOwnHandlerExit},
       false},
      {"ignored signal stays ignored", SIG_IGN, SIGINT, false, {0, 0}, false},
  };
  for (const SignalCase& c : cases) {
    ScratchFolder scratch;
    const std::string path = scratch.Write("held.tmp", "1234");
    const ChildEnd end = RunInChildToItsEnd([&] {
      std::signal(c.signal, c.action);
      std::optional<RemovalOnSignal> removal(std::in_place, path);
      if (c.letGoFirst) removal.reset();
      std::raise(c.signal);
      return 0;
    });
    EXPECT_EQ(end, c.end) << c.what;
    EXPECT_EQ(std::filesystem::exists(path), !c.removed) << c.what;
  }
}

TEST(TemporaryFile, ANamedOneIsRemovedOnSigterm) {
  ScratchFolder scratch;
  const ChildEnd end = RunInChildToItsEnd([&] {
    const TemporaryFile temporary(scratch.path() + "/", TemporaryFile::Naming::Named);
    if (temporary.error() != 0 || !std::filesystem::exists(temporary.name())) return 1;
    std::raise(SIGTERM);
    return 0;
  });
  EXPECT_EQ(end, (ChildEnd{SIGTERM, -1})) << "exit 1: no named file was made";
  EXPECT_EQ(NamesIn(scratch.path()), Strings{});
}

}  // namespace
}  // namespace vextora
