#include "files/file_entry_array.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <optional>
#include <string_view>

#include "files/mbcs_compare.h"
#include "files/utf8_check.h"

namespace vextora {
namespace {

// True when a belongs strictly before b in mode.
bool SortsBefore(const CFileEntry& a, const CFileEntry& b, SortMode mode) {
  switch (mode) {
    case SortMode::Unsorted:
      return false;
    case SortMode::SizeAscending:
      return a.m_ullSize < b.m_ullSize;
    case SortMode::SizeDescending:
      return a.m_ullSize > b.m_ullSize;
    case SortMode::PathAscending:
      return MbsCompare(a.m_strPath, b.m_strPath) < 0;
    case SortMode::PathDescending:
      return MbsCompare(a.m_strPath, b.m_strPath) > 0;
  }
  return false;
}

// Puts batch (in the order it was found) into the sorted entries with the
// result of inserting its entries one by one, but in n log n: among equal keys
// the entry found last stands first, and new entries stand before old ones.
void MergeBatch(std::vector<CFileEntry>& entries, std::vector<CFileEntry> batch, SortMode mode) {
  if (mode == SortMode::Unsorted) {
    std::move(batch.begin(), batch.end(), std::back_inserter(entries));
    return;
  }
  const auto before = [mode](const CFileEntry& a, const CFileEntry& b) {
    return SortsBefore(a, b, mode);
  };
  std::reverse(batch.begin(), batch.end());
  std::stable_sort(batch.begin(), batch.end(), before);
  std::vector<CFileEntry> merged;
  merged.reserve(entries.size() + batch.size());
  std::merge(std::make_move_iterator(batch.begin()), std::make_move_iterator(batch.end()),
             std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end()),
             std::back_inserter(merged), before);
  entries.swap(merged);
}

bool IsDotOrDotDot(std::string_view name) { return name == "." || name == ".."; }

// What the file system says of folder + name; empty when the item vanished
// since it was listed. A link is described by its target (a dangling one by
// itself) and carries the link bit.
std::optional<FoundItem> DescribeItem(const std::string& folder, const char* name) {
  const std::string path = folder + name;
  struct stat info;
  if (::lstat(path.c_str(), &info) != 0) return std::nullopt;
  FoundItem item;
  item.name = name;
  if (S_ISLNK(info.st_mode)) {
    item.attributes |= kAttrLink;
    struct stat target;
    if (::stat(path.c_str(), &target) == 0) info = target;
  }
  if (S_ISDIR(info.st_mode)) item.attributes |= kAttrFolder;
  if (name[0] == '.') item.attributes |= kAttrHidden;
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) item.attributes |= kAttrReadOnly;
  item.size = static_cast<std::uint64_t>(info.st_size);
  item.creationTime = info.st_ctime;
  item.lastAccessTime = info.st_atime;
  item.lastWriteTime = info.st_mtime;
  return item;
}

// Whether a listed name may be a folder without asking the file system.
bool MayBeFolder(unsigned char type) {
  return type == DT_DIR || type == DT_LNK || type == DT_UNKNOWN;
}

// One AddFolder call with all its descents. Entries are gathered in the order
// the insertions would happen and merged into the array once at the end.
class Listing {
 public:
  Listing(const std::string& mask, bool recurse, bool addFolders, const std::atomic<int>* abort,
          std::atomic<int>* count)
      : mask_(mask), recurse_(recurse), addFolders_(addFolders), abort_(abort), count_(count) {}

  void List(const std::string& folder) {
    ListSubFolders(folder);
    if (Aborted()) return;
    ListFiles(folder);
  }

  std::vector<CFileEntry>& found() { return found_; }
  std::vector<FileError>& failures() { return failures_; }

 private:
  bool Aborted() const { return abort_ != nullptr && abort_->load() != 0; }

  void Add(const FoundItem& item, const std::string& folder) {
    CFileEntry entry;
    entry.SetFromFindData(item, folder, 0);
    found_.push_back(std::move(entry));
    if (count_ != nullptr) count_->fetch_add(1);
  }

  // Both passes over a folder meet the same failure; it is told once.
  void Fail(const std::string& folder, int error) {
    std::string path = folder.size() > 1 ? folder.substr(0, folder.size() - 1) : folder;
    FileError failure{FileFailure::List, std::move(path), error};
    if (failures_.empty() || failures_.back() != failure) failures_.push_back(std::move(failure));
  }

