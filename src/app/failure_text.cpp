#include "app/failure_text.h"

#include "app/display_text.h"

namespace vextora {

FileError DisplayedError(FileError error) {
  error.path = PathForDisplay(error.path).toStdString();
  return error;
}

std::string FailureText(const FileError& error, const std::string& message) {
  const std::string path = DisplayedError(error).path;
  std::string detail = message.find(path) == std::string::npos ? path : std::string();
  const std::string reason = FailureReason(error);
  if (!reason.empty()) detail += detail.empty() ? reason : ": " + reason;
  return detail.empty() ? message : message + "\n" + detail;
}

std::string FailureText(const FileError& error) {
  return FailureText(error, FailureMessage(DisplayedError(error)));
}

}  // namespace vextora
