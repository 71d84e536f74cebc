#include "files/link_target.h"

#include <limits.h>
#include <unistd.h>

#include <cerrno>

#include "files/containing_folder.h"
#include "files/own_descriptor.h"

namespace vextora {
namespace {

// As many links as the kernel follows before it calls a chain a loop.
constexpr int kMaxLinksInChain = 40;

}  // namespace

int FollowLinks(const std::string& path, std::string& target) {
  target = path;
  for (int link = 0; link < kMaxLinksInChain; ++link) {
    char next[PATH_MAX];
    const ssize_t length = ::readlink(target.c_str(), next, sizeof next);
    // No link (EINVAL) or nothing there yet (ENOENT): the chain ends here.
    if (length < 0) return errno == EINVAL || errno == ENOENT ? 0 : errno;
    // A descriptor's link holds where its file was opened ("pipe:[…]" for a
    // pipe), not the file it writes to: the chain ends at the descriptor.
    if (OwnDescriptorNamed(target)) return 0;
    if (static_cast<std::size_t>(length) == sizeof next) return ENAMETOOLONG;
    // A relative link names a file beside the link, not beside the program.
    target = next[0] == '/'
                 ? std::string(next, static_cast<std::size_t>(length))
                 : FolderOf(target) + std::string(next, static_cast<std::size_t>(length));
  }
  return ELOOP;
}

}  // namespace vextora
