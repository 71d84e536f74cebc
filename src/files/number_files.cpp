#include "files/number_files.h"

#include "files/file_entry_array.h"
#include "files/text_file.h"

namespace vextora {

std::vector<LoadedFile> LoadNumberFiles(const std::string& folder, Prompter& prompter) {
  CFileEntryArray entries;
  entries.AddFolder(folder + "/", "*.txt", 0, FE_SORT_PATH_ASC, 0);
  std::vector<LoadedFile> files;
  files.reserve(entries.GetSize());
  for (const CFileEntry& entry : entries.entries()) {
    std::string path = entry.GetFolder() + entry.GetFileName();
    std::string text = ReadTextFile(path, prompter);
    files.push_back({std::move(path), std::move(text)});
  }
  return files;
}

}  // namespace vextora
