#pragma once

#include <ostream>
#include <string_view>

#include "files/file_error.h"

namespace vextora {

// The name a failure on standard output carries in place of a path.
inline constexpr const char* kStandardOutputName = "standard output";

// Writes bytes to out and flushes it. A stream that fails (a full device, a
// closed descriptor, a reader that went away) is a Write failure, with the
// errno the failing write left.
FileResult WriteStandardOutput(std::ostream& out, std::string_view bytes);

}  // namespace vextora
