#include "files/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "files/utf16_text.h"

namespace vextora {
namespace {

constexpr std::size_t kWriteChunkBytes = 1 << 30;  // below the largest single write

// Closes fd when it goes out of scope, unless it was closed on purpose first.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }

  // Closes now and returns 0 or the errno of the failure.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// ---- reading ----

// Reads fd to its end straight into bytes, which starts one byte larger than
// the file so its end shows without growing; a file that grows meanwhile is
// followed up to one byte past kMaxTextFileBytes. Returns 0 or the errno.
int ReadToEnd(int fd, std::size_t expectedBytes, std::string& bytes) {
  bytes.resize(std::min(expectedBytes, kMaxTextFileBytes) + 1);
  std::size_t used = 0;
  for (;;) {
    if (used == bytes.size()) {
      if (used > kMaxTextFileBytes) break;
      bytes.resize(std::min(used * 2, kMaxTextFileBytes + 1));
    }
    const ssize_t got = ::read(fd, bytes.data() + used, bytes.size() - used);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) break;
    used += static_cast<std::size_t>(got);
  }
  bytes.resize(used);
  return 0;
}

TextRead Failed(FileFailure failure, const std::string& path, int error) {
  return {{}, FileError{failure, path, error}};
}

// ---- writing ----

// Writes all of text; 0, the errno of the failure, or ENOSPC when the system
// took fewer bytes than asked (a full device or a file-size limit).
int WriteAll(int fd, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const std::size_t want = std::min(text.size() - done, kWriteChunkBytes);
    const ssize_t put = ::write(fd, text.data() + done, want);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return errno;
    if (static_cast<std::size_t>(put) < want) return ENOSPC;
    done += want;
  }
  return 0;
}

// Where the temporary file of a save goes: the target's own folder, so the
// final rename stays on one file system.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Opens a fresh, empty temporary file beside target with mode 0666 less the
// umask. Returns the descriptor, or -1 with the cause in error.
int OpenTemporaryBeside(const std::string& target, std::string& temporary, int& error) {
  std::random_device seed;
  std::mt19937 random(seed());
  error = EEXIST;
  for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
    char name[32];
    std::snprintf(name, sizeof name, ".vextora-%08x.tmp", static_cast<unsigned>(random()));
    temporary = FolderOf(target) + name;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    error = fd >= 0 ? 0 : errno;
    if (fd >= 0) return fd;
  }
  return -1;
}

// Makes a rename in folder durable. The data is on the device already, so a
// folder that refuses this is no failure of the save.
void SyncFolder(const std::string& folder) {
  FileDescriptor handle(
      ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (handle.valid()) ::fsync(handle.get());
}

// The target's data reaches the device through a temporary file that replaces
// it only when complete, so a failed save leaves the old content. Returns 0 or
// an errno. mode is the old file's permission bits, or -1 for a new file.
int ReplaceAtomically(const std::string& text, const std::string& target, int mode) {
  std::string temporary;
  int error = 0;
  FileDescriptor file(OpenTemporaryBeside(target, temporary, error));
  if (!file.valid()) return error;
  if (mode >= 0 && ::fchmod(file.get(), static_cast<mode_t>(mode)) != 0) error = errno;
  if (error == 0) error = WriteAll(file.get(), text);
  if (error == 0 && ::fsync(file.get()) != 0) error = errno;
  const int closeError = file.Close();
  if (error == 0) error = closeError;
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return error;
  }
  SyncFolder(FolderOf(target));
  return 0;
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

// A link is saved through: the file it names gets the new content and the
// link stays a link.
std::string ResolveLink(const std::string& path) {
  struct stat info;
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return path;
  std::string target(resolved);
  std::free(resolved);
  return target;
}

}  // namespace

TextRead ReadTextFile(const std::string& path) {
  // Opening a fifo or a device must not block, and none of them is a file.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!file.valid()) return Failed(FileFailure::Open, path, errno);
  struct stat info;
  if (::fstat(file.get(), &info) != 0) return Failed(FileFailure::Open, path, errno);
  if (S_ISDIR(info.st_mode)) return Failed(FileFailure::Open, path, EISDIR);
  if (!S_ISREG(info.st_mode)) return Failed(FileFailure::Open, path, EINVAL);
  const auto size = static_cast<std::size_t>(info.st_size);
  std::string bytes;
  if (size <= kMaxTextFileBytes) {
    if (const int error = ReadToEnd(file.get(), size, bytes); error != 0) {
      return Failed(FileFailure::Read, path, error);
    }
  }
  if (size > kMaxTextFileBytes || bytes.size() > kMaxTextFileBytes) {
    return Failed(FileFailure::TooLarge, path, 0);
  }
  if (const int error = file.Close(); error != 0) return Failed(FileFailure::Read, path, error);
  if (auto text = Utf16FileText(bytes)) return {std::move(*text), std::nullopt};
  bytes.resize(std::min(bytes.size(), bytes.find('\0')));
  return {std::move(bytes), std::nullopt};
}

FileResult WriteTextFile(const std::string& text, const std::string& path) {
  const std::string target = ResolveLink(path);
  struct stat info;
  int error = 0;
  if (::stat(target.c_str(), &info) != 0) {
    error = errno == ENOENT ? ReplaceAtomically(text, target, -1) : errno;
  } else if (S_ISDIR(info.st_mode)) {
    error = EISDIR;
  } else if (!S_ISREG(info.st_mode)) {
    error = WriteInPlace(text, target);
  } else {
    error = ReplaceAtomically(text, target, static_cast<int>(info.st_mode & 07777));
  }
  if (error == 0) return std::nullopt;
  return FileError{FileFailure::Write, path, error};
}

int FileCauseFromErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
      return kCauseBadPath;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return kCauseAccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return kCauseDiskFull;
    case EMFILE:
    case ENFILE:
      return kCauseTooManyOpenFiles;
    case EIO:
      return kCauseHardIO;
    default:
      return kCauseGeneric;
  }
}

}  // namespace vextora
