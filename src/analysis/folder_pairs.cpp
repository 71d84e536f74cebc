#include "analysis/folder_pairs.h"

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <optional>
#include <set>
#include <system_error>
#include <thread>

#include "analysis/report.h"
#include "analysis/texts_made_ahead.h"
#include "engine/file_set_counter.h"
#include "engine/patterns.h"
#include "files/folder_lock.h"
#include "files/number_files.h"
#include "files/save_batch.h"
#include "files/text_file.h"

namespace vextora {

namespace {

namespace fs = std::filesystem;

// folder/name, without doubling the separator when folder is the root.
std::string JoinPath(const std::string& folder, const std::string& name) {
  return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

bool IsPairFolder(const fs::directory_entry& entry) {
  std::error_code error;
  const std::string name = entry.path().filename().string();
  return name.find('.') == std::string::npos && entry.is_directory(error) &&
         !entry.is_symlink(error);
}

// Per candidate, the number of files of both folders holding it.
std::vector<std::uint32_t> PairCounts(const PairFolder& first, const PairFolder& second) {
  std::vector<std::uint32_t> counts(first.candidateCounts.size());
  for (std::size_t j = 0; j < counts.size(); ++j) {
    counts[j] = first.candidateCounts[j] + second.candidateCounts[j];
  }
  return counts;
}

std::string PairText(const std::vector<std::string>& candidates,
                     const std::vector<std::uint32_t>& counts, std::size_t fileCount,
                     CountRange range) {
  // The tally's text without headers is the same list with a space after every
  // candidate; a pair file has none after the last.
  std::string text =
      BuildReportText(candidates, counts, fileCount, range.lower, range.upper, false);
  if (!text.empty()) text.pop_back();
  return text;
}

// Drops from unlisted every candidate that the pair of these folders lists.
// It runs on the writing thread for every pair, over the candidates no pair
// has listed yet only, which are soon few or none.
void DropListed(const PairFolder& first, const PairFolder& second, CountRange range,
                std::vector<std::size_t>& unlisted) {
  std::erase_if(unlisted, [&](std::size_t j) {
    return range.Contains(first.candidateCounts[j] + second.candidateCounts[j]);
  });
}

// The pair's file name, made distinct from every name this batch has used:
// two pairs may join to the same name, and a pair may join to all_code.txt.
std::string UnusedPairFileName(const std::string& first, const std::string& second,
                               std::set<std::string>& used) {
  const std::string stem = first + "_" + second;
  std::string name = stem + ".txt";
  for (int n = 2; !used.insert(name).second; ++n) {
    name = stem + "(" + std::to_string(n) + ").txt";
  }
  return name;
}

// The candidates at the unlisted indexes, each followed by one space.
std::string NeverListedText(const std::vector<std::string>& candidates,
                            const std::vector<std::size_t>& unlisted) {
  std::string text;
  for (const std::size_t j : unlisted) text += candidates[j] + " ";
  return text;
}

}  // namespace

PairFolderList ListPairFolders(const std::string& folder) {
  PairFolderList list;
  std::error_code error;
  fs::directory_iterator it(folder, error);
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    if (IsPairFolder(*it)) list.names.push_back(it->path().filename().string());
  }
  if (error) return {{}, FileError{FileFailure::List, folder, error.value()}};
  std::sort(list.names.begin(), list.names.end());
  return list;
}

PairFolder LoadPairFolder(const std::string& folder, const std::string& name,
                          const std::vector<std::string>& candidates) {
  NumberFileNames files = ListNumberFileNames(JoinPath(folder, name));
  if (files.error) return PairFolder{name, false, 0, {}, {*files.error}};
  // The candidates' length is the numbers'.
  CountOptions options;
  if (!candidates.empty()) options.digits = static_cast<int>(candidates.front().size());
  FileSetCounts counted = CountFileCodes({std::move(files.names)}, options);
  return PairFolder{name, true, counted.fileCount, CountCandidates(counted.counts, candidates),
                    std::move(counted.errors)};
}

std::string PairResult(const std::vector<std::string>& candidates, const PairFolder& first,
                       const PairFolder& second, CountRange range) {
  return PairText(candidates, PairCounts(first, second), first.fileCount + second.fileCount, range);
}

PairsFailureScope ScopeOfPairsFailure(const std::string& folder, const FileError& error) {
  if (error.failure != FileFailure::List) return PairsFailureScope::File;
  return error.path == folder ? PairsFailureScope::Folder : PairsFailureScope::SubFolder;
}

namespace {

// Pair files share one sync per this many pairs: enough that the device's
// latency no longer counts, few enough for the open descriptors and the texts
// held until the commit.
constexpr std::size_t kPairsPerSync = 256;

// A pair whose file is written but not yet in place; path is empty for a pair
// left out with a sub-folder.
struct PendingPair {
  std::size_t first;
  std::size_t second;
  std::string path;
};

// One batch: its hooks, what it has met, and the steps in their order.
class FolderPairsBatch {
 public:
  FolderPairsBatch(const std::string& folder, StatType type, int digits, CountRange range,
                   const FolderPairsHooks& hooks)
      : folder_(folder), candidates_(BuildPatterns(type, digits)), range_(range), hooks_(hooks) {}

