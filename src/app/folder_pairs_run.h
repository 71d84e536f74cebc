#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "analysis/count_range.h"
#include "analysis/folder_pairs.h"
#include "app/gui_thread_calls.h"
#include "engine/stat_type.h"

namespace vextora {

// What a window does with a running batch; each is called on the GUI thread.
struct FolderPairsWindowHooks {
  std::function<void(std::int64_t done, std::int64_t total)> onProgress;
  std::function<void(const std::string& path, const FileResult& error)> onPairWritten;
  // Waited for: a message box holds the batch until it is answered.
  std::function<void(const FileError& error)> onFailure;
  // Last of all, once the batch has ended; the run may be destroyed from here.
  std::function<void(const FolderPairsOutcome& outcome)> onFinished;
};

// One folder-pair batch on a thread of its own, so the window stays responsive.
// The hooks are only ever called on the GUI thread: the worker reports by
// signals, queued to this object, which lives there. Destroying the run stops
// the batch after the current pair and joins its thread without waiting on the
// GUI thread, so it is safe there at any moment; reports still queued then are
// dropped with the object. Where no thread can be started, the constructor
// runs the whole batch itself, and only a failure is told before it returns.
class FolderPairsRun : public QObject {
  Q_OBJECT

 public:
  FolderPairsRun(std::string folder, StatType type, CountRange range, FolderPairsWindowHooks hooks);
  ~FolderPairsRun() override;
  FolderPairsRun(const FolderPairsRun&) = delete;
  FolderPairsRun& operator=(const FolderPairsRun&) = delete;

  // Ends the batch before its next pair (or sub-folder); onFinished follows.
  void RequestStop();

 signals:
  // Emitted on the worker thread.
  void progressed(std::int64_t done, std::int64_t total);
  void pairWritten(const std::string& path, const FileResult& error);
  void ended(const FolderPairsOutcome& outcome);

 private:
  void Work(const std::string& folder, StatType type, CountRange range);

  FolderPairsWindowHooks hooks_;
  std::atomic<bool> stop_{false};
  // Only for the failure message, which the worker has to wait for.
  GuiThreadCalls calls_;
  std::thread thread_;  // started by the constructor, once the connections exist
};

}  // namespace vextora
