// The engine where no thread can be started (a container's process limit):
// every worker's share is done on the calling thread, with the same result.

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/backtest.h"
#include "engine/file_code_sets.h"
#include "engine/file_set_counter.h"
#include "engine/occurrence_counter.h"
#include "engine/patterns.h"
#include "engine/reference_count.h"
#include "support/backtest_shown.h"
#include "support/child_checks.h"
#include "support/child_process.h"
#include "support/file_error_printer.h"
#include "support/pair_batch.h"
#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::ChildChecks;
using testing::ReadBytes;
using testing::RunBatch;
using testing::ScratchFolder;

// More workers than a small machine has cores, so that several shares fall
// to the one thread.
constexpr CountOptions kFourWorkers{4, Kernel::Auto};
constexpr CountRange kPairRange{1, 100};
const char* const kSubFolders[] = {"A", "B", "C"};
// The sub-folders serve twice, as the folders the pair batch combines and as the backtest's
// periods, so each draw names one of them.
const std::vector<Draw> kDraws = {{"A", "1234"}, {"B", "5678"}, {"C", "0415"}};
// Three folders make three pairs; with all_code.txt that is the 4 files each batch must write.
const char* const kPairFiles[] = {"A_B.txt", "A_C.txt", "B_C.txt", "all_code.txt"};

// Digits, stars, spaces and the bytes of GBK and GB18030 characters, mixed
// the same way on every run.
std::string MixedText(unsigned seed) {
  // The digits 0 to 5 stand twice and so come up more often. 0x81 before a digit can open a
  // GB18030 four-byte character, whose second and fourth bytes are digits that belong to no
  // number.
  static const std::string kBytes = "0123456789012345 *\n\xB5\xDA\xC6\x81";
  std::string text;
  for (int k = 0; k < 400; ++k) {
    // Unsigned arithmetic wraps without error, so a seed gives the same text each time. The index
    // below uses the upper bits because the low bits of such a sequence repeat after a few steps.
    seed = seed * 1103515245u + 12345u;
    text += kBytes[(seed >> 16) % kBytes.size()];
  }
  return text;
}

// Puts each of 11 characters in each of four places, 14641 candidates in all, so codes with any
// number of stars are compared, not just those of one statistic type.
std::vector<std::string> EveryCandidate() {
  static const std::string kCharacters = "0123456789*";
  std::vector<std::string> candidates;
  for (const char a : kCharacters) {
    for (const char b : kCharacters) {
      for (const char c : kCharacters) {
        for (const char d : kCharacters) candidates.push_back({a, b, c, d});
      }
    }
  }
  return candidates;
}

// Each period's draw, standing and forecasters, as one line per period.
std::string Shown(const BacktestResult& result) {
  // One string holds periods, forecasters, rank histogram and the number of failures, so a single
  // comparison covers them together and a mismatch prints readably.
  std::string shown = testing::ShownPeriodsAndForecasters(result);
  for (const RankCount& rank : result.rankHistogram) {
    shown += std::to_string(rank.rank) + ":" + std::to_string(rank.periods) + "\n";
  }
  return shown + std::to_string(result.failures.size()) + " failures";
}

// Three sub-folders of four number files each, which the user nobody may
// read and write into.
class WithoutThreads : public ::testing::Test {
 protected:
  // Skipping here also skips the test body, so it never runs on folders that were not written.
  void SetUp() override {
    if (!testing::CanActAsNobody()) GTEST_SKIP() << testing::kNeedsRoot;
    unsigned seed = 1;
    for (const char* folder : kSubFolders) {
      for (int k = 0; k < 4; ++k) {
        // Seeds 1 to 12 give the twelve files their texts. texts_ and paths_ grow together, so
        // counts taken from the texts are also right for the files.
        texts_.push_back(MixedText(seed++));
        paths_.push_back(
            root_.Write(std::string(folder) + "/" + std::to_string(k) + ".txt", texts_.back()));
      }
    }
    ::chmod(root_.path().c_str(), 0777);
  }

