#include "files/temporary_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <random>

#include "files/containing_folder.h"

namespace vextora {
namespace {

constexpr int kNameAttempts = 100;

// Creates a hidden name in folder through create, which returns 0 or an errno,
// trying fresh names while the one tried exists. Returns 0 and sets name, or
// the errno.
int CreateHiddenName(const std::string& folder,
                     const std::function<int(const std::string&)>& create, std::string& name) {
  std::random_device seed;
  std::mt19937 random(seed());
  int error = EEXIST;
  for (int attempt = 0; attempt < kNameAttempts && error == EEXIST; ++attempt) {
    char hidden[32];
    std::snprintf(hidden, sizeof hidden, ".vextora-%08x.tmp", static_cast<unsigned>(random()));
    name = folder + hidden;
    error = create(name);
  }
  if (error != 0) name.clear();
  return error;
}

// The name under which the kernel shows an open descriptor as its file.
std::string DescriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// The errors of a file system or kernel that has no unnamed files.
bool UnnamedFilesUnsupported(int error) {
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

}  // namespace

TemporaryFile::TemporaryFile(const std::string& folder, Naming naming) : folder_(folder) {
  if (naming == Naming::Named || !OpenUnnamed()) OpenNamed();
}

TemporaryFile::~TemporaryFile() {
  if (!name_.empty()) ::unlink(name_.c_str());
}

// False when the folder's file system cannot give the file a name later, in
// which case the named way is to be tried.
bool TemporaryFile::OpenUnnamed() {
  file_.Reset(::open(OpenableFolder(folder_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
  if (!file_.valid()) {
    error_ = errno;
    return !UnnamedFilesUnsupported(error_);
  }
  // Naming the file goes through /proc, which a chroot or a container may lack.
  if (::access(DescriptorPath(fd()).c_str(), F_OK) == 0) return true;
  file_.Reset(-1);
  return false;
}

void TemporaryFile::OpenNamed() {
  error_ = CreateHiddenName(
      folder_,
      [this](const std::string& name) {
        file_.Reset(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        return file_.valid() ? 0 : errno;
      },
      name_);
  // Held after the file exists: removing a name found taken would remove
  // someone else's file, which is worse than a file left behind.
  if (error_ == 0) removal_.emplace(name_);
}

// Links the unnamed file into the folder just before the rename. Between the
// two the file shows a name, so it is held for removal like a named one.
int TemporaryFile::GiveName() {
  const std::string self = DescriptorPath(fd());
  const int error = CreateHiddenName(
      folder_,
      [&self](const std::string& name) {
        const int linked =
            ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
        return linked == 0 ? 0 : errno;
      },
      name_);
  if (error == 0) removal_.emplace(name_);
  return error;
}

// Links the unnamed file in as target where no file has that name: one step
// in which no other name shows. Returns false when a file has the name.
bool TemporaryFile::LinkAsNew(const std::string& target, int& error) {
  if (::linkat(AT_FDCWD, DescriptorPath(fd()).c_str(), AT_FDCWD, target.c_str(),
               AT_SYMLINK_FOLLOW) != 0) {
    error = errno;
    return error != EEXIST;
  }
  // The new file stands only if it is whole.
  error = file_.Close();
  if (error != 0) ::unlink(target.c_str());
  return true;
}

int TemporaryFile::Replace(const std::string& target) {
  if (int linked = 0; name_.empty() && LinkAsNew(target, linked)) return linked;
  int error = name_.empty() ? GiveName() : 0;
  const int closeError = file_.Close();
  if (error == 0) error = closeError;
  if (error == 0 && ::rename(name_.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) return error;
  removal_.reset();
  name_.clear();
  return 0;
}

}  // namespace vextora
