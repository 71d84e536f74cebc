#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vextora {

// Makes texts 0, 1, 2, ... on threads of their own, a few ahead of the one
// who takes them, so that making them overlaps whatever is done with the ones
// before (writing them to disk). The texts come in order whichever thread
// made them; make is called from those threads, at once on several, on data
// that nobody changes meanwhile. Where no thread can be started, Take makes
// each text itself when it is asked for.
class TextsMadeAhead {
 public:
  TextsMadeAhead(std::size_t count, std::function<std::string(std::size_t)> make,
                 std::size_t makers);
  // Stops making texts; those made and not taken are dropped.
  ~TextsMadeAhead();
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
  std::size_t next_ = 0;   // the next text a maker starts on
  std::size_t taken_ = 0;  // the next text Take gives
  std::map<std::size_t, std::string> made_;
  // The first text that could not be made, and why; no text after it is
  // started, and Take throws the failure in its place.
  std::size_t failedAt_ = 0;
  std::exception_ptr failure_;
  // Declared last: the threads start once everything they use exists, and are
  // stopped and joined before any of it goes.
  std::vector<std::jthread> makers_;
};

}  // namespace vextora
