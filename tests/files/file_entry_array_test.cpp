#include "files/file_entry_array.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::ScratchFolder;
using Strings = std::vector<std::string>;

// The names of the entries, in array order.
Strings NamesOf(const CFileEntryArray& array) {
  Strings names;
  for (const CFileEntry& entry : array.entries()) names.push_back(entry.GetFileName());
  return names;
}

CFileEntry Entry(const std::string& path, std::uint64_t size, int tag) {
  CFileEntry entry;
  entry.m_strPath = path;
  entry.m_ullSize = size;
  entry.m_nTag = tag;
  return entry;
}

TEST(InsertSorted, PutsEachEntryBeforeTheFirstThatDoesNotSortBeforeIt) {
  struct Case {
    SortMode mode;
    std::vector<int> indices;  // returned by the four insertions
    std::vector<int> tags;     // the array afterwards
  };
  const Case cases[] = {
      {SortMode::SizeAscending, {0, 0, 0, 3}, {3, 2, 1, 4}},
      {SortMode::SizeDescending, {0, 0, 2, 0}, {4, 2, 1, 3}},
      {SortMode::PathAscending, {0, 0, 2, 0}, {4, 2, 1, 3}},
      {SortMode::PathDescending, {0, 1, 0, 2}, {3, 1, 4, 2}},
      {SortMode::Unsorted, {0, 1, 2, 3}, {1, 2, 3, 4}},
  };
  // Tags 1 and 2 share a size, 2 and 4 a path: the later one goes first.
  const CFileEntry inserted[] = {Entry("/d/b", 5, 1), Entry("/d/a", 5, 2), Entry("/d/c", 1, 3),
                                 Entry("/d/a", 9, 4)};
  for (const Case& c : cases) {
    CFileEntryArray array;
    std::vector<int> indices, tags;
    for (const CFileEntry& entry : inserted) indices.push_back(array.InsertSorted(entry, c.mode));
    for (const CFileEntry& entry : array.entries()) tags.push_back(entry.m_nTag);
    EXPECT_EQ(indices, c.indices) << "mode " << static_cast<int>(c.mode);
    EXPECT_EQ(tags, c.tags) << "mode " << static_cast<int>(c.mode);
  }
}

TEST(AddFolder, ListsFilesInAscendingByteOrderOfPath) {
  ScratchFolder scratch;
  for (const char* name : {"b.txt", "A.txt", "a.txt", "10.txt", "9.txt"}) scratch.Write(name, "1");
  CFileEntryArray array;
  EXPECT_EQ(array.AddFolder(scratch.path() + "/", "*.txt", false, SortMode::PathAscending, false),
            5);
  EXPECT_EQ(NamesOf(array), (Strings{"10.txt", "9.txt", "A.txt", "a.txt", "b.txt"}));
  EXPECT_EQ(array[0].GetFolder(), scratch.path() + "/");
}

TEST(AddFolder, ListsOnlyMatchingFilesDirectlyInTheFolder) {
  ScratchFolder scratch;
  for (const char* name :
       {".hidden.txt", "UPPER.TXT", "notes.doc", "a.txt.bak", "old.txt/in.txt"}) {
    scratch.Write(name, "1");
  }
  ASSERT_EQ(::symlink("UPPER.TXT", (scratch / "link.txt").c_str()), 0);
  ASSERT_EQ(::symlink("old.txt", (scratch / "dirlink.txt").c_str()), 0);
  CFileEntryArray array;
  array.AddFolder(scratch.path() + "/", "*.txt", false, SortMode::PathAscending, false);
  EXPECT_EQ(NamesOf(array), (Strings{".hidden.txt", "UPPER.TXT", "link.txt"}));
}

TEST(AddFolder, AddsNothingForAMissingOrEmptyFolder) {
  ScratchFolder scratch;
  for (const std::string& folder : {scratch / "missing/", scratch.path() + "/"}) {
    CFileEntryArray array;
    EXPECT_EQ(array.AddFolder(folder, "*", true, SortMode::PathAscending, true), 0) << folder;
    EXPECT_EQ(array.GetSize(), 0) << folder;
  }
}

