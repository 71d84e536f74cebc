// The command line on names that are no UTF-8, on a full device, on standard
// output's own names, on a folder another batch writes in and where no thread
// can start.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/folder_pairs.h"
#include "cli/escape_controls.h"
#include "cli/message_texts.h"
#include "cli_run.h"
#include "engine/patterns.h"
#include "files/file_descriptor.h"
#include "support/child_checks.h"
#include "support/child_process.h"
#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::ChecksInChild;
using testing::ChildChecks;
using testing::CliRun;
using testing::Invoke;
using testing::NamesIn;
using testing::ReadBytes;
using testing::RunAs;
using testing::ScratchFolder;
using Strings = std::vector<std::string>;

// Messages are UTF-8, a name that is not shown decoded as GB18030 (a byte that
// decodes to nothing as U+FFFD), while standard output keeps a path's bytes.
TEST(CliNames, TallyTakesFoldersAndFilesNamedInGbkOrLatin1AndTellsThemInUtf8) {
  ScratchFolder scratch;
  const std::string folder = scratch / "\xB2\xE2\xCA\xD4";
  scratch.Write("\xB2\xE2\xCA\xD4/\xFF.txt", "1234");
  scratch.Write("\xB2\xE2\xCA\xD4/caf\xE9.txt", "1234 5678");
  ASSERT_EQ(::symlink("gone", (folder + "/\xB2.txt").c_str()), 0);

  const CliRun run = Invoke({"tally", "--from", "2", folder});

  EXPECT_EQ(run.status, kExitFileFailure);
  EXPECT_EQ(run.out, "1234 ");
  EXPECT_EQ(run.err, scratch / "测试/\uFFFD.txt不存在！ (No such file or directory)\n码数: 1\n");
}

TEST(CliNames, PairsPrintsPairFilesNamedAfterGbkAndLatin1SubFolders) {
  ScratchFolder scratch;
  scratch.Write("\xB2\xE2\xCA\xD4/a.txt", "1234");
  scratch.Write("caf\xE9/\xFF.txt", "1234");

  const CliRun run = Invoke({"pairs", "--from", "2", "--to", "2", scratch.path()});

  const std::string pairFile = scratch / "caf\xE9_\xB2\xE2\xCA\xD4.txt";
  EXPECT_EQ(run.status, kExitSuccess);
  EXPECT_EQ(run.out, pairFile + "\n");
  EXPECT_EQ(run.err, std::string(cli_text::kPairsDone) + "\n");
  EXPECT_EQ(ReadBytes(pairFile), "1234");
}

TEST(EscapeControls, WritesOutWhatSteersATerminalAndKeepsTheRest) {
  const struct {
    const char* what;
    std::string text;
    std::string shown;
  } cases[] = {
      {"escape sequence", "a\x1b[2Jb", "a\\x1b[2Jb"},
      {"line ends and tab", "1\r2\n3\t", "1\\x0d2\\x0a3\\x09"},
      {"NUL and DEL", std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
      {"C1 controls, at both ends",
       "\xC2\x80"
       "\xC2\x9B"
       "31m\xC2\x9F",
       "\\u0080\\u009b31m\\u009f"},
      {"bidirectional controls", "\u202A\u202E\u2066\u2069", "\\u202a\\u202e\\u2066\\u2069"},
      {"their neighbours stay", "\xC2\xA0\u2029\u202F\u2065\u206A",
       "\xC2\xA0\u2029\u202F\u2065\u206A"},
      {"text, backslashes and four-byte characters", "测试 C:\\x \U0001F600",
       "测试 C:\\x \U0001F600"},
      {"bytes that start no character", "\xFF\xC2", "\\xff\\xc2"},
  };
  for (const auto& c : cases) EXPECT_EQ(EscapeControls(c.text), c.shown) << c.what;
}

// True when text holds nothing a terminal would act on but line ends.
bool OnlyVisible(const std::string& text) {
  const bool bytes = std::none_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && byte != '\n') || byte == 0x7F;
  });
  return bytes && text.find("\xC2\x9B") == std::string::npos &&
         text.find("\u202E") == std::string::npos;
}

