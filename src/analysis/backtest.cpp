#include "analysis/backtest.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "analysis/folder_pairs.h"
#include "engine/file_code_sets.h"
#include "engine/thread_count.h"
#include "files/number_files.h"
#include "files/run_on_workers.h"

namespace vextora {
namespace {

struct PeriodJob {
  std::string root;
  std::string name;  // of the period's folder
  const Draw* draw;
};

// One period as read, before it joins the others in folder order.
struct PeriodRead {
  // None for a folder that cannot be listed: with its files unknown, its draw
  // would stand among counts of zero and its forecasters would miss it.
  std::optional<PeriodOutcome> outcome;
  std::map<std::string, bool> hitOf;  // per forecaster with a file read
  std::vector<FileError> failures;
};

// The file name without its ".txt".
std::string ForecasterName(std::string_view fileName) {
  return std::string(fileName.substr(0, fileName.size() - 4));
}

bool HoldsAny(const FileCodeSets& sets, std::size_t file,
              const std::vector<CandidateStanding>& candidates) {
  return std::any_of(candidates.begin(), candidates.end(),
                     [&](const CandidateStanding& c) { return sets.Holds(file, c.code); });
}

// A file that could not be read is no file of the period: held as empty, it
// would count as a forecast that missed. It adds nothing to the counts, so
// the draw stands as among the files read.
PeriodRead ReadPeriod(const PeriodJob& job, const DrawStanding& standing, unsigned fileThreads) {
  PeriodRead read;
  NumberFileNames list = ListNumberFileNames(job.root + "/" + job.name);
  if (list.error) {
    read.failures.push_back(*list.error);
    return read;
  }
  const std::vector<FolderFileNames> folders = {std::move(list.names)};
  const FolderFileNames& names = folders.front();
  const FileCodeSets sets = LoadFileCodeSets(folders, {fileThreads, Kernel::Auto});
  read.failures = sets.errors();
  std::set<std::string> unread;
  for (const FileError& failure : read.failures) unread.insert(failure.path);
  PeriodOutcome outcome{job.name, job.draw->number, 0,
                        standing.Stand(sets.counts(), job.draw->number)};
  for (std::size_t file = 0; file < names.size(); ++file) {
    if (unread.contains(names.path(file))) continue;
    ++outcome.files;
    // Files named alike but for the case of ".txt" are one forecaster's.
    bool& hit = read.hitOf[ForecasterName(names.name(file))];
    hit = hit || HoldsAny(sets, file, outcome.candidates);
  }
  read.outcome = std::move(outcome);
  return read;
}

// Periods are shared among the cores, each read by as many of them as are
// left over: hundreds of small periods would otherwise spend more on starting
// and joining workers for each than on their files.
// Returns false when a stop left periods unread.
bool ReadPeriods(const std::vector<PeriodJob>& jobs, const DrawStanding& standing,
                 const BacktestHooks& hooks, std::vector<PeriodRead>& reads) {
  const unsigned cores = ChooseThreadCount(0, SIZE_MAX);
  const unsigned periodThreads = ChooseThreadCount(0, jobs.size());
  const unsigned fileThreads = std::max(1u, cores / periodThreads);
  reads.resize(jobs.size());
  std::atomic<std::size_t> next{0};
  std::mutex hookCalls;
  std::size_t done = 0;
  const auto stopRequested = [&] {
    const std::lock_guard lock(hookCalls);
    return hooks.stopRequested && hooks.stopRequested();
  };
  const auto work = [&] {
    for (std::size_t i;
         !stopRequested() && (i = next.fetch_add(1, std::memory_order_relaxed)) < jobs.size();) {
      reads[i] = ReadPeriod(jobs[i], standing, fileThreads);
      const std::lock_guard lock(hookCalls);
      ++done;
      if (hooks.onProgress) hooks.onProgress(done, jobs.size());
    }
  };
  RunOnWorkers(periodThreads, [&](unsigned) { work(); });
  return done == jobs.size();
}

struct Tallies {
  std::map<std::string, ForecasterRecord> forecasters;
  std::map<int, int> periodsPerRank;
};

void AddPeriod(PeriodRead read, Tallies& tallies, BacktestResult& result) {
  result.failures.insert(result.failures.end(), read.failures.begin(), read.failures.end());
  if (!read.outcome) return;
  for (const auto& [name, hit] : read.hitOf) {
    ForecasterRecord& record =
        tallies.forecasters.try_emplace(name, ForecasterRecord{name}).first->second;
    ++record.periods;
    record.hits += hit;
  }
  const std::vector<CandidateStanding>& candidates = read.outcome->candidates;
  if (read.outcome->files > 0 && !candidates.empty()) {
    const auto best = std::min_element(candidates.begin(), candidates.end(),
                                       [](const CandidateStanding& a, const CandidateStanding& b) {
                                         return a.groupRank < b.groupRank;
                                       });
    ++tallies.periodsPerRank[best->groupRank];
  }
  result.periods.push_back(std::move(*read.outcome));
}

std::vector<ForecasterRecord> RankForecasters(std::map<std::string, ForecasterRecord> records) {
  std::vector<ForecasterRecord> ranked;
  for (auto& [name, record] : records) ranked.push_back(std::move(record));
  // Rates compare exactly as cross products, so equal rates tie on hits.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const ForecasterRecord& a, const ForecasterRecord& b) {
                     const long long left = static_cast<long long>(a.hits) * b.periods;
                     const long long right = static_cast<long long>(b.hits) * a.periods;
                     if (left != right) return left > right;
                     return a.hits > b.hits;
                   });
  return ranked;
}

}  // namespace

BacktestResult RunBacktest(const std::string& root, const std::vector<Draw>& draws, StatType type,
                           const BacktestHooks& hooks) {
  BacktestResult result;
  const PairFolderList folders = ListPairFolders(root);
  if (folders.error) {
    result.rootFailure = folders.error;
    return result;
  }
  std::map<std::string, std::vector<std::string>> foldersOf;  // per period text
  for (const std::string& name : folders.names) foldersOf[PeriodText(name)].push_back(name);
  std::map<std::string, const Draw*> drawOf;
  for (const Draw& draw : draws) drawOf.emplace(PeriodText(draw.period), &draw);

  std::vector<PeriodJob> jobs;
  for (const std::string& name : folders.names) {
    const std::string text = PeriodText(name);
    const auto found = drawOf.find(text);
    const std::vector<std::string>& alike = foldersOf.at(text);
    if (found == drawOf.end()) {
      result.foldersWithoutDraw.push_back(name);
    } else if (alike.size() > 1) {
      if (name == alike.front()) result.conflicts.push_back({found->second->period, alike});
    } else {
      jobs.push_back({root, name, found->second});
    }
  }
  std::vector<PeriodRead> reads;
  if (!ReadPeriods(jobs, DrawStanding(type), hooks, reads)) {
    // Part of the periods would rate the forecasters on what happened to be read.
    result.stopped = true;
    return result;
  }
  Tallies tallies;
  for (PeriodRead& read : reads) AddPeriod(std::move(read), tallies, result);

  for (const Draw& draw : draws) {
    if (!foldersOf.contains(PeriodText(draw.period))) {
      result.drawsWithoutFolder.push_back(draw.period);
    }
  }
  result.forecasters = RankForecasters(std::move(tallies.forecasters));
  for (const auto& [rank, periods] : tallies.periodsPerRank) {
    result.rankHistogram.push_back({rank, periods});
  }
  return result;
}

}  // namespace vextora
