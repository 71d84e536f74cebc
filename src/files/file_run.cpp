/*
 * Numbers the files of several folders in one sequence and reads one by its number. The
 * constructor opens each named folder and keeps its descriptor or errno at the folder's own index,
 * which Locate finds for Read.
 */
#include "files/file_run.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>

#include "files/text_reader.h"

namespace vextora {
namespace {

// Only a way to the files: listing or reading the folder itself is not needed.
int OpenFolder(const FolderFileNames& folder) {
  if (folder.folder().empty()) return -1;
  return ::open((folder.folder() + "/").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

FileRun::FileRun(const std::vector<FolderFileNames>& folders) : folders_(folders) {
  std::size_t total = 0;
  for (const FolderFileNames& folder : folders) {
    ends_.push_back(total += folder.size());
    folderFds_.emplace_back(OpenFolder(folder));
    openErrors_.push_back(folderFds_.back().valid() || folder.folder().empty() ? 0 : errno);
  }
}

std::pair<std::size_t, std::size_t> FileRun::Locate(std::size_t index) const {
  // The first total above index marks the folder, which passes over empty ones: sizes 2, 0, 3 give
  // totals 2, 2, 5, so index 2 is file 0 of folder 2. index must be below size().
  const auto folder =
      static_cast<std::size_t>(std::upper_bound(ends_.begin(), ends_.end(), index) - ends_.begin());
  return {folder, index - (folder == 0 ? 0 : ends_[folder - 1])};
}

FileResult FileRun::Read(std::size_t index, TextReader& reader, std::string_view& text) const {
  const auto [folder, file] = Locate(index);
  const FolderFileNames& names = folders_[folder];
  if (openErrors_[folder] != 0) {
    text = {};
    return FileError{FileFailure::Open, names.path(file), openErrors_[folder]};
  }
  // Whole paths have no folder, so relative ones open from the working directory.
  const int folderFd = names.folder().empty() ? AT_FDCWD : folderFds_[folder].get();
  if (const auto failed = reader.Read(folderFd, names.name(file), text)) {
    return FileError{failed->failure, names.path(file), failed->error};
  }
  return std::nullopt;
}

std::vector<FolderFileNames> PathsAsNames(const std::vector<std::string>& paths) {
  std::vector<FolderFileNames> asNames(1);
  for (const std::string& path : paths) asNames.front().Add(path);
  return asNames;
}

}  // namespace vextora
