/*
 * Drives the command line through Invoke and compares exit status, standard output, standard error
 * and any written files with the expected text. The tally tests on TallyExample share two small
 * number files, written afresh before each test, while the others fill a scratch folder of their
 * own or read the bundled examples. Results are expected on standard output; the code count,
 * failures and progress go to standard error, so the two streams are checked apart. Permission
 * cases go through RunAsNobody, which passes the streams back from a child process by way of files
 * in the scratch folder.
 */
#include "cli/run_cli.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/message_texts.h"
#include "cli_run.h"
#include "engine/patterns.h"
#include "files/text_file.h"
#include "support/child_process.h"
#include "support/never_listed.h"
#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::CliRun;
using testing::EveryCandidateBut;
using testing::Invoke;
using testing::ReadBytes;
using testing::RunAs;
using testing::RunInChild;
using testing::ScratchFolder;

// The count header of the report, in GBK: "出现 c 次的号码有:" and CR LF.
std::string Header(int count) {
  // A hex escape in a C++ literal runs on while hex digits follow, so each one here has to end at
  // a backslash, a space or the colon. Putting a digit or a letter from a to f right after one
  // would change the byte.
  return "\xB3\xF6\xCF\xD6 " + std::to_string(count) +
         " \xB4\xCE\xB5\xC4\xBA\xC5\xC2\xEB\xD3\xD0:\r\n";
}

// The two files of the tally's worked example.
class TallyExample : public ::testing::Test {
 protected:
  // 1234 is in both files, 5678 and 0000 in one each, and the other 9997 four-digit numbers in
  // none. The expected results of the fixture's tests rest on these counts. The second file
  // separates its numbers by CR LF, so a line break is covered as well as a space.
  void SetUp() override {
    folder_.Write("numbers/1.txt", "1234 5678");
    folder_.Write("numbers/2.txt", "1234\r\n0000");
  }
  std::string Numbers() const { return folder_ / "numbers"; }
  ScratchFolder folder_;
};

TEST_F(TallyExample, ReproducesTheWorkedExampleByteForByte) {
  struct Case {
    std::vector<std::string> options;
    std::string result;
    int codeCount;
  };
  // Three of the 10000 direct candidates are in the files, which leaves the 9997 that the
  // count-zero case expects as its code count.
  const std::string countZero = EveryCandidateBut(StatType::Direct, {"0000", "1234", "5678"});
  // Groups run from the highest count down, and codes ascend within a group. With headers a CR LF
  // stands between two groups but not after the last one; without them all codes run on in one
  // line. A range above the two files, or one that ends below its start, lists nothing and is
  // still a success.
  const std::vector<Case> cases = {
      {{"--from", "1", "--to", "2", "--headers"},
       Header(2) + "1234 \r\n" + Header(1) + "0000 5678 ",
       3},
      {{"--from", "1", "--to", "2"}, "1234 0000 5678 ", 3},
      {{"--from", "3", "--to", "100", "--headers"}, "", 0},
      {{"--from", "3", "--to", "100"}, "", 0},
      {{"--from", "0", "--to", "0", "--headers"}, Header(0) + countZero, 9997},
      {{"--from", "2", "--to", "1", "--headers"}, "", 0},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"tally"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back(Numbers());

    const CliRun run = Invoke(args);

    EXPECT_EQ(run.status, kExitSuccess);
    // The message takes the bounds from options 1 and 3, so a new case must begin with --from and
    // --to, in that order and with their values.
    EXPECT_EQ(run.out, c.result) << c.options[1] << "-" << c.options[3];
    EXPECT_EQ(run.err, "码数: " + std::to_string(c.codeCount) + "\n");
  }
}

