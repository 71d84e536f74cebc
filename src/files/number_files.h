#pragma once

#include <string>
#include <vector>

#include "files/prompter.h"

namespace vextora {

// One loaded number file.
struct LoadedFile {
  std::string path;  // folder + "/" + name
  std::string text;  // as ReadTextFile gave it; empty after a failure
};

// Paths of the "*.txt" files directly in folder (given without a final "/"),
// in ascending byte order: folder + "/" + name.
std::vector<std::string> ListNumberFiles(const std::string& folder);

// The "*.txt" files directly in folder (given without a final "/"), in
// ascending byte order of path, each read with ReadTextFile. A file that
// cannot be read is still listed, with the empty text, after its message.
std::vector<LoadedFile> LoadNumberFiles(const std::string& folder, Prompter& prompter);

}  // namespace vextora
