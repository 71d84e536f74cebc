#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace vextora {

// Makes texts 0, 1, 2, ... on a thread of its own, a few ahead of the one
// who takes them, so that making one overlaps whatever is done with the one
// before (writing it to disk). The texts come in order; make is called from
// that thread only, on data that nobody changes meanwhile.
class TextsMadeAhead {
 public:
  TextsMadeAhead(std::size_t count, std::function<std::string(std::size_t)> make);
  // Stops making texts; those made and not taken are dropped.
  ~TextsMadeAhead() = default;
  TextsMadeAhead(const TextsMadeAhead&) = delete;
  TextsMadeAhead& operator=(const TextsMadeAhead&) = delete;

  // The next text, waiting for it to be made; throws what making it threw.
  // Called at most count times.
  std::string Take();

 private:
  void MakeAll(const std::stop_token& stop);

  const std::size_t count_;
  const std::function<std::string(std::size_t)> make_;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<std::string> made_;
  std::exception_ptr failure_;  // ends the making; Take throws it after the texts made
  // Declared last: the thread starts once everything it uses exists, and is
  // stopped and joined before any of it goes.
  std::jthread maker_;
};

}  // namespace vextora
