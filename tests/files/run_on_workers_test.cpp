/*
 * Runs RunOnWorkers with small worker counts and checks who runs each call and when control comes
 * back. RecordCalls collects the worker numbers with their thread ids, and the tests compare that
 * record with the calling thread's id. The last test follows an exception from worker 0 back to
 * the caller.
 */
#include "files/run_on_workers.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/child_checks.h"

namespace vextora {
namespace {

using testing::CanActAsNobody;
using testing::ChecksWithoutThreads;
using testing::ChildChecks;
using testing::kNeedsRoot;

// Each call: the worker's number and the thread that ran it, in call order.
using Calls = std::vector<std::pair<unsigned, std::thread::id>>;

Calls RecordCalls(unsigned workers) {
  std::mutex mutex;
  Calls calls;
  RunOnWorkers(workers, [&](unsigned worker) {
    // Workers append from several threads at once, and a vector allows no concurrent appends.
    const std::lock_guard lock(mutex);
    calls.emplace_back(worker, std::this_thread::get_id());
  });
  return calls;
}

TEST(RunOnWorkers, CallsEachWorkerOnceWorkerZeroHereEveryOtherOnAThreadOfItsOwn) {
  // Zero workers still give one call, worker 0 on this thread, hence the max with 1 below.
  for (const unsigned workers : {0u, 1u, 2u, 8u}) {
    Calls calls = RecordCalls(workers);
    // Threads append in no fixed order; sorting puts worker k at index k.
    std::sort(calls.begin(), calls.end());
    ASSERT_EQ(calls.size(), std::max(workers, 1u)) << workers << " workers";
    std::set<std::thread::id> threads;
    for (unsigned worker = 0; worker < calls.size(); ++worker) {
      EXPECT_EQ(calls[worker].first, worker) << workers << " workers";
      EXPECT_EQ(calls[worker].second == std::this_thread::get_id(), worker == 0)
          << workers << " workers: worker " << worker;
      threads.insert(calls[worker].second);
    }
    EXPECT_EQ(threads.size(), calls.size()) << workers << " workers";
  }
}

TEST(RunOnWorkers, WhereNoThreadStartsThisThreadCallsEveryWorkerInTurn) {
  if (!CanActAsNobody()) GTEST_SKIP() << kNeedsRoot;
  const ::testing::AssertionResult child = ChecksWithoutThreads([](ChildChecks& check) {
    Calls expected;
    for (unsigned worker = 0; worker < 8; ++worker) {
      expected.emplace_back(worker, std::this_thread::get_id());
    }
    // The record is compared unsorted, so the calls must come in the order 0 to 7.
    check.Equal("calls (worker, thread)", RecordCalls(8), expected);
  });
  EXPECT_TRUE(child);
}

// The exception leaves only once the other workers are done with what they
// share with the caller.
TEST(RunOnWorkers, ACallThatThrowsHereLeavesAfterTheOtherCallsHaveEnded) {
  constexpr unsigned kWorkers = 4;
  std::atomic<bool> thrown{false};
  std::atomic<unsigned> ended{0};
  EXPECT_THROW(RunOnWorkers(kWorkers,
                            [&](unsigned worker) {
                              if (worker == 0) {
                                thrown = true;
                                thrown.notify_all();
                                throw std::runtime_error("worker 0");
                              }
                              // Returns once thrown is true, even if it was set before the wait
                              // began. The other calls thus end after worker 0 is about to throw,
                              // and a count of 3 shows that RunOnWorkers waited for them.
                              thrown.wait(false);
                              ++ended;
                            }),
               std::runtime_error);
  EXPECT_EQ(ended, kWorkers - 1);
}

}  // namespace
}  // namespace vextora
