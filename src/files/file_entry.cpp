#include "files/file_entry.h"

#include <algorithm>

#include "files/mbcs_compare.h"
#include "files/utf8_check.h"

namespace vextora {
namespace {

// Longest title or extension handed out. The parts are for showing a name;
// files are opened by the entry's own path, which nothing cuts. The folder
// part is not cut either: folders on this system may be far longer.
constexpr std::size_t kMaxPartBytes = 255;

struct PathParts {
  std::string drive;
  std::string dir;
  std::string title;
  std::string ext;
};

bool IsSeparator(char byte) { return byte == '/' || byte == '\\'; }

// Splits path into drive, folder part, title and extension. The second byte of
// a GBK character is never taken as a separator or a dot; a path that is valid
// UTF-8 is cut at UTF-8 characters instead, since there a GBK reading would
// glue the last byte of a character to the "/" after it.
PathParts SplitPath(const std::string& path) {
  PathParts parts;
  std::size_t start = 0;
  if (path.size() >= 2 && path[1] == ':') {
    parts.drive = path.substr(0, 2);
    start = 2;
  }
  const bool utf8 = IsValidUtf8(path);
  std::size_t nameStart = start;
  std::size_t lastDot = std::string::npos;
  for (std::size_t pos = start; pos < path.size();) {
    const std::size_t length = CharacterLength(path, pos, utf8);
    if (length == 1 && IsSeparator(path[pos])) {
      nameStart = pos + 1;
      lastDot = std::string::npos;
    } else if (length == 1 && path[pos] == '.') {
      lastDot = pos;
    }
    pos += length;
  }
  parts.dir = path.substr(start, nameStart - start);
  const std::size_t titleEnd = lastDot == std::string::npos ? path.size() : lastDot;
  parts.title = path.substr(nameStart, std::min(titleEnd - nameStart, kMaxPartBytes));
  parts.ext = path.substr(titleEnd, kMaxPartBytes);
  return parts;
}

}  // namespace

void CFileEntry::SetFromFindData(const FoundItem& item, const std::string& folder,
                                 std::int32_t tag) {
  m_nTag = tag;
  m_strPath = folder + item.name;
  m_dwAttributes = item.attributes;
  m_ullSize = item.size;
  m_timeCreation = item.creationTime;
  m_timeLastAccess = item.lastAccessTime;
  m_timeLastWrite = item.lastWriteTime;
}

std::string CFileEntry::GetDrive() const { return SplitPath(m_strPath).drive; }
std::string CFileEntry::GetDir() const { return SplitPath(m_strPath).dir; }
std::string CFileEntry::GetTitle() const { return SplitPath(m_strPath).title; }
std::string CFileEntry::GetExt() const { return SplitPath(m_strPath).ext; }

}  // namespace vextora
