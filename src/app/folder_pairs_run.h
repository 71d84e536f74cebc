#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "app/gui_thread_calls.h"
#include "app/gui_thread_prompter.h"
#include "files/prompter.h"
#include "stats/folder_pairs.h"

namespace vextora {

// What a window does with a running batch; each is called on the GUI thread.
struct FolderPairsWindowHooks {
  std::function<CountRange()> readRange;
  std::function<void(int done, int total)> onProgress;
  std::function<void(const std::string& path)> onPairWritten;
  // Last of all, once the batch has ended; the run may be destroyed from here.
  std::function<void(const FolderPairsOutcome& outcome)> onFinished;
};

// One folder-pair batch on a thread of its own, so the window stays responsive.
// The hooks and the prompter are only ever called on the GUI thread. Destroying
// the run stops the batch after the current pair and joins its thread without
// waiting on the GUI thread, so it is safe there at any moment.
class FolderPairsRun {
 public:
  // startRange stands in for the window's range should the window go away
  // before the batch has read it.
  FolderPairsRun(std::string folder, int typeIndex, CountRange startRange, Prompter& prompter,
                 FolderPairsWindowHooks hooks);
  ~FolderPairsRun();
  FolderPairsRun(const FolderPairsRun&) = delete;
  FolderPairsRun& operator=(const FolderPairsRun&) = delete;

  // Ends the batch before its next pair (or sub-folder); onFinished follows.
  void RequestStop();

 private:
  void Work(const std::string& folder, int typeIndex);

  FolderPairsWindowHooks hooks_;
  CountRange lastRange_;  // the worker's only
  std::atomic<bool> stop_{false};
  GuiThreadCalls calls_;
  GuiThreadPrompter prompter_;
  std::thread thread_;  // last: it starts once everything it uses exists
};

}  // namespace vextora