  FolderPairsOutcome Run() {
    const FolderLock lock(folder_);
    if (lock.busy()) {
      outcome_.refusal = FolderPairsRefusal::FolderBusy;
      return std::move(outcome_);
    }
    PairFolderList list = ListPairFolders(folder_);
    if (list.error) Fail(*list.error);
    const auto n = static_cast<std::int64_t>(list.names.size());
    outcome_.pairsTotal = n * (n - 1) / 2;
    Progress();
    // A stop asked while the last pairs were put in place still leaves
    // all_code.txt out: the user was promised no more than those pairs.
    if (!LoadFolders(list.names) || !WritePairs() || StopRequested()) {
      outcome_.stopped = true;
      return std::move(outcome_);
    }
    Count(WriteTextFile(NeverListedText(candidates_, unlisted_),
                        JoinPath(folder_, kNeverListedFileName)));
    return std::move(outcome_);
  }

 private:
  bool StopRequested() const {
    return hooks_.stop != nullptr && hooks_.stop->load(std::memory_order_relaxed);
  }

  void Progress() {
    if (hooks_.onProgress) hooks_.onProgress(outcome_.pairsDone, outcome_.pairsTotal);
  }

  void Fail(const FileError& error) {
    outcome_.failures.push_back(error);
    if (hooks_.onFailure) hooks_.onFailure(error);
  }

  // False when stopped before every sub-folder was read.
  bool LoadFolders(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      if (StopRequested()) return false;
      folders_.push_back(LoadPairFolder(folder_, name, candidates_));
      if (!folders_.back().listed) outcome_.leftOutFolders.push_back(name);
      for (const FileError& error : folders_.back().errors) Fail(error);
    }
    return true;
  }

  // False when stopped before every pair was done. The pairs already under
  // way are completed first: their files are written whole, and a stop takes
  // no longer than one group's sync.
  bool WritePairs() {
    unlisted_.resize(candidates_.size());
    std::iota(unlisted_.begin(), unlisted_.end(), std::size_t{0});
    StartMakingTexts();
    for (std::size_t i = 0; i + 1 < folders_.size(); ++i) {
      for (std::size_t j = i + 1; j < folders_.size(); ++j) {
        if (StopRequested()) {
          CommitPairs();
          return false;
        }
        StartPair(i, j);
        if (pending_.size() >= kPairsPerSync) CommitPairs();
      }
    }
    CommitPairs();
    return true;
  }

  // The texts of the pairs with files, in the order of the pairs, made while
  // the ones before are written; on a thread per core, as making them takes
  // longer than writing them.
  void StartMakingTexts() {
    std::vector<std::pair<std::size_t, std::size_t>> withFiles;
    for (std::size_t i = 0; i + 1 < folders_.size(); ++i) {
      for (std::size_t j = i + 1; j < folders_.size(); ++j) {
        if (folders_[i].listed && folders_[j].listed) withFiles.emplace_back(i, j);
      }
    }
    const std::size_t count = withFiles.size();
    texts_.emplace(
        count,
        [this, withFiles = std::move(withFiles)](std::size_t k) {
          const PairFolder& a = folders_[withFiles[k].first];
          const PairFolder& b = folders_[withFiles[k].second];
          return PairText(candidates_, PairCounts(a, b), a.fileCount + b.fileCount, range_);
        },
        std::max(1u, std::thread::hardware_concurrency()));
  }

  void StartPair(std::size_t i, std::size_t j) {
    const PairFolder& a = folders_[i];
    const PairFolder& b = folders_[j];
    PendingPair pair{i, j, {}};
    if (a.listed && b.listed) {
      pair.path = JoinPath(folder_, UnusedPairFileName(a.name, b.name, usedNames_));
      saves_.Add(texts_->Take(), pair.path);
    }
    pending_.push_back(std::move(pair));
  }

  // Completes the pending pairs and tells of each in the order they came.
  void CommitPairs() {
    const std::vector<int> errors = saves_.Commit();
    auto error = errors.begin();
    for (const PendingPair& pair : pending_) {
      if (!pair.path.empty()) FinishPair(pair, *error++);
      ++outcome_.pairsDone;
      Progress();
    }
    pending_.clear();
  }

  void FinishPair(const PendingPair& pair, int errorNumber) {
    FileResult error;
    if (errorNumber != 0) error = FileError{FileFailure::Write, pair.path, errorNumber};
    Count(error);
    // all_code.txt speaks for the pair files that exist.
    if (!error) DropListed(folders_[pair.first], folders_[pair.second], range_, unlisted_);
    if (hooks_.onPairWritten) hooks_.onPairWritten(pair.path, error);
  }

  void Count(const FileResult& error) {
    if (error) {
      Fail(*error);
    } else {
      ++outcome_.filesWritten;
    }
  }

  const std::string& folder_;
  const std::vector<std::string> candidates_;
  // Taken once: every pair file of a batch lists the same range.
  const CountRange range_;
  const FolderPairsHooks& hooks_;
  std::vector<PairFolder> folders_;
  // The candidates no pair file lists, in list order: all_code.txt holds them.
  std::vector<std::size_t> unlisted_;
  std::set<std::string> usedNames_{kNeverListedFileName};
  // The pairs started since the last commit, with the saves of their files.
  std::vector<PendingPair> pending_;
  SaveBatch saves_;
  // Stopped before the members it reads go: declared after them.
  std::optional<TextsMadeAhead> texts_;
  FolderPairsOutcome outcome_;
};

}  // namespace

FolderPairsOutcome RunFolderPairs(const std::string& folder, StatType type, CountRange range,
                                  const FolderPairsHooks& hooks, int digits) {
  return FolderPairsBatch(folder, type, digits, range, hooks).Run();
}

}  // namespace vextora
