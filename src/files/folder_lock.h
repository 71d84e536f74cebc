#pragma once

#include <string>

#include "files/file_descriptor.h"

namespace vextora {

// An exclusive lock on a folder for as long as it lives, so that two runs
// that write a set of files into one folder follow one another instead of
// leaving a mix of both. It is flock on the folder's own descriptor, taken
// without waiting: it binds only the programs that take it, and a program
// that ends in any way lets it go.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder);

  // True when another holder has the folder; this lock then holds nothing.
  // Where the folder cannot be opened or locked at all, it is not busy: the
  // run meets the folder's failure itself.
  bool busy() const { return busy_; }

 private:
  FileDescriptor folder_;
  bool busy_ = false;
};

}  // namespace vextora
