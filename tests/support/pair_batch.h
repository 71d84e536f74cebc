#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "analysis/folder_pairs.h"
#include "cli/message_texts.h"
#include "engine/patterns.h"

namespace vextora::testing {

// What a folder-pair batch told its caller.
struct BatchRun {
  FolderPairsOutcome outcome;
  std::vector<std::string> written;
  std::vector<std::pair<std::int64_t, std::int64_t>> progress;
  std::vector<std::string> messages;  // as the command line words the failures
};

// Runs the batch over folder on this thread, recording every hook call.
inline BatchRun RunBatch(const std::string& folder, CountRange range,
                         StatType type = StatType::Direct,
                         const std::atomic<bool>* stop = nullptr) {
  BatchRun run;
  FolderPairsHooks hooks;
  hooks.onProgress = [&](std::int64_t done, std::int64_t total) {
    run.progress.emplace_back(done, total);
  };
  hooks.onPairWritten = [&](const std::string& path, const FileResult& error) {
    if (!error) run.written.push_back(path);
  };
  hooks.onFailure = [&](const FileError& error) {
    run.messages.push_back(cli_text::PairsFailure(folder, error));
  };
  hooks.stop = stop;
  run.outcome = RunFolderPairs(folder, type, range, hooks);
  EXPECT_EQ(run.outcome.failures.size(), run.messages.size()) << "every failure is told";
  return run;
}

}  // namespace vextora::testing
