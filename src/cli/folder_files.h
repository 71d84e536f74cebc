#pragma once

#include <string>
#include <vector>

#include "files/file_error.h"
#include "files/folder_file_names.h"

namespace vextora {

// The "*.txt" files of every folder as names in their folders, for reading
// relative to each folder: folders in the order given, each folder's files as
// ListNumberFileNames gives them. A folder that cannot be listed is a failure
// added to failures, never an empty folder.
std::vector<FolderFileNames> ListFolderFileNames(const std::vector<std::string>& folders,
                                                 std::vector<FileError>& failures);

// Their paths, folder after folder.
std::vector<std::string> FolderFilePaths(const std::vector<FolderFileNames>& folders);

}  // namespace vextora
