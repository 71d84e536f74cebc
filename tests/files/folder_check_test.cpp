/*
 * Tests single folder names, whole paths and the making of missing levels. Path limits and rare
 * failures run against MemoryFolders, which records what is made and in which order, while typed
 * paths run on the real file system in a scratch folder. A typed path goes through
 * NormalizedFolderPath first, and the result goes to ConfirmAndCreateFolder, whose yes or no must
 * be queued in a RecordingPrompter before the call. Those cases compare the result, the questions,
 * the messages and the folders left behind, so a wrong side effect fails even when the result is
 * right.
 */
#include "files/folder_check.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <optional>
#include <set>

#include <gtest/gtest.h>

#include "support/child_checks.h"
#include "support/recording_prompter.h"
#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::ChecksInChild;
using testing::ChildChecks;
using testing::RecordingPrompter;
using testing::RunAs;
using testing::ScratchFolder;
using Strings = std::vector<std::string>;
using enum FolderCheck;

const char kNineBytes[] = "\"*/:<>?\\|";

// The prompter's record is compared with this text for equality, so a change of wording or line
// breaks must be made here too.
std::string Question(const std::string& path) {
  return "The folder:\n\n" + path + "\n\ndoes not exist. Do you want the folder to be created?";
}
std::string InvalidWarning(const std::string& path) {
  return "The folder:\n\n" + path + "\n\nis invalid. Please reenter.";
}
std::string CreateWarning(const std::string& path) {
  return "The folder:\n\n" + path + "\n\ncan not be created. Please double check.";
}

enum class Warning { None, Invalid, Create };

// Gives the whole list of messages expected, so a case without a warning compares with an empty
// list and an extra message fails.
Strings WarningsFor(Warning warning, const std::string& path) {
  if (warning == Warning::Invalid) return {InvalidWarning(path)};
  if (warning == Warning::Create) return {CreateWarning(path)};
  return {};
}

// Folders in memory; the levels listed in refused cannot be made.
class MemoryFolders : public FolderOps {
 public:
  explicit MemoryFolders(Strings existing, Strings refused = {})
      : existing_(existing.begin(), existing.end()), refused_(refused.begin(), refused.end()) {}
  bool Exists(const std::string& path) override { return existing_.count(path) != 0; }
  // A refused level is passed over in silence, so only a later Exists shows that it was not made.
  // The parent is not checked either: a caller that skips a level is caught by comparing created,
  // which keeps the order of the calls.
  void CreateFolder(const std::string& path) override {
    if (Exists(path) || refused_.count(path) != 0) return;
    existing_.insert(path);
    created.push_back(path);
  }
  Strings created;

 private:
  std::set<std::string> existing_;
  std::set<std::string> refused_;
};

TEST(IsValidFolderName, RejectsEdgeBlanksAndDotsAndTheNineBytes) {
  // "\x81\x5C" is a GBK character whose second byte is a backslash.
  const std::pair<const char*, bool> cases[] = {
      {nullptr, false}, {"", false},   {"a", true},    {"a b.c\td", true},  {"数据", true},
      {" a", false},    {"a ", false}, {"\ta", false}, {"a\t", false},      {".a", false},
      {"a.", false},    {".", false},  {"..", false},  {"\x81\x5C", false},
  };
  for (auto [name, valid] : cases)
    EXPECT_EQ(IsValidFolderName(name), valid) << (name ? name : "null");
  // Each byte stands between two letters, as in "a*b", so the rules for the first and last byte
  // cannot be what rejects the name.
  for (const char* byte = kNineBytes; *byte != '\0'; ++byte) {
    EXPECT_FALSE(IsValidFolderName(("a" + std::string(1, *byte) + "b").c_str())) << *byte;
  }
}

