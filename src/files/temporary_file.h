#pragma once

#include <optional>
#include <string>

#include "files/file_descriptor.h"
#include "files/removal_on_signal.h"

namespace vextora {

// A new file, open for writing, that takes a target's place only when it is
// complete. Until then it has no name where the file system allows (O_TMPFILE),
// so that nothing is left behind however the program ends, but for a kill -9
// in the instant between the hidden name it takes to replace a file and the
// rename; elsewhere it has a hidden name beside the target all along, removed
// on failure and on SIGINT or SIGTERM, and left by a kill -9.
// Either way it lives in the target's folder, so taking the target's place is
// a rename on one file system.
class TemporaryFile {
 public:
  enum class Naming { UnnamedWherePossible, Named };

  // Creates the file in folder ("" or ending in "/") with mode 0666 less the
  // umask; error() tells whether that worked.
  explicit TemporaryFile(const std::string& folder, Naming naming = Naming::UnnamedWherePossible);
  // Removes the file when it never took the target's place.
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // 0, or the errno of the failed creation.
  int error() const { return error_; }
  int fd() const { return file_.get(); }
  // The hidden name on disk, or "" while the file has none.
  const std::string& name() const { return name_; }

  // Closes the file and puts it in target's place, replacing whatever is
  // there in one step. Returns 0 or the errno.
  int Replace(const std::string& target);

 private:
  bool LinkAsNew(const std::string& target, int& error);
  bool OpenUnnamed();
  void OpenNamed();
  int GiveName();

  std::string folder_;
  FileDescriptor file_;
  int error_ = 0;
  std::string name_;
  std::optional<RemovalOnSignal> removal_;
};

}  // namespace vextora