  // Calls visit for every item of folder, then reads the abort flag; stops
  // when it is set. A folder that cannot be read, or whose reading breaks
  // off, is a failure: its items are not known.
  template <typename Visit>
  void ForEachItem(const std::string& folder, Visit visit) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return Fail(folder, errno);
    for (;;) {
      errno = 0;
      const dirent* item = ::readdir(dir);
      if (item == nullptr) {
        if (errno != 0) Fail(folder, errno);
        break;
      }
      if (!IsDotOrDotDot(item->d_name)) visit(*item);
      if (Aborted()) break;
    }
    ::closedir(dir);
  }

  void ListSubFolders(const std::string& folder) {
    ForEachItem(folder, [&](const dirent& dirItem) {
      if (!MayBeFolder(dirItem.d_type)) return;
      const std::optional<FoundItem> item = DescribeItem(folder, dirItem.d_name);
      if (!item || (item->attributes & kAttrFolder) == 0) return;
      if (addFolders_) Add(*item, folder);
      // A link to a folder is not followed: one pointing at a parent would
      // make the descent endless.
      if (recurse_ && (item->attributes & kAttrLink) == 0) List(folder + item->name + "/");
    });
  }

  void ListFiles(const std::string& folder) {
    ForEachItem(folder, [&](const dirent& dirItem) {
      if (dirItem.d_type == DT_DIR || !MatchesMask(dirItem.d_name, mask_)) return;
      const std::optional<FoundItem> item = DescribeItem(folder, dirItem.d_name);
      if (item && (item->attributes & kAttrFolder) == 0) Add(*item, folder);
    });
  }

  const std::string& mask_;
  const bool recurse_;
  const bool addFolders_;
  const std::atomic<int>* const abort_;
  std::atomic<int>* const count_;
  std::vector<CFileEntry> found_;
  std::vector<FileError> failures_;
};

// A byte that can stand second in a GBK pair.
bool IsGbkTrailByte(unsigned char byte) { return byte >= 0x40 && byte <= 0xFE && byte != 0x7F; }

// Bytes of the character at pos for matching: as CharacterLength cuts them,
// except that a lead byte keeps a byte no GBK pair can end with, so a name in a
// single-byte charset ("caf\xE9.txt" in Latin-1) keeps its dot for the mask.
std::size_t MatchLength(std::string_view text, std::size_t pos, bool utf8) {
  const std::size_t length = CharacterLength(text, pos, utf8);
  const bool brokenPair = !utf8 && length == 2 && !IsGbkTrailByte(text[pos + 1]);
  return brokenPair ? 1 : length;
}

// The characters of text, cut as MatchLength cuts them.
std::vector<std::string_view> Characters(std::string_view text) {
  const bool utf8 = IsValidUtf8(text);
  std::vector<std::string_view> characters;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t length = MatchLength(text, pos, utf8);
    characters.push_back(text.substr(pos, length));
    pos += length;
  }
  return characters;
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameCharacter(std::string_view maskCharacter, std::string_view nameCharacter) {
  if (maskCharacter.size() == 1 && nameCharacter.size() == 1) {
    return AsciiLower(maskCharacter[0]) == AsciiLower(nameCharacter[0]);
  }
  return maskCharacter == nameCharacter;
}

}  // namespace

int CFileEntryArray::InsertSorted(const CFileEntry& entry, SortMode sortMode) {
  const auto place = sortMode != SortMode::Unsorted
                         ? std::partition_point(m_entries.begin(), m_entries.end(),
                                                [&](const CFileEntry& stored) {
                                                  return SortsBefore(stored, entry, sortMode);
                                                })
                         : m_entries.end();
  const auto index = place - m_entries.begin();
  m_entries.insert(place, entry);
  return static_cast<int>(index);
}

int CFileEntryArray::AddFolder(const std::string& strFolder, const std::string& strMask,
                               bool recurse, SortMode sortMode, bool addFolders,
                               const std::atomic<int>* pAbort, std::atomic<int>* pCount) {
  Listing listing(strMask, recurse, addFolders, pAbort, pCount);
  listing.List(strFolder);
  const int added = static_cast<int>(listing.found().size());
  MergeBatch(m_entries, std::move(listing.found()), sortMode);
  for (FileError& failure : listing.failures()) m_failures.push_back(std::move(failure));
  return added;
}

bool MatchesMask(const std::string& name, const std::string& mask) {
  const std::vector<std::string_view> text = Characters(name);
  const std::vector<std::string_view> pattern = Characters(mask);
  std::size_t t = 0, p = 0;
  std::size_t starAt = std::string::npos, resumeAt = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == "*") {
      starAt = p++;
      resumeAt = t;
    } else if (p < pattern.size() && (pattern[p] == "?" || SameCharacter(pattern[p], text[t]))) {
      ++p;
      ++t;
    } else if (starAt != std::string::npos) {
      p = starAt + 1;
      t = ++resumeAt;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == "*") ++p;
  return p == pattern.size();
}

}  // namespace vextora
