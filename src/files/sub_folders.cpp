#include "files/sub_folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <string_view>

namespace vextora {
namespace {

bool IsDotOrDotDot(std::string_view name) { return name == "." || name == ".."; }

// The listed type settles most items; a link, or a file system that does not
// tell types, needs a look at what the name leads to.
bool IsFolder(DIR* dir, const dirent& item) {
  if (item.d_type == DT_DIR) return true;
  if (item.d_type != DT_LNK && item.d_type != DT_UNKNOWN) return false;
  struct stat info;
  return ::fstatat(::dirfd(dir), item.d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

SubFolders ListSubFolders(const std::string& folder) {
  SubFolders found;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) {
    found.failure = FileError{FileFailure::List, folder, errno};
    return found;
  }
  for (;;) {
    errno = 0;
    const dirent* item = ::readdir(dir);
    if (item == nullptr) {
      if (errno != 0) found.failure = FileError{FileFailure::List, folder, errno};
      break;
    }
    if (!IsDotOrDotDot(item->d_name) && IsFolder(dir, *item)) found.names.push_back(item->d_name);
  }
  ::closedir(dir);
  return found;
}

}  // namespace vextora
