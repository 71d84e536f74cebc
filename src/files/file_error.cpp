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

std::string FailureMessage(const FileError& error) {
  const std::string cause = CauseNumber(FileCauseFromErrno(error.error));
  switch (error.failure) {
    case FileFailure::Open:
      return error.path + "不存在！";
    case FileFailure::Read:
      return "读取数据失败的原因是:" + cause;
    case FileFailure::TooLarge:
      return error.path + "太大（超过64MB），未读取！";
    case FileFailure::Write:
      return "写入失败的原因是:" + cause;
    case FileFailure::List:
      // A folder that is not there is told as a file that is not there.
      if (error.error == ENOENT || error.error == ENOTDIR) return error.path + "不存在！";
      return error.path + "无法读取！";
  }
  return {};
}

std::string FailureDetail(const FileError& shown, const std::string& message) {
  std::string detail = message.find(shown.path) == std::string::npos ? shown.path : std::string();
  const std::string reason = FailureReason(shown);
  if (!reason.empty()) detail += detail.empty() ? reason : ": " + reason;
  return detail;
}

std::string FailureReason(const FileError& error) {
  if (error.error == 0) return {};
  char buffer[256];
  // The GNU strerror_r gives its text back, in buffer or in a static string.
  return ::strerror_r(error.error, buffer, sizeof buffer);
}

}  // namespace vextora
