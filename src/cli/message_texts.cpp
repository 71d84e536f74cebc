/*
 * Words failures in Chinese for the command line. File errors are worded by Failure, which the
 * texts for pair batches and filter files fall back on, so the same error reads the same in each.
 * A filter file's message is put together from the file's path, the place of the fault if known,
 * and a sentence chosen by the kind of fault.
 */
#include "cli/message_texts.h"

#include <cerrno>
#include <climits>

#include "analysis/folder_pairs.h"
#include "files/display_utf8.h"

namespace vextora::cli_text {

std::string Failure(const FileError& error) {
  const std::string path = DisplayUtf8(error.path);
  // Only the read and write messages use the cause number; the others name the path instead.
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
      // Tested before ENOENT, so a path that exists but is no folder gets its own message; what is
      // left ends in the general "cannot be read" text.
      if (IsNotAFolder(error)) return path + "不是文件夹！";
      // A folder that is not there is told as a file that is not there.
      if (error.error == ENOENT) return path + "不存在！";
      return path + "无法读取！";
  }
  return {};
}

std::string PairsFailure(const std::string& folder, const FileError& error) {
  // The scope decides the wording: the searched folder itself gets a fixed text without its path,
  // a sub-folder is named along with the loss of its pairs, and a single file is worded as
  // anywhere else.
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

namespace {

std::string KindName(JsonKind kind) {
  switch (kind) {
    case JsonKind::Object:
      return "对象 {…}";
    case JsonKind::Array:
      return "数组 […]";
    case JsonKind::String:
      return "字符串 \"…\"";
    case JsonKind::Integer:
      return "整数";
    case JsonKind::Boolean:
      return "true 或 false";
  }
  return {};
}

// "24、12、6、4 或 1".
std::string FormList(const std::vector<int>& forms) {
  std::string list;
  for (std::size_t i = 0; i < forms.size(); ++i) {
    // The separator goes before each form but the first, and the last one gets "或": 24, 12, 6
    // gives "24、12 或 6", and a single form stands alone.
    if (i > 0) list += i + 1 == forms.size() ? " 或 " : "、";
    list += std::to_string(forms[i]);
  }
  return list;
}

std::string FilterFault(const FilterFileError& error) {
  const std::string quoted = "“" + error.found + "”";
  switch (error.fault) {
    case FilterFault::Unreadable:
      return error.readError ? Failure(*error.readError) : std::string();
    case FilterFault::Syntax:
      return "不是有效的 JSON（或不是 UTF-8 文本）";
    case FilterFault::WrongType:
      return "应为" + KindName(error.expected);
    case FilterFault::UnknownName:
      return "不认识的名称“" + error.name + "”";
    case FilterFault::MissingName:
      return "缺少“" + error.name + "”";
    case FilterFault::RepeatedName:
      return "“" + error.name + "”出现了两次";
    case FilterFault::NotOneCondition:
      return "每个条件应是只含一个名称的对象，如 {\"sum\": [10, 20]}";
    case FilterFault::ReversedRange:
      return "范围 [a, b] 的 a 大于 b";
    case FilterFault::OutOfRange:
      // A high bound of INT_MAX stands for no upper limit, so only the lower bound is told;
      // otherwise 0 and 9 give "应在 0 到 9 之间".
      return error.allowed.high == INT_MAX ? "应不小于 " + std::to_string(error.allowed.low)
                                           : "应在 " + std::to_string(error.allowed.low) + " 到 " +
                                                 std::to_string(error.allowed.high) + " 之间";
    case FilterFault::NotAForm:
      return "形态应为 " + FormList(error.forms);
    case FilterFault::NotDigit:
      return quoted + "不是数字 0-9";
    case FilterFault::WrongLength:
      return "长度应为 " + std::to_string(error.length);
    case FilterFault::LowerCaseLetter:
      return quoted + "应为大写";
    case FilterFault::NotALetter:
      return quoted + "不是这个条件所用的字符";
  }
  return {};
}

}  // namespace

std::string FilterFileFailure(const std::string& path, const FilterFileError& error) {
  std::string where;
  if (error.place) {
    where = "第 " + std::to_string(error.place->line) + " 行第 " +
            std::to_string(error.place->column) + " 列";
  }
  if (!error.path.empty()) where += (where.empty() ? "" : "，") + error.path;
  return DisplayUtf8(path) + "：" + (where.empty() ? "" : where + "：") + FilterFault(error);
}

}  // namespace vextora::cli_text
