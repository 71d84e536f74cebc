#pragma once

#include <optional>
#include <string>

namespace vextora {

// What a file operation was doing when it failed.
enum class FileFailure {
  Open,      // a file to read could not be opened (or is no regular file)
  Read,      // reading or closing an opened file failed
  TooLarge,  // a file to read is larger than the read limit
  Write,     // a file could not be written; its old content, if any, stays
  List,      // a folder could not be listed, so its files are unknown
};

// A failed file operation, as a value: what failed, on which path and why.
// The core returns these; the front ends decide how to tell the user.
struct FileError {
  FileFailure failure = FileFailure::Open;
  std::string path;  // bytes as the file system names it
  int error = 0;     // the errno of the failure; 0 when there is none (TooLarge)

  bool operator==(const FileError&) const = default;
};

// The outcome of an operation that gives nothing else back: empty on success.
using FileResult = std::optional<FileError>;

// The causes a failure message names, by the numbers it shows.
enum class FileCause {
  Generic = 1,
  BadPath = 3,
  TooManyOpenFiles = 4,
  AccessDenied = 5,
  HardIO = 10,
  DiskFull = 13,
};

// The cause of an errno value.
FileCause FileCauseFromErrno(int error);

// The cause's number as a failure message shows it.
std::string CauseNumber(FileCause cause);

// A folder to list that is something else, a file most likely.
bool IsNotAFolder(const FileError& error);

// The system's reason for error.error (strerror), or empty when it has none.
std::string FailureReason(const FileError& error);

// What message, said of error, leaves out: the path unless message names it,
// and the system's reason, as "<path>: <reason>"; empty when nothing is left
// out. shown is error with its path as the message quotes it.
std::string FailureDetail(const FileError& shown, const std::string& message);

}  // namespace vextora