TEST(CheckAndCreateFolder, HandlesTheRootNullAndAFinalSlash) {
  struct Case {
    const char* path;
    bool checkOnly;
    FolderCheck result;
    Strings created;
  };
  // The last case ends in an empty name: "/A" and "/A/B" are made first, and only then does the
  // part after the final slash give Invalid. Final slashes therefore have to be dropped before a
  // path comes here, as NormalizedFolderPath does.
  const Case cases[] = {
      {nullptr, true, Invalid, {}},
      {"/", true, Valid, {}},        // check mode: the root passes, existing or not
      {"/", false, NotCreated, {}},  // create mode: a missing root is never made
      {"/A/B/", false, Invalid, {"/A", "/A/B"}},
  };
  for (const Case& c : cases) {
    // Not even the root exists here, so a level that passes does so by its name or by the rule for
    // "/".
    MemoryFolders nothing({});
    EXPECT_EQ(CheckAndCreateFolder(c.path, c.checkOnly, nothing), c.result)
        << (c.path ? c.path : "null") << " check " << c.checkOnly;
    EXPECT_EQ(nothing.created, c.created) << (c.path ? c.path : "null");
  }
}

TEST(CheckAndCreateFolder, LimitsThePathLength) {
  // Names of 201 bytes with their slash stay below the usual limit of 255 bytes for one name, so
  // only the total length can decide.
  const std::string name = "/" + std::string(200, 'n');
  std::string longest;
  while (longest.size() + name.size() <= PATH_MAX - 1) longest += name;
  // With a PATH_MAX of 4096, twenty names fill 4020 bytes; a slash and 74 letters bring the path
  // to 4095, which leaves one byte for the terminating null. One letter more must be refused.
  longest += "/" + std::string(PATH_MAX - 2 - longest.size(), 'n');  // PATH_MAX - 1 bytes
  ASSERT_EQ(longest.size(), static_cast<std::size_t>(PATH_MAX - 1));
  for (auto [path, result] : {std::pair{longest, Valid}, {longest + "n", Invalid}}) {
    MemoryFolders nothing({});
    EXPECT_EQ(CheckAndCreateFolder(path.c_str(), true, nothing), result) << path.size();
  }
}

// What the file system cannot be made to do for a test: a missing root, a
// level that cannot be made below one just made.
TEST(ConfirmAndCreateFolder, WarnsOfALevelThatCannotBeMade) {
  struct Case {
    std::string path;
    bool answer;
    Strings existing;
    Strings refused;
    FolderCheck result;
    Warning warning;
    Strings created;
  };
  // In the last case "/R" is made before "/R/S" fails, and it stays: nothing is rolled back.
  // Declining gives no warning, since the user chose it.
  const Case cases[] = {
      {"/", true, {}, {}, NotCreated, Warning::Create, {}},
      {"/", false, {}, {}, Declined, Warning::None, {}},
      {"/R/S", true, {"/"}, {"/R/S"}, NotCreated, Warning::Create, {"/R"}},
  };
  for (const Case& c : cases) {
    MemoryFolders folders(c.existing, c.refused);
    RecordingPrompter prompter;
    prompter.yesNoAnswers.push_back(c.answer);
    EXPECT_EQ(ConfirmAndCreateFolder(c.path.c_str(), prompter, folders), c.result) << c.path;
    // One question covers the whole path, however many levels are missing.
    EXPECT_EQ(prompter.questions, Strings{Question(c.path)}) << c.path;
    EXPECT_EQ(prompter.messages, WarningsFor(c.warning, c.path)) << c.path;
    EXPECT_EQ(folders.created, c.created) << c.path;
  }
}

// Inside a name, each of the nine bytes but "/" (which divides names) makes
// the path invalid, and not even the valid level before it is made.
TEST(ConfirmAndCreateFolder, RejectsTheNineBytesInsideAName) {
  for (const char* byte = kNineBytes; *byte != '\0'; ++byte) {
    if (*byte == '/') continue;
    const std::string path = std::string("/ok/a") + *byte + "b";
    MemoryFolders folders({"/"});
    RecordingPrompter prompter;
    // With a yes waiting, "/ok" could be made if the names were checked one at a time while
    // creating. The empty created list shows that the later name is judged before anything is
    // made.
    prompter.yesNoAnswers.push_back(true);
    EXPECT_EQ(ConfirmAndCreateFolder(path.c_str(), prompter, folders), Invalid) << path;
    EXPECT_EQ(prompter.messages, Strings{InvalidWarning(path)}) << path;
    EXPECT_EQ(folders.created, Strings{}) << path;
  }
}