// Names and draws lines are quoted on standard error by every command, each
// with its controls written out; standard output keeps a path's bytes.
TEST(CliControls, StandardErrorShowsControlsOfNamesAndLinesWrittenOut) {
  ScratchFolder scratch;
  const std::string hostile = "x\x1b]0;owned\x07\u202E\xC2\x9B.txt";
  const std::string shown = "x\\x1b]0;owned\\x07\\u202e\\u009b.txt";
  scratch.Write("numbers/1.txt", "1234");
  ASSERT_EQ(::symlink("gone", (scratch / "numbers/" + hostile).c_str()), 0);
  scratch.Write("periods/2024001/a.txt", "1234");
  const std::string draws = scratch.Write("draws.txt", "2024001 1234\n2024002\x1b[2J 1\r234\n");
  const struct {
    const char* what;
    std::vector<std::string> args;
    int status;
    std::string told;
  } cases[] = {
      {"tally", {"tally", scratch / "numbers"}, kExitFileFailure, shown + "不存在！"},
      {"check", {"check", "--draw", "1234", scratch / "numbers"}, kExitFileFailure, shown},
      {"pairs",
       {"pairs", scratch / "gone\r\x1b[1A"},
       kExitFileFailure,
       scratch / "gone\\x0d\\x1b[1A: No such file or directory"},
      {"backtest",
       {"backtest", "--draws", draws, scratch / "periods"},
       kExitFileFailure,
       "2024002\\x1b[2J"},
      {"usage", {"\x1b[31mtally"}, kExitUsage, "\"\\x1b[31mtally\""},
  };
  for (const auto& c : cases) {
    const CliRun run = Invoke(c.args);
    EXPECT_EQ(run.status, c.status) << c.what;
    EXPECT_TRUE(OnlyVisible(run.err)) << c.what << ": " << run.err;
    EXPECT_NE(run.err.find(c.told), std::string::npos) << c.what << ": " << run.err;
  }
}

TEST(CliControls, PairsPrintsAPairFilesPathAsItsBytes) {
  ScratchFolder scratch;
  scratch.Write("a\x1b[2J/1.txt", "1234");
  scratch.Write("b\u202E/1.txt", "1234");

  const CliRun run = Invoke({"pairs", scratch.path()});

  EXPECT_EQ(run.status, kExitSuccess);
  EXPECT_EQ(run.out, scratch / "a\x1b[2J_b\u202E.txt\n");
}

// The child fills the device (a file-size limit).
TEST(CliFullDevice, TallyOutputFailsWithOneAndKeepsTheOldFile) {
  ScratchFolder scratch;
  scratch.Write("numbers/1.txt", "1234 5678");
  const std::string output = scratch.Write("A.txt", "old result");

  const ::testing::AssertionResult child = ChecksInChild(RunAs::Self, [&](ChildChecks& check) {
    const rlimit small{100, 100};
    ::setrlimit(RLIMIT_FSIZE, &small);
    std::signal(SIGXFSZ, SIG_IGN);
    // From 0 every one of the 10000 candidates is listed: far past the limit.
    const CliRun run = Invoke({"tally", "--from", "0", "--output", output, scratch / "numbers"});
    check.Equal("exit status", run.status, kExitFileFailure);
    check.Equal("standard error", run.err,
                "写入失败的原因是:13 (" + output + ": File too large)\n码数: 10000\n");
  });

  EXPECT_TRUE(child);
  EXPECT_EQ(ReadBytes(output), "old result");
  EXPECT_EQ(NamesIn(scratch.path()), (Strings{"A.txt", "numbers"}));
}

// The program itself, with its standard output on a full device or closed:
// the result is lost, so the run fails and says why.
struct ProgramRun {
  int status = -1;
  std::string err;
};