// csv and json carry what text lists, whatever --headers says; the code
// count on standard error does not depend on the format.
TEST_F(TallyExample, EachFormatWritesTheListedGroups) {
  struct Case {
    std::vector<std::string> options;
    std::string csv;
    std::string json;
  };
  // The second case gives no options: two files are loaded, so the range starts at 2 and ends at
  // 100, which leaves 1234 alone. The files hold no "*", so types three and two find no code once
  // the range starts at 1 or above. An empty result still has its csv header line and an empty
  // json group list.
  const std::vector<Case> cases = {
      {{"--from", "1", "--to", "2", "--headers"},
       "code,files\r\n1234,2\r\n0000,1\r\n5678,1\r\n",
       R"({"type": "direct", "files": 2, "from": 1, "to": 2, "code_count": 3, "groups":
           [{"count": 2, "codes": ["1234"]}, {"count": 1, "codes": ["0000", "5678"]}]})"},
      {{},
       "code,files\r\n1234,2\r\n",
       R"({"type": "direct", "files": 2, "from": 2, "to": 100, "code_count": 1, "groups":
           [{"count": 2, "codes": ["1234"]}]})"},
      {{"--from", "3"},
       "code,files\r\n",
       R"({"type": "direct", "files": 2, "from": 3, "to": 100, "code_count": 0, "groups": []})"},
      {{"--type", "three", "--from", "1"},
       "code,files\r\n",
       R"({"type": "three", "files": 2, "from": 1, "to": 100, "code_count": 0, "groups": []})"},
      {{"--type", "two", "--from", "2", "--to", "1"},
       "code,files\r\n",
       R"({"type": "two", "files": 2, "from": 2, "to": 1, "code_count": 0, "groups": []})"},
  };
  for (const Case& c : cases) {
    // An empty format list gives the plain run that the text run must match byte for byte. The
    // other runs are compared with it on standard error.
    const auto invoke = [&](const std::vector<std::string>& format) {
      std::vector<std::string> args = {"tally"};
      args.insert(args.end(), format.begin(), format.end());
      args.insert(args.end(), c.options.begin(), c.options.end());
      args.push_back(Numbers());
      return Invoke(args);
    };
    const CliRun plain = invoke({});
    const CliRun text = invoke({"--format", "text"});
    const CliRun csv = invoke({"--format", "csv"});
    // Written with "=", so that this spelling of an option and its value is exercised next to the
    // two-word one.
    const CliRun json = invoke({"--format=json"});
    SCOPED_TRACE(c.json);

    for (const CliRun* run : {&text, &csv, &json}) {
      EXPECT_EQ(run->status, kExitSuccess);
      EXPECT_EQ(run->err, plain.err);
    }
    EXPECT_EQ(text.out, plain.out);
    EXPECT_EQ(csv.out, c.csv);
    EXPECT_TRUE(json.out.ends_with("}\n")) << json.out;
    // Both sides are parsed first, so white space and the order of members do not matter, and the
    // expected text may break its lines. The closing newline is invisible to that comparison,
    // hence the check on the raw text before it.
    EXPECT_EQ(nlohmann::json::parse(json.out), nlohmann::json::parse(c.json));
  }
}

TEST_F(TallyExample, TheRangeStartsAtTheNumberOfLoadedFiles) {
  EXPECT_EQ(Invoke({"tally", Numbers()}).out, "1234 ");
  // The same folder twice loads every file twice, so 1234 is in all four.
  const CliRun twice = Invoke({"tally", Numbers(), Numbers() + "/"});
  // With four files loaded the default range starts at 4. 1234 has a count of 4, while 5678 and
  // 0000 reach 2 and drop out, just as they do below --from 3.
  EXPECT_EQ(twice.out, "1234 ");
  EXPECT_EQ(twice.err, "码数: 1\n");
  EXPECT_EQ(Invoke({"tally", "--from", "3", Numbers(), Numbers()}).out, "1234 ");
}

