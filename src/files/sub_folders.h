#pragma once

#include <string>
#include <vector>

#include "files/file_error.h"

namespace vextora {

// The sub-folders of a folder as a folder tree shows them.
struct SubFolders {
  std::vector<std::string> names;  // the names' own bytes, in the order listed
  FileResult failure;              // a List failure when the folder could not be read
};

// The names of the folders in folder, links to folders included (a tree
// shows where a link leads, as a file manager does); files, dangling links
// and "." and ".." are left out, hidden names are not. Names read before a
// listing broke off are kept beside its failure.
SubFolders ListSubFolders(const std::string& folder);

}  // namespace vextora
