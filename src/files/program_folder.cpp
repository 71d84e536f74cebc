#include "files/program_folder.h"

#include <unistd.h>

#include <cstdlib>

namespace vextora {
namespace {

// The executable's full path as the kernel knows it; empty when unknown.
std::string ExecutablePath() {
  std::string path(256, '\0');
  for (;;) {
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length < 0) return {};
    if (static_cast<std::size_t>(length) < path.size()) {
      path.resize(static_cast<std::size_t>(length));
      return path;
    }
    path.resize(path.size() * 2);  // the link may have been cut: ask again with more room
  }
}

}  // namespace

std::string GetProgramFolder() {
  const std::string path = ExecutablePath();
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string ChooserStartFolder() {
  const std::string program = GetProgramFolder();
  if (!program.empty() && ::access(program.c_str(), W_OK) == 0) return program;
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return home;
  return "/";
}

}  // namespace vextora
