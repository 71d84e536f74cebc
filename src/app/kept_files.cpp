#include "app/kept_files.h"

#include <array>
#include <bit>
#include <cstdint>
#include <set>

namespace vextora {

namespace {

// A file's codes as FileCodeSets keeps them: sorted, each once, while they
// are fewer than kCodeBitmapWords; from there on a bit per code in 16-bit words.
std::vector<std::uint16_t> KeptCodes(const std::array<std::uint64_t, kCodeBitWords>& bits,
                                     std::vector<int>& codes) {
  codes.clear();
  for (std::size_t word = 0; word < bits.size(); ++word) {
    for (std::uint64_t rest = bits[word]; rest != 0; rest &= rest - 1) {
      codes.push_back(static_cast<int>(64 * word) + std::countr_zero(rest));
    }
  }
  if (codes.size() < kCodeBitmapWords) return {codes.begin(), codes.end()};
  std::vector<std::uint16_t> bitmap(kCodeBitmapWords, 0);
  for (std::size_t w = 0; w < bitmap.size(); ++w) {
    bitmap[w] = static_cast<std::uint16_t>(bits[w / 4] >> (16 * (w % 4)));
  }
  return bitmap;
}

}  // namespace

FileCodeSets KeptFiles(const FileCodeSets& sets, const std::vector<std::string>& paths,
                       const std::vector<bool>& keep) {
  std::vector<std::vector<std::uint16_t>> codesPerFile;
  CodeCounts counts(kCodeSpace, 0);
  std::set<std::string> left;
  std::vector<int> codes;
  for (std::size_t file = 0; file < sets.fileCount(); ++file) {
    if (file < keep.size() && !keep[file]) {
      if (file < paths.size()) left.insert(paths[file]);
      continue;
    }
    std::array<std::uint64_t, kCodeBitWords> bits{};
    sets.AddCodeBits(file, bits);
    codesPerFile.push_back(KeptCodes(bits, codes));
    for (const int code : codes) ++counts[static_cast<std::size_t>(code)];
  }
  std::vector<FileError> errors;
  for (const FileError& error : sets.errors()) {
    if (!left.contains(error.path)) errors.push_back(error);
  }
  return FileCodeSets(std::move(codesPerFile), std::move(counts), std::move(errors));
}

}  // namespace vextora
