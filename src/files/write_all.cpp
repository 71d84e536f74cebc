#include "files/write_all.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

namespace vextora {
namespace {

constexpr std::size_t kWriteChunkBytes = 1 << 30;  // below the largest single write

}  // namespace

int WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t put = ::write(fd, text.data(), std::min(text.size(), kWriteChunkBytes));
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return errno;
    // A device that takes nothing and names no reason would be asked forever.
    if (put == 0) return EIO;
    text.remove_prefix(static_cast<std::size_t>(put));
  }
  return 0;
}

}  // namespace vextora
