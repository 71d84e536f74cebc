#pragma once

#include <string>

#include "files/file_error.h"

namespace vextora {

// error with its path decoded as the window shows paths, for a message that
// quotes it.
FileError DisplayedError(FileError error);

// The window's message for a failure, in the program's language (UTF-8), the
// path quoted as DisplayedError gives it: "<path>不存在！",
// "写入失败的原因是:<cause>", "<path>不是文件夹！"...
std::string FailureMessage(const FileError& error);

// The message for a failure of the pair batch on folder: "文件没有找到！" when
// folder itself cannot be searched, a sub-folder left out by name, otherwise
// FailureMessage.
std::string PairsFailureMessage(const std::string& folder, const FileError& error);

// A failure as the window tells it: message (which quotes paths as
// DisplayedError gives them), then on a second line the path, unless the
// message already names it, and the system's reason. Either is left out when
// there is none: "写入失败的原因是:5\n/data/A.txt: Permission denied".
std::string FailureText(const FileError& error, const std::string& message);

// The same with the failure's own message, FailureMessage; a folder that is
// none is told by the message alone.
std::string FailureText(const FileError& error);

}  // namespace vextora
