#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analysis/draw_standing.h"
#include "analysis/draws_file.h"
#include "analysis/evidence.h"
#include "analysis/forecaster_rule.h"
#include "analysis/number_filter.h"
#include "analysis/track_records.h"
#include "engine/stat_type.h"
#include "files/file_error.h"

namespace vextora {

// One period folder that has a draw.
struct PeriodOutcome {
  std::string period;  // the folder's name
  std::string draw;
  std::size_t files = 0;                      // that could be read
  std::vector<CandidateStanding> candidates;  // the draw's, in list order
  std::uint32_t picked = 0;                   // candidates the strategy picked
  std::uint32_t winning = 0;                  // of those, the draw's
  // Under a forecaster rule, whose files counted; none when nobody did.
  std::vector<CountedForecaster> counted = {};
};

// One forecaster (a file's name without ".txt") over the periods with a draw.
struct ForecasterRecord {
  std::string name;
  int periods = 0;  // periods with a draw in which a file of the forecaster could be read
  int hits = 0;     // of those, periods in which one of those files holds a draw candidate
  double rate() const { return periods == 0 ? 0.0 : static_cast<double>(hits) / periods; }
  ForecasterChance chance;
  // The p-value adjusted (Holm) for the forecasters tested with it: only this
  // one says whether a forecaster did better than chance. 1 for a forecaster
  // whose files covered no draw, which is not tested.
  double pAdjusted = 1;
  // Per period of the backtest, in order: a hit, a miss, or none (no file read).
  std::vector<std::optional<bool>> series;
  int streak = 0;  // the final run over their periods: hits above 0, misses below
  int longestHitRun = 0;
  int longestMissRun = 0;
};

// Period folders whose names differ in bytes but read as the same text (one
// GBK, one UTF-8), named by a draw: which of them the draw is for is unknown.
struct PeriodConflict {
  std::string period;                // as the draws file gives it
  std::vector<std::string> folders;  // in folder order
};

// How many periods' best-ranked draw candidate fell in group rank.
struct RankCount {
  int rank = 0;
  int periods = 0;
};

struct BacktestResult {
  // Set when root could not be listed; nothing else is then.
  FileResult rootFailure;
  std::vector<PeriodOutcome> periods;  // in folder order
  // Rate, then hits, highest first; then name in ascending byte order.
  std::vector<ForecasterRecord> forecasters;
  // Ascending rank, ranks that occurred; periods without a file readable are
  // in none, having no candidate held by any file to rank.
  std::vector<RankCount> rankHistogram;
  // Over the periods with a file read.
  ChanceFigures chance;
  std::vector<CalibrationRow> calibration;
  StrategyFigures strategy;  // under a rule, the rule's, over the periods it counted in
  // Under a rule: the plain consensus over the same periods, and the periods
  // with a file read that the rule left out, nobody having a record yet.
  std::optional<StrategyFigures> baselineStrategy;
  std::vector<std::string> periodsWithoutRecords;
  // Under a rule: each forecaster's record after the last period.
  std::map<std::string, TrackRecord> recordsAtEnd;
  std::vector<std::string> foldersWithoutDraw;
  std::vector<std::string> drawsWithoutFolder;  // periods, in draw order
  std::vector<PeriodConflict> conflicts;        // in folder order
  // A period folder that could not be listed (no period then), files that
  // could not be read (left out of their period), in the order met.
  std::vector<FileError> failures;
  bool stopped = false;  // a stop was requested before every period was read
};

// Notes that are no failure (periods without a draw, draws without a folder)
// are shown up to this many of each kind, the rest only counted, so that years
// of such periods do not bury the failures, which are all shown.
inline constexpr std::size_t kNotesShownPerKind = 20;

// How a caller follows and stops a backtest. Both are called from the worker
// threads, one call at a time.
struct BacktestHooks {
  // After each period read: the periods read so far and those to read in all.
  std::function<void(std::size_t done, std::size_t total)> onProgress;
  // Asked before each period is read; once true, no more are started.
  std::function<bool()> stopRequested;
};

struct BacktestSettings {
  StatType type = StatType::Direct;
  int pick = 1;  // the strategy's top groups by file count, at least 1
  // Direct only: the strategy's tickets are the picked numbers that pass it,
  // a `files` condition reading the period's own file counts.
  std::optional<NumberFilter> filter = std::nullopt;
  // Whose files count in each period, on records of the periods before it;
  // the strategy then follows the rule, the plain consensus its baseline.
  std::optional<ForecasterRule> rule = std::nullopt;
  // The length of the numbers, the draws' and those counted in the files.
  int digits = kDefaultDigits;
};

// Checks the draws against the period folders of root (the sub-folders of
// ListPairFolders), matched by PeriodText: each period folder that has a draw
// is read once, on every core, keeping only its files' codes until its draw is
// stood, so memory grows with the periods read at once, not with all of them.
BacktestResult RunBacktest(const std::string& root, const std::vector<Draw>& draws,
                           const BacktestSettings& settings, const BacktestHooks& hooks = {});

}  // namespace vextora
