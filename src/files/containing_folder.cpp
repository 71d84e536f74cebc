/*
 * Finds a path's folder by text alone, without asking the file system.
 */
#include "files/containing_folder.h"

namespace vextora {

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // Keeping the slash makes "/a" give "/", not "".
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string OpenableFolder(const std::string& folder) { return folder.empty() ? "." : folder; }

}  // namespace vextora
