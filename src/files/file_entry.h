#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace vextora {

// Attribute bits of a listed item.
inline constexpr std::uint32_t kAttrReadOnly = 0x01;
inline constexpr std::uint32_t kAttrHidden = 0x02;  // the name starts with "."
inline constexpr std::uint32_t kAttrFolder = 0x10;
inline constexpr std::uint32_t kAttrLink = 0x400;  // a symbolic link

// What a folder listing knows of one item.
struct FoundItem {
  std::string name;
  std::uint32_t attributes = 0;
  std::uint64_t size = 0;
  std::time_t creationTime = 0;  // Unix seconds; status-change time on Linux
  std::time_t lastAccessTime = 0;
  std::time_t lastWriteTime = 0;
};

// One listed file or folder.
class CFileEntry {
 public:
  std::int32_t m_nTag = 0;
  std::string m_strPath;
  std::uint32_t m_dwAttributes = 0xFFFFFFFF;
  std::uint64_t m_ullSize = 0;
  std::time_t m_timeCreation = 0;
  std::time_t m_timeLastAccess = 0;
  std::time_t m_timeLastWrite = 0;

  // Path = folder followed by the item's name; folder must end with the separator.
  void SetFromFindData(const FoundItem& item, const std::string& folder, std::int32_t tag);

  // The parts of m_strPath, split with GBK lead bytes taking their second byte.
  std::string GetDrive() const;  // "D:" or empty
  std::string GetDir() const;    // up to and including the last "/" or "\"
  std::string GetTitle() const;  // name without its extension
  std::string GetExt() const;    // from the last "." of the name, or empty
  std::string GetFolder() const { return GetDrive() + GetDir(); }
  std::string GetFileName() const { return GetTitle() + GetExt(); }
};

}  // namespace vextora
