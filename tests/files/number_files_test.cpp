#include "files/number_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include <gtest/gtest.h>

#include "support/child_checks.h"
#include "support/file_error_printer.h"
#include "support/reference_listing.h"
#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::ChecksInChild;
using testing::ChildChecks;
using testing::RunAs;
using testing::ScratchFolder;
using Strings = std::vector<std::string>;
using Errors = std::vector<FileError>;

Strings PathsOf(const LoadedFolder& loaded) {
  Strings paths;
  for (const LoadedFile& file : loaded.files) paths.push_back(file.path);
  return paths;
}

TEST(LoadNumberFiles, ReadsTheTxtFilesOfTheFolderInByteOrder) {
  ScratchFolder scratch;
  scratch.Write("b.txt", "2222");
  scratch.Write("A.txt", "0000\r\n");
  scratch.Write("a.TXT", "1111");
  scratch.Write("notes.doc", "9999");
  scratch.Write("sub.txt/inner.txt", "8888");
  const LoadedFolder loaded = LoadNumberFiles(scratch.path());
  Strings texts;
  for (const LoadedFile& file : loaded.files) texts.push_back(file.text);
  EXPECT_EQ(PathsOf(loaded), (Strings{scratch / "A.txt", scratch / "a.TXT", scratch / "b.txt"}));
  EXPECT_EQ(texts, (Strings{"0000\r\n", "1111", "2222"}));
  EXPECT_EQ(loaded.errors, Errors{});
}

// A name that lists as a file but cannot be read (a link whose file is gone, a
// fifo) keeps its place with the empty text, and its failure is told.
TEST(LoadNumberFiles, KeepsAnUnreadableFileWithTheEmptyText) {
  ScratchFolder scratch;
  scratch.Write("a.txt", "1234");
  ASSERT_EQ(::symlink("removed.txt", (scratch / "b.txt").c_str()), 0);
  ASSERT_EQ(::mkfifo((scratch / "c.txt").c_str(), 0666), 0);
  const LoadedFolder loaded = LoadNumberFiles(scratch.path());
  ASSERT_EQ(loaded.files.size(), 3u);
  EXPECT_EQ(loaded.files[0].text, "1234");
  EXPECT_EQ(loaded.files[1].text, "");
  EXPECT_EQ(loaded.files[2].text, "");
  EXPECT_EQ(loaded.errors, (Errors{{FileFailure::Open, scratch / "b.txt", ENOENT},
                                   {FileFailure::Open, scratch / "c.txt", EINVAL}}));
}

// The full name is opened as listed: a long GBK name in a folder whose own
// name is UTF-8 used to be cut when the path was rebuilt from its parts.
TEST(LoadNumberFiles, OpensALongNonUtf8NameAsListed) {
  ScratchFolder scratch;
  std::string name;
  for (int i = 0; i < 124; ++i) name += "\xBA\xC5";  // 号
  name += ".txt";
  const std::string path = scratch.Write("号码/" + name, "1234");
  const LoadedFolder loaded = LoadNumberFiles(scratch / "号码");
  EXPECT_EQ(PathsOf(loaded), Strings{path});
  ASSERT_EQ(loaded.files.size(), 1u);
  EXPECT_EQ(loaded.files[0].text, "1234");
  EXPECT_EQ(loaded.errors, Errors{});
}

// A folder whose files are unknown is a failure, never an empty folder.
TEST(LoadNumberFiles, ReportsAFolderThatCannotBeListed) {
  ScratchFolder scratch;
  const std::string file = scratch.Write("plain", "");
  const struct {
    const char* what;
    std::string folder;
    int error;
  } cases[] = {
      {"missing folder", scratch / "missing", ENOENT},
      {"a file", file, ENOTDIR},
  };
  for (const auto& c : cases) {
    const LoadedFolder loaded = LoadNumberFiles(c.folder);
    EXPECT_TRUE(loaded.files.empty()) << c.what;
    EXPECT_EQ(loaded.errors, (Errors{{FileFailure::List, c.folder, c.error}})) << c.what;
  }
}

TEST(LoadNumberFiles, ReportsAFolderWithoutReadPermission) {
  if (!testing::CanActAsNobody()) GTEST_SKIP() << testing::kNeedsRoot;
  ScratchFolder scratch;
  ::chmod(scratch.path().c_str(), 0755);
  const std::string folder = scratch / "closed";
  scratch.Write("closed/a.txt", "1234");
  ::chmod(folder.c_str(), 0311);  // may be searched, not listed
  const ::testing::AssertionResult child = ChecksInChild(RunAs::Nobody, [&](ChildChecks& check) {
    const LoadedFolder loaded = LoadNumberFiles(folder);
    check.Equal("files loaded", PathsOf(loaded), {});
    check.Equal("failures", loaded.errors, {{FileFailure::List, folder, EACCES}});
  });
  EXPECT_TRUE(child);
}

// The listing goes by the type readdir gives and the name's last bytes; it
// must list what the reference listing finds, in its order.
TEST(ListNumberFiles, ListsWhatTheReferenceListingFindsInItsOrder) {
  ScratchFolder scratch;
  for (const char* name : {"b.txt", "A.TXT", "h.txT", ".txt", "c.txt.bak", "txt", "\xB3\xF6.txt",
                           "caf\xE9.txt", "x\x81.txt", "\x81.txt", "a\x81txt", "10.txt", "9.txt"}) {
    scratch.Write(name, "1234");
  }
  std::filesystem::create_directory(scratch / "folder.txt");
  std::filesystem::create_directory_symlink(scratch / "folder.txt", scratch / "to-folder.txt");
  std::filesystem::create_symlink(scratch / "b.txt", scratch / "to-file.txt");
  std::filesystem::create_symlink(scratch / "nowhere", scratch / "dangling.txt");
  ASSERT_EQ(::mkfifo((scratch / "fifo.txt").c_str(), 0666), 0);

  const Strings expected = testing::ReferenceNumberFilePaths(scratch.path());

  EXPECT_EQ(ListNumberFiles(scratch.path()).paths, expected);
  EXPECT_EQ(expected.size(), 13u) << "ten files, the file link, the dangling link and the fifo";
}

}  // namespace
}  // namespace vextora
