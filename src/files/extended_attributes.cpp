#include "files/extended_attributes.h"

#include <sys/xattr.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace vextora {
namespace {

// What read gives, asked for its size first; read(buffer, size) is a
// listxattr or getxattr. Asked again when the value grew in between (ERANGE).
// Returns 0 and sets bytes, or the errno.
template <typename Read>
int ReadSized(Read read, std::vector<char>& bytes) {
  for (;;) {
    const ssize_t size = read(nullptr, 0);
    if (size < 0) return errno;
    bytes.resize(static_cast<std::size_t>(size));
    // Most files have no attributes: one call tells.
    if (size == 0) return 0;
    const ssize_t got = read(bytes.data(), bytes.size());
    if (got >= 0) {
      bytes.resize(static_cast<std::size_t>(got));
      return 0;
    }
    if (errno != ERANGE) return errno;
  }
}

// Copies the attribute name of the file at path onto fd.
int CopyAttribute(const std::string& path, const char* name, int fd) {
  std::vector<char> value;
  const int error = ReadSized(
      [&](char* buffer, std::size_t size) { return ::getxattr(path.c_str(), name, buffer, size); },
      value);
  // Gone since it was listed: there is nothing to keep.
  if (error == ENODATA) return 0;
  if (error != 0) return error;
  return ::fsetxattr(fd, name, value.data(), value.size(), 0) == 0 ? 0 : errno;
}

}  // namespace

int CopyExtendedAttributes(const std::string& path, int fd) {
  std::vector<char> names;
  const int error = ReadSized(
      [&](char* buffer, std::size_t size) { return ::listxattr(path.c_str(), buffer, size); },
      names);
  // A file system without attributes has none to lose.
  if (error == ENOTSUP) return 0;
  if (error != 0) return error;
  // The names follow one another, each ended by a zero byte.
  for (const char* name = names.data(); name < names.data() + names.size();
       name += std::strlen(name) + 1) {
    if (const int copyError = CopyAttribute(path, name, fd); copyError != 0) return copyError;
  }
  return 0;
}

}  // namespace vextora
