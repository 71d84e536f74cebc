#pragma once

#include <string>

namespace vextora {

// Saves text at path: a regular file is replaced in one step by a complete new
// one with its permission bits, so a failed or interrupted save leaves the old
// content and no temporary file (see files/temporary_file.h). A symbolic link
// is saved through: the file at the end of its chain gets text, created if
// missing, and the links stay links (ELOOP for a chain that does not end).
// Devices and fifos are written in place. Returns 0 or the errno of the
// failure.
int SaveText(const std::string& text, const std::string& path);

}  // namespace vextora
