#include "files/own_descriptor.h"

#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <charconv>

#include "files/containing_folder.h"

namespace vextora {
namespace {

// The descriptor number that name spells, digits only.
std::optional<int> DescriptorNumber(const std::string& name) {
  int number = 0;
  const char* end = name.data() + name.size();
  const auto [stop, error] = std::from_chars(name.data(), end, number);
  if (name.empty() || error != std::errc() || stop != end || number < 0) return std::nullopt;
  return number;
}

// Whether folder, all links followed, is this program's descriptor folder.
bool IsOwnDescriptorFolder(const std::string& folder) {
  char resolved[PATH_MAX];
  if (::realpath(OpenableFolder(folder).c_str(), resolved) == nullptr) return false;
  return resolved == "/proc/" + std::to_string(::getpid()) + "/fd";
}

}  // namespace

std::optional<int> OwnDescriptorNamed(const std::string& path) {
  const std::string folder = FolderOf(path);
  // The name first: it rules out nearly every path without a system call.
  const std::optional<int> number = DescriptorNumber(path.substr(folder.size()));
  if (!number || !IsOwnDescriptorFolder(folder)) return std::nullopt;
  return number;
}

}  // namespace vextora
