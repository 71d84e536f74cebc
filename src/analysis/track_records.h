#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

namespace vextora {

// A forecaster's outcome in one period in which a file of theirs was read.
struct ForecastOutcome {
  bool hit = false;
  std::uint32_t coveredDraws = 0;  // of the possible draws, those the files would hit
};

// A forecaster's record over their last periods before some period.
struct TrackRecord {
  int periods = 0;
  int hits = 0;
  std::uint64_t coveredDraws = 0;  // so the hits chance gives are coveredDraws / drawCount
  // The final run: hits (above 0) or misses (below), 0 with no period.
  int streak = 0;
  // The possible draws of the game: 10^L for numbers of L digits.
  std::uint32_t drawCount = 10000;

  // drawCount times the hits beyond what chance gives the lists' length, exact.
  std::int64_t ScaledExcess() const {
    return static_cast<std::int64_t>(drawCount) * hits - static_cast<std::int64_t>(coveredDraws);
  }
  double Excess() const { return static_cast<double>(ScaledExcess()) / drawCount; }
  double Expected() const { return static_cast<double>(coveredDraws) / drawCount; }
};

// Each forecaster's record over their last `window` periods, kept up to date
// period by period: a period's outcomes are added only after it has been
// decided on, so a record never holds the period it is used for, nor a later one.
class TrackRecords {
 public:
  // drawCount: the possible draws, which the records' covered draws are of.
  explicit TrackRecords(int window, std::uint32_t drawCount = 10000);

  // The record as of the period to come; an empty one for a forecaster never seen.
  TrackRecord RecordOf(const std::string& name) const;
  void Add(const std::string& name, const ForecastOutcome& outcome);

  // Every forecaster seen, by name, with their record as of the period to come.
  std::map<std::string, TrackRecord> Records() const;

 private:
  struct Kept {
    std::deque<ForecastOutcome> last;  // the window's outcomes, oldest first
    bool runOfHits = false;
    int runLength = 0;  // over every period, so the window cuts it
    TrackRecord record;
  };
  int window_;
  std::uint32_t drawCount_;
  std::map<std::string, Kept> kept_;
};

}  // namespace vextora
