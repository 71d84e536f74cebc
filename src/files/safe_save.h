#pragma once

#include <string>

namespace vextora {

// Saves text at path as the user's shell and editor would, and only where the
// user may write the file (EACCES otherwise). A symbolic link is saved
// through: the file at the end of its chain gets text, created if missing, and
// the links stay links (ELOOP for a chain that does not end). A regular file
// is replaced in one step by a complete new one with its mode, owner and
// group, so a failed or interrupted save leaves the old content; it is written
// in place instead where a replacement would change what the user owns or
// cannot be made: a file of someone else, a file with more than one name, a
// folder the user may not write. Devices and fifos are written in place.
// Returns 0 or the errno of the failure.
int SaveText(const std::string& text, const std::string& path);

}  // namespace vextora
