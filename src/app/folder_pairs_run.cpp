#include "app/folder_pairs_run.h"

#include <utility>

namespace vextora {

FolderPairsRun::FolderPairsRun(std::string folder, int typeIndex, CountRange startRange,
                               Prompter& prompter, FolderPairsWindowHooks hooks)
    : hooks_(std::move(hooks)),
      lastRange_(startRange),
      prompter_(calls_, prompter),
      thread_([this, folder = std::move(folder), typeIndex] { Work(folder, typeIndex); }) {}

FolderPairsRun::~FolderPairsRun() {
  RequestStop();
  // Releases the worker from any hand-over it waits for, so the join below
  // cannot wait on this very thread.
  calls_.Close();
  thread_.join();
}

void FolderPairsRun::RequestStop() { stop_.store(true, std::memory_order_relaxed); }

void FolderPairsRun::Work(const std::string& folder, int typeIndex) {
  // Queued calls take copies of the hooks: the last one may destroy this run.
  FolderPairsHooks hooks;
  hooks.readRange = [this] {
    if (auto range = calls_.Get<CountRange>(hooks_.readRange)) lastRange_ = *range;
    return lastRange_;
  };
  hooks.onProgress = [this](int done, int total) {
    calls_.Post([onProgress = hooks_.onProgress, done, total] { onProgress(done, total); });
  };
  hooks.onPairWritten = [this](const std::string& path) {
    calls_.Post([onPairWritten = hooks_.onPairWritten, path] { onPairWritten(path); });
  };
  hooks.stop = &stop_;
  const FolderPairsOutcome outcome = RunFolderPairs(folder, typeIndex, hooks, prompter_);
  calls_.Post([onFinished = hooks_.onFinished, outcome] { onFinished(outcome); });
}

}  // namespace vextora