// Past 100 files the default range would end below where it starts and list
// nothing: it ends at the number of files instead.
TEST(Tally, TheRangeEndsAtOneHundredOrTheNumberOfFilesUnlessGiven) {
  // All 101 files hold 1111, so its count is 101 and the default range is 101 to 101. An explicit
  // --to 100 is taken as given: the range 101 to 100 is empty and nothing is printed.
  ScratchFolder folder;
  for (int i = 0; i < 101; ++i) folder.Write("many/" + std::to_string(i) + ".txt", "1111");

  EXPECT_EQ(Invoke({"tally", folder / "many"}).out, "1111 ");
  EXPECT_EQ(Invoke({"tally", "--to", "100", folder / "many"}).out, "");
}

TEST_F(TallyExample, OutputWritesTheBytesStandardOutputShows) {
  for (const std::string format : {"text", "csv", "json"}) {
    const std::vector<std::string> toStdout = {"tally",     "--from",   "1",    "--to",   "2",
                                               "--headers", "--format", format, Numbers()};
    std::vector<std::string> toFile = toStdout;
    // Inserted before the last argument, so the folder stays at the end. A.txt lies beside the
    // numbers folder and not in it; otherwise the output of one round would be counted as a number
    // file in the next. Each round must also replace what the round before it wrote.
    toFile.insert(toFile.end() - 1, {"--output", folder_ / "A.txt"});

    const CliRun shown = Invoke(toStdout);
    const CliRun saved = Invoke(toFile);

    EXPECT_EQ(saved.status, kExitSuccess);
    EXPECT_EQ(saved.out, "");
    EXPECT_EQ(saved.err, "码数: 3\n");
    EXPECT_EQ(ReadBytes(folder_ / "A.txt"), shown.out) << format;
  }
}

TEST_F(TallyExample, AnOutputThatCannotBeWrittenExitsWithOne) {
  const CliRun run = Invoke({"tally", "--output", folder_ / "missing/A.txt", Numbers()});

  EXPECT_EQ(run.status, kExitFileFailure);
  // The cause number is computed by the program's own functions, so the test holds if the
  // numbering changes. The code count still follows the failure: the tally itself succeeded with
  // one code, 1234, and just the writing failed.
  EXPECT_EQ(run.err, "写入失败的原因是:" + CauseNumber(FileCauseFromErrno(ENOENT)) + " (" +
                         folder_ / "missing/A.txt" + ": No such file or directory)\n码数: 1\n");
}

TEST(Tally, AFolderThatDoesNotExistIsToldAndExitsWithOne) {
  ScratchFolder folder;
  // Nothing is loaded, so all candidates have a count of zero. The explicit --from 1 keeps them
  // out and the code count is 0; without it the range would start at zero and list all 10000.
  const CliRun run = Invoke({"tally", "--from", "1", folder / "missing"});

  EXPECT_EQ(run.status, kExitFileFailure);
  EXPECT_EQ(run.err, folder / "missing" + "不存在！ (No such file or directory)\n码数: 0\n");
}

// A file where a folder is expected is told as what it is, not as missing.
TEST(Tally, AFileGivenAsAFolderIsToldAsNoFolder) {
  ScratchFolder folder;
  const std::string file = folder.Write("1.txt", "1234");
  const CliRun run = Invoke({"tally", "--from", "1", file});

  EXPECT_EQ(run.status, kExitFileFailure);
  // The ending has no system error text in brackets, unlike the message for a missing folder.
  EXPECT_EQ(run.err, file + "不是文件夹！\n码数: 0\n");
}

