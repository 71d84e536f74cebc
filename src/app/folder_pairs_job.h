#pragma once

#include <functional>
#include <string>

#include "analysis/folder_pairs.h"
#include "app/background_task.h"
#include "engine/number_length.h"

namespace vextora {

// A pair file the batch has written, or failed to write.
struct WrittenPair {
  std::string path;
  FileResult error;
};

// One folder-pair batch over folder, reporting JobSteps over its pairs and a
// WrittenPair for each pair file; its result is the FolderPairsOutcome. A stop
// ends the batch before its next pair (or sub-folder). onFailure is called on
// the window's thread, and the batch waits for it: it must not go on past a
// failure the user has not seen, and a message box answers only there. The
// batch counts numbers of `digits` characters, as the window's tally does.
BackgroundJob FolderPairsJob(std::string folder, StatType type, CountRange range,
                             std::function<void(const FileError& error)> onFailure,
                             int digits = kDefaultDigits);

}  // namespace vextora