// Existing folders below one another whose names each break a rule.
const std::string kOddChain = "run 12:00/v1.0./a?b*c|d/q\"<>\\/ edge ";

// Typed paths as the chooser takes them, normalised with the scratch folder as
// home and checked on the real file system; "@" stands for the scratch folder.
TEST(ConfirmAndCreateFolder, TakesTypedPathsOnTheFileSystem) {
  struct Case {
    std::string typed;
    // Without a value no question may be asked, either because the path exists or because it is
    // refused first.
    std::optional<bool> answer;
    FolderCheck result;
    Warning warning;
    Strings existAfter;     // below the scratch folder
    Strings missingAfter;   // below the scratch folder
    std::string path = "";  // what is checked, quoted and chosen; empty: as typed
  };
  // An existing level passes whatever its name, so "@/data/./new" is fine although "." is refused
  // as a name, while "@/n/../x" fails because "n" does not exist. An existing file counts as Valid
  // too; a folder below it passes the name rules, is asked about and then cannot be made, which
  // gives NotCreated.
  const Case cases[] = {
      {"", {}, Invalid, Warning::Invalid, {}, {}},
      {"/", {}, Valid, Warning::None, {}, {}},
      {"///", {}, Valid, Warning::None, {}, {}, "/"},
      {"@/data", {}, Valid, Warning::None, {}, {}},
      {"@/data/new", true, Valid, Warning::None, {"data/new"}, {}},
      {"@/data/new", false, Declined, Warning::None, {}, {"data/new"}},
      {"@/a/b/e", true, Valid, Warning::None, {"a", "a/b", "a/b/e"}, {}},
      {"@/data/", {}, Valid, Warning::None, {}, {}, "@/data"},
      {"@/data//", {}, Valid, Warning::None, {}, {}, "@/data"},
      {"@/n//", true, Valid, Warning::None, {"n"}, {}, "@/n"},
      {"~", {}, Valid, Warning::None, {}, {}, "@"},
      {"~/", {}, Valid, Warning::None, {}, {}, "@"},
      {"~/data/", {}, Valid, Warning::None, {}, {}, "@/data"},
      {"~/n/e", true, Valid, Warning::None, {"n/e"}, {}, "@/n/e"},
      {"~/n/x?", {}, Invalid, Warning::Invalid, {}, {"n"}, "@/n/x?"},
      {"~user", {}, Invalid, Warning::Invalid, {}, {}},
      {"//x", {}, Invalid, Warning::Invalid, {}, {}},
      {"@/n//x", {}, Invalid, Warning::Invalid, {}, {"n"}},
      {"@/data/./new", true, Valid, Warning::None, {"data/new"}, {}},
      {"@/n/../x", {}, Invalid, Warning::Invalid, {}, {"n", "x"}},
      // Names Linux allows but the rules refuse: they stand when they exist.
      {"@/" + kOddChain, {}, Valid, Warning::None, {}, {}},
      {"@/" + kOddChain + "/", {}, Valid, Warning::None, {}, {}, "@/" + kOddChain},
      {"@/run 12:00/v1.0./new", true, Valid, Warning::None, {"run 12:00/v1.0./new"}, {}},
      {"@/run 12:00/v1.0./new/x?", {}, Invalid, Warning::Invalid, {}, {"run 12:00/v1.0./new"}},
      {"@/run 12:00/v1.0./new.", {}, Invalid, Warning::Invalid, {}, {"run 12:00/v1.0./new."}},
      {"@/n/x\\y", {}, Invalid, Warning::Invalid, {}, {"n"}},
      {"@/n/x ", {}, Invalid, Warning::Invalid, {}, {"n"}},
      {"@/n/\tx", {}, Invalid, Warning::Invalid, {}, {"n"}},
      {"@/n/x.", {}, Invalid, Warning::Invalid, {}, {"n"}},
      {"relative/x", {}, Invalid, Warning::Invalid, {}, {}},
      {"@/a b.c/x.y", true, Valid, Warning::None, {"a b.c/x.y"}, {}},
      {"@/data/list.txt", {}, Valid, Warning::None, {}, {}},
      {"@/data/list.txt/sub", true, NotCreated, Warning::Create, {}, {}},
  };
  for (const Case& c : cases) {
    // A new scratch folder for each case keeps the levels made by one, such as "n", from existing
    // already in the next.
    ScratchFolder scratch;
    scratch.Write("data/list.txt", "1");
    std::filesystem::create_directories(scratch / kOddChain);
    // Replaces only a leading "@", and leaves "~" alone so that NormalizedFolderPath has to expand
    // it.
    const auto below = [&](std::string path) {
      if (!path.empty() && path[0] == '@') path.replace(0, 1, scratch.path());
      return path;
    };
    const std::string expected = below(c.path.empty() ? c.typed : c.path);
    // The scratch folder is passed as home, so "~/n/e" becomes the same path as "@/n/e" and
    // nothing touches the real home.
    const std::string path = NormalizedFolderPath(below(c.typed), scratch.path());
    EXPECT_EQ(path, expected) << c.typed;
    RecordingPrompter prompter;
    if (c.answer) prompter.yesNoAnswers.push_back(*c.answer);
    EXPECT_EQ(ConfirmAndCreateFolder(path.c_str(), prompter), c.result) << c.typed;
    // The question must quote the normalised path: for "@/n//" it names the folder without the
    // final slashes.
    EXPECT_EQ(prompter.questions, c.answer ? Strings{Question(path)} : Strings{}) << c.typed;
    EXPECT_EQ(prompter.messages, WarningsFor(c.warning, path)) << c.typed;
    for (const std::string& level : c.existAfter) {
      EXPECT_TRUE(std::filesystem::is_directory(scratch / level)) << c.typed << ": " << level;
    }
    for (const std::string& level : c.missingAfter) {
      EXPECT_FALSE(std::filesystem::exists(scratch / level)) << c.typed << ": " << level;
    }
  }
}

