/*
 * Matches period folders with draws by name and records how each draw's candidates ranked among
 * the codes of that period's files. RunBacktest walks the folders in order and calls RunPeriod for
 * those with a draw; RunPeriod returns one outcome and adds to the shared Tallies. After the last
 * folder the tallies become the sorted forecaster list and the rank histogram. A folder or file
 * that fails to read is added to failures and the run goes on.
 */
#include "stats/backtest.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "files/number_files.h"
#include "stats/file_code_sets.h"
#include "stats/folder_pairs.h"

namespace vextora {
namespace {

// Totals carried from period to period. Files of the same name in different folders add to one
// record. The maps' key order matters: it gives the name order for ties and the ascending
// histogram.
struct Tallies {
  std::map<std::string, ForecasterRecord> forecasters;
  std::map<int, int> periodsPerRank;
};

// The file name of path without its folder and its ".txt".
std::string ForecasterName(const std::string& path) {
  // Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole path is the name.
  std::string name = path.substr(path.rfind('/') + 1);
  // Cuts four characters unchecked, so the name must have at least four.
  name.resize(name.size() - 4);
  return name;
}

bool HoldsAny(const FileCodeSets& sets, std::size_t file,
              const std::vector<CandidateStanding>& candidates) {
  return std::any_of(candidates.begin(), candidates.end(),
                     [&](const CandidateStanding& c) { return sets.Holds(file, c.code); });
}

// Nothing for a folder that cannot be listed: with its files unknown, its
// draw would stand among counts of zero and its forecasters would miss it.
std::optional<PeriodOutcome> RunPeriod(const std::string& folder, const Draw& draw,
                                       const DrawStanding& standing, Tallies& tallies,
                                       std::vector<FileError>& failures) {
  NumberFileList list = ListNumberFiles(folder);
  if (list.error) {
    failures.push_back(*list.error);
    return std::nullopt;
  }
  const FileCodeSets sets = LoadFileCodeSets(list.paths);
  failures.insert(failures.end(), sets.errors().begin(), sets.errors().end());

  PeriodOutcome outcome{draw.period, draw.number, sets.fileCount(),
                        standing.Stand(sets.counts(), draw.number)};
  // The index means the same file in list.paths and in sets: an unreadable file keeps its place as
  // an empty one, and so counts as a period without a hit.
  for (std::size_t file = 0; file < list.paths.size(); ++file) {
    const std::string name = ForecasterName(list.paths[file]);
    ForecasterRecord& record =
        tallies.forecasters.try_emplace(name, ForecasterRecord{name}).first->second;
    ++record.periods;
    // Adds 0 or 1, so a file holding several of the draw's candidates is still one hit.
    record.hits += HoldsAny(sets, file, outcome.candidates);
  }
  if (!outcome.candidates.empty()) {
    // Rank 1 is the highest count, so the smallest rank is the best. Each period adds at most one
    // to the histogram, and a draw without candidates adds none.
    const auto best = std::min_element(outcome.candidates.begin(), outcome.candidates.end(),
                                       [](const CandidateStanding& a, const CandidateStanding& b) {
                                         return a.groupRank < b.groupRank;
                                       });
    ++tallies.periodsPerRank[best->groupRank];
  }
  return outcome;
}

// The map hands over the records in name order, and the stable sort keeps that order where rate
// and hits are equal.
std::vector<ForecasterRecord> RankForecasters(std::map<std::string, ForecasterRecord> records) {
  std::vector<ForecasterRecord> ranked;
  for (auto& [name, record] : records) ranked.push_back(std::move(record));
  // Rates compare exactly as cross products, so equal rates tie on hits.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const ForecasterRecord& a, const ForecasterRecord& b) {
                     // For 2 hits in 4 periods against 1 in 2, both products are 4, so the rates
                     // tie and the record with 2 hits goes first.
                     const long long left = static_cast<long long>(a.hits) * b.periods;
                     const long long right = static_cast<long long>(b.hits) * a.periods;
                     if (left != right) return left > right;
                     return a.hits > b.hits;
                   });
  return ranked;
}

}  // namespace

BacktestResult RunBacktest(const std::string& root, const std::vector<Draw>& draws, int typeIndex) {
  BacktestResult result;
  const PairFolderList folders = ListPairFolders(root);
  if (folders.error) result.failures.push_back(*folders.error);

  std::map<std::string, const Draw*> drawOf;
  // The first draw of a repeated period wins. The map points into draws, which must stay unchanged
  // while it is used.
  for (const Draw& draw : draws) drawOf.emplace(draw.period, &draw);
  const DrawStanding standing(typeIndex);
  Tallies tallies;
  for (const std::string& name : folders.names) {
    const auto found = drawOf.find(name);
    if (found == drawOf.end()) {
      result.foldersWithoutDraw.push_back(name);
      continue;
    }
    if (std::optional<PeriodOutcome> outcome =
            RunPeriod(root + "/" + name, *found->second, standing, tallies, result.failures)) {
      // A folder that could not be listed gives no outcome, but its name still keeps its draw out
      // of drawsWithoutFolder.
      result.periods.push_back(std::move(*outcome));
    }
  }
  const std::set<std::string> names(folders.names.begin(), folders.names.end());
  for (const Draw& draw : draws) {
    if (!names.contains(draw.period)) result.drawsWithoutFolder.push_back(draw.period);
  }
  result.forecasters = RankForecasters(std::move(tallies.forecasters));
  for (const auto& [rank, periods] : tallies.periodsPerRank)
    result.rankHistogram.push_back({rank, periods});
  return result;
}

}  // namespace vextora
