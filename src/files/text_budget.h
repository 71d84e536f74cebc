#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace vextora {

// The bytes of text that readers working at once may hold together, so that
// memory follows a set limit rather than the number of cores. A reader that
// asks for more than is free waits until others give back; one asking for
// more than the whole limit waits until it holds nothing else and then goes
// alone, so no file is ever refused for its size.
class TextBudget {
 public:
  explicit TextBudget(std::size_t limit) : limit_(limit) {}

  // Waits until bytes fit, then counts them as held.
  void Acquire(std::size_t bytes);
  // Counts bytes as held at once, over the limit if need be: for the growth
  // of a file that is already being read, which waiting could deadlock.
  void Take(std::size_t bytes);
  void Release(std::size_t bytes);

  // The most bytes held at any one time so far.
  std::size_t peak() const;

 private:
  void Hold(std::size_t bytes);

  const std::size_t limit_;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  std::size_t held_ = 0;
  std::size_t peak_ = 0;
};

}  // namespace vextora
