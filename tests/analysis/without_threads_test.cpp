// The engine where no thread can be started (a container's process limit):
// every worker's share is done on the calling thread, with the same result.

#include <sys/stat.h>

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
#include "support/child_process.h"
#include "support/pair_batch.h"
#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::ReadBytes;
using testing::RunBatch;
using testing::ScratchFolder;

// More workers than a small machine has cores, so that several shares fall
// to the one thread.
constexpr CountOptions kFourWorkers{4, Kernel::Auto};
constexpr CountRange kPairRange{1, 100};
const char* const kSubFolders[] = {"A", "B", "C"};
const std::vector<Draw> kDraws = {{"A", "1234"}, {"B", "5678"}, {"C", "0415"}};
const char* const kPairFiles[] = {"A_B.txt", "A_C.txt", "B_C.txt", "all_code.txt"};

// Digits, stars, spaces and the bytes of GBK and GB18030 characters, mixed
// the same way on every run.
std::string MixedText(unsigned seed) {
  static const std::string kBytes = "0123456789012345 *\n\xB5\xDA\xC6\x81";
  std::string text;
  for (int k = 0; k < 400; ++k) {
    seed = seed * 1103515245u + 12345u;
    text += kBytes[(seed >> 16) % kBytes.size()];
  }
  return text;
}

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
  std::string shown;
  for (const PeriodOutcome& period : result.periods) {
    shown += period.period + " " + period.draw + " " + std::to_string(period.files) + ":";
    for (const CandidateStanding& c : period.candidates) {
      shown += " " + c.candidate + "/" + std::to_string(c.files) + "/" +
               std::to_string(c.groupRank) + "/" + std::to_string(c.groupSize);
    }
    shown += "\n";
  }
  for (const ForecasterRecord& f : result.forecasters) {
    shown += f.name + " " + std::to_string(f.hits) + "/" + std::to_string(f.periods) + "\n";
  }
  for (const RankCount& rank : result.rankHistogram) {
    shown += std::to_string(rank.rank) + ":" + std::to_string(rank.periods) + "\n";
  }
  return shown + std::to_string(result.failures.size()) + " failures";
}

// Three sub-folders of four number files each, which the user nobody may
// read and write into.
class WithoutThreads : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::CanActAsNobody()) GTEST_SKIP() << testing::kNeedsRoot;
    unsigned seed = 1;
    for (const char* folder : kSubFolders) {
      for (int k = 0; k < 4; ++k) {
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

  void RemovePairFiles() const {
    for (const char* name : kPairFiles) std::remove((root_ / name).c_str());
  }

  ScratchFolder root_;
  std::vector<std::string> texts_;
  std::vector<std::string> paths_;
};

TEST_F(WithoutThreads, TallyCodeSetsPairsAndBacktestGiveTheResultsTheyGiveOnThreads) {
  const std::vector<std::string> candidates = EveryCandidate();
  const std::vector<std::uint32_t> reference = testing::ReferenceCounts(texts_, candidates);
  ASSERT_EQ(RunBatch(root_.path(), kPairRange).outcome.filesWritten, 4);
  const std::map<std::string, std::string> pairFiles = PairFiles();
  RemovePairFiles();
  const std::string backtest = Shown(RunBacktest(root_.path(), kDraws, kTypeDirect));
  ASSERT_NE(backtest.find("A 1234 4:"), std::string::npos) << backtest;

  const auto counted = [&](const CodeCounts& counts) {
    return CountCandidates(counts, candidates) == reference;
  };
  const struct {
    const char* what;
    std::function<bool()> sameResult;
  } cases[] = {
      {"the counts of texts", [&] { return counted(CountCodes(texts_, kFourWorkers)); }},
      {"the code sets of texts",
       [&] { return counted(CodeSetsOfTexts(texts_, kFourWorkers).counts()); }},
      {"the tally of files",
       [&] {
         const FileSetCounts tally = CountFileCodes(paths_, kFourWorkers);
         return tally.errors.empty() && tally.fileCount == paths_.size() && counted(tally.counts);
       }},
      {"the code sets of files",
       [&] {
         const FileCodeSets sets = LoadFileCodeSets(paths_, kFourWorkers);
         return sets.errors().empty() && counted(sets.counts());
       }},
      {"the pair batch",
       [&] {
         const bool written = RunBatch(root_.path(), kPairRange).outcome.filesWritten == 4;
         return written && PairFiles() == pairFiles;
       }},
      {"the backtest",
       [&] { return Shown(RunBacktest(root_.path(), kDraws, kTypeDirect)) == backtest; }},
  };
  for (const auto& c : cases) {
    const int result = testing::RunWithoutThreads([&] { return c.sameResult() ? 0 : 1; });
    EXPECT_EQ(result, 0) << c.what
                         << " (1: another result; 122: a thread started all the same; 123: threw)";
  }
}

}  // namespace
}  // namespace vextora
