/*
 * Hands out load requests one at a time, in the order added.
 */
#include "app/load_queue.h"

#include <utility>

namespace vextora {

bool LoadQueue::Add(LoadRequest request) {
  waiting_.push_back(std::move(request));
  return !IsLoading();
}

const LoadRequest* LoadQueue::StartNext() {
  if (waiting_.empty()) {
    running_.reset();
    stopped_ = false;
    return nullptr;
  }
  running_ = std::move(waiting_.front());
  waiting_.pop_front();
  return &*running_;
}

bool LoadQueue::Stop() {
  if (!IsLoading()) return false;
  stopped_ = true;
  waiting_.clear();
  return true;
}

void LoadQueue::Ended() {
  // Requests added between Stop and this call are dropped too, before StartNext could take them.
  if (stopped_) waiting_.clear();
}

}  // namespace vextora
