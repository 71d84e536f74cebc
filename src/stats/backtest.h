#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "files/file_error.h"
#include "stats/draw_standing.h"
#include "stats/draws_file.h"

namespace vextora {

// One period folder that has a draw.
struct PeriodOutcome {
  std::string period;
  std::string draw;
  std::size_t files = 0;
  std::vector<CandidateStanding> candidates;  // the draw's, in list order
};

// One forecaster (a file's name without ".txt") over the periods with a draw.
struct ForecasterRecord {
  std::string name;
  int periods = 0;  // periods with a draw in which the forecaster has a file
  int hits = 0;     // of those, periods whose file holds a draw candidate
  double rate() const { return periods == 0 ? 0.0 : static_cast<double>(hits) / periods; }
};

// How many periods' best-ranked draw candidate fell in group rank.
struct RankCount {
  int rank = 0;
  int periods = 0;
};

struct BacktestResult {
  std::vector<PeriodOutcome> periods;  // in folder order
  // Rate, then hits, highest first; then name in ascending byte order.
  std::vector<ForecasterRecord> forecasters;
  std::vector<RankCount> rankHistogram;  // ascending rank, ranks that occurred
  std::vector<std::string> foldersWithoutDraw;
  std::vector<std::string> drawsWithoutFolder;  // periods, in draw order
  // The root or a period folder that could not be listed, files that could not
  // be read (each counted as an empty file), in the order met.
  std::vector<FileError> failures;
  bool stopped = false;  // a stop was requested before every period was read
};

// How a caller follows and stops a backtest. Both are called from the worker
// threads, one call at a time.
struct BacktestHooks {
  // After each period read: the periods read so far and those to read in all.
  std::function<void(std::size_t done, std::size_t total)> onProgress;
  // Asked before each period is read; once true, no more are started.
  std::function<bool()> stopRequested;
};

// Checks the draws against the period folders of root (the sub-folders of
// ListPairFolders): each period folder that has a draw is read once, on every
// core, keeping only its files' codes until its draw is stood, so memory grows
// with the periods read at once, not with all of them.
BacktestResult RunBacktest(const std::string& root, const std::vector<Draw>& draws, int typeIndex,
                           const BacktestHooks& hooks = {});

}  // namespace vextora
