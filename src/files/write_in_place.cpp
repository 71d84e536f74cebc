#include "files/write_in_place.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/file_descriptor.h"
#include "files/write_all.h"

namespace vextora {
namespace {

bool IsDiskFull(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

// Claims the blocks for newBytes before any old byte is overwritten, so that a
// full device or a size limit shows while the old content is still whole.
// Where the file system cannot claim space the writing itself finds out.
int ClaimSpace(int fd, off_t oldBytes, std::size_t newBytes) {
  const auto wanted = static_cast<off_t>(newBytes);
  if (wanted <= oldBytes || ::fallocate(fd, 0, 0, wanted) == 0) return 0;
  const int error = errno;
  if (!IsDiskFull(error)) return 0;
  // A claim that stopped half way may have grown the file with zeros.
  return ::ftruncate(fd, oldBytes) == 0 ? error : errno;
}

// Devices and fifos that cannot be synced are no failure of the write.
int Sync(int fd) {
  if (::fsync(fd) == 0 || errno == EINVAL || errno == EROFS) return 0;
  return errno;
}

// Waits for any other save writing the file in place: two at once would mix
// their bytes, one's truncation cutting into the other's text or leaving
// zeros where it had been. A file system that keeps no locks (ENOLCK) is
// written unlocked, as any other program would write it.
void LockForWriting(int fd) {
  while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
  }
}

// Held from before the first byte is claimed until the file is synced; the
// lock goes with the descriptor.
int WriteRegularFile(int fd, const std::string& text) {
  LockForWriting(fd);
  // The size as it is under the lock: another save may have changed it.
  struct stat info;
  if (::fstat(fd, &info) != 0) return errno;
  int error = ClaimSpace(fd, info.st_size, text.size());
  if (error == 0) error = WriteAll(fd, text);
  if (error == 0 && ::ftruncate(fd, static_cast<off_t>(text.size())) != 0) error = errno;
  return error;
}

}  // namespace

int WriteInPlace(const std::string& text, const std::string& path) {
  FileDescriptor file(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
  if (!file.valid()) return errno;
  const int flags = ::fcntl(file.get(), F_GETFL);
  if (flags >= 0) ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK);
  struct stat info;
  if (::fstat(file.get(), &info) != 0) return errno;
  int error =
      S_ISREG(info.st_mode) ? WriteRegularFile(file.get(), text) : WriteAll(file.get(), text);
  if (error == 0) error = Sync(file.get());
  const int closeError = file.Close();
  return error != 0 ? error : closeError;
}

int WriteThroughDescriptor(const std::string& text, int fd) {
  const int error = WriteAll(fd, text);
  return error != 0 ? error : Sync(fd);
}

}  // namespace vextora
