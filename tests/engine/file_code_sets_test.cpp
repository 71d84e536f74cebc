#include "engine/file_code_sets.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/code_marker.h"
#include "engine/file_set_counter.h"
#include "kernels_under_test.h"
#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::ScratchFolder;

TEST(FileCodeSets, NamesTheFilesOfEachCodeInLoadOrderOnAnyNumberOfThreads) {
  ScratchFolder folder;
  // GBK 第 and 期 around the numbers; "*" is a character of its own.
  const std::vector<std::string> paths = {
      folder.Write("a.txt", "\xB5\xDA 0415 \xC6\xDA 1234"),
      folder.Write("b.txt", "04*5"),
      folder.Write("c.txt", "0415\r\n0415"),
      folder.Write("d.txt", ""),
      folder.Write("e.txt", "x1234y"),
  };
  const struct {
    std::string candidate;
    std::vector<std::size_t> files;
  } cases[] = {
      {"0415", {0, 2}},
      {"04*5", {1}},  // a literal "*" only, never a digit in its place
      {"1234", {0, 4}},
      {"9999", {}},
  };
  for (const unsigned threads : {1u, 3u}) {
    const FileCodeSets sets = LoadFileCodeSets(paths, {threads, Kernel::Auto});
    ASSERT_EQ(sets.fileCount(), paths.size());
    for (const auto& c : cases) {
      const int code = CandidateCode(c.candidate);
      EXPECT_EQ(sets.FilesHolding(code), c.files) << c.candidate << ", " << threads << " threads";
      EXPECT_EQ(sets.counts()[code], c.files.size()) << c.candidate;
    }
  }
}

// Texts already in memory keep the same codes as their files read from disk.
TEST(FileCodeSets, CountsAsCountFileCodesDoesFromFilesAndFromTexts) {
  ScratchFolder folder;
  std::mt19937 random(11);
  const std::string pieces[] = {"0", "1", "7", "*", " ", "\n", "\xB3\xF6", "\xE5\x87\xBA"};
  std::vector<std::string> paths;
  std::vector<std::string> texts;
  for (int i = 0; i < 30; ++i) {
    std::string text;
    for (int k = static_cast<int>(random() % 300); k > 0; --k) text += pieces[random() % 8];
    paths.push_back(folder.Write("f" + std::to_string(i) + ".txt", text));
    texts.push_back(text);
  }
  const FileCodeSets sets = LoadFileCodeSets(paths);
  const FileCodeSets fromTexts = CodeSetsOfTexts(texts, {3, Kernel::Auto});
  EXPECT_EQ(sets.counts(), CountFileCodes(paths).counts);
  EXPECT_EQ(fromTexts.counts(), sets.counts());
  EXPECT_TRUE(fromTexts.errors().empty());
  for (int code = 0; code < kCodeSpace; code += 97) {
    EXPECT_EQ(sets.FilesHolding(code).size(), sets.counts()[code]) << code;
    EXPECT_EQ(fromTexts.FilesHolding(code), sets.FilesHolding(code)) << code;
  }
}

// The vector kernels mark a long file by flags and a short one by stamps; the
// codes kept per file are the scalar kernel's either way.
TEST(FileCodeSets, EveryKernelKeepsTheCodesOfShortAndLongFiles) {
  ScratchFolder folder;
  std::mt19937 random(5);
  const std::string pieces[] = {"0", "3", "5", "8", "9", "*", " ", "\n", "\x81\x35\x82\x39"};
  std::vector<std::string> paths;
  constexpr std::size_t kFlagged = CodeMarker::kFlagFromBytes;
  for (const std::size_t bytes : {std::size_t{100}, kFlagged - 1, kFlagged, 4 * kFlagged}) {
    std::string text;
    while (text.size() < bytes) text += pieces[random() % std::size(pieces)];
    text.resize(bytes);
    paths.push_back(folder.Write(std::to_string(bytes) + ".txt", text));
  }
  const FileCodeSets expected = LoadFileCodeSets(paths, {1, Kernel::Scalar});
  for (const Kernel kernel : testing::KernelsUnderTest()) {
    const FileCodeSets sets = LoadFileCodeSets(paths, {2, kernel});
    EXPECT_EQ(sets.counts(), expected.counts()) << testing::KernelName(kernel);
    for (std::size_t file = 0; file < paths.size(); ++file) {
      int differing = 0;
      for (int code = 0; code < kCodeSpace; ++code) {
        differing += sets.Holds(file, code) != expected.Holds(file, code);
      }
      EXPECT_EQ(differing, 0) << testing::KernelName(kernel) << " kernel, " << paths[file];
    }
  }
}

