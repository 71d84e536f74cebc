// Files that change between the listing and the reading, and names that are no
// UTF-8: a folder on a shared drive or filled by another program meets both.

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "files/number_files.h"
#include "files/text_file.h"
#include "support/file_error_printer.h"
#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::ScratchFolder;
using Strings = std::vector<std::string>;

TEST(ChangedAfterListing, EachFileIsReadAsItIsWhenItsTurnComes) {
  ScratchFolder scratch;
  scratch.Write("a.txt", "1111");
  scratch.Write("b.txt", "2222");
  scratch.Write("c.txt", "3333 4444");
  scratch.Write("d.txt", "5555");
  scratch.Write("e.txt", "6666");
  const Strings paths = ListNumberFiles(scratch.path()).paths;
  ASSERT_EQ(paths.size(), 5u);

  std::filesystem::remove(paths[1]);
  ASSERT_EQ(::truncate(paths[2].c_str(), 0), 0);
  std::ofstream(paths[3], std::ios::binary | std::ios::app) << std::string(300000, ' ') << "7777";
  std::filesystem::remove(paths[4]);
  std::filesystem::create_directory(paths[4]);

  Strings texts;
  std::vector<FileError> errors;
  for (const std::string& path : paths) {
    TextRead read = ReadTextFile(path);
    texts.push_back(read.text);
    if (read.error) errors.push_back(*read.error);
  }

  EXPECT_EQ(texts, (Strings{"1111", "", "", "5555" + std::string(300000, ' ') + "7777", ""}));
  EXPECT_EQ(errors, (std::vector<FileError>{{FileFailure::Open, paths[1], ENOENT},
                                            {FileFailure::Open, paths[4], EISDIR}}));
}

// GBK names, a byte that is no character in either encoding, and Latin-1
// names whose accented letter stands right before the dot.
TEST(NamesThatAreNoUtf8, AreListedInGbkOrderAndRead) {
  ScratchFolder scratch;
  const Strings names = {"\xB2\xE2\xCA\xD4.txt", "\xFF.txt", "caf\xE9.txt", "\xB2.txt", "a.txt"};
  for (std::size_t i = 0; i < names.size(); ++i) scratch.Write(names[i], std::to_string(i));
  scratch.Write("\xB2\xE2\xCA\xD4.doc", "9");

  const LoadedFolder loaded = LoadNumberFiles(scratch.path());
  const std::vector<LoadedFile>& files = loaded.files;

  Strings paths, texts;
  for (const LoadedFile& file : files) {
    paths.push_back(file.path);
    texts.push_back(file.text);
  }
  // The order weighs a lead byte with the byte after it, even a dot: "\xB2."
  // (0xB22E) comes after 0xFF and before "\xB2\xE2" (0xB2E2).
  EXPECT_EQ(paths, (Strings{scratch / "a.txt", scratch / "caf\xE9.txt", scratch / "\xFF.txt",
                            scratch / "\xB2.txt", scratch / "\xB2\xE2\xCA\xD4.txt"}));
  EXPECT_EQ(texts, (Strings{"4", "2", "1", "3", "0"}));
  EXPECT_TRUE(loaded.errors.empty());
  EXPECT_EQ(ListNumberFiles(scratch.path()).paths, paths);
}

}  // namespace
}  // namespace vextora
