#pragma once

#include <string>

#include "files/file_error.h"

namespace vextora {

// error with its path decoded as the window shows paths, for a message that
// quotes it.
FileError DisplayedError(FileError error);

// A failure as the window tells it: message (which quotes paths as
// DisplayedError gives them), then on a second line the path, unless the
// message already names it, and the system's reason. Either is left out when
// there is none: "写入失败的原因是:5\n/data/A.txt: Permission denied".
std::string FailureText(const FileError& error, const std::string& message);

// The same with the failure's own message, FailureMessage.
std::string FailureText(const FileError& error);

}  // namespace vextora
