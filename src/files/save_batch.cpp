#include "files/save_batch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <set>
#include <utility>

#include "files/containing_folder.h"
#include "files/extended_attributes.h"
#include "files/file_descriptor.h"
#include "files/link_target.h"
#include "files/own_descriptor.h"
#include "files/release_files.h"
#include "files/temporary_file.h"
#include "files/write_all.h"
#include "files/write_in_place.h"

namespace vextora {
namespace {

constexpr auto kKeepOwner = static_cast<uid_t>(-1);
constexpr auto kKeepGroup = static_cast<gid_t>(-1);

// Makes the renames in folder durable. The data is on the device already, so
// a folder that refuses this is no failure of the saves.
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

dev_t DeviceOf(int fd) {
  struct stat info;
  return ::fstat(fd, &info) == 0 ? info.st_dev : 0;
}

}  // namespace

// One save: its outcome so far and, until it is committed, the replacement
// that waits to take its target's place.
struct SaveBatch::Save {
  std::string text;  // kept for a replacement the system may refuse at the rename
  std::string target;
  std::unique_ptr<TemporaryFile> replacement;
  bool replacesFile = false;
  int error = 0;

  bool Pending() const { return replacement != nullptr && error == 0; }

  // Writes the whole text to a new file in target's folder. old is the file
  // it replaces, or null for a new one.
  int StartReplacement(const struct stat* old) {
    replacement = std::make_unique<TemporaryFile>(FolderOf(target));
    replacesFile = old != nullptr;
    int result = replacement->error();
    if (result == 0 && old != nullptr) result = TakeOldIdentity(replacement->fd(), *old);
    if (result == 0) result = WriteAll(replacement->fd(), text);
    return result;
  }

  // Where the user may write the file at all, replaces it or writes it in
  // place. The replacement takes the old file's extended attributes last,
  // after the writing that would clear a file capability; where one cannot
  // be copied, only the file itself keeps it (and its ACL the access it grants).
  int StartOverRegularFile(const struct stat& info) {
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return errno;
    if (MustWriteInPlace(target, info)) return WriteInPlace(text, target);
    const int result = StartReplacement(&info);
    if (result != 0 && !ReplacementRefused(result)) return result;
    if (result == 0 && CopyExtendedAttributes(target, replacement->fd()) == 0) return 0;
    replacement.reset();
    return WriteInPlace(text, target);
  }

  // Anything but a regular file is written, never replaced: a fifo or a
  // device would be destroyed, and a descriptor's name stands for the file
  // the shell opened, which only the descriptor writes as it was opened.
  int Start(const std::string& path) {
    if (const int result = FollowLinks(path, target); result != 0) return result;
    if (const std::optional<int> fd = OwnDescriptorNamed(target)) {
      return WriteThroughDescriptor(text, *fd);
    }
    struct stat info;
    if (::stat(target.c_str(), &info) != 0) {
      return errno == ENOENT ? StartReplacement(nullptr) : errno;
    }
    if (S_ISDIR(info.st_mode)) return EISDIR;
    if (!S_ISREG(info.st_mode)) return WriteInPlace(text, target);
    return StartOverRegularFile(info);
  }
};

SaveBatch::SaveBatch() = default;
SaveBatch::~SaveBatch() = default;

void SaveBatch::Add(std::string text, const std::string& path) {
  auto save = std::make_unique<Save>();
  save->text = std::move(text);
  save->error = save->Start(path);
  if (!save->Pending()) {
    save->replacement.reset();
    save->text = std::string();
  }
  saves_.push_back(std::move(save));
}

// Each file on its own: the only way to tell which of them the device failed.
void SaveBatch::FlushEachAlone(std::vector<Save*>& group) {
  for (Save* save : group) {
    if (::fsync(save->replacement->fd()) != 0) save->error = errno;
  }
}

// Puts every pending replacement on its device. One file takes one fsync;
// more share one syncfs per file system, which reports a failure of any file
// written back since the descriptor it is called on was opened, the first of
// the group's, so none of the group's failures escapes it.
void SaveBatch::Flush() {
  std::vector<std::pair<dev_t, std::vector<Save*>>> groups;
  for (const auto& save : saves_) {
    if (!save->Pending()) continue;
    const dev_t device = DeviceOf(save->replacement->fd());
    auto group = std::find_if(groups.begin(), groups.end(),
                              [device](const auto& g) { return g.first == device; });
    if (group == groups.end()) group = groups.insert(groups.end(), {device, {}});
    group->second.push_back(save.get());
  }
  for (auto& [device, group] : groups) {
    if (group.size() > 1 && ::syncfs(group.front()->replacement->fd()) == 0) continue;
    FlushEachAlone(group);
  }
}

// True when the replacement took the target's place. One the rename refuses
// leaves the target as it was; its text then goes in place, as a save of that
// one file would have done. The file replaced stays open in replaced: the
// rename would otherwise free it, and wait for that, on the spot.
bool SaveBatch::TakeTargetsPlace(Save& save, std::vector<FileDescriptor>& replaced) {
  FileDescriptor old;
  if (save.replacesFile) old.Reset(::open(save.target.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  save.error = save.replacement->Replace(save.target);
  save.replacement.reset();
  if (save.error == 0 && old.valid()) replaced.push_back(std::move(old));
  if (!ReplacementRefused(save.error)) return save.error == 0;
  save.error = WriteInPlace(save.text, save.target);
  return false;
}

std::vector<int> SaveBatch::Commit() {
  Flush();
  std::set<std::string> renamedIn;
  std::vector<FileDescriptor> replaced;
  for (const auto& save : saves_) {
    if (!save->Pending()) continue;
    if (TakeTargetsPlace(*save, replaced)) renamedIn.insert(FolderOf(save->target));
  }
  for (const std::string& folder : renamedIn) SyncFolder(folder);
  // Only now, with the new files in place for good, go the old ones.
  ReleaseFiles(std::move(replaced));

  std::vector<int> errors;
  errors.reserve(saves_.size());
  for (const auto& save : saves_) errors.push_back(save->error);
  saves_.clear();
  return errors;
}

}  // namespace vextora