// A short file keeps a list of codes and a long one a bitmap; both give the
// bits of the codes they hold.
TEST(FileCodeSets, CodeBitsAreTheCodesTheFileHolds) {
  ScratchFolder folder;
  std::string dense;
  for (int n = 0; n < 9000; n += 3) dense += std::to_string(1000 + n) + " ";
  const FileCodeSets sets = LoadFileCodeSets(std::vector<std::string>{
      folder.Write("short.txt", "0415 12*4 0415"), folder.Write("long.txt", dense)});
  for (std::size_t file = 0; file < 3; ++file) {
    std::array<std::uint64_t, kCodeBitWords> bits{};
    bits.back() = std::uint64_t{1} << 63;  // set before, and past the last code
    sets.AddCodeBits(file, bits);
    int held = 0;
    int differing = 0;
    for (int code = 0; code < kCodeSpace; ++code) {
      const bool set = (bits[code / 64] >> (code % 64)) & 1u;
      differing += set != sets.Holds(file, code);
      held += set;
    }
    EXPECT_EQ(differing, 0) << file;
    EXPECT_EQ(held, file == 0 ? 2 : file == 1 ? 3000 : 0) << file;
    EXPECT_EQ(bits.back() >> 63, 1u) << file;
  }
}

TEST(FileCodeSets, AnUnreadableFileIsAnErrorAndHoldsNothing) {
  ScratchFolder folder;
  const std::vector<std::string> paths = {folder.Write("a.txt", "1234"), folder / "gone.txt",
                                          folder.Write("c.txt", "1234")};
  const FileCodeSets sets = LoadFileCodeSets(paths);
  ASSERT_EQ(sets.errors().size(), 1u);
  EXPECT_EQ(sets.errors()[0].path, paths[1]);
  EXPECT_EQ(sets.errors()[0].failure, FileFailure::Open);
  EXPECT_EQ(sets.FilesHolding(CandidateCode("1234")), (std::vector<std::size_t>{0, 2}));
}

// Loads in parts (folder after folder, or a folder in batches) make the set
// one load of all the files would make; clearing starts it afresh.
TEST(FileCodeSets, PartsAppendedAnswerAsOneLoadOfAllTheirFiles) {
  ScratchFolder folder;
  const std::vector<std::string> paths = {folder.Write("a.txt", "0415 1234"), folder / "gone.txt",
                                          folder.Write("c.txt", "1234"),
                                          folder.Write("d.txt", "0415 9999"), folder / "lost.txt"};
  const FileCodeSets whole = LoadFileCodeSets(paths);
  FileCodeSets parts;
  EXPECT_EQ(parts.counts(), CodeCounts(kCodeSpace, 0));
  parts.Append(LoadFileCodeSets({paths[0], paths[1]}));
  parts.Append(LoadFileCodeSets(std::vector<std::string>{}));
  parts.Append(LoadFileCodeSets({paths[2], paths[3], paths[4]}));
  ASSERT_EQ(parts.fileCount(), whole.fileCount());
  EXPECT_EQ(parts.counts(), whole.counts());
  for (const char* candidate : {"0415", "1234", "9999", "0000"}) {
    EXPECT_EQ(parts.FilesHolding(CandidateCode(candidate)),
              whole.FilesHolding(CandidateCode(candidate)))
        << candidate;
  }
  ASSERT_EQ(parts.errors().size(), 2u);
  EXPECT_EQ(parts.errors()[0].path, paths[1]);
  EXPECT_EQ(parts.errors()[1].path, paths[4]);

  parts.Clear();
  EXPECT_EQ(parts.fileCount(), 0u);
  EXPECT_TRUE(parts.errors().empty());
  EXPECT_EQ(parts.counts(), CodeCounts(kCodeSpace, 0));
  parts.Append(LoadFileCodeSets({paths[2]}));
  EXPECT_EQ(parts.FilesHolding(CandidateCode("1234")), std::vector<std::size_t>{0});
}

