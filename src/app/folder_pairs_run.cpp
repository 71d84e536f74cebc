#include "app/folder_pairs_run.h"

#include <utility>

namespace vextora {

FolderPairsRun::FolderPairsRun(std::string folder, int typeIndex, CountRange range,
                               FolderPairsWindowHooks hooks)
    : hooks_(std::move(hooks)), thread_([this, folder = std::move(folder), typeIndex, range] {
        Work(folder, typeIndex, range);
      }) {}

FolderPairsRun::~FolderPairsRun() {
  RequestStop();
  // Releases the worker from any hand-over it waits for, so the join below
  // cannot wait on this very thread.
  calls_.Close();
  thread_.join();
}

void FolderPairsRun::RequestStop() { stop_.store(true, std::memory_order_relaxed); }

void FolderPairsRun::Work(const std::string& folder, int typeIndex, CountRange range) {
  // Queued calls take copies of the hooks: the last one may destroy this run.
  FolderPairsHooks hooks;
  hooks.onProgress = [this](std::int64_t done, std::int64_t total) {
    calls_.Post([onProgress = hooks_.onProgress, done, total] { onProgress(done, total); });
  };
  hooks.onPairWritten = [this](const std::string& path, const FileResult& error) {
    calls_.Post(
        [onPairWritten = hooks_.onPairWritten, path, error] { onPairWritten(path, error); });
  };
  hooks.onFailure = [this](const FileError& error) {
    calls_.Run([onFailure = hooks_.onFailure, error] { onFailure(error); });
  };
  hooks.stop = &stop_;
  const FolderPairsOutcome outcome = RunFolderPairs(folder, typeIndex, range, hooks);
  calls_.Post([onFinished = hooks_.onFinished, outcome] { onFinished(outcome); });
}

}  // namespace vextora