// How the program runs: as it is started, or as the user nobody where it
// can start no thread.
enum class Threads { Any, None };

// Runs the program with stdoutFd as its standard output, closed when -1.
ProgramRun RunProgram(const std::vector<std::string>& args, int stdoutFd,
                      const ScratchFolder& scratch, Threads threads = Threads::Any) {
  const std::string errPath = scratch / "err";
  const pid_t child = ::fork();
  if (child == 0) {
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(err, STDERR_FILENO);
    ::close(STDOUT_FILENO);
    if (stdoutFd >= 0 && ::dup2(stdoutFd, STDOUT_FILENO) != STDOUT_FILENO) ::_exit(120);
    if (threads == Threads::None) {
      if (!testing::DropToNobody()) ::_exit(120);
      if (const char* failure = testing::LimitToThisThread()) {
        std::fputs(failure, stderr);  // told with the run's standard error
        ::_exit(120);
      }
      // LeakSanitizer checks at exit from a thread of its own, which the limit
      // refuses; the sanitized build then fails the run for want of it.
      ::setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
    }
    std::vector<char*> argv{const_cast<char*>(VEXTORA_CLI_PATH)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(121);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(errPath)};
}

TEST(CliStandardOutput, AResultThatCannotBeWrittenFailsWithItsReason) {
  ScratchFolder scratch;
  scratch.Write("numbers/1.txt", "1234");
  scratch.Write("pairs/A/1.txt", "1234");
  scratch.Write("pairs/B/1.txt", "1234");
  const struct {
    const char* what;
    std::vector<std::string> args;
    const char* stdoutPath;
    std::string told;
  } cases[] = {
      {"tally to a full device",
       {"tally", "--from", "0", scratch / "numbers"},
       "/dev/full",
       "standard output: No space left on device"},
      {"tally to a closed descriptor",
       {"tally", scratch / "numbers"},
       nullptr,
       "standard output: Bad file descriptor"},
      {"pairs to a full device",
       {"pairs", scratch / "pairs"},
       "/dev/full",
       "standard output: No space left on device"},
  };
  for (const auto& c : cases) {
    const FileDescriptor out(c.stdoutPath != nullptr ? ::open(c.stdoutPath, O_WRONLY | O_CLOEXEC)
                                                     : -1);
    const ProgramRun run = RunProgram(c.args, out.get(), scratch);
    EXPECT_EQ(run.status, 1) << c.what << ": " << run.err;
    EXPECT_NE(run.err.find("写入失败的原因是:"), std::string::npos) << c.what << ": " << run.err;
    EXPECT_NE(run.err.find(c.told), std::string::npos) << c.what << ": " << run.err;
  }
  // The pair files themselves are written all the same.
  EXPECT_EQ(ReadBytes(scratch / "pairs/A_B.txt").substr(0, 4), "1234");
}

// "-" and the names of standard output write where the shell pointed
// standard output: "> log" and ">> log" keep what the log held, a pipe gets
// the result.
TEST(CliStandardOutput, OutputToStandardOutputWritesThroughItsDescriptor) {
  ScratchFolder scratch;
  scratch.Write("numbers/1.txt", "1234");
  const std::string earlier = "earlier line\n";
  const struct {
    const char* output;
    bool pipe;  // else ">> log"
  } cases[] = {{"-", true},           {"-", false},
               {"/dev/stdout", true}, {"/dev/stdout", false},
               {"/dev/fd/1", false},  {"/proc/self/fd/1", true}};
  for (const auto& c : cases) {
    const std::string log = scratch.Write("log", earlier);
    int ends[2] = {-1, -1};
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    const FileDescriptor readEnd(ends[0]);
    FileDescriptor writeEnd(ends[1]);
    const FileDescriptor appended(::open(log.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
    const ProgramRun run = RunProgram({"tally", "--output", c.output, scratch / "numbers"},
                                      c.pipe ? writeEnd.get() : appended.get(), scratch);
    writeEnd.Reset(-1);
    char piped[64] = {};
    const ssize_t pipedBytes = ::read(readEnd.get(), piped, sizeof piped);

    const std::string what = std::string(c.output) + (c.pipe ? " | " : " >> log");
    EXPECT_EQ(run.status, 0) << what << ": " << run.err;
    EXPECT_EQ(run.err, "码数: 1\n") << what;
    EXPECT_EQ(std::string(piped, static_cast<std::size_t>(std::max<ssize_t>(pipedBytes, 0))),
              c.pipe ? "1234 " : "")
        << what;
    EXPECT_EQ(ReadBytes(log), c.pipe ? earlier : earlier + "1234 ") << what;
  }
  EXPECT_EQ(NamesIn(scratch.path()), (Strings{"err", "log", "numbers"}));
}

// While a batch writes into a folder, `pairs` on it does nothing and fails.
TEST(CliPairs, AFolderAnotherBatchWritesInFailsWithOne) {
  ScratchFolder scratch;
  scratch.Write("A/a.txt", "1234");
  scratch.Write("B/b.txt", "1234");
  std::optional<CliRun> run;
  FolderPairsHooks hooks;
  hooks.onProgress = [&](std::int64_t, std::int64_t) {
    if (!run) run = Invoke({"pairs", scratch.path()});
  };
  RunFolderPairs(scratch.path(), StatType::Direct, {0, 100}, hooks);

  ASSERT_TRUE(run);
  EXPECT_EQ(run->status, kExitFileFailure);
  EXPECT_EQ(run->out, "");
  EXPECT_EQ(run->err, "另一个目录统计正在向" + scratch.path() + "写入结果，请等它结束后再试！\n");
}

// A filter file that is no filter stops every command that takes one before it
// reads anything, naming the place: line, column and path.
TEST(CliFilterFile, AFaultIsToldWithItsPlaceAndExitsWithTwo) {
  ScratchFolder scratch;
  scratch.Write("numbers/a.txt", "1234");
  const struct {
    const char* text;
    std::string told;  // after "<file>："
  } cases[] = {
      {"{\"conditions\": [\n  {\"sum\": [1, 2]},,\n]}",
       "第 2 行第 19 列：不是有效的 JSON（或不是 UTF-8 文本）"},
      {"\xEF\xBB\xBF{\"conditions\": [{\"spam\": [1, 2]}]}",
       "第 1 行第 18 列，conditions[0].spam：不认识的名称“spam”"},
      {"{\"conditions\": [{\"sum\": [20, 10]}]}",
       "第 1 行第 25 列，conditions[0].sum：范围 [a, b] 的 a 大于 b"},
      {"{\"conditions\": [{\"span\": [0, 10]}]}",
       "第 1 行第 30 列，conditions[0].span[1]：应在 0 到 9 之间"},
      {"{\"conditions\": [{\"kill\": \"0x\"}]}",
       "第 1 行第 26 列，conditions[0].kill：“x”不是数字 0-9"},
      {"{\"conditions\": [{\"big_small\": [\"B小B\"]}]}",
       "第 1 行第 32 列，conditions[0].big_small[0]：长度应为 4"},
      {"{\"conditions\": [{\"odd_even\": [\"OeOE\"]}]}",
       "第 1 行第 31 列，conditions[0].odd_even[0]：“e”应为大写"},
      {"{\"conditions\": [{\"position\": [\"1\"]}]}",
       "第 1 行第 30 列，conditions[0].position：长度应为 4"},
      {"{\"errors\": [0, 1]}", "第 1 行第 1 列：缺少“conditions”"},
  };
  for (const auto& c : cases) {
    const std::string filter = scratch.Write("f.json", c.text);
    for (const std::string command : {"filter", "tally", "check"}) {
      SCOPED_TRACE(command + ": " + c.text);
      Strings args = {command, filter};
      if (command != "filter") args = {command, "--filter", filter, scratch / "numbers"};
      if (command == "check") args.insert(args.begin() + 1, {"--draw", "1234"});
      const CliRun run = Invoke(args);
      EXPECT_EQ(run.status, kExitUsage);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, filter + "：" + c.told + "\n");
    }
  }
}

// history refuses a window it cannot take before it counts anything; a
// draws file it cannot read is a failure of the file.
TEST(CliHistory, UsageErrorsExitWithTwoAndWriteNothing) {
  ScratchFolder scratch;
  const std::string draws = scratch.Write("draws.txt", "p1 0415\np2 1234\n");
  const struct {
    Strings options;
    int status;
    std::string told;  // the start of standard error
  } cases[] = {
      {{"--last", "0"}, kExitUsage, "vextora-cli: --last: Value 0 not in range"},
      {{"--last", "-3"}, kExitUsage, "vextora-cli: --last: Value -3 not in range"},
      {{"--last", "many"}, kExitUsage, "vextora-cli: --last: Value many not in range"},
      {{"--event", "pairs"}, kExitUsage, "vextora-cli: --event: \"pairs\" is not one of"},
      {{"--format", "xml"}, kExitUsage, "vextora-cli: --format: \"xml\" is not one of"},
      {{"--as-of", "p9"}, kExitUsage, "vextora-cli: --as-of 的期号 p9 不在开奖号码文件中\n"},
      {{"--as-of", "p1"}, kExitUsage, "vextora-cli: 期 p1 之前没有开奖号码\n"},
      {{"--draws"}, kExitUsage, "vextora-cli: "},
      {{"--draws", scratch / "none.txt"}, kExitFileFailure, scratch / "none.txt"},
      {{"--draws", scratch.Write("empty.txt", "# none yet\n")},
       kExitUsage,
       "vextora-cli: 开奖号码文件中没有开奖号码\n"},
  };
  for (const auto& c : cases) {
    Strings args = {"history"};
    if (c.options.front() != "--draws") args.insert(args.end(), {"--draws", draws});
    args.insert(args.end(), c.options.begin(), c.options.end());
    const CliRun run = Invoke(args);
    SCOPED_TRACE(c.options.back());
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with(c.told)) << run.err;
  }
}

// A length outside 3-5, a type the length lacks, a draw of another length and
// a filter of another length are refused on every command that counts,
// before anything is read.
TEST(CliDigits, UsageErrorsSayWhatTheLengthTakes) {
  ScratchFolder scratch;
  scratch.Write("n/a.txt", "123");
  scratch.Write("root/p1/a.txt", "123");
  const std::string draws = scratch.Write("draws.txt", "p1 123\n");
  const std::string filter =
      scratch.Write("filter.json", R"({"conditions": [{"position": ["1", "", "", "2"]}]})");
  const struct {
    Strings options;
    std::string told;  // the first line of standard error
  } cases[] = {
      {{"--digits", "2"}, "vextora-cli: --digits: \"2\" is not one of 3, 4, 5"},
      {{"--digits", "6"}, "vextora-cli: --digits: \"6\" is not one of 3, 4, 5"},
      {{"--digits", "five"}, "vextora-cli: --digits: \"five\" is not one of 3, 4, 5"},
      {{"--type", "four"}, "vextora-cli: --type: \"four\" is not one of direct, three, two"},
      {{"--digits", "4", "--type", "four"},
       "vextora-cli: --type: \"four\" is not one of direct, three, two"},
      {{"--digits", "3", "--type", "three"},
       "vextora-cli: --type: \"three\" is not one of direct, two (the types of --digits 3)"},
      {{"--type", "four", "--digits", "3"},
       "vextora-cli: --type: \"four\" is not one of direct, two (the types of --digits 3)"},
      {{"--digits", "5", "--filter", filter},
       filter + "：第 1 行第 30 列，conditions[0].position：长度应为 5"},
  };
  for (const std::string command : {"tally", "pairs", "check", "backtest", "consensus"}) {
    for (const auto& c : cases) {
      if (command == "pairs" && c.options.back() == filter) continue;  // pairs takes no filter
      SCOPED_TRACE(command + " " + ::testing::PrintToString(c.options));
      Strings args = {command};
      if (command == "check") {
        // A draw of the length asked, so that only the option at fault is told.
        const auto digits = std::find(c.options.begin(), c.options.end(), "--digits");
        const std::string length = digits == c.options.end() ? "4" : *(digits + 1);
        args.insert(args.end(), {"--draw", length == "3"   ? "123"
                                           : length == "5" ? "12345"
                                                           : "1234"});
      }
      if (command == "backtest" || command == "consensus")
        args.insert(args.end(), {"--draws", draws});
      if (command == "consensus") {
        args.insert(args.end(), {"--history", scratch / "root", "--best", "1", "--window", "1"});
      }
      args.insert(args.end(), c.options.begin(), c.options.end());
      args.push_back(command == "backtest" || command == "pairs" ? scratch / "root"
                                                                 : scratch / "n");
      const CliRun run = Invoke(args);
      EXPECT_EQ(run.status, kExitUsage);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.told) << run.err;
    }
  }
  EXPECT_EQ(NamesIn(scratch / "root"), Strings{"p1"});  // no all_code.txt

  // check's draw has the length asked for.
  const struct {
    Strings options;
    std::string told;
  } drawCases[] = {
      {{"--digits", "3", "--draw", "1234"}, "vextora-cli: --draw: \"1234\" is not three digits"},
      {{"--digits", "5", "--draw", "1234"}, "vextora-cli: --draw: \"1234\" is not five digits"},
      {{"--draw", "123"}, "vextora-cli: --draw: \"123\" is not four digits"},
      {{"--draw", "12*", "--digits", "3"}, "vextora-cli: --draw: \"12*\" is not three digits"},
  };
  for (const auto& c : drawCases) {
    Strings args = {"check"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back(scratch / "n");
    const CliRun run = Invoke(args);
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.told) << run.err;
  }
}

