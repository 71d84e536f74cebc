#include "files/number_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/recording_prompter.h"
#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::RecordingPrompter;
using testing::ScratchFolder;
using Strings = std::vector<std::string>;

TEST(LoadNumberFiles, ReadsTheTxtFilesOfTheFolderInByteOrder) {
  ScratchFolder scratch;
  scratch.Write("b.txt", "2222");
  scratch.Write("A.txt", "0000\r\n");
  scratch.Write("a.TXT", "1111");
  scratch.Write("notes.doc", "9999");
  scratch.Write("sub.txt/inner.txt", "8888");
  RecordingPrompter prompter;
  const std::vector<LoadedFile> files = LoadNumberFiles(scratch.path(), prompter);
  Strings paths, texts;
  for (const LoadedFile& file : files) {
    paths.push_back(file.path);
    texts.push_back(file.text);
  }
  EXPECT_EQ(paths, (Strings{scratch / "A.txt", scratch / "a.TXT", scratch / "b.txt"}));
  EXPECT_EQ(texts, (Strings{"0000\r\n", "1111", "2222"}));
  EXPECT_EQ(prompter.messages, Strings{});
}

// A name that lists as a file but cannot be read (a link whose file is gone, a
// fifo) keeps its place with the empty text, after its own message.
TEST(LoadNumberFiles, KeepsAnUnreadableFileWithTheEmptyText) {
  ScratchFolder scratch;
  scratch.Write("a.txt", "1234");
  ASSERT_EQ(::symlink("removed.txt", (scratch / "b.txt").c_str()), 0);
  ASSERT_EQ(::mkfifo((scratch / "c.txt").c_str(), 0666), 0);
  RecordingPrompter prompter;
  const std::vector<LoadedFile> files = LoadNumberFiles(scratch.path(), prompter);
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(files[0].text, "1234");
  EXPECT_EQ(files[1].text, "");
  EXPECT_EQ(files[2].text, "");
  EXPECT_EQ(prompter.messages, (Strings{scratch / "b.txt不存在！", scratch / "c.txt不存在！"}));
}

TEST(LoadNumberFiles, LoadsNothingFromAMissingFolder) {
  ScratchFolder scratch;
  RecordingPrompter prompter;
  EXPECT_TRUE(LoadNumberFiles(scratch / "missing", prompter).empty());
  EXPECT_EQ(prompter.messages, Strings{});
}

}  // namespace
}  // namespace vextora
