#include "analysis/backtest.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "analysis/code_classes.h"
#include "analysis/exact_tails.h"
#include "analysis/folder_pairs.h"
#include "analysis/period_chance.h"
#include "analysis/rule_run.h"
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

// A forecaster's files read in one period.
struct ForecasterPeriod {
  ForecastOutcome outcome;
  // What the files hold, a bit per code; kept only for a forecaster rule.
  std::vector<std::uint64_t> codeBits;
};

// What stays the same across periods: built once per backtest.
struct PeriodMeasures {
  DrawStanding standing;
  CodeClasses classes;
  int pick;
  std::optional<PreparedFilter> filter;
  // The numbers passing a filter that reads no file counts, worked out once.
  std::optional<NumberSet> passing;
  bool keepCodeBits;  // for a forecaster rule
};

PeriodMeasures MeasuresOf(const BacktestSettings& settings) {
  PeriodMeasures measures{DrawStanding(settings.type, settings.digits),
                          CodeClasses(settings.type, settings.digits),
                          std::max(1, settings.pick),
                          std::nullopt,
                          std::nullopt,
                          settings.rule.has_value()};
  if (settings.filter) {
    measures.filter.emplace(*settings.filter);
    if (!measures.filter->usesFileCounts()) measures.passing = measures.filter->Passing();
  }
  return measures;
}

// A period's chance figures, its tickets passing the filter if there is one.
PeriodChance MeasureChance(const PeriodMeasures& measures, const CodeCounts& counts,
                           int drawValue) {
  std::optional<NumberSet> passing = measures.passing;
  if (measures.filter && !passing) passing = measures.filter->Passing(NumberFileCounts(counts));
  return MeasurePeriod(measures.classes, counts, drawValue, measures.pick,
                       passing ? &*passing : nullptr);
}

// One period as read, before it joins the others in folder order.
struct PeriodRead {
  // None for a folder that cannot be listed: with its files unknown, its draw
  // would stand among counts of zero and its forecasters would miss it.
  std::optional<PeriodOutcome> outcome;
  // None for a period without a file read: no draw of it says anything.
  std::optional<PeriodChance> chance;
  std::map<std::string, ForecasterPeriod> forecasters;  // each with a file read
  CodeCounts counts;  // kept only for a forecaster rule with a filter
  std::vector<FileError> failures;
};

bool HoldsAny(const FileCodeSets& sets, std::size_t file,
              const std::vector<CandidateStanding>& candidates) {
  return std::any_of(candidates.begin(), candidates.end(),
                     [&](const CandidateStanding& c) { return sets.Holds(file, c.code); });
}

// The files read, by forecaster: files named alike but for the case of
// ".txt" are one forecaster's.
std::map<std::string, std::vector<std::size_t>> FilesByForecaster(
    const FolderFileNames& names, const std::set<std::string>& unread) {
  std::map<std::string, std::vector<std::size_t>> files;
  for (std::size_t file = 0; file < names.size(); ++file) {
    if (!unread.contains(names.path(file))) files[ForecasterName(names.name(file))].push_back(file);
  }
  return files;
}

ForecasterPeriod MeasureForecaster(const FileCodeSets& sets, const std::vector<std::size_t>& files,
                                   const std::vector<CandidateStanding>& candidates,
                                   DrawCoverage& coverage, bool keepCodeBits) {
  ForecasterPeriod period;
  std::vector<std::uint64_t> codeBits(CodeBitWordsOf(sets.digits()), 0);
  for (const std::size_t file : files) {
    period.outcome.hit = period.outcome.hit || HoldsAny(sets, file, candidates);
    sets.AddCodeBits(file, codeBits);
  }
  period.outcome.coveredDraws = coverage.Count(codeBits);
  if (keepCodeBits) period.codeBits = std::move(codeBits);
  return period;
}

