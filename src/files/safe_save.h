#pragma once

#include <string>

namespace vextora {

// Saves text at path as the user's shell and editor would, and only where the
// user may write the file (EACCES otherwise). A symbolic link is saved
// through: the file at the end of its chain gets text, created if missing, and
// the links stay links (ELOOP for a chain that does not end). A regular file
// is replaced in one step by a complete new one with its mode, owner, group
// and extended attributes (its ACL included), so a failed or interrupted save
// leaves the old content; it is written in place instead where a replacement
// would change what the user owns or cannot be made: a file of someone else,
// a file with more than one name, a folder the user may not write, an
// attribute the file system refuses to copy. Anything but a regular file is
// written, never replaced: devices and fifos are opened and written, and a
// name of one of the program's descriptors (/dev/stdout, /dev/fd/N) is
// written through that descriptor, so "> file", ">> file" and pipes behave as
// the shell set them up. Returns 0 or the errno of the failure.
int SaveText(const std::string& text, const std::string& path);

}  // namespace vextora