// The length of the numbers: --digits outside 3-5, a filter that does not fit
// the length, or a history event the length does not have, is a usage error
// told before anything is written.
TEST(CliDigits, WhatDoesNotFitTheLengthIsAUsageError) {
  ScratchFolder scratch;
  const std::string fourPositions =
      scratch.Write("four.json", R"({"conditions": [{"position": ["1", "", "", "2"]}]})");
  const std::string fourLetters =
      scratch.Write("letters.json", R"({"conditions": [{"big_small": ["BSBS"]}]})");
  const std::string form24 = scratch.Write("form.json", R"({"conditions": [{"form": [24]}]})");
  const std::string sum46 = scratch.Write("sum.json", R"({"conditions": [{"sum": [30, 46]}]})");
  const std::string draws = scratch.Write("draws.txt", "p1 123\np2 456\n");
  const struct {
    Strings args;
    std::string told;
  } cases[] = {
      {{"filter", "--digits", "2", form24}, "vextora-cli: --digits: \"2\" is not one of 3, 4, 5"},
      {{"filter", "--digits", "6", form24}, "vextora-cli: --digits: \"6\" is not one of 3, 4, 5"},
      {{"filter", "--digits", "3", fourPositions},
       fourPositions + "：第 1 行第 30 列，conditions[0].position：长度应为 3\n"},
      {{"filter", "--digits", "5", fourPositions},
       fourPositions + "：第 1 行第 30 列，conditions[0].position：长度应为 5\n"},
      {{"filter", "--digits", "3", fourLetters},
       fourLetters + "：第 1 行第 32 列，conditions[0].big_small[0]：长度应为 3\n"},
      {{"filter", "--digits", "3", form24},
       form24 + "：第 1 行第 27 列，conditions[0].form[0]：形态应为 6、3 或 1\n"},
      {{"filter", "--digits", "5", form24},
       form24 + "：第 1 行第 27 列，conditions[0].form[0]：形态应为 120、60、30、20、10、5 或 1\n"},
      {{"filter", "--digits", "5", sum46},
       sum46 + "：第 1 行第 30 列，conditions[0].sum[1]：应在 0 到 45 之间\n"},
      {{"history", "--draws", draws, "--digits", "6"},
       "vextora-cli: --digits: \"6\" is not one of 3, 4, 5"},
      {{"history", "--draws", draws, "--digits", "3", "--event", "three"},
       "vextora-cli: 3 位号码没有“三定”（--event three）\n"},
      {{"history", "--draws", draws, "--event", "four"},
       "vextora-cli: 4 位号码没有“四定”（--event four）\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    const CliRun run = Invoke(c.args);
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with(c.told)) << run.err;
  }
}

