#include "cli/folder_files.h"

#include <iterator>

#include "files/number_files.h"

namespace vextora {

std::vector<std::string> ListFolderFiles(const std::vector<std::string>& folders,
                                         std::vector<FileError>& failures) {
  std::vector<std::string> paths;
  for (const std::string& folder : folders) {
    NumberFileList list = ListNumberFiles(folder);
    if (list.error) failures.push_back(*list.error);
    paths.insert(paths.end(), std::make_move_iterator(list.paths.begin()),
                 std::make_move_iterator(list.paths.end()));
  }
  return paths;
}

std::vector<FolderFileNames> ListFolderFileNames(const std::vector<std::string>& folders,
                                                 std::vector<FileError>& failures) {
  std::vector<FolderFileNames> lists;
  for (const std::string& folder : folders) {
    NumberFileNames list = ListNumberFileNames(folder);
    if (list.error) failures.push_back(*list.error);
    lists.push_back(std::move(list.names));
  }
  return lists;
}

}  // namespace vextora
