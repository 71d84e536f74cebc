#pragma once

#include <system_error>
#include <thread>
#include <vector>

namespace vextora {

// Calls job(worker) once for every worker from 0 to workers - 1 (worker 0 at
// the least) and returns when every call has ended. Worker 0 runs on the
// calling thread, each other worker on a thread of its own where one can be
// started. A system that refuses threads (a limit on processes, no memory for
// a stack) only makes the work take longer: once one start fails, the calling
// thread runs the calls of the workers left, one after another, after worker
// 0's. So a call must never wait for another worker's call, and every worker
// still does its share, whether its items are fixed by its number or taken
// from a counter the workers share.
template <typename Job>
void RunOnWorkers(unsigned workers, const Job& job) {
  // Joined on the way out, also when a call on this thread throws.
  std::vector<std::jthread> threads;
  if (workers > 1) threads.reserve(workers - 1);
  unsigned started = 1;
  try {
    for (; started < workers; ++started) {
      threads.emplace_back([&job, worker = started] { job(worker); });
    }
  } catch (const std::system_error&) {
    // The workers left run below.
  }
  job(0u);
  for (unsigned worker = started; worker < workers; ++worker) job(worker);
}

}  // namespace vextora
