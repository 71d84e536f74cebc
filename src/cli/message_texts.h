#pragma once

#include <string>

#include "analysis/filter_file.h"
#include "files/file_error.h"

// The command line's texts, in the Chinese the window's source texts are
// written in, UTF-8. The core gives failures as values; this is where the
// command line words them, with paths decoded for display (DisplayUtf8).
namespace vextora::cli_text {

// A failure as the window's box words it: "<path>不存在！",
// "读取数据失败的原因是:<cause>", "写入失败的原因是:<cause>", ...
std::string Failure(const FileError& error);

// A failure of the pair batch on folder: kFolderNotFound when folder itself
// cannot be searched, a sub-folder left out by name, otherwise Failure.
std::string PairsFailure(const std::string& folder, const FileError& error);

// The pair batch's folder could not be searched for sub-folders.
inline constexpr const char* kFolderNotFound = "文件没有找到！";
// Another pair batch holds the folder: "另一个目录统计正在向<folder>写入结果，请等它结束后再试！".
std::string FolderBusy(const std::string& folder);

// Told once a pair batch has run to its end.
inline constexpr const char* kPairsDone = "统计完毕！！";
// A tally whose folders were listed but hold no "*.txt" file.
inline constexpr const char* kNoNumberFiles = "文件夹中没有号码文件（*.txt）";

// A filter file that is no filter: "<path>：第 3 行第 2 列，conditions[1].sum：范围的下限大于上限".
std::string FilterFileFailure(const std::string& path, const FilterFileError& error);
// --filter under 三定 or 二定.
inline constexpr const char* kFilterOnlyDirect = "缩水条件只用于直码（--type direct）";
// A files condition where no number files are loaded.
inline constexpr const char* kFilterFilesUnloaded =
    "缩水条件 files（出现文件数）要有载入的号码文件：filter 不载入文件，请用 tally --filter 或 "
    "check --filter";

}  // namespace vextora::cli_text
