#pragma once

#include <string>

#include "analysis/filter_file.h"

namespace vextora {

// The window's message, in its language (UTF-8), for a filter file it cannot
// use: the file, then where the fault is (line, column and the place in the
// JSON, as far as known) and what is wrong there. A file that cannot be read
// is told as FailureText tells it.
std::string FilterFailureText(const std::string& path, const FilterFileError& error);

}  // namespace vextora
