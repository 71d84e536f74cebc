/*
 * Keeps the folder's descriptor open only if flock succeeds, since that descriptor carries the
 * lock.
 */
#include "files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

namespace vextora {

FolderLock::FolderLock(const std::string& folder)
    : folder_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (!folder_.valid()) return;
  int result = 0;
  do {
    result = ::flock(folder_.get(), LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  // Judged before Reset, because closing may overwrite errno.
  busy_ = result != 0 && errno == EWOULDBLOCK;
  if (result != 0) folder_.Reset(-1);
}

}  // namespace vextora
