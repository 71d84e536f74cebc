#include "cli/message_texts.h"

#include <cerrno>

#include "analysis/folder_pairs.h"
#include "files/display_utf8.h"

namespace vextora::cli_text {

std::string Failure(const FileError& error) {
  const std::string path = DisplayUtf8(error.path);
  const std::string cause = CauseNumber(FileCauseFromErrno(error.error));
  switch (error.failure) {
    case FileFailure::Open:
      return path + "不存在！";
    case FileFailure::Read:
      return "读取数据失败的原因是:" + cause;
    case FileFailure::TooLarge:
      return path + "太大（超过64MB），未读取！";
    case FileFailure::Write:
      return "写入失败的原因是:" + cause;
    case FileFailure::List:
      if (IsNotAFolder(error)) return path + "不是文件夹！";
      // A folder that is not there is told as a file that is not there.
      if (error.error == ENOENT) return path + "不存在！";
      return path + "无法读取！";
  }
  return {};
}

std::string PairsFailure(const std::string& folder, const FileError& error) {
  switch (ScopeOfPairsFailure(folder, error)) {
    case PairsFailureScope::Folder:
      return kFolderNotFound;
    case PairsFailureScope::SubFolder:
      return DisplayUtf8(error.path) + "无法读取，与它成对的结果未写出！";
    case PairsFailureScope::File:
      return Failure(error);
  }
  return {};
}

std::string FolderBusy(const std::string& folder) {
  return "另一个目录统计正在向" + DisplayUtf8(folder) + "写入结果，请等它结束后再试！";
}

}  // namespace vextora::cli_text