// A file that could not be read is no file of the period: held as empty, it
// would count as a forecast that missed. It adds nothing to the counts, so
// the draw stands as among the files read.
PeriodRead ReadPeriod(const PeriodJob& job, const PeriodMeasures& measures, unsigned fileThreads) {
  PeriodRead read;
  NumberFileNames list = ListNumberFileNames(job.root + "/" + job.name);
  if (list.error) {
    read.failures.push_back(*list.error);
    return read;
  }
  const std::vector<FolderFileNames> folders = {std::move(list.names)};
  const FolderFileNames& names = folders.front();
  const int digits = measures.classes.digits();
  const FileCodeSets sets = LoadFileCodeSets(folders, {fileThreads, Kernel::Auto, digits});
  read.failures = sets.errors();
  std::set<std::string> unread;
  for (const FileError& failure : read.failures) unread.insert(failure.path);
  PeriodOutcome outcome{job.name, job.draw->number, names.size() - unread.size(),
                        measures.standing.Stand(sets.counts(), job.draw->number)};
  if (outcome.files > 0) {
    read.chance = MeasureChance(measures, sets.counts(), DrawValue(job.draw->number, digits));
    outcome.picked = read.chance->tickets.picked;
    outcome.winning = read.chance->tickets.winning;
    if (measures.keepCodeBits && measures.filter) read.counts = sets.counts();
  }
  DrawCoverage coverage(measures.classes);
  for (const auto& [name, files] : FilesByForecaster(names, unread)) {
    read.forecasters[name] =
        MeasureForecaster(sets, files, outcome.candidates, coverage, measures.keepCodeBits);
  }
  read.outcome = std::move(outcome);
  return read;
}

// Periods are shared among the cores, each read by as many of them as are
// left over: hundreds of small periods would otherwise spend more on starting
// and joining workers for each than on their files. Each period read is
// handed to consume in folder order, one at a time, as soon as the periods
// before it are, so that only the periods read ahead of their turn are kept.
// Returns false when a stop left periods unread.
bool ReadPeriods(const std::vector<PeriodJob>& jobs, const PeriodMeasures& measures,
                 const BacktestHooks& hooks, const std::function<void(PeriodRead)>& consume) {
  const unsigned cores = ChooseThreadCount(0, SIZE_MAX);
  const unsigned periodThreads = ChooseThreadCount(0, jobs.size());
  const unsigned fileThreads = std::max(1u, cores / periodThreads);
  std::vector<std::optional<PeriodRead>> waiting(jobs.size());
  std::size_t consumed = 0;
  std::atomic<std::size_t> next{0};
  std::mutex inTurn;
  std::size_t done = 0;
  const auto stopRequested = [&] {
    const std::lock_guard lock(inTurn);
    return hooks.stopRequested && hooks.stopRequested();
  };
  const auto work = [&] {
    for (std::size_t i;
         !stopRequested() && (i = next.fetch_add(1, std::memory_order_relaxed)) < jobs.size();) {
      PeriodRead read = ReadPeriod(jobs[i], measures, fileThreads);
      const std::lock_guard lock(inTurn);
      waiting[i] = std::move(read);
      for (; consumed < jobs.size() && waiting[consumed]; ++consumed) {
        consume(std::move(*waiting[consumed]));
        waiting[consumed].reset();
      }
      ++done;
      if (hooks.onProgress) hooks.onProgress(done, jobs.size());
    }
  };
  RunOnWorkers(periodThreads, [&](unsigned) { work(); });
  return done == jobs.size();
}

struct Tallies {
  std::map<std::string, ForecasterRecord> forecasters;
  std::map<std::string, std::vector<std::uint32_t>> coveredDraws;  // per forecaster and period
  std::map<int, int> periodsPerRank;
  std::vector<PeriodChance> chances;
  std::optional<RuleRun> rule;
  std::vector<TicketPick> ruleTickets;      // per period the rule counted in
  std::vector<TicketPick> baselineTickets;  // the plain consensus's in the same periods
  int digits = kDefaultDigits;              // of the draws
};

// The rule's decision for a period with a file read, on the periods before it.
void RulePeriod(PeriodRead& read, PeriodOutcome& outcome, Tallies& tallies,
                BacktestResult& result) {
  RulePeriodInput input;
  for (auto& [name, period] : read.forecasters) {
    input.codeBits.emplace(name, std::move(period.codeBits));
    input.outcomes.emplace(name, period.outcome);
  }
  input.counts = &read.counts;
  input.drawValue = DrawValue(outcome.draw, tallies.digits);
  std::optional<RuledPeriod> ruled = tallies.rule->Decide(input);
  if (!ruled) {
    result.periodsWithoutRecords.push_back(outcome.period);
    outcome.picked = outcome.winning = 0;
    return;
  }
  outcome.counted = std::move(ruled->counted);
  outcome.picked = ruled->tickets.picked;
  outcome.winning = ruled->tickets.winning;
  tallies.ruleTickets.push_back(std::move(ruled->tickets));
  tallies.baselineTickets.push_back(read.chance->tickets);
}

