#pragma once

#include <string>

namespace vextora {

// Writes text into the file at path itself rather than replacing it: for a
// device or fifo, which a replacement would destroy, and for a file whose
// replacement would change its owner or the names it shares. A regular file
// ends up holding exactly text; its inode, owner and links stay. Space for
// text is claimed first, so a full device fails before the old content is
// touched where the file system can claim space. A regular file is locked
// (flock) while it is written, so that saves of it in place, by this program
// or another copy of it, follow one another. Returns 0 or the errno; a fifo
// without a reader fails at once (ENXIO) instead of blocking.
int WriteInPlace(const std::string& text, const std::string& path);

// Writes text through fd, an open descriptor of the program such as its
// standard output, as a shell's redirection has set it up: at its offset, or
// at the end where it appends, truncating nothing. fd stays open.
int WriteThroughDescriptor(const std::string& text, int fd);

}  // namespace vextora
