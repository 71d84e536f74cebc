#include "engine/file_set_counter.h"

#include <unistd.h>

#include <cerrno>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "support/file_error_printer.h"
#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::ScratchFolder;

// Files of digits, "*", GBK and line ends, some of them empty.
std::vector<std::string> RandomTexts(int count) {
  std::mt19937 random(7);
  const std::string pieces[] = {"0", "1", "2", "5", "9", "*", " ", "\r\n", "\xB3\xF6", "12*4"};
  std::vector<std::string> texts(count);
  for (std::string& text : texts) {
    const int length = static_cast<int>(random() % 400);
    for (int i = 0; i < length; ++i) text += pieces[random() % std::size(pieces)];
  }
  return texts;
}

TEST(CountFileCodes, CountsLikeTheTextsInMemoryOnAnyNumberOfThreads) {
  ScratchFolder folder;
  const std::vector<std::string> texts = RandomTexts(40);
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    paths.push_back(folder.Write("f" + std::to_string(i) + ".txt", texts[i]));
  }
  const CodeCounts expected = CountCodes(texts, {1, Kernel::Scalar});

  for (const unsigned threads : {1u, 2u, 5u}) {
    const FileSetCounts counted = CountFileCodes(paths, {threads, Kernel::Auto});
    EXPECT_EQ(counted.fileCount, texts.size());
    EXPECT_EQ(counted.counts, expected) << threads << " threads";
    EXPECT_TRUE(counted.errors.empty());
  }
}

TEST(CountFileCodes, ReportsUnreadableFilesInPathOrderAndCountsThemAsEmpty) {
  ScratchFolder folder;
  std::vector<std::string> paths;
  for (int i = 0; i < 12; ++i) {
    const std::string name = "f" + std::to_string(i) + ".txt";
    if (i % 3 == 1) {
      paths.push_back(folder / name);  // never written
    } else {
      paths.push_back(folder.Write(name, "1234"));
    }
  }

  const FileSetCounts counted = CountFileCodes(paths, {3, Kernel::Auto});

  EXPECT_EQ(counted.fileCount, 12u);
  EXPECT_EQ(counted.counts[CandidateCode("1234")], 8u);
  std::vector<FileError> expected;
  for (int i : {1, 4, 7, 10}) expected.push_back({FileFailure::Open, paths[i], ENOENT});
  EXPECT_EQ(counted.errors, expected);
}

// The cap on text in flight holds whatever the threads, and a file larger than
// the whole cap is still read, alone.
TEST(CountFileCodes, HoldsNoMoreTextAtOnceThanTheCapAndStillReadsLargerFiles) {
  ScratchFolder folder;
  std::vector<std::string> texts = RandomTexts(30);
  texts.push_back(std::string(1000, '7'));  // larger than every cap below but the last
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    paths.push_back(folder.Write("f" + std::to_string(i) + ".txt", texts[i]));
  }
  const CodeCounts expected = CountCodes(texts, {1, Kernel::Scalar});
  const std::size_t largest = texts.back().size() + 1;  // a read holds one byte more

  for (const std::size_t cap : std::vector<std::size_t>{1, 450, 900, 1 << 20}) {
    for (const unsigned threads : {1u, 4u}) {
      const FileSetCounts counted = CountFileCodes(paths, {threads, Kernel::Auto}, cap);
      EXPECT_EQ(counted.counts, expected) << "cap " << cap << ", " << threads << " threads";
      EXPECT_LE(counted.peakTextBytes, std::max(cap, largest)) << "cap " << cap;
      EXPECT_GE(counted.peakTextBytes, largest) << "the largest file was read";
    }
  }
}

// Workers that run out of files give their small buffers back: the one left
// with a file larger than the whole cap waits until nobody else holds text.
TEST(CountFileCodes, AFileLargerThanTheCapIsReadWhenTheOtherWorkersRunOut) {
  ScratchFolder folder;
  std::vector<std::string> texts(40, "1234");
  texts.push_back(std::string(1000, '7'));
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    paths.push_back(folder.Write("f" + std::to_string(i) + ".txt", texts[i]));
  }
  for (const unsigned threads : {2u, 4u}) {
    const FileSetCounts counted = CountFileCodes(paths, {threads, Kernel::Auto}, 450);
    EXPECT_EQ(counted.counts, CountCodes(texts, {1, Kernel::Scalar})) << threads << " threads";
  }
}

// Folders are read in the order given, each through its own descriptor.
TEST(CountFileCodes, CountsFilesNamedInSeveralFoldersAndNamesEachFailureByItsPath) {
  ScratchFolder scratch;
  FolderFileNames first(scratch.path() + "/one");
  FolderFileNames second(scratch.path() + "/two");
  FolderFileNames gone(scratch.path() + "/gone");
  scratch.Write("one/a.txt", "1234");
  scratch.Write("two/a.txt", "1234 5678");
  for (const char* name : {"a.txt", "missing.txt"}) first.Add(name);
  second.Add("a.txt");
  gone.Add("a.txt");

  const FileSetCounts counted = CountFileCodes({first, gone, second}, {2, Kernel::Auto});

  EXPECT_EQ(counted.fileCount, 4u);
  EXPECT_EQ(counted.counts[CandidateCode("1234")], 2u);
  EXPECT_EQ(counted.counts[CandidateCode("5678")], 1u);
  const std::vector<FileError> expected = {
      {FileFailure::Open, first.path(1), ENOENT},
      {FileFailure::Open, gone.path(0), ENOENT},
  };
  EXPECT_EQ(counted.errors, expected);
}

}  // namespace
}  // namespace vextora
