#pragma once

#include <string>

namespace vextora {

// The folder of path with its final "/" ("/a/b/c" gives "/a/b/"), or ""
// for a bare name, so that FolderOf(path) + name names a neighbour of path.
std::string FolderOf(const std::string& path);

// The folder as a path that can be opened: "." for "".
std::string OpenableFolder(const std::string& folder);

}  // namespace vextora
