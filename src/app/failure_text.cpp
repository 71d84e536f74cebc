#include "app/failure_text.h"

#include "app/display_text.h"

namespace vextora {

FileError DisplayedError(FileError error) {
  error.path = PathForDisplay(error.path).toStdString();
  return error;
}

std::string FailureText(const FileError& error, const std::string& message) {
  const std::string detail = FailureDetail(DisplayedError(error), message);
  return detail.empty() ? message : message + "\n" + detail;
}

std::string FailureText(const FileError& error) {
  return FailureText(error, FailureMessage(DisplayedError(error)));
}

}  // namespace vextora
