/*
 * Lists the number files of several folders, one list of names per folder, and joins such lists
 * into one flat list of paths.
 */
#include "cli/folder_files.h"

#include "files/number_files.h"

namespace vextora {

std::vector<FolderFileNames> ListFolderFileNames(const std::vector<std::string>& folders,
                                                 std::vector<FileError>& failures) {
  std::vector<FolderFileNames> lists;
  for (const std::string& folder : folders) {
    NumberFileNames list = ListNumberFileNames(folder);
    // A folder that failed still gets its entry below, so the result matches folders index for
    // index.
    if (list.error) failures.push_back(*list.error);
    lists.push_back(std::move(list.names));
  }
  return lists;
}

std::vector<std::string> FolderFilePaths(const std::vector<FolderFileNames>& folders) {
  std::vector<std::string> paths;
  for (const FolderFileNames& names : folders) {
    for (std::size_t i = 0; i < names.size(); ++i) paths.push_back(names.path(i));
  }
  return paths;
}

}  // namespace vextora
