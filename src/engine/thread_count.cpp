/*
 * Settles how many threads share a batch of items, at least one even for zero items.
 */
#include "engine/thread_count.h"

#include <algorithm>
#include <thread>

namespace vextora {

unsigned ChooseThreadCount(unsigned requested, std::size_t itemCount) {
  unsigned threads = requested != 0 ? requested : std::thread::hardware_concurrency();
  // hardware_concurrency() may return 0 when the core count is unknown.
  threads = std::max(threads, 1u);
  return static_cast<unsigned>(std::min<std::size_t>(threads, std::max<std::size_t>(itemCount, 1)));
}

}  // namespace vextora
