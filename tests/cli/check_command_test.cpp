/*
 * Runs the check command through Invoke on a small scratch tree and compares its exit status,
 * standard output and standard error with expected values. The fixture writes three number files
 * in two folders, and the expected counts, ranks and paths follow from those contents. JSON output
 * is parsed and compared by field, while text output is compared byte for byte.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_run.h"
#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::Invoke;
using testing::ScratchFolder;

// The file is created under these GBK bytes, but the tests expect its path in the output as
// kZhangUtf8.
const std::string kZhangGbk = "\xD5\xC5\xC8\xFD";  // 张三 in GBK
const std::string kZhangUtf8 = "\xE5\xBC\xA0\xE4\xB8\x89";
const std::string kWangUtf8 = "\xE7\x8E\x8B";  // 王

// googletest builds a new fixture for each test, so each one starts from freshly written files.
// Changing a file's contents shifts the counts and ranks expected below.
class CheckTest : public ::testing::Test {
 protected:
  CheckTest() {
    // 0415 and 1234 each end up in two of the three files, so they share the top direct group:
    // rank 1, size 2. The leading non-ASCII bytes must not keep the codes after them from being
    // read.
    folder_.Write("a/" + kZhangGbk + ".txt", "\xB5\xDA 0415 1234");
    folder_.Write("a/li.txt", "1234 04*5");
    folder_.Write("b/" + kWangUtf8 + ".txt", "0415");
  }
  std::string A() const { return folder_ / "a"; }
  std::string B() const { return folder_ / "b"; }
  ScratchFolder folder_;
};

TEST_F(CheckTest, JsonStandsEachDrawCandidateWithItsFilesInLoadOrder) {
  // For "three" there are 4 * 1000 = 4000 codes. Only 04*5 occurs, in li.txt, so it is rank 1 of
  // size 1 and the other 3999 share rank 2 with 0 files. For "two" none of the 6 * 100 = 600 codes
  // occurs, so all tie at rank 1.
  const struct {
    std::string type;
    // "code files rank size" per candidate, in list order
    std::vector<std::string> standings;
    // Parallel to standings: entry i holds the files of candidate i, empty when its count is 0.
    std::vector<std::vector<std::string>> paths;
  } cases[] = {
      {"direct",
       {"0415 2 1 2"},
       {{A() + "/" + kZhangUtf8 + ".txt", B() + "/" + kWangUtf8 + ".txt"}}},
      {"three",
       {"0*15 0 2 3999", "041* 0 2 3999", "04*5 1 1 1", "*415 0 2 3999"},
       {{}, {}, {A() + "/li.txt"}, {}}},
      {"two",
       {"0*1* 0 1 600", "04** 0 1 600", "0**5 0 1 600", "**15 0 1 600", "*41* 0 1 600",
        "*4*5 0 1 600"},
       {{}, {}, {}, {}, {}, {}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // The trailing slash on the second folder must not show up as a double slash in the expected
    // paths.
    const auto run =
        Invoke({"check", "--draw", "0415", "--type", c.type, "--format", "json", A(), B() + "/"});
    // Stops the test before parse, which would throw on output that is not JSON.
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json document = nlohmann::json::parse(run.out);
    EXPECT_EQ(document["draw"], "0415");
    EXPECT_EQ(document["type"], c.type);
    EXPECT_EQ(document["files"], 3);
    std::vector<std::string> standings;
    std::vector<std::vector<std::string>> paths;
    for (const auto& candidate : document["candidates"]) {
      standings.push_back(candidate["code"].get<std::string>() + " " + candidate["files"].dump() +
                          " " + candidate["group_rank"].dump() + " " +
                          candidate["group_size"].dump());
      paths.push_back(candidate["paths"].get<std::vector<std::string>>());
    }
    EXPECT_EQ(standings, c.standings);
    EXPECT_EQ(paths, c.paths);
  }
}

TEST_F(CheckTest, ListedSaysWhetherTallyWouldListTheCount) {
  // The count of 0415 is 2, so listed is true just when the range includes 2; both ends are
  // inclusive.
  const struct {
    std::vector<std::string> range;
    bool listed;
  } cases[] = {
      {{}, false},  // from the number of files, 3
      {{"--from", "2"}, true},
      {{"--from", "1", "--to", "1"}, false},
      {{"--from", "0", "--to", "2"}, true},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"check", "--draw", "0415", "--format", "json"};
    args.insert(args.end(), c.range.begin(), c.range.end());
    args.push_back(A());
    args.push_back(B());
    const auto run = Invoke(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["candidates"][0]["listed"], c.listed)
        << ::testing::PrintToString(c.range);
  }
}

TEST_F(CheckTest, TextGivesALinePerCandidateThenItsPathsIndented) {
  const auto run = Invoke({"check", "--draw", "0415", "--from", "2", A(), B()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "开奖号码 0415（直码），共 3 个文件\n"
            "0415  出现于 2 个文件  第 1 组（共 2 个号码）\n"
            "    " +
                A() + "/" + kZhangUtf8 +
                ".txt\n"
                "    " +
                B() + "/" + kWangUtf8 + ".txt\n");
}

TEST_F(CheckTest, AMissingFolderIsToldAndExitsWithOneAfterTheResult) {
  const auto run = Invoke({"check", "--draw", "0415", "--format", "json", folder_ / "none", B()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(folder_ / "none"), std::string::npos) << run.err;
  // The one file in b is still counted, so standard output stays valid JSON despite the failure
  // status.
  EXPECT_EQ(nlohmann::json::parse(run.out)["files"], 1);
}

TEST_F(CheckTest, UsageErrorsExitWithTwo) {
  // X is never created, yet the status is 2 and not the 1 of a missing folder: bad arguments take
  // precedence.
  const std::vector<std::vector<std::string>> cases = {
      {"check", "--draw", "415", "X"},
      {"check", "--draw", "04*5", "X"},
      {"check", "--draw", "12345", "X"},
      {"check", "--draw", "abcd", "X"},
      {"check", "X"},
      {"check", "--draw", "0415", "--format", "xml", "X"},
      {"check", "--draw", "0415", "--type", "four", "X"},
  };
  for (const auto& args : cases) {
    const auto run = Invoke(args);
    EXPECT_EQ(run.status, 2) << ::testing::PrintToString(args);
    EXPECT_TRUE(run.out.empty());
  }
}

}  // namespace
}  // namespace vextora
