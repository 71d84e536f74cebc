// The folder-pair batch on 40 sub-folders of 50 files of 20 KB each (780
// pairs): the reading and counting of every sub-folder, the 780 pair results
// from those counts, and the whole batch with its 781 files written.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "analysis/folder_pairs.h"
#include "engine/patterns.h"
#include "files/file_error.h"

namespace vextora::bench {
namespace {

constexpr int kSubFolders = 40;
constexpr int kFilesPerFolder = 50;
constexpr std::size_t kFileBytes = 20 * 1024;
constexpr CountRange kRange{0, 100};  // the window's first range: every candidate is listed

// Nothing can be read or written wrongly in a generated corpus; a failure would
// mean the benchmark measures the wrong thing, so it stops the run.
void StopOnFailure(const FileError& error) {
  std::fprintf(stderr, "unexpected failure: %s: %s\n", error.path.c_str(),
               FailureReason(error).c_str());
  std::abort();
}

// Random digit runs of 1 to 8 digits between spaces and line ends.
std::string NumberText(std::mt19937& random) {
  std::uniform_int_distribution<int> digit('0', '9');
  std::uniform_int_distribution<int> runLength(1, 8);
  std::uniform_int_distribution<int> lineEnd(0, 9);
  std::string text;
  while (text.size() < kFileBytes) {
    for (int n = runLength(random); n > 0; --n) text += static_cast<char>(digit(random));
    text += lineEnd(random) == 0 ? "\r\n" : " ";
  }
  text.resize(kFileBytes);
  return text;
}

// The generated folder, made on first use and removed when the program ends.
class Corpus {
 public:
  Corpus() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vextora-pairs-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    std::mt19937 random(20240501);
    for (int i = 0; i < kSubFolders; ++i) {
      const std::string sub = folder_ + "/folder" + std::to_string(100 + i);
      std::filesystem::create_directory(sub);
      for (int k = 0; k < kFilesPerFolder; ++k) {
        std::ofstream(sub + "/" + std::to_string(k) + ".txt", std::ios::binary)
            << NumberText(random);
      }
    }
  }
  ~Corpus() { std::filesystem::remove_all(folder_); }

  const std::string& folder() const { return folder_; }

  // Pair files and all_code.txt from the last run, so every run writes anew.
  void RemoveResults() const {
    for (const auto& item : std::filesystem::directory_iterator(folder_)) {
      if (item.is_regular_file()) std::filesystem::remove(item.path());
    }
  }

 private:
  std::string folder_;
};

const Corpus& TheCorpus() {
  static const Corpus corpus;
  return corpus;
}

std::vector<PairFolder> LoadAll(const std::string& folder,
                                const std::vector<std::string>& candidates) {
  const PairFolderList list = ListPairFolders(folder);
  if (list.error) StopOnFailure(*list.error);
  std::vector<PairFolder> folders;
  for (const std::string& name : list.names) {
    folders.push_back(LoadPairFolder(folder, name, candidates));
    for (const FileError& error : folders.back().errors) StopOnFailure(error);
  }
  return folders;
}

void BM_ReadAndCountSubFolders(benchmark::State& state) {
  const Corpus& corpus = TheCorpus();
  const std::vector<std::string> candidates = BuildPatterns(StatType::Direct);
  for (auto _ : state) {
    benchmark::DoNotOptimize(LoadAll(corpus.folder(), candidates));
  }
  state.SetBytesProcessed(state.iterations() * kSubFolders * kFilesPerFolder * kFileBytes);
}

void BM_PairResultsFromCounts(benchmark::State& state) {
  const Corpus& corpus = TheCorpus();
  const std::vector<std::string> candidates = BuildPatterns(StatType::Direct);
  const std::vector<PairFolder> folders = LoadAll(corpus.folder(), candidates);
  for (auto _ : state) {
    for (int i = 0; i + 1 < kSubFolders; ++i) {
      for (int j = i + 1; j < kSubFolders; ++j) {
        benchmark::DoNotOptimize(PairResult(candidates, folders[i], folders[j], kRange));
      }
    }
  }
  state.counters["pairs"] = kSubFolders * (kSubFolders - 1) / 2;
}

// Everything the batch does except writing: listing, reading, counting, results.
void BM_BatchWithoutWriting(benchmark::State& state) {
  const Corpus& corpus = TheCorpus();
  for (auto _ : state) {
    const std::vector<std::string> candidates = BuildPatterns(StatType::Direct);
    const std::vector<PairFolder> folders = LoadAll(corpus.folder(), candidates);
    for (int i = 0; i + 1 < kSubFolders; ++i) {
      for (int j = i + 1; j < kSubFolders; ++j) {
        benchmark::DoNotOptimize(PairResult(candidates, folders[i], folders[j], kRange));
      }
    }
  }
}

void BM_WholeBatchWritingItsFiles(benchmark::State& state) {
  const Corpus& corpus = TheCorpus();
  FolderPairsHooks hooks;
  hooks.onFailure = StopOnFailure;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunFolderPairs(corpus.folder(), StatType::Direct, kRange, hooks));
    state.PauseTiming();
    corpus.RemoveResults();
    state.ResumeTiming();
  }
}

BENCHMARK(BM_ReadAndCountSubFolders)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PairResultsFromCounts)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BatchWithoutWriting)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WholeBatchWritingItsFiles)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
}  // namespace vextora::bench

BENCHMARK_MAIN();