// Folders without a number file still list every candidate, as held by no
// file, but say why; a folder that holds some, or one already told as
// unreadable, needs no such word.
TEST(Tally, FoldersWithoutNumberFilesAreToldAndListEveryCandidate) {
  ScratchFolder folder;
  // The number stands in a file that does not end in .txt, so it must not be counted: the folder
  // is treated like the bare one.
  folder.Write("empty/notes.md", "1234");
  std::filesystem::create_directory(folder / "bare");
  folder.Write("full/1.txt", "1234");
  const std::string noFiles = "文件夹中没有号码文件（*.txt）\n";
  const std::string everyCandidate = EveryCandidateBut(StatType::Direct);
  // With no file loaded the default range starts at 0, so all 10000 candidates are listed. In the
  // case with bare and full one file is loaded, the range starts at 1 and only 1234 is left. A
  // missing folder lists everything too, but exits with a failure and is told by its own message
  // alone.
  const struct {
    const char* what;
    std::vector<std::string> folders;
    int status;
    std::string err;
    std::string out;
  } cases[] = {
      {"no .txt file", {folder / "empty"}, kExitSuccess, noFiles + "码数: 10000\n", everyCandidate},
      {"two folders, neither with one",
       {folder / "empty", folder / "bare"},
       kExitSuccess,
       noFiles + "码数: 10000\n",
       everyCandidate},
      {"one folder with one",
       {folder / "bare", folder / "full"},
       kExitSuccess,
       "码数: 1\n",
       "1234 "},
      {"a missing folder",
       {folder / "missing"},
       kExitFileFailure,
       folder / "missing" + "不存在！ (No such file or directory)\n码数: 10000\n",
       everyCandidate},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"tally"};
    args.insert(args.end(), c.folders.begin(), c.folders.end());
    const CliRun run = Invoke(args);
    EXPECT_EQ(run.status, c.status) << c.what;
    EXPECT_EQ(run.err, c.err) << c.what;
    EXPECT_EQ(run.out, c.out) << c.what;
  }
}

TEST(Tally, CountsTheBundledExamplesForEveryType) {
  const std::string examples = VEXTORA_EXAMPLES_DIR;
  struct Case {
    std::vector<std::string> options;
    std::string result;
  };
  // These results depend on the bundled files, so editing an example means updating them here. The
  // first case uses the default range, which starts at the number of files: 0415 and 1234 are in
  // all of them. The second picks the codes that exactly three files hold.
  const std::vector<Case> cases = {
      {{}, "0415 1234 "},
      {{"--type", "direct", "--from", "3", "--to", "3"}, "3175 "},
      {{"--type", "three", "--from", "1"}, "12*4 5*78 "},
      {{"--type", "two", "--from", "1"}, "12** **78 "},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"tally"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back(examples + "/");

    const CliRun run = Invoke(args);

    EXPECT_EQ(run.status, kExitSuccess);
    EXPECT_EQ(run.out, c.result);
  }
}

TEST_F(TallyExample, AProgressLineIsDrawnOnlyOnATerminal) {
  const CliRun terminal = Invoke({"tally", Numbers()}, true);
  // Carriage return and the erase-to-end-of-line sequence wipe the progress line. The same bytes
  // must stand right before the code count, or the remains of a longer progress line would show
  // behind it.
  EXPECT_NE(terminal.err.find("\r\033[K"), std::string::npos);
  EXPECT_TRUE(terminal.err.ends_with("\r\033[K码数: 1\n"));
  EXPECT_EQ(Invoke({"tally", Numbers()}, false).err, "码数: 1\n");
}

TEST_F(TallyExample, NegativeBoundsAreWholeNumbers) {
  // -1 is taken as the value both as a separate word and after "=". No count can be negative, so
  // the range lists nothing, yet the run succeeds.
  const CliRun run = Invoke({"tally", "--from", "-1", "--to=-1", Numbers()});
  EXPECT_EQ(run.status, kExitSuccess);
  EXPECT_EQ(run.err, "码数: 0\n");
}

