#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

#include "files/file_error.h"

namespace vextora {

// A failing check shows a FileError as what failed, on which path and why,
// not as its bytes. Every test file that compares FileErrors includes this, so
// that one printer serves a test program throughout.
inline void PrintTo(const FileError& error, std::ostream* out) {
  static constexpr const char* kFailures[] = {"Open", "Read", "TooLarge", "Write", "List"};
  *out << '{' << kFailures[static_cast<int>(error.failure)] << ", "
       << ::testing::PrintToString(error.path) << ", errno " << error.error;
  if (const char* name = ::strerrorname_np(error.error)) *out << ' ' << name;
  *out << '}';
}

}  // namespace vextora
