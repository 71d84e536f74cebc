/*
 * Packs one folder-pair batch into a closure that a background task can run later. When called,
 * the closure sets up hooks that turn the batch's events into reports on the job's context, then
 * returns the batch's outcome.
 */
#include "app/folder_pairs_job.h"

#include <utility>

namespace vextora {

BackgroundJob FolderPairsJob(std::string folder, StatType type, CountRange range,
                             std::function<void(const FileError& error)> onFailure, int digits) {
  return [folder = std::move(folder), digits, type, range,
          onFailure = std::move(onFailure)](const JobContext& context) {
    FolderPairsHooks hooks;
    // The context may be captured by reference here, as these hooks serve the call below.
    hooks.onProgress = [&context](std::int64_t done, std::int64_t total) {
      context.Report(JobSteps{done, total});
    };
    hooks.onPairWritten = [&context](const std::string& path, const FileResult& error) {
      context.Report(WrittenPair{path, error});
    };
    // A copy: the call may outlive this job when the task is destroyed first.
    hooks.onFailure = [&context, onFailure](const FileError& error) {
      context.RunOnWindowThread([onFailure, error] { onFailure(error); });
    };
    hooks.stop = &context.StopFlag();
    return RunFolderPairs(folder, type, range, hooks, digits);
  };
}

}  // namespace vextora
