#include "files/number_files.h"

#include "files/file_entry_array.h"
#include "files/text_file.h"

namespace vextora {

std::vector<std::string> ListNumberFiles(const std::string& folder) {
  CFileEntryArray entries;
  entries.AddFolder(folder + "/", "*.txt", 0, FE_SORT_PATH_ASC, 0);
  std::vector<std::string> paths;
  paths.reserve(entries.GetSize());
  for (const CFileEntry& entry : entries.entries()) {
    paths.push_back(entry.GetFolder() + entry.GetFileName());
  }
  return paths;
}

std::vector<LoadedFile> LoadNumberFiles(const std::string& folder, Prompter& prompter) {
  std::vector<LoadedFile> files;
  for (std::string& path : ListNumberFiles(folder)) {
    std::string text = ReadTextFile(path, prompter);
    files.push_back({std::move(path), std::move(text)});
  }
  return files;
}

}  // namespace vextora