TEST(Usage, ErrorsExitWithTwoAReasonAndTheHelp) {
  struct Case {
    std::vector<std::string> args;
    std::string reason;
    std::string usage;
  };
  // An unknown command or none at all shows the general usage, while a mistake after a known
  // command shows that command's own. 99999999999 consists of digits but does not fit in 32 bits,
  // and it is refused with the same words as text that is no number.
  const std::vector<Case> cases = {
      {{}, "A subcommand is required", "Usage: vextora-cli [OPTIONS] SUBCOMMAND"},
      {{"count", "x"}, "unknown command \"count\"", "Usage: vextora-cli [OPTIONS] SUBCOMMAND"},
      {{"tally"}, "FOLDER is required", "Usage: vextora-cli tally"},
      {{"tally", "--bogus", "x"}, "unknown option \"--bogus\"", "Usage: vextora-cli tally"},
      {{"tally", "-data"},
       "\"-data\"; a FOLDER whose name starts with \"-\" goes after \"--\" or is written "
       "\"./-data\"",
       "Usage: vextora-cli tally"},
      {{"pairs", "--to", "3", "-x"}, "\"./-x\"", "Usage: vextora-cli pairs"},
      {{"tally", "--from", "x", "f"},
       "--from: \"x\" is not a whole number",
       "Usage: vextora-cli tally"},
      {{"tally", "--to", "1.5", "f"},
       "--to: \"1.5\" is not a whole number",
       "Usage: vextora-cli tally"},
      {{"tally", "--from", "99999999999", "f"}, "not a whole number", "Usage: vextora-cli tally"},
      {{"tally", "--from", "", "f"}, "not a whole number", "Usage: vextora-cli tally"},
      {{"tally", "--type", "four", "f"},
       "--type: \"four\" is not one of direct, three, two",
       "Usage: vextora-cli tally"},
      {{"tally", "--format", "xml", "f"},
       "--format: \"xml\" is not one of text, csv, json",
       "Usage: vextora-cli tally"},
      {{"pairs"}, "FOLDER is required", "Usage: vextora-cli pairs"},
      {{"pairs", "a", "b"}, "not expected: b", "Usage: vextora-cli pairs"},
      {{"pairs", "--to", "ten", "f"},
       "--to: \"ten\" is not a whole number",
       "Usage: vextora-cli pairs"},
      {{"pairs", "--headers", "f"}, "--headers", "Usage: vextora-cli pairs"},
  };
  for (const Case& c : cases) {
    const CliRun run = Invoke(c.args);
    // The reason must be in the first line, ahead of the help, which may follow anywhere. Without
    // a newline the search gives npos and the whole text counts as the first line.
    const std::string firstLine = run.err.substr(0, run.err.find('\n'));

    EXPECT_EQ(run.status, kExitUsage) << firstLine;
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(firstLine.starts_with("vextora-cli: ")) << firstLine;
    EXPECT_NE(firstLine.find(c.reason), std::string::npos) << firstLine;
    EXPECT_NE(run.err.find(c.usage), std::string::npos) << run.err;
  }
}

// The word after an option that takes a value is that value even when it
// starts with "-": it is checked or used as such, never taken for a folder.
TEST(Usage, EveryOptionsValueMayStartWithADash) {
  ScratchFolder folder;
  folder.Write("numbers/1.txt", "1234");
  const std::string numbers = folder / "numbers";
  // Most cases fail as usage errors because the value is checked. The last two take a path, which
  // can be anything, so they get past the options and fail with the file status when the path is
  // opened. They are relative paths and rely on nothing of that name in the working directory.
  const struct {
    std::vector<std::string> args;
    int status;
    std::string firstLine;
  } cases[] = {
      {{"tally", "--type", "-x", numbers}, kExitUsage, "--type: \"-x\" is not one of"},
      {{"tally", "--format", "-x", numbers}, kExitUsage, "--format: \"-x\" is not one of"},
      {{"check", "--format", "-x", "--draw", "1234", numbers},
       kExitUsage,
       "--format: \"-x\" is not one of"},
      {{"pairs", "--from", "-x", numbers}, kExitUsage, "--from: \"-x\" is not a whole number"},
      {{"check", "--draw", "1234", "--to", "-x", numbers},
       kExitUsage,
       "--to: \"-x\" is not a whole number"},
      {{"check", "--draw", "-123", numbers}, kExitUsage, "--draw: \"-123\" is not four digits"},
      {{"tally", "--output", "-missing/A.txt", numbers}, kExitFileFailure, "-missing/A.txt"},
      {{"backtest", "--draws", "-missing.txt", folder.path()}, kExitFileFailure, "-missing.txt"},
  };
  for (const auto& c : cases) {
    const CliRun run = Invoke(c.args);
    const std::string firstLine = run.err.substr(0, run.err.find('\n'));

    EXPECT_EQ(run.status, c.status) << firstLine;
    EXPECT_NE(firstLine.find(c.firstLine), std::string::npos) << firstLine;
  }
}

