#include "files/safe_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/file_descriptor.h"
#include "files/link_target.h"
#include "files/path_folder.h"
#include "files/temporary_file.h"
#include "files/write_all.h"

namespace vextora {
namespace {

// Makes a rename in folder durable. The data is on the device already, so a
// folder that refuses this is no failure of the save.
void SyncFolder(const std::string& folder) {
  FileDescriptor handle(::open(OpenableFolder(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (handle.valid()) ::fsync(handle.get());
}

// The target's data reaches the device through a temporary file that replaces
// it only when complete, so a failed save leaves the old content. Returns 0 or
// an errno. mode is the old file's permission bits, or -1 for a new file.
int ReplaceAtomically(const std::string& text, const std::string& target, int mode) {
  TemporaryFile temporary(FolderOf(target));
  int error = temporary.error();
  if (error == 0 && mode >= 0 && ::fchmod(temporary.fd(), static_cast<mode_t>(mode)) != 0) {
    error = errno;
  }
  if (error == 0) error = WriteAll(temporary.fd(), text);
  if (error == 0 && ::fsync(temporary.fd()) != 0) error = errno;
  if (error == 0) error = temporary.Replace(target);
  if (error == 0) SyncFolder(FolderOf(target));
  return error;
}

// A device or a fifo is written where it is: replacing it would destroy it. A
// fifo without a reader fails at once instead of blocking the caller.
int WriteInPlace(const std::string& text, const std::string& target) {
  FileDescriptor file(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
  if (!file.valid()) return errno;
  const int flags = ::fcntl(file.get(), F_GETFL);
  if (flags >= 0) ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK);
  int error = WriteAll(file.get(), text);
  // Devices and fifos that cannot be synced are not a failure of the write.
  if (error == 0 && ::fsync(file.get()) != 0 && errno != EINVAL && errno != EROFS) error = errno;
  const int closeError = file.Close();
  return error != 0 ? error : closeError;
}

}  // namespace

int SaveText(const std::string& text, const std::string& path) {
  std::string target;
  if (const int error = FollowLinks(path, target); error != 0) return error;
  struct stat info;
  if (::stat(target.c_str(), &info) != 0) {
    return errno == ENOENT ? ReplaceAtomically(text, target, -1) : errno;
  }
  if (S_ISDIR(info.st_mode)) return EISDIR;
  if (!S_ISREG(info.st_mode)) return WriteInPlace(text, target);
  return ReplaceAtomically(text, target, static_cast<int>(info.st_mode & 07777));
}

}  // namespace vextora
