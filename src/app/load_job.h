#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "app/background_task.h"
#include "engine/file_code_sets.h"
#include "engine/number_length.h"
#include "files/file_error.h"

namespace vextora {

// What one load takes in: the "*.txt" files of a folder, or files named one by one.
// A recode reads the loaded files again for numbers of another length: its
// parts replace the loaded set's codes, file for file, rather than add files.
struct LoadRequest {
  static LoadRequest Folder(std::string folder, int digits = kDefaultDigits) {
    return {std::move(folder), {}, digits, false};
  }
  static LoadRequest Files(std::vector<std::string> files, int digits = kDefaultDigits) {
    return {{}, std::move(files), digits, false};
  }
  static LoadRequest Recode(std::vector<std::string> files, int digits) {
    return {{}, std::move(files), digits, true};
  }
  bool IsFolder() const { return !folder.empty(); }

  std::string folder;              // without a final "/"; empty for named files
  std::vector<std::string> files;  // the named files, in the order given
  int digits = kDefaultDigits;     // the length of the numbers whose codes are kept
  bool recode = false;
};

// A part of a load, handed over as soon as it is read: its files' paths and
// code sets in load order, never their texts.
struct LoadPart {
  std::vector<std::string> paths;
  explicit LoadPart(int digits) : codeSets(digits) {}

  FileCodeSets codeSets;  // the same files; its errors are those files' read failures
  FileResult listError;   // the folder could not be listed (then nothing else)
  std::size_t done = 0;   // files of the request read so far, these included
  std::size_t total = 0;  // files of the request
};

// Loads request: lists a folder's files if need be and reads them, reporting
// each part as a std::shared_ptr<LoadPart>; the result is empty. A stop ends
// the load between two parts, and what was reported stays reported; a
// stopped load's last part, empty if need be, tells how far it came.
BackgroundJob LoadJob(LoadRequest request);

}  // namespace vextora
