/*
 * Counts the bytes held against a limit under one mutex, with a condition variable on which
 * readers wait for room.
 */
#include "files/text_budget.h"

#include <algorithm>

namespace vextora {

void TextBudget::Hold(std::size_t bytes) {
  held_ += bytes;
  peak_ = std::max(peak_, held_);
}

void TextBudget::Acquire(std::size_t bytes) {
  std::unique_lock lock(mutex_);
  released_.wait(lock, [&] { return held_ == 0 || held_ + bytes <= limit_; });
  Hold(bytes);
}

void TextBudget::Take(std::size_t bytes) {
  const std::lock_guard lock(mutex_);
  Hold(bytes);
}

void TextBudget::Release(std::size_t bytes) {
  {
    const std::lock_guard lock(mutex_);
    held_ -= std::min(bytes, held_);
  }
  // Waiters ask for different amounts, so waking just one could pick a reader that still does not
  // fit.
  released_.notify_all();
}

std::size_t TextBudget::peak() const {
  const std::lock_guard lock(mutex_);
  return peak_;
}

}  // namespace vextora
