#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace vextora {

// Hands work from a worker thread to the GUI thread (the application object's
// thread) and, where asked, waits for it. Whatever runs there may use widgets
// and open modal dialogs. Close() releases a waiting worker at once, so the GUI
// thread can end and join a worker without the two waiting on each other;
// after it, nothing handed over runs any more.
class GuiThreadCalls {
 public:
  GuiThreadCalls();
  GuiThreadCalls(const GuiThreadCalls&) = delete;
  GuiThreadCalls& operator=(const GuiThreadCalls&) = delete;

  // Worker: queues call and returns at once. Calls run in the order handed over.
  void Post(std::function<void()> call);

  // Worker: runs call on the GUI thread and waits for its end. False when Close
  // came first; the call may then still be running, so it must own what it uses.
  bool Run(std::function<void()> call);

  // Worker: call's result, or none when Close came first.
  template <typename Result>
  std::optional<Result> Get(std::function<Result()> call) {
    auto result = std::make_shared<std::optional<Result>>();
    if (!Run([call = std::move(call), result] { *result = call(); })) return std::nullopt;
    return std::move(*result);
  }

  // GUI thread: refuses every later call, drops those still queued and
  // releases a worker waiting in Run.
  void Close();

 private:
  struct State;
  // Shared with every queued call, which may outlive this object.
  std::shared_ptr<State> state_;

  // With the state's mutex held.
  void Queue(std::function<void()> call);
};

}  // namespace vextora
