#include "files/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "files/file_descriptor.h"
#include "files/safe_save.h"
#include "files/utf16_text.h"

namespace vextora {
namespace {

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
  if (const int error = SaveText(text, path); error != 0) {
    return FileError{FileFailure::Write, path, error};
  }
  return std::nullopt;
}

}  // namespace vextora
