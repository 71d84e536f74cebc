#include "cli/standard_output.h"

#include <cerrno>

namespace vextora {

FileResult WriteStandardOutput(std::ostream& out, std::string_view bytes) {
  if (!out) return FileError{FileFailure::Write, kStandardOutputName, EIO};
  errno = 0;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  if (out) return std::nullopt;
  // A stream that fails without a system error (a test's) still fails.
  return FileError{FileFailure::Write, kStandardOutputName, errno != 0 ? errno : EIO};
}

}  // namespace vextora
