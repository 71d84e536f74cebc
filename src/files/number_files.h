#pragma once

#include <string>
#include <vector>

#include "files/file_error.h"
#include "files/folder_file_names.h"

namespace vextora {

// The "*.txt" files directly in a folder, or why they are unknown.
struct NumberFileList {
  std::vector<std::string> paths;  // folder + "/" + name, ascending byte order
  FileResult error;                // List when the folder could not be listed
};

// Lists the "*.txt" files directly in folder (given without a final "/").
NumberFileList ListNumberFiles(const std::string& folder);

// The same files as names in folder, in the same order.
struct NumberFileNames {
  FolderFileNames names;
  FileResult error;  // List when the folder could not be listed
};
NumberFileNames ListNumberFileNames(const std::string& folder);

// One loaded number file.
struct LoadedFile {
  std::string path;  // folder + "/" + name
  std::string text;  // as ReadTextFile gave it; empty after a failure
};

struct LoadedFolder {
  std::vector<LoadedFile> files;
  // In the order met: the folder's own List failure, or each file's that
  // could not be read. A file that cannot be read stays in files, with the
  // empty text.
  std::vector<FileError> errors;
};

// The "*.txt" files directly in folder (given without a final "/"), in
// ascending byte order of path, each read with ReadTextFile.
LoadedFolder LoadNumberFiles(const std::string& folder);

}  // namespace vextora
