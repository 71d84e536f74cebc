/*
 * Turns an errno into what a failure message shows: a cause with its number, and the system's
 * text. FailureDetail builds on FailureReason, so an error of 0 leaves at most the path.
 */
#include "files/file_error.h"

#include <cerrno>
#include <cstring>

namespace vextora {

FileCause FileCauseFromErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
      return FileCause::BadPath;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return FileCause::AccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return FileCause::DiskFull;
    case EMFILE:
    case ENFILE:
      return FileCause::TooManyOpenFiles;
    case EIO:
      return FileCause::HardIO;
    default:
      return FileCause::Generic;
  }
}

std::string CauseNumber(FileCause cause) { return std::to_string(static_cast<int>(cause)); }

bool IsNotAFolder(const FileError& error) {
  return error.failure == FileFailure::List && error.error == ENOTDIR;
}

std::string FailureDetail(const FileError& shown, const std::string& message) {
  // With path "/a/b" and ENOENT, a message that quotes "/a/b" gets only the reason; another gets
  // "/a/b: " and the reason.
  std::string detail = message.find(shown.path) == std::string::npos ? shown.path : std::string();
  const std::string reason = FailureReason(shown);
  if (!reason.empty()) detail += detail.empty() ? reason : ": " + reason;
  return detail;
}

std::string FailureReason(const FileError& error) {
  // 0 stands for no errno, yet strerror_r would still give it a text.
  if (error.error == 0) return {};
  char buffer[256];
  // The GNU strerror_r gives its text back, in buffer or in a static string.
  return ::strerror_r(error.error, buffer, sizeof buffer);
}

}  // namespace vextora