void AddPeriod(PeriodRead read, Tallies& tallies, BacktestResult& result) {
  result.failures.insert(result.failures.end(), read.failures.begin(), read.failures.end());
  if (!read.outcome) return;
  const std::size_t index = result.periods.size();
  for (const auto& [name, period] : read.forecasters) {
    ForecasterRecord& record = tallies.forecasters[name];
    record.name = name;
    ++record.periods;
    record.hits += period.outcome.hit;
    record.series.resize(index + 1);
    record.series[index] = period.outcome.hit;
    tallies.coveredDraws[name].push_back(period.outcome.coveredDraws);
  }
  if (read.chance && tallies.rule) RulePeriod(read, *read.outcome, tallies, result);
  if (read.chance) tallies.chances.push_back(std::move(*read.chance));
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

// Each forecaster against the hits its files' length gives by chance, the
// p-values adjusted over those that covered a draw at all.
void MeasureForecasters(Tallies& tallies, int drawCount) {
  std::vector<ForecasterRecord*> tested;
  for (auto& [name, record] : tallies.forecasters) {
    record.chance = ForecasterChanceOf(tallies.coveredDraws.at(name), record.hits, drawCount);
    if (record.chance.expected > 0) tested.push_back(&record);
  }
  std::vector<double> pValues;
  for (const ForecasterRecord* record : tested) pValues.push_back(record->chance.pValue);
  const std::vector<double> adjusted = HolmAdjusted(pValues);
  for (std::size_t i = 0; i < tested.size(); ++i) tested[i]->pAdjusted = adjusted[i];
}

// Each forecaster's runs over their own periods, the series filled out to
// every period of the backtest.
void MeasureRuns(std::map<std::string, ForecasterRecord>& records, std::size_t periods) {
  for (auto& [name, record] : records) {
    record.series.resize(periods);
    int run = 0;  // hits above 0, misses below
    for (const std::optional<bool>& period : record.series) {
      if (!period) continue;
      run = *period ? std::max(run, 0) + 1 : std::min(run, 0) - 1;
      record.longestHitRun = std::max(record.longestHitRun, run);
      record.longestMissRun = std::max(record.longestMissRun, -run);
    }
    record.streak = run;
  }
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

BacktestResult RunBacktest(const std::string& root, const std::vector<Draw>& draws,
                           const BacktestSettings& settings, const BacktestHooks& hooks) {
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
  const PeriodMeasures measures = MeasuresOf(settings);
  Tallies tallies;
  tallies.digits = settings.digits;
  if (settings.rule) {
    tallies.rule.emplace(*settings.rule, measures.classes, measures.pick,
                         settings.filter ? &*settings.filter : nullptr);
  }
  const auto consume = [&](PeriodRead read) { AddPeriod(std::move(read), tallies, result); };
  if (!ReadPeriods(jobs, measures, hooks, consume)) {
    // Part of the periods would rate the forecasters on what happened to be read.
    result.periods.clear();
    result.failures.clear();
    result.periodsWithoutRecords.clear();
    result.stopped = true;
    return result;
  }

  for (const Draw& draw : draws) {
    if (!foldersOf.contains(PeriodText(draw.period))) {
      result.drawsWithoutFolder.push_back(draw.period);
    }
  }
  MeasureForecasters(tallies, measures.classes.drawCount());
  MeasureRuns(tallies.forecasters, result.periods.size());
  result.forecasters = RankForecasters(std::move(tallies.forecasters));
  const std::uint32_t classSize = measures.classes.classSize();
  result.chance = ChanceOf(tallies.chances);
  result.calibration = CalibrationOf(tallies.chances, classSize);
  if (tallies.rule) {
    result.strategy = StrategyOf(tallies.ruleTickets, classSize, measures.pick);
    result.baselineStrategy = StrategyOf(tallies.baselineTickets, classSize, measures.pick);
    result.recordsAtEnd = tallies.rule->records().Records();
  } else {
    std::vector<TicketPick> tickets;
    for (const PeriodChance& period : tallies.chances) tickets.push_back(period.tickets);
    result.strategy = StrategyOf(tickets, classSize, measures.pick);
  }
  for (const auto& [rank, periods] : tallies.periodsPerRank) {
    result.rankHistogram.push_back({rank, periods});
  }
  return result;
}

}  // namespace vextora