TEST(Usage, HelpGoesToStandardOutput) {
  // Help wins over the missing FOLDER, which would otherwise be a usage error, and goes to the
  // stream that the error cases keep empty.
  const CliRun run = Invoke({"tally", "--help"});
  EXPECT_EQ(run.status, kExitSuccess);
  EXPECT_NE(run.out.find("--from"), std::string::npos);
  EXPECT_NE(run.out.find("--format text|csv|json"), std::string::npos);
  EXPECT_EQ(run.err, "");
}

// Permission cases run as the unprivileged user, since root ignores the bits:
// the child keeps what the program printed in files that the test reads after.
CliRun RunAsNobody(const std::vector<std::string>& args, const ScratchFolder& folder) {
  // Both files are created by the unprivileged user, so the folder must be writable for it; the
  // callers set mode 0777 before they come here. Otherwise the streams would fail without a word
  // and the output would read as empty.
  const std::string out = folder / "out";
  const std::string err = folder / "err";
  CliRun run;
  run.status = RunInChild(RunAs::Nobody, [&] {
    const CliRun child = Invoke(args);
    // The stream is a temporary that is closed at the end of the statement, so the bytes are in
    // the file before the child hands back its status.
    std::ofstream(out, std::ios::binary) << child.out;
    std::ofstream(err, std::ios::binary) << child.err;
    return child.status;
  });
  run.out = ReadBytes(out);
  run.err = ReadBytes(err);
  return run;
}

class TallyPermissions : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so the cases count as skipped, not failed,
    // where the user cannot be changed.
    if (!testing::CanActAsNobody()) GTEST_SKIP() << testing::kNeedsRoot;
  }
};

TEST_F(TallyPermissions, AnUnreadableFileIsToldInUtf8AndExitsWithOne) {
  ScratchFolder folder;
  folder.Write("B/1.txt", "1234");
  const std::string lockedB = folder.Write("B/2.txt", "5678");
  folder.Write("A/1.txt", "1234");
  const std::string lockedA = folder.Write("A/2.txt", "5678");
  ::chmod(lockedA.c_str(), 0);
  ::chmod(lockedB.c_str(), 0);
  ::chmod(folder.path().c_str(), 0777);

  // B comes before A so that the messages can be seen to follow the order of the arguments, not of
  // the names. 1234 is in two readable files and reaches --from 2, whereas 5678 stands in the
  // locked ones alone and is not listed.
  const CliRun run = RunAsNobody({"tally", "--from", "2", folder / "B/", folder / "A"}, folder);

  EXPECT_EQ(run.status, kExitFileFailure);
  EXPECT_EQ(run.out, "1234 ");
  EXPECT_EQ(run.err, lockedB + "不存在！ (Permission denied)\n" + lockedA +
                         "不存在！ (Permission denied)\n码数: 1\n");
}

// A folder whose files are unknown is no empty folder: counting on without
// it would give a wrong result with exit status 0.
TEST_F(TallyPermissions, AFolderThatCannotBeListedIsToldAndExitsWithOne) {
  ScratchFolder folder;
  folder.Write("open/1.txt", "1234");
  folder.Write("closed/1.txt", "1234");
  ::chmod(folder.path().c_str(), 0777);
  ::chmod((folder / "closed").c_str(), 0311);

  // Mode 0311 leaves other users the execute bit without the read bit: they may pass through the
  // folder but not list it. The open folder is still counted, so its result is printed along with
  // the failure.
  const CliRun run =
      RunAsNobody({"tally", "--from", "1", folder / "open", folder / "closed"}, folder);

  EXPECT_EQ(run.status, kExitFileFailure);
  EXPECT_EQ(run.out, "1234 ");
  EXPECT_EQ(run.err, folder / "closed" + "无法读取！ (Permission denied)\n码数: 1\n");
}

