#pragma once

#include <functional>
#include <memory>

namespace vextora {

// Runs work of a worker thread on the GUI thread (the application object's
// thread) and waits for it: for what a worker must not go on without, such as
// a message the user has to see. Reports that need no answer are sent without
// waiting instead (BackgroundTask's signals). Whatever runs there may use
// widgets and open modal dialogs. Close() releases a waiting worker at once, so
// the GUI thread can end and join a worker without the two waiting on each
// other; after it, nothing handed over runs any more.
class GuiThreadCalls {
 public:
  GuiThreadCalls();
  GuiThreadCalls(const GuiThreadCalls&) = delete;
  GuiThreadCalls& operator=(const GuiThreadCalls&) = delete;

  // Worker: runs call on the GUI thread and waits for its end. False when Close
  // came first; the call may then still be running, so it must own what it uses.
  bool Run(std::function<void()> call);

  // GUI thread: refuses every later call, drops one still queued and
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
