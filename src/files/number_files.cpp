#include "files/number_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <string_view>

#include "files/text_file.h"

namespace vextora {
namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether the name's last four characters are ".txt", letters in either case,
// without cutting the name into characters: none of ".txt"'s bytes can be the
// second byte of a GBK pair behind a dot, nor part of a UTF-8 sequence, so the
// last four characters are ".txt" exactly when the last four bytes are.
bool HasTxtExtension(std::string_view name) {
  constexpr std::string_view kExtension = ".txt";
  if (name.size() < kExtension.size()) return false;
  const std::string_view end = name.substr(name.size() - kExtension.size());
  for (std::size_t i = 0; i < kExtension.size(); ++i) {
    if (AsciiLower(end[i]) != kExtension[i]) return false;
  }
  return true;
}

// A "*.txt" item that is no folder, links followed. The listing's type says
// so for most items; only a link, or a file system that does not tell, is
// asked. An item gone since it was listed is no file of the folder.
bool IsNumberFile(int folderFd, const dirent& item) {
  if (item.d_type == DT_DIR || !HasTxtExtension(item.d_name)) return false;
  if (item.d_type != DT_LNK && item.d_type != DT_UNKNOWN) return true;
  struct stat info;
  if (::fstatat(folderFd, item.d_name, &info, 0) == 0) return !S_ISDIR(info.st_mode);
  // A dangling link is listed as a file, which then cannot be opened.
  return ::fstatat(folderFd, item.d_name, &info, AT_SYMLINK_NOFOLLOW) == 0;
}

}  // namespace

NumberFileNames ListNumberFileNames(const std::string& folder) {
  NumberFileNames list{FolderFileNames(folder), std::nullopt};
  const auto fail = [&](int error) { list.error = FileError{FileFailure::List, folder, error}; };
  DIR* dir = ::opendir((folder + "/").c_str());
  if (dir == nullptr) {
    fail(errno);
    return list;
  }
  for (;;) {
    errno = 0;
    const dirent* item = ::readdir(dir);
    if (item == nullptr) {
      if (errno != 0) fail(errno);
      break;
    }
    if (IsNumberFile(::dirfd(dir), *item)) list.names.Add(item->d_name);
  }
  ::closedir(dir);
  list.names.Sort();
  return list;
}

NumberFileList ListNumberFiles(const std::string& folder) {
  const NumberFileNames listed = ListNumberFileNames(folder);
  NumberFileList list{{}, listed.error};
  list.paths.reserve(listed.names.size());
  for (std::size_t i = 0; i < listed.names.size(); ++i) list.paths.push_back(listed.names.path(i));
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
