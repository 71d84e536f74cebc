#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vextora {

// The names of a folder's files, kept in one buffer rather than a string per
// file, so a folder of a hundred thousand files costs its names' bytes and an
// offset each.
class FolderFileNames {
 public:
  FolderFileNames() = default;
  // folder without a final "/"; "" when the names are whole paths.
  explicit FolderFileNames(std::string folder) : folder_(std::move(folder)) {}

  const std::string& folder() const { return folder_; }
  std::size_t size() const { return starts_.size(); }
  bool empty() const { return starts_.empty(); }

  // The name, ended by a zero byte in the buffer so it opens as it is.
  const char* name(std::size_t i) const { return bytes_.data() + starts_[i]; }
  // folder + "/" + name, or the name alone when there is no folder.
  std::string path(std::size_t i) const;

  void Add(std::string_view name);
  // Puts the names in the order MbsCompare gives them.
  void Sort();

 private:
  std::string_view view(std::size_t i) const;

  std::string folder_;
  std::string bytes_;
  std::vector<std::size_t> starts_;
};

}  // namespace vextora
