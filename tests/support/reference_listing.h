#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "files/mbcs_compare.h"

namespace vextora::testing {

// A byte that can stand second in a GBK pair.
inline bool IsGbkTrailByte(unsigned char byte) {
  return byte >= 0x40 && byte <= 0xFE && byte != 0x7F;
}

// The characters of a name: a GBK lead byte and the trail byte after it are
// one, any other byte stands alone, so the lead byte of "caf\xE9.txt" (Latin-1)
// leaves the dot to the extension. A UTF-8 name cut this way ends in ".txt"
// exactly when its characters do: no byte of ".txt" follows a lead byte as a
// pair's second.
inline std::vector<std::string_view> NameCharacters(std::string_view name) {
  std::vector<std::string_view> characters;
  for (std::size_t pos = 0; pos < name.size();) {
    const bool pair = IsGbkLeadByte(static_cast<unsigned char>(name[pos])) &&
                      pos + 1 < name.size() &&
                      IsGbkTrailByte(static_cast<unsigned char>(name[pos + 1]));
    const std::size_t length = pair ? 2 : 1;
    characters.push_back(name.substr(pos, length));
    pos += length;
  }
  return characters;
}

// Whether the name's last four characters are ".txt", ASCII letters in either case.
inline bool EndsInTxtCharacters(std::string_view name) {
  const std::vector<std::string_view> characters = NameCharacters(name);
  constexpr std::string_view kExtension = ".txt";
  if (characters.size() < kExtension.size()) return false;
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  for (std::size_t i = 0; i < kExtension.size(); ++i) {
    const std::string_view character = characters[characters.size() - kExtension.size() + i];
    if (character.size() != 1 || lower(character[0]) != kExtension[i]) return false;
  }
  return true;
}

// The "*.txt" files directly in folder (given without a final "/") as a plain
// reading of the rule finds them: every item asked of the file system by its
// path (links followed, a dangling link a file), its name cut into characters,
// the paths in MbsCompare's order. ListNumberFiles takes shortcuts (the types
// the listing gives, the name's last bytes) that must come to the same.
inline std::vector<std::string> ReferenceNumberFilePaths(const std::string& folder) {
  std::vector<std::string> paths;
  for (const std::filesystem::directory_entry& item : std::filesystem::directory_iterator(folder)) {
    std::error_code error;
    const std::string name = item.path().filename().string();
    if (!std::filesystem::is_directory(item.path(), error) && EndsInTxtCharacters(name)) {
      paths.push_back(folder + "/" + name);
    }
  }
  std::stable_sort(paths.begin(), paths.end(),
                   [](const std::string& a, const std::string& b) { return MbsCompare(a, b) < 0; });
  return paths;
}

}  // namespace vextora::testing