TEST(PairsCommand, ReproducesTheWorkedExampleAndPrintsEachPairFile) {
  ScratchFolder folder;
  folder.Write("A/a.txt", "1234 5678");
  folder.Write("B/b.txt", "1234 0000");

  const CliRun run = Invoke({"pairs", "--from", "1", "--to", "2", folder.path() + "/"});

  EXPECT_EQ(run.status, kExitSuccess);
  // Standard output names the pair file but not all_code.txt, which is written as well and holds
  // the candidates that the range left out of the pair.
  EXPECT_EQ(run.out, folder / "A_B.txt" + "\n");
  EXPECT_EQ(run.err, std::string(cli_text::kPairsDone) + "\n");
  EXPECT_EQ(ReadBytes(folder / "A_B.txt"), "1234 0000 5678");
  EXPECT_EQ(ReadBytes(folder / "all_code.txt"),
            EveryCandidateBut(StatType::Direct, {"0000", "1234", "5678"}));
}

TEST(PairsCommand, TheRangeStartsAtZeroAndTheTypeIsPassedOn) {
  ScratchFolder folder;
  folder.Write("A/a.txt", "1234 5678");
  folder.Write("B/b.txt", "1234 0000");

  // Unlike tally, pairs starts at 0 by default, so the pair file also lists the candidates that
  // neither folder holds and nothing remains for all_code.txt.
  EXPECT_EQ(Invoke({"pairs", folder.path()}).status, kExitSuccess);
  std::string every = EveryCandidateBut(StatType::Direct, {"0000", "1234", "5678"});
  // The pair file ends without a separator, so the last character of the helper's list is dropped
  // here; all_code.txt in the test above keeps it.
  every.pop_back();
  EXPECT_EQ(ReadBytes(folder / "A_B.txt"), "1234 0000 5678 " + every);
  EXPECT_EQ(ReadBytes(folder / "all_code.txt"), "");

  // Runs over the output of the first call, so the pair file must be replaced by an empty one: the
  // folders hold no number with "*".
  EXPECT_EQ(Invoke({"pairs", "--type", "two", "--from", "1", folder.path()}).status, kExitSuccess);
  EXPECT_EQ(ReadBytes(folder / "A_B.txt"), "");
}

TEST(PairsCommand, AMissingFolderIsNotFoundAndExitsWithOne) {
  ScratchFolder folder;
  const CliRun run = Invoke({"pairs", folder / "missing"});

  EXPECT_EQ(run.status, kExitFileFailure);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(run.err.starts_with(std::string(cli_text::kFolderNotFound) + " (" +
                                  folder / "missing" + ": No such file or directory)\n"))
      << run.err;
}

TEST(PairsCommand, ProgressIsDrawnOnATerminalAndClearedBeforeEachLine) {
  ScratchFolder folder;
  for (const char* name : {"X", "Y", "Z"}) std::filesystem::create_directory(folder / name);

  const CliRun run = Invoke({"pairs", folder.path()}, true);

  // Three folders make three pairs, X_Y, X_Z and Y_Z. Their paths are equally long, so the total
  // is three paths and three newlines whatever order they are printed in.
  EXPECT_EQ(run.out.size(), 3 * (folder / "X_Y.txt").size() + 3);
  EXPECT_NE(run.err.find("pairs: 0 of 3"), std::string::npos);
  EXPECT_TRUE(run.err.ends_with("\r\033[K" + std::string(cli_text::kPairsDone) + "\n"));
}

}  // namespace
}  // namespace vextora