TEST(AddFolder, DescribesEachItemFromTheFileSystem) {
  ScratchFolder scratch;
  scratch.Write("plain.txt", "12345");
  scratch.Write(".hidden", "");
  ::chmod(scratch.Write("fixed.txt", "").c_str(), 0444);
  scratch.Write("sub/x", "");
  ::symlink("plain.txt", (scratch / "link").c_str());
  const timespec times[2] = {{1000000000, 0}, {1234567890, 0}};
  ::utimensat(AT_FDCWD, (scratch / "plain.txt").c_str(), times, 0);
  CFileEntryArray array;
  array.AddFolder(scratch.path() + "/", "*", false, SortMode::PathAscending, true);
  const std::pair<std::string, std::uint32_t> attributes[] = {
      {".hidden", kAttrHidden}, {"fixed.txt", kAttrReadOnly}, {"link", kAttrLink},
      {"plain.txt", 0},         {"sub", kAttrFolder},
  };
  ASSERT_EQ(array.GetSize(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(array[i].GetFileName(), attributes[i].first);
    EXPECT_EQ(array[i].m_dwAttributes, attributes[i].second) << attributes[i].first;
  }
  const CFileEntry& plain = array[3];
  EXPECT_EQ(plain.m_ullSize, 5u);
  EXPECT_EQ(plain.m_timeLastAccess, 1000000000);
  EXPECT_EQ(plain.m_timeLastWrite, 1234567890);
  EXPECT_EQ(array[2].m_ullSize, 5u) << "a link is described by its target";
}

TEST(AddFolder, StopsAfterTheFirstItemWhenTheAbortFlagIsSet) {
  ScratchFolder scratch;
  for (const char* name : {"a.txt", "b.txt", "s1/c.txt", "s2/d.txt"}) scratch.Write(name, "1");
  const std::atomic<int> abort{1};
  std::atomic<int> count{0};
  CFileEntryArray array;
  const int added = array.AddFolder(scratch.path() + "/", "*.txt", true, SortMode::Unsorted, true,
                                    &abort, &count);
  EXPECT_LE(added, 1);
  EXPECT_EQ(array.GetSize(), added);
  EXPECT_EQ(count, added);
  for (const CFileEntry& entry : array.entries()) {
    EXPECT_EQ(entry.m_dwAttributes & kAttrFolder, kAttrFolder) << "the file pass ran";
  }
}

TEST(AddFolder, ASecondListingGoesInFrontOfTheFirst) {
  ScratchFolder scratch;
  for (const char* name : {"a.txt", "b.txt"}) scratch.Write(name, "1");
  CFileEntryArray array;
  array.AddFolder(scratch.path() + "/", "*.txt", false, SortMode::PathAscending, false);
  scratch.Write("a.txt", "22");
  scratch.Write("b.txt", "22");
  array.AddFolder(scratch.path() + "/", "*.txt", false, SortMode::PathAscending, false);
  EXPECT_EQ(NamesOf(array), (Strings{"a.txt", "a.txt", "b.txt", "b.txt"}));
  std::vector<std::uint64_t> sizes;
  for (const CFileEntry& entry : array.entries()) sizes.push_back(entry.m_ullSize);
  EXPECT_EQ(sizes, (std::vector<std::uint64_t>{2, 1, 2, 1}));
}

// A listing merges its entries at once; the order must be the one that
// inserting them one by one, in the order the file system gave them, makes.
TEST(AddFolder, OrdersEqualKeysAsInsertingOneByOne) {
  ScratchFolder scratch;
  for (int i = 0; i < 40; ++i) {
    scratch.Write("f" + std::to_string(i) + ".txt", std::string(i % 4, 'x'));
  }
  CFileEntryArray found;  // in the file system's order
  found.AddFolder(scratch.path() + "/", "*.txt", false, SortMode::Unsorted, false);
  for (SortMode mode : {SortMode::SizeAscending, SortMode::SizeDescending}) {
    CFileEntryArray oneByOne;
    for (const CFileEntry& entry : found.entries()) oneByOne.InsertSorted(entry, mode);
    CFileEntryArray listed;
    listed.AddFolder(scratch.path() + "/", "*.txt", false, mode, false);
    EXPECT_EQ(NamesOf(listed), NamesOf(oneByOne)) << "mode " << static_cast<int>(mode);
  }
}

TEST(AddFolder, RecursesDepthFirstCountingEveryEntryButNotThroughLinks) {
  ScratchFolder scratch;
  for (const char* name : {"a.txt", "s1/b.txt", "s1/s2/c.txt", "s3/x.doc"}) scratch.Write(name, "");
  ASSERT_EQ(::symlink("..", (scratch / "s1/up").c_str()), 0);
  std::atomic<int> count{0};
  CFileEntryArray array;
  const std::string top = scratch.path() + "/";
  const int added = array.AddFolder(top, "*.txt", true, SortMode::Unsorted, true, nullptr, &count);
  EXPECT_EQ(added, count);
  EXPECT_EQ(added, array.GetSize());
  Strings paths;
  for (const CFileEntry& entry : array.entries())
    paths.push_back(entry.m_strPath.substr(top.size()));
  EXPECT_EQ(
      std::set<std::string>(paths.begin(), paths.end()),
      (std::set<std::string>{"a.txt", "s1", "s1/b.txt", "s1/s2", "s1/s2/c.txt", "s1/up", "s3"}));
  const auto at = [&](const std::string& path) {
    return std::find(paths.begin(), paths.end(), path) - paths.begin();
  };
  EXPECT_LT(at("s1"), at("s1/s2"));
  EXPECT_LT(at("s1/s2"), at("s1/s2/c.txt"));
  EXPECT_LT(at("s1/s2/c.txt"), at("s1/b.txt")) << "sub-folders before the files of a level";
  EXPECT_LT(at("s3"), at("a.txt"));
}

TEST(MatchesMask, MatchesStarsAndQuestionMarksIgnoringAsciiCase) {
  struct Case {
    const char* name;
    const char* mask;
    bool matches;
  };
  const Case cases[] = {
      {"a.txt", "*.txt", true},
      {"A.TXT", "*.txt", true},
      {".txt", "*.txt", true},
      {"a.txt.bak", "*.txt", false},
      {"a.tx", "*.txt", false},
      {"ab.txt", "?.txt", false},
      {"数.txt", "?.txt", true},        // one UTF-8 character
      {"\xBA\xC5.txt", "?.txt", true},  // one GBK character
      {"caf\xE9.txt", "*.txt", true},   // Latin-1: no GBK pair ends with a dot
      {"\xB2.txt", "?.txt", true},
      {"\xC3\xA4.txt", "\xC3\x84.txt", false},  // case is ignored for ASCII only
      {"abcabd", "*ab?", true},
      {"", "*", true},
      {"x", "", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MatchesMask(c.name, c.mask), c.matches) << c.name << " ~ " << c.mask;
}

}  // namespace
}  // namespace vextora