// Home as the environment may give it: with a final "/", as the root, unset.
TEST(NormalizedFolderPath, ExpandsHomeAndDropsFinalSlashes) {
  struct Case {
    const char* typed;
    const char* home;
    const char* path;
  };
  // Home loses its own final slash before the rest is joined, so "~/sub//" with "/home/u/" gives
  // "/home/u/sub", and a home of "/" gives "/sub" instead of "//sub". An empty home leaves "~" in
  // place, and "~" counts only at the start, alone or before a slash.
  const Case cases[] = {
      {"~", "/home/u", "/home/u"},
      {"~/", "/home/u/", "/home/u"},
      {"~/sub//", "/home/u/", "/home/u/sub"},
      {"~", "/", "/"},
      {"~/sub", "/", "/sub"},
      {"~", "", "~"},
      {"~/sub", "", "~/sub"},
      {"~user/sub", "/home/u", "~user/sub"},
      {"/data/~", "/home/u", "/data/~"},
      {"/data/~/", "/home/u", "/data/~"},
      {"//", "/home/u", "/"},
      {"relative//", "/home/u", "relative"},
      {"", "/home/u", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NormalizedFolderPath(c.typed, c.home), c.path) << c.typed << " home " << c.home;
  }
}

// The user's umask leaves the levels it makes without a write bit, so the
// level after the first cannot be made: the first must stay.
TEST(ConfirmAndCreateFolder, KeepsTheLevelsMadeBeforeAnUnwritableOne) {
  ScratchFolder scratch;
  ::chmod(scratch.path().c_str(), 0777);
  const std::string path = scratch / "made/refused";
  // The child acts as nobody because root passes over missing write bits and would make the second
  // level as well. The umask is set inside the child, so the test program keeps its own.
  const ::testing::AssertionResult child = ChecksInChild(RunAs::Nobody, [&](ChildChecks& check) {
    ::umask(0222);
    RecordingPrompter prompter;
    prompter.yesNoAnswers.push_back(true);
    check.Equal("result", ConfirmAndCreateFolder(path.c_str(), prompter), NotCreated);
    check.Equal("messages", prompter.messages, {CreateWarning(path)});
  });
  EXPECT_TRUE(child);
  // Looked at from the parent once the child is done, so this is what really stayed on the disk.
  EXPECT_TRUE(std::filesystem::is_directory(scratch / "made"));
  EXPECT_FALSE(std::filesystem::exists(scratch / "made/refused"));
}

}  // namespace
}  // namespace vextora