  // The pair files, by name.
  std::map<std::string, std::string> PairFiles() const {
    std::map<std::string, std::string> files;
    for (const char* name : kPairFiles) files[name] = ReadBytes(root_ / name);
    return files;
  }

  // Must run between two batches: files left by the first would pass for the second's output even
  // if that wrote nothing.
  void RemovePairFiles() const {
    for (const char* name : kPairFiles) std::remove((root_ / name).c_str());
  }

  ScratchFolder root_;
  std::vector<std::string> texts_;
  std::vector<std::string> paths_;
};

// Takes the expected results in this process first, then has each case repeat the work through
// ChecksWithoutThreads and compare.
TEST_F(WithoutThreads, TallyCodeSetsPairsAndBacktestGiveTheResultsTheyGiveOnThreads) {
  const std::vector<std::string> candidates = EveryCandidate();
  const std::vector<std::uint32_t> reference = testing::ReferenceCounts(texts_, candidates);
  ASSERT_EQ(RunBatch(root_.path(), kPairRange).outcome.filesWritten, 4);
  const std::map<std::string, std::string> pairFiles = PairFiles();
  RemovePairFiles();
  const std::string backtest = Shown(RunBacktest(root_.path(), kDraws, {StatType::Direct}));
  // Makes sure the backtest really counted period A's four files; otherwise two empty results
  // would agree and prove nothing.
  ASSERT_NE(backtest.find("A 1234 4:"), std::string::npos) << backtest;

  // Names the first candidate the counts hold in another number of files.
  const auto checkCounts = [&](ChildChecks& check, const CodeCounts& counts) {
    const std::vector<std::uint32_t> got = CountCandidates(counts, candidates);
    // Unequal sizes end the check here, since mismatch could then stop at the end of one list and
    // leave nothing to dereference.
    if (!check.Equal("candidates counted", got.size(), reference.size())) return;
    const auto [differs, expected] = std::mismatch(got.begin(), got.end(), reference.begin());
    if (differs == got.end()) return;
    check.Equal("files holding " + candidates[static_cast<std::size_t>(differs - got.begin())],
                *differs, *expected);
  };
  const struct {
    const char* what;
    std::function<void(ChildChecks&)> check;
  } cases[] = {
      {"the counts of texts",
       [&](ChildChecks& check) { checkCounts(check, CountCodes(texts_, kFourWorkers)); }},
      {"the code sets of texts",
       [&](ChildChecks& check) {
         checkCounts(check, CodeSetsOfTexts(texts_, kFourWorkers).counts());
       }},
      {"the tally of files",
       [&](ChildChecks& check) {
         const FileSetCounts tally = CountFileCodes(paths_, kFourWorkers);
         // An unread file would lower the counts, so failures and the file count are checked first
         // and name the cause.
         check.Equal("failures", tally.errors, {});
         check.Equal("files", tally.fileCount, paths_.size());
         checkCounts(check, tally.counts);
       }},
      {"the code sets of files",
       [&](ChildChecks& check) {
         const FileCodeSets sets = LoadFileCodeSets(paths_, kFourWorkers);
         check.Equal("failures", sets.errors(), {});
         checkCounts(check, sets.counts());
       }},
      {"the pair batch",
       [&](ChildChecks& check) {
         // PairFiles() on the next line reads the folder again, so the files just written are
         // compared by name and bytes with those saved earlier.
         check.Equal("files written", RunBatch(root_.path(), kPairRange).outcome.filesWritten, 4);
         check.Equal("pair files", PairFiles(), pairFiles);
       }},
      {"the backtest",
       [&](ChildChecks& check) {
         check.Equal("result", Shown(RunBacktest(root_.path(), kDraws, {StatType::Direct})),
                     backtest);
       }},
  };
  // EXPECT rather than ASSERT lets the remaining cases run after one fails, each reported by its
  // own name.
  for (const auto& c : cases) {
    const ::testing::AssertionResult child = testing::ChecksWithoutThreads(c.check);
    EXPECT_TRUE(child) << c.what;
  }
}

}  // namespace
}  // namespace vextora