TEST(FileCodeSets, OutOfRangeQueriesHoldNothing) {
  ScratchFolder folder;
  const FileCodeSets sets = LoadFileCodeSets({folder.Write("a.txt", "0000")});
  EXPECT_TRUE(sets.FilesHolding(-1).empty());
  EXPECT_TRUE(sets.FilesHolding(kCodeSpace).empty());
  EXPECT_FALSE(sets.Holds(1, 0));
  EXPECT_TRUE(sets.Holds(0, 0));
}

// A file with few codes keeps two bytes a code; one with many a bit per code
// of the space. Both must answer alike, at the switch from one to the other too.
TEST(FileCodeSets, KeepsFewCodesAsAListAndManyAsBitsAndAnswersAlike) {
  const struct {
    int numbers;  // 0000, 0001, ... written; the file holds no other code
    std::size_t maxKeptBytes;
  } cases[] = {
      {3, 2 * 3},
      {static_cast<int>(kCodeBitmapWords) - 1, 2 * (kCodeBitmapWords - 1)},
      {static_cast<int>(kCodeBitmapWords), 2 * kCodeBitmapWords},
      {10000, 2 * kCodeBitmapWords},
  };
  for (const auto& c : cases) {
    ScratchFolder folder;
    std::string text;
    for (int n = 0; n < c.numbers; ++n) text += std::to_string(10000 + n).substr(1) + " ";
    const FileCodeSets sets = LoadFileCodeSets({folder.Write("f.txt", text)});
    for (int n = 0; n < 10000; n += 7) {
      const std::string candidate = std::to_string(10000 + n).substr(1);
      EXPECT_EQ(sets.Holds(0, CandidateCode(candidate)), n < c.numbers)
          << candidate << " with " << c.numbers;
    }
    EXPECT_FALSE(sets.Holds(0, CandidateCode("04*5")));
    EXPECT_FALSE(sets.Holds(0, kCodeSpace - 1));  // "****", the last bit of the space
    EXPECT_GE(sets.keptBytes(), c.maxKeptBytes) << c.numbers;
    EXPECT_LT(sets.keptBytes(), c.maxKeptBytes + 64) << c.numbers;
  }
}

// A text long enough to be flagged is kept from its flags: as a list when its
// codes are few however long it is, with the last code of the space and
// nothing past it.
TEST(FileCodeSets, KeepsAFlaggedTextsCodesWhetherFewOrMany) {
  std::string allNumbers;
  std::set<int> allCodes = {kCodeSpace - 1};
  for (int n = 0; n < 10000; ++n) {
    const std::string number = std::to_string(10000 + n).substr(1);
    allNumbers += number + " ";
    allCodes.insert(CandidateCode(number));
  }
  const struct {
    std::string numbers;  // repeated past the size that is flagged
    std::set<int> codes;
    std::size_t maxKeptBytes;
  } cases[] = {
      {"0415 **** 9999\n",
       {CandidateCode("0415"), CandidateCode("9999"), kCodeSpace - 1},
       2 * 3 + 64},
      {allNumbers + "****\n", allCodes, 2 * kCodeBitmapWords + 64},
  };
  for (const auto& c : cases) {
    ScratchFolder folder;
    std::string text;
    while (text.size() <= 2 * CodeMarker::kFlagFromBytes) text += c.numbers;
    const std::vector<std::string> paths = {folder.Write("f.txt", text)};
    for (const Kernel kernel : testing::KernelsUnderTest()) {
      const FileCodeSets sets = LoadFileCodeSets(paths, {1, kernel});
      int differing = 0;
      for (int code = 0; code < kCodeSpace; ++code) {
        differing += sets.Holds(0, code) != c.codes.contains(code);
      }
      EXPECT_EQ(differing, 0) << testing::KernelName(kernel) << ", " << c.codes.size();
      EXPECT_LT(sets.keptBytes(), c.maxKeptBytes) << c.codes.size();
    }
  }
}

