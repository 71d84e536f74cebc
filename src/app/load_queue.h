#pragma once

#include <deque>
#include <optional>

#include "app/load_job.h"

namespace vextora {

// The loads the window is asked for, run one after another in the order asked
// for, so the list keeps that order and each load's failures are told
// together. A load counts as running from StartNext to the next StartNext,
// its failures told in between. A stop drops the loads waiting, and every
// load asked for until the queue is next idle is dropped as the running load
// ends.
class LoadQueue {
 public:
  // Queues request after the others; true when nothing runs, and the caller
  // is to start it (StartNext).
  [[nodiscard]] bool Add(LoadRequest request);
  // The next load, now the running one; null when none waits, and the queue
  // is idle.
  const LoadRequest* StartNext();
  // Drops the loads waiting; false when none runs (nothing to stop).
  bool Stop();
  // The running load has ended: after a stop, the loads waiting are dropped.
  void Ended();

  bool IsLoading() const { return running_.has_value(); }
  // A stop came since the queue was last idle.
  bool Stopped() const { return stopped_; }
  // While loading.
  const LoadRequest& Running() const { return *running_; }

 private:
  std::optional<LoadRequest> running_;
  std::deque<LoadRequest> waiting_;
  bool stopped_ = false;
};

}  // namespace vextora
