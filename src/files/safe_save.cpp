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
#include "files/write_in_place.h"

namespace vextora {
namespace {

constexpr auto kKeepOwner = static_cast<uid_t>(-1);
constexpr auto kKeepGroup = static_cast<gid_t>(-1);

// Makes a rename in folder durable. The data is on the device already, so a
// folder that refuses this is no failure of the save.
void SyncFolder(const std::string& folder) {
  FileDescriptor handle(::open(OpenableFolder(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (handle.valid()) ::fsync(handle.get());
}

// Gives the new file the old one's owner and group where they differ; only
// then can the process be refused (EPERM), which means a replacement would
// hand the file to the user.
int TakeOwnerAndGroup(int fd, const struct stat& old) {
  struct stat fresh;
  if (::fstat(fd, &fresh) != 0) return errno;
  const uid_t owner = fresh.st_uid == old.st_uid ? kKeepOwner : old.st_uid;
  const gid_t group = fresh.st_gid == old.st_gid ? kKeepGroup : old.st_gid;
  if (owner == kKeepOwner && group == kKeepGroup) return 0;
  return ::fchown(fd, owner, group) == 0 ? 0 : errno;
}

// The old file's owner, group and permission bits for the new one.
int TakeOldIdentity(int fd, const struct stat& old) {
  if (const int error = TakeOwnerAndGroup(fd, old); error != 0) return error;
  // After fchown, which clears the set-user-ID and set-group-ID bits.
  return ::fchmod(fd, old.st_mode & 07777) == 0 ? 0 : errno;
}

// Writes text to a new file that takes target's place once it is on the
// device. old is the file it replaces, or null for a new one.
int Replace(const std::string& text, const std::string& target, const struct stat* old) {
  TemporaryFile temporary(FolderOf(target));
  int error = temporary.error();
  if (error == 0 && old != nullptr) error = TakeOldIdentity(temporary.fd(), *old);
  if (error == 0) error = WriteAll(temporary.fd(), text);
  if (error == 0 && ::fsync(temporary.fd()) != 0) error = errno;
  if (error == 0) error = temporary.Replace(target);
  if (error == 0) SyncFolder(FolderOf(target));
  return error;
}

bool MayReplaceFilesIn(const std::string& folder) {
  return ::faccessat(AT_FDCWD, OpenableFolder(folder).c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

// A replacement would unlink the other names from the content, or cannot be
// put in the folder.
bool MustWriteInPlace(const std::string& target, const struct stat& info) {
  return info.st_nlink > 1 || !MayReplaceFilesIn(FolderOf(target));
}

// A replacement the system refuses: the process may not give it the old
// file's owner (EPERM), or the target is a mount point (EBUSY).
bool ReplacementRefused(int error) { return error == EPERM || error == EBUSY; }

int SaveOverRegularFile(const std::string& text, const std::string& target,
                        const struct stat& info) {
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return errno;
  if (MustWriteInPlace(target, info)) return WriteInPlace(text, target);
  const int error = Replace(text, target, &info);
  return ReplacementRefused(error) ? WriteInPlace(text, target) : error;
}

}  // namespace

int SaveText(const std::string& text, const std::string& path) {
  std::string target;
  if (const int error = FollowLinks(path, target); error != 0) return error;
  struct stat info;
  if (::stat(target.c_str(), &info) != 0) {
    return errno == ENOENT ? Replace(text, target, nullptr) : errno;
  }
  if (S_ISDIR(info.st_mode)) return EISDIR;
  if (!S_ISREG(info.st_mode)) return WriteInPlace(text, target);
  return SaveOverRegularFile(text, target, info);
}

}  // namespace vextora
