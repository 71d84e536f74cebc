#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/file_descriptor.h"
#include "files/file_error.h"
#include "files/folder_file_names.h"

namespace vextora {

class TextReader;

// The files of every folder as one run of numbers, each folder opened once so
// its files open relative to it.
class FileRun {
 public:
  // folders must outlive the run.
  explicit FileRun(const std::vector<FolderFileNames>& folders);

  std::size_t size() const { return ends_.empty() ? 0 : ends_.back(); }

  // The file at position index: its folder and its number in that folder.
  std::pair<std::size_t, std::size_t> Locate(std::size_t index) const;

  // Reads the file at index into text with reader; its error, if any.
  FileResult Read(std::size_t index, TextReader& reader, std::string_view& text) const;

 private:
  const std::vector<FolderFileNames>& folders_;
  std::vector<std::size_t> ends_;
  std::deque<FileDescriptor> folderFds_;
  std::vector<int> openErrors_;
};

// Whole paths as one list of names with no folder, for a run over them.
std::vector<FolderFileNames> PathsAsNames(const std::vector<std::string>& paths);

}  // namespace vextora