// Five-digit codes pass 16 bits: a list keeps each as two words, and a file
// of many is kept as bits; both answer as the text says, for every kernel and
// for short and flagged texts, and a selection counts what it keeps.
TEST(FileCodeSets, KeepsNumbersOfEveryLengthAsListsOrBits) {
  const struct {
    int digits;
    std::string text;
    std::vector<std::string> held;
  } cases[] = {
      {3, "12345", {"123", "234", "345"}},
      {5, "12345 99999 *0415", {"12345", "99999", "*0415"}},
      {5, "x 987654 y", {"98765", "87654"}},
  };
  for (const auto& c : cases) {
    for (const bool flagged : {false, true}) {
      std::string text = c.text;
      while (flagged && text.size() <= 2 * CodeMarker::FlagFromBytes(c.digits))
        text += "\n" + c.text;
      std::set<int> codes;
      for (const std::string& number : c.held) codes.insert(CandidateCode(number));
      for (const Kernel kernel : testing::KernelsUnderTest()) {
        const FileCodeSets sets =
            CodeSetsOfTexts(std::vector<std::string>{text, "", text}, {1, kernel, c.digits});
        ASSERT_EQ(sets.digits(), c.digits);
        ASSERT_EQ(sets.counts().size(), static_cast<std::size_t>(CodeSpaceOf(c.digits)));
        std::vector<std::uint64_t> bits(CodeBitWordsOf(c.digits), 0);
        sets.AddCodeBits(2, bits);
        int differing = 0;
        for (int code = 0; code < CodeSpaceOf(c.digits); ++code) {
          const bool held = codes.contains(code);
          differing += sets.Holds(0, code) != held || sets.Holds(1, code) ||
                       sets.counts()[static_cast<std::size_t>(code)] != (held ? 2u : 0u) ||
                       ((bits[static_cast<std::size_t>(code) / 64] >> (code % 64)) & 1u) != held;
        }
        EXPECT_EQ(differing, 0) << c.text << (flagged ? " flagged " : " ")
                                << testing::KernelName(kernel);
        // A kernel's sinks, past the codes, are kept as no code.
        EXPECT_EQ(bits.back() >> (CodeSpaceOf(c.digits) % 64), 0u) << testing::KernelName(kernel);
        const FileCodeSets one = sets.Selected({false, true, true}, {});
        ASSERT_EQ(one.fileCount(), 2u);
        EXPECT_EQ(one.counts()[static_cast<std::size_t>(*codes.begin())], 1u);
        EXPECT_EQ(one.FilesHolding(*codes.rbegin()), (std::vector<std::size_t>{1}));
      }
    }
  }
}

// Long five-digit texts wait, flagged, to be added several at a time: each
// file must still keep its own codes only, and the counts every file's.
TEST(FileCodeSets, KeepsEachOfManyLongFiveDigitTextsApart) {
  std::vector<std::string> texts;
  for (int file = 0; file < 11; ++file) {
    std::string text = file % 4 == 3 ? "" : std::to_string(10000 + file) + " ";
    while (file % 4 != 3 && text.size() <= CodeMarker::FlagFromBytes(5)) text += "77777 ";
    texts.push_back(text);
  }
  for (const Kernel kernel : testing::KernelsUnderTest()) {
    const FileCodeSets sets = CodeSetsOfTexts(texts, {1, kernel, 5});
    for (int file = 0; file < 11; ++file) {
      const auto own = static_cast<std::size_t>(file);
      const std::vector<std::size_t> holders =
          file % 4 == 3 ? std::vector<std::size_t>{} : std::vector<std::size_t>{own};
      EXPECT_EQ(sets.FilesHolding(CandidateCode(std::to_string(10000 + file))), holders)
          << file << " " << testing::KernelName(kernel);
      EXPECT_EQ(sets.Holds(own, CandidateCode("77777")), file % 4 != 3) << file;
    }
    EXPECT_EQ(sets.counts()[static_cast<std::size_t>(CandidateCode("77777"))], 9u);
  }
}

TEST(FileCodeSets, KeepsAFiveDigitFileOfManyCodesAsBits) {
  std::string text;
  for (int n = 0; n < 20000; ++n) text += std::to_string(100000 + 5 * n).substr(1) + " ";
  const FileCodeSets sets = CodeSetsOfTexts(std::vector<std::string>{text}, {1, Kernel::Auto, 5});
  EXPECT_TRUE(sets.Holds(0, CandidateCode("99995")));
  EXPECT_FALSE(sets.Holds(0, CandidateCode("99996")));
  EXPECT_EQ(sets.FilesHolding(CandidateCode("00000")), (std::vector<std::size_t>{0}));
  EXPECT_LT(sets.keptBytes(), 2 * CodeBitmapWordsOf(5) + 64);
}

}  // namespace
}  // namespace vextora
