#include "files/removal_on_signal.h"

#include <limits.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>

namespace vextora {
namespace {

// A signal handler reaches nothing but static storage, so the one path in
// flight lives here and nowhere else. The state makes the handler and the
// threads that hold or let go of the path agree on who may touch it without a
// lock, which a handler may not take.
enum SlotState : int { kEmpty, kFilling, kHeld, kRemoving };
std::atomic<int> slotState{kEmpty};
char slotPath[PATH_MAX];
static_assert(std::atomic<int>::is_always_lock_free, "the handler needs a lock-free state");

constexpr int kEndingSignals[] = {SIGINT, SIGTERM};

// Uses only async-signal-safe calls. The signal stays blocked until the
// handler returns, so the one raised again then ends the program by default.
void RemovePathThenEnd(int signal) {
  int held = kHeld;
  if (slotState.compare_exchange_strong(held, kRemoving)) ::unlink(slotPath);
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  ::sigaction(signal, &byDefault, nullptr);
  ::raise(signal);
}

// A handler the program set, or an ignored signal, is left as it is. Once
// installed the handler stays: with no path held it ends the program just as
// the default action would.
void InstallWhereTheActionIsDefault() {
  struct sigaction removal {};
  removal.sa_handler = RemovePathThenEnd;
  ::sigemptyset(&removal.sa_mask);
  for (int signal : kEndingSignals) ::sigaddset(&removal.sa_mask, signal);
  for (int signal : kEndingSignals) {
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) != 0) continue;
    if ((current.sa_flags & SA_SIGINFO) != 0 || current.sa_handler != SIG_DFL) continue;
    ::sigaction(signal, &removal, nullptr);
  }
}

}  // namespace

RemovalOnSignal::RemovalOnSignal(const std::string& path) {
  if (path.size() >= sizeof slotPath) return;
  int empty = kEmpty;
  if (!slotState.compare_exchange_strong(empty, kFilling)) return;
  InstallWhereTheActionIsDefault();
  std::memcpy(slotPath, path.c_str(), path.size() + 1);
  slotState.store(kHeld);
  held_ = true;
}

RemovalOnSignal::~RemovalOnSignal() {
  int held = kHeld;
  if (held_) slotState.compare_exchange_strong(held, kEmpty);
}

}  // namespace vextora
