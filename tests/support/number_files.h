#pragma once

#include <cstdio>
#include <string>

#include "support/scratch_folder.h"

namespace vextora::testing {

// count number files "0000.txt", "0001.txt"... in folder, each a GBK line
// "第<i>期 1234 <its own name>": 1234 occurs in all of them, each file's own
// number in that file alone.
inline void WriteNumberFiles(const ScratchFolder& folder, int count) {
  for (int i = 0; i < count; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "%04d.txt", i);
    folder.Write(name, "\xB5\xDA" + std::to_string(i) + "\xC6\xDA 1234 " + name);
  }
}

}  // namespace vextora::testing
