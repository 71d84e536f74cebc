/*
 * Cuts a path after its last byte that is not "/", so doubled inner slashes stay.
 */
#include "files/final_slashes.h"

namespace vextora {

std::string WithoutFinalSlashes(std::string_view path) {
  const std::size_t last = path.find_last_not_of('/');
  if (last == std::string_view::npos) return path.empty() ? "" : "/";
  return std::string(path.substr(0, last + 1));
}

}  // namespace vextora
