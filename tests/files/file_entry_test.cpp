#include "files/file_entry.h"

#include <gtest/gtest.h>

namespace vextora {
namespace {

TEST(CFileEntry, SplitsItsPathIntoDriveFolderTitleAndExtension) {
  struct Case {
    std::string path;
    std::string drive, dir, title, ext;
  };
  const std::string longFolder = "/" + std::string(300, 'f') + "/";
  const Case cases[] = {
      {"/data/a.b.txt", "", "/data/", "a.b", ".txt"},
      {"D:\\data\\a.b.txt", "D:", "\\data\\", "a.b", ".txt"},
      {"relative.txt", "", "", "relative", ".txt"},
      {"/d/noext", "", "/d/", "noext", ""},
      {"/d/name.", "", "/d/", "name", "."},
      {"/d/.hidden", "", "/d/", "", ".hidden"},
      {"/d.x/name", "", "/d.x/", "name", ""},
      // GBK: the second byte 0x5C of a character is no backslash.
      {"/d/\x81\x5Cx.txt", "", "/d/", "\x81\x5Cx", ".txt"},
      // UTF-8: the last byte of 数 (0xB0) must not swallow the "/" or "." after it.
      {"/data/数/b.txt", "", "/data/数/", "b", ".txt"},
      {"/d/数.txt", "", "/d/", "数", ".txt"},
      {longFolder + "a.txt", "", longFolder, "a", ".txt"},
  };
  for (const Case& c : cases) {
    CFileEntry entry;
    entry.m_strPath = c.path;
    EXPECT_EQ(entry.GetDrive(), c.drive) << c.path;
    EXPECT_EQ(entry.GetDir(), c.dir) << c.path;
    EXPECT_EQ(entry.GetTitle(), c.title) << c.path;
    EXPECT_EQ(entry.GetExt(), c.ext) << c.path;
    EXPECT_EQ(entry.GetFolder() + entry.GetFileName(), c.path) << c.path;
  }
}

TEST(CFileEntry, CutsTitleAndExtensionAt255Bytes) {
  CFileEntry entry;
  entry.m_strPath = "/d/" + std::string(300, 't') + "." + std::string(300, 'e');
  EXPECT_EQ(entry.GetTitle(), std::string(255, 't'));
  EXPECT_EQ(entry.GetExt(), "." + std::string(254, 'e'));
}

}  // namespace
}  // namespace vextora
