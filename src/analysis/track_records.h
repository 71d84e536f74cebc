#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

namespace vextora {

// A forecaster's outcome in one period in which a file of theirs was read.
struct ForecastOutcome {
  bool hit = false;
  std::uint32_t coveredDraws = 0;  // of the 10000, those the files would hit
};

// A forecaster's record over their last periods before some period.
struct TrackRecord {
  int periods = 0;
  int hits = 0;
  std::uint64_t coveredDraws = 0;  // so the hits chance gives are coveredDraws / 10000
  // The final run: hits (above 0) or misses (below), 0 with no period.
  int streak = 0;

  // 10000 times the hits beyond what chance gives the lists' length, exact.
  std::int64_t ScaledExcess() const {
    return 10000 * static_cast<std::int64_t>(hits) - static_cast<std::int64_t>(coveredDraws);
  }
  double Excess() const { return static_cast<double>(ScaledExcess()) / 10000; }
  double Expected() const { return static_cast<double>(coveredDraws) / 10000; }
};

// Each forecaster's record over their last `window` periods, kept up to date
// period by period: a period's outcomes are added only after it has been
// decided on, so a record never holds the period it is used for, nor a later one.
class TrackRecords {
 public:
  explicit TrackRecords(int window);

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
  std::map<std::string, Kept> kept_;
};

}  // namespace vextora
