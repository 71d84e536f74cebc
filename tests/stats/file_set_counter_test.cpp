/*
 * Checks counting over files on disk. The first test writes random texts to files and expects the
 * same counts as from the in-memory counter; the second leaves some files out and expects errors
 * instead of a failed run.
 */
#include "stats/file_set_counter.h"

#include <unistd.h>

#include <cerrno>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::ScratchFolder;

// Files of digits, "*", GBK and line ends, some of them empty.
std::vector<std::string> RandomTexts(int count) {
  // The fixed seed gives the same texts on every run, so a failure can be repeated.
  std::mt19937 random(7);
  const std::string pieces[] = {"0", "1", "2", "5", "9", "*", " ", "\r\n", "\xB3\xF6", "12*4"};
  std::vector<std::string> texts(count);
  for (std::string& text : texts) {
    // A number of pieces, not bytes, from 0 to 399.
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
  // The baseline uses one thread and the scalar kernel, so the runs below vary both the threads
  // and the kernel against it.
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
    // True for 1, 4, 7 and 10, which leaves 8 of the 12 files holding 1234.
    if (i % 3 == 1) {
      paths.push_back(folder / name);  // never written
    } else {
      paths.push_back(folder.Write(name, "1234"));
    }
  }

  // With three threads, files may finish in any order; the errors must still follow the order of
  // paths.
  const FileSetCounts counted = CountFileCodes(paths, {3, Kernel::Auto});

  EXPECT_EQ(counted.fileCount, 12u);
  EXPECT_EQ(counted.counts[CandidateCode("1234")], 8u);
  std::vector<FileError> expected;
  for (int i : {1, 4, 7, 10}) expected.push_back({FileFailure::Open, paths[i], ENOENT});
  EXPECT_EQ(counted.errors, expected);
}

}  // namespace
}  // namespace vextora
