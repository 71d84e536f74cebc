/*
 * Keeps a sliding window of outcomes for each name with running totals beside it, so Add touches
 * only the newest and the oldest outcome and a record is read without summing.
 */
#include "analysis/track_records.h"

#include <algorithm>

namespace vextora {

TrackRecords::TrackRecords(int window, std::uint32_t drawCount)
    : window_(std::max(1, window)), drawCount_(drawCount) {}

TrackRecord TrackRecords::RecordOf(const std::string& name) const {
  const auto found = kept_.find(name);
  if (found != kept_.end()) return found->second.record;
  TrackRecord none;
  none.drawCount = drawCount_;
  return none;
}

void TrackRecords::Add(const std::string& name, const ForecastOutcome& outcome) {
  Kept& kept = kept_[name];
  TrackRecord& record = kept.record;
  record.drawCount = drawCount_;
  kept.last.push_back(outcome);
  record.hits += outcome.hit;
  record.coveredDraws += outcome.coveredDraws;
  // An outcome leaving the window takes its hit and covered draws with it, so the totals stay
  // equal to a sum over the deque.
  if (kept.last.size() > static_cast<std::size_t>(window_)) {
    record.hits -= kept.last.front().hit;
    record.coveredDraws -= kept.last.front().coveredDraws;
    kept.last.pop_front();
  }
  record.periods = static_cast<int>(kept.last.size());

  kept.runLength = kept.runLength > 0 && kept.runOfHits == outcome.hit ? kept.runLength + 1 : 1;
  kept.runOfHits = outcome.hit;
  // With a window of 3, five misses in a row give runLength 5, length 3 and streak -3.
  const int length = std::min(kept.runLength, record.periods);
  record.streak = kept.runOfHits ? length : -length;
}

std::map<std::string, TrackRecord> TrackRecords::Records() const {
  std::map<std::string, TrackRecord> records;
  for (const auto& [name, kept] : kept_) records.emplace(name, kept.record);
  return records;
}

}  // namespace vextora