// A container's process limit can leave the program no thread but its own:
// each command then does all its work on that one, and tells the same.
TEST(CliWithoutThreads, EveryCommandGivesWhatItGivesOnThreads) {
  if (!testing::CanActAsNobody()) GTEST_SKIP() << testing::kNeedsRoot;
  ScratchFolder scratch;
  for (int k = 0; k < 6; ++k) {
    const std::string text = "1234 " + std::to_string(5000 + k * 7) + " 0415";
    scratch.Write("numbers/" + std::to_string(k) + ".txt", text);
    scratch.Write("periods/p" + std::to_string(k % 3) + "/f" + std::to_string(k) + ".txt", text);
  }
  scratch.Write("draws.txt", "p0 1234\np1 5007\np2 9999\n");
  scratch.Write("filter.json", "{\"conditions\": [{\"kill\": \"9\"}]}");
  ::chmod(scratch.path().c_str(), 0755);
  ::chmod((scratch / "periods").c_str(), 0777);
  const std::string out = scratch / "out";
  const Strings pairFiles = {"periods/p0_p1.txt", "periods/p0_p2.txt", "periods/p1_p2.txt",
                             "periods/all_code.txt"};
  const struct {
    const char* what;
    std::vector<std::string> args;
    Strings written;  // files the command writes besides its output
  } cases[] = {
      {"tally", {"tally", "--from", "1", scratch / "numbers"}, {}},
      {"check", {"check", "--draw", "1234", scratch / "numbers"}, {}},
      {"pairs", {"pairs", "--from", "1", scratch / "periods"}, pairFiles},
      {"backtest", {"backtest", "--draws", scratch / "draws.txt", scratch / "periods"}, {}},
      {"filter", {"filter", "--base", scratch / "numbers/0.txt", scratch / "filter.json"}, {}},
      {"tally --filter",
       {"tally", "--from", "1", "--filter", scratch / "filter.json", scratch / "numbers"},
       {}},
  };
  // Its output and the files it wrote, which go, so the next run writes them anew.
  const auto run = [&](const std::vector<std::string>& args, const Strings& written,
                       Threads threads) {
    const FileDescriptor outFd(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    const ProgramRun program = RunProgram(args, outFd.get(), scratch, threads);
    Strings told = {std::to_string(program.status), ReadBytes(out), program.err};
    for (const std::string& name : written) {
      told.push_back(ReadBytes(scratch / name));
      ::unlink((scratch / name).c_str());
    }
    return told;
  };
  for (const auto& c : cases) {
    const Strings onThreads = run(c.args, c.written, Threads::Any);
    ASSERT_EQ(onThreads.front(), "0") << c.what << ": " << onThreads[2];
    EXPECT_EQ(run(c.args, c.written, Threads::None), onThreads)
        << c.what << " (exit status 122: a thread started despite the limit)";
  }
}

}  // namespace
}  // namespace vextora
