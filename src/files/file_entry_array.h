#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "files/file_entry.h"
#include "files/file_error.h"

namespace vextora {

// How CFileEntryArray orders its entries.
enum class SortMode { Unsorted, SizeAscending, SizeDescending, PathAscending, PathDescending };

// Listed items, kept in sort order as they are inserted.
class CFileEntryArray {
 public:
  int GetSize() const { return static_cast<int>(m_entries.size()); }
  const CFileEntry& operator[](int index) const { return m_entries[index]; }
  const std::vector<CFileEntry>& entries() const { return m_entries; }

  // Stores a copy where sortMode puts it (before entries with an equal key)
  // and returns its index.
  int InsertSorted(const CFileEntry& entry, SortMode sortMode);

  // Lists the items of strFolder (which ends with "/") whose names match strMask
  // ("*" any run, "?" one character, ASCII letters without regard to case):
  // first the sub-folders (added when addFolders, descended into when recurse),
  // then the files. Stops once *pAbort is non-zero; counts added entries into
  // *pCount. Returns the number of entries added, descents included. A folder
  // that cannot be listed (or whose listing breaks off) adds a List failure.
  int AddFolder(const std::string& strFolder, const std::string& strMask, bool recurse,
                SortMode sortMode, bool addFolders, const std::atomic<int>* pAbort = nullptr,
                std::atomic<int>* pCount = nullptr);

  // Every folder that could not be listed, in the order met, each once per
  // AddFolder call; its path without the final "/".
  const std::vector<FileError>& Failures() const { return m_failures; }

 private:
  std::vector<CFileEntry> m_entries;
  std::vector<FileError> m_failures;
};

// True when name matches mask ("*" and "?", ASCII letters case-insensitive).
bool MatchesMask(const std::string& name, const std::string& mask);

}  // namespace vextora
