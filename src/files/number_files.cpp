#include "files/number_files.h"

#include "files/file_entry_array.h"
#include "files/text_file.h"

namespace vextora {

NumberFileList ListNumberFiles(const std::string& folder) {
  CFileEntryArray entries;
  entries.AddFolder(folder + "/", "*.txt", false, SortMode::PathAscending, false);
  NumberFileList list;
  if (!entries.Failures().empty()) list.error = entries.Failures().front();
  list.paths.reserve(entries.entries().size());
  // The entry's own path: its split parts are cut for display and may lose bytes.
  for (const CFileEntry& entry : entries.entries()) list.paths.push_back(entry.m_strPath);
  return list;
}

LoadedFolder LoadNumberFiles(const std::string& folder) {
  LoadedFolder loaded;
  NumberFileList list = ListNumberFiles(folder);
  if (list.error) loaded.errors.push_back(*list.error);
  for (std::string& path : list.paths) {
    TextRead read = ReadTextFile(path);
    if (read.error) loaded.errors.push_back(*read.error);
    loaded.files.push_back({std::move(path), std::move(read.text)});
  }
  return loaded;
}

}  // namespace vextora
