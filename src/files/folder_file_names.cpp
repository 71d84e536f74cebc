/*
 * Names lie end to end in bytes_, each closed by a zero, and starts_ holds their offsets in the
 * order they are numbered.
 */
#include "files/folder_file_names.h"

#include <algorithm>
#include <cstring>

#include "files/mbcs_compare.h"

namespace vextora {

std::string_view FolderFileNames::view(std::size_t i) const {
  return {name(i), std::strlen(name(i))};
}

std::string FolderFileNames::path(std::size_t i) const {
  return folder_.empty() ? std::string(view(i)) : folder_ + "/" + std::string(view(i));
}

void FolderFileNames::Add(std::string_view name) {
  // An offset still holds when bytes_ grows and moves; a pointer would not.
  starts_.push_back(bytes_.size());
  bytes_.append(name);
  bytes_.push_back('\0');
}

void FolderFileNames::Sort() {
  // Only the offsets move, not the bytes.
  std::sort(starts_.begin(), starts_.end(), [this](std::size_t a, std::size_t b) {
    return MbsCompare(bytes_.data() + a, bytes_.data() + b) < 0;
  });
}

}  // namespace vextora
