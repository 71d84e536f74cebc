#include "app/folder_pairs_run.h"

#include <QThread>
#include <system_error>
#include <utility>

namespace vextora {

FolderPairsRun::FolderPairsRun(std::string folder, StatType type, CountRange range,
                               FolderPairsWindowHooks hooks)
    : hooks_(std::move(hooks)) {
  // Queued even where the worker has not started yet: every report waits for
  // the GUI thread's event loop, in the order the worker sent it.
  connect(
      this, &FolderPairsRun::progressed, this,
      [this](std::int64_t done, std::int64_t total) { hooks_.onProgress(done, total); },
      Qt::QueuedConnection);
  connect(
      this, &FolderPairsRun::pairWritten, this,
      [this](const std::string& path, const FileResult& error) {
        hooks_.onPairWritten(path, error);
      },
      Qt::QueuedConnection);
  connect(
      this, &FolderPairsRun::ended, this,
      [this](const FolderPairsOutcome& outcome) {
        // A copy: the hook may destroy this run, and with it hooks_.
        const auto onFinished = hooks_.onFinished;
        onFinished(outcome);
      },
      Qt::QueuedConnection);
  try {
    thread_ = std::thread([this, folder, type, range] { Work(folder, type, range); });
  } catch (const std::system_error&) {
    // With no thread to be had, the batch runs here and the window waits for
    // it; its reports still come queued, once it has ended.
    Work(folder, type, range);
  }
}

FolderPairsRun::~FolderPairsRun() {
  RequestStop();
  // Releases the worker from a failure message it waits for, so the join
  // below cannot wait on this very thread.
  calls_.Close();
  if (thread_.joinable()) thread_.join();
}

void FolderPairsRun::RequestStop() { stop_.store(true, std::memory_order_relaxed); }

void FolderPairsRun::Work(const std::string& folder, StatType type, CountRange range) {
  FolderPairsHooks hooks;
  hooks.onProgress = [this](std::int64_t done, std::int64_t total) {
    emit progressed(done, total);
  };
  hooks.onPairWritten = [this](const std::string& path, const FileResult& error) {
    emit pairWritten(path, error);
  };
  // The one hand-over that blocks: the batch must not go on past a failure
  // the user has not seen, and a message box answers only on the GUI thread.
  // A blocking queued signal would deadlock a run destroyed while its worker
  // waits; GuiThreadCalls lets the destructor release it first.
  hooks.onFailure = [this](const FileError& error) {
    if (QThread::currentThread() == thread()) {
      hooks_.onFailure(error);  // the batch runs on the GUI thread itself
    } else {
      calls_.Run([onFailure = hooks_.onFailure, error] { onFailure(error); });
    }
  };
  hooks.stop = &stop_;
  emit ended(RunFolderPairs(folder, type, range, hooks));
}

}  // namespace vextora
