/*
 * Lists scratch folders with ListSubFolders and checks the names found and the failure, which is
 * empty on success and otherwise holds the path and its errno.
 */
#include "files/sub_folders.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include <gtest/gtest.h>

#include "support/file_error_printer.h"
#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::ScratchFolder;
using Strings = std::vector<std::string>;

TEST(ListSubFolders, ListsFoldersAndLinksToFoldersByTheirBytes) {
  ScratchFolder scratch;
  const std::string gbk = "\xB2\xE2\xCA\xD4";  // 测试 in GBK, no UTF-8
  for (const std::string& name : {std::string("a"), std::string(".hidden"), gbk}) {
    std::filesystem::create_directory(scratch / name);
  }
  scratch.Write("f.txt", "1");
  std::filesystem::create_directory_symlink("a", scratch / "toA");
  std::filesystem::create_symlink("f.txt", scratch / "toFile");
  // Only toA leads to a folder, so toFile and the dangling gone must both be missing from the
  // names, without counting as a failure.
  std::filesystem::create_symlink("missing", scratch / "gone");

  SubFolders found = ListSubFolders(scratch.path());
  // Sorted so that the listing order does not matter; strings compare as unsigned bytes, which
  // puts 0xB2 of the GBK name after the ASCII names.
  std::sort(found.names.begin(), found.names.end());
  EXPECT_EQ(found.names, (Strings{".hidden", "a", "toA", gbk}));
  EXPECT_FALSE(found.failure);
}

TEST(ListSubFolders, TellsWhyAFolderCannotBeListed) {
  ScratchFolder scratch;
  const std::pair<std::string, int> cases[] = {
      {scratch / "missing", ENOENT},
      {scratch.Write("f.txt", "1"), ENOTDIR},
  };
  for (const auto& [path, error] : cases) {
    const SubFolders found = ListSubFolders(path);
    EXPECT_TRUE(found.names.empty()) << path;
    EXPECT_EQ(found.failure, (FileError{FileFailure::List, path, error})) << path;
  }
}

}  // namespace
}  // namespace vextora
