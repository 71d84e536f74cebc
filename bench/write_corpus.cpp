// Writes the benchmark's digit corpus as number files, for end-to-end runs of
// vextora-cli against other tools: write_corpus FOLDER [FILES [BYTES]].
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "corpus.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: write_corpus FOLDER [FILES [BYTES]]\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::size_t files = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1000;
  const std::size_t bytes = argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 200 * 1024;
  std::filesystem::create_directories(folder);
  // Made a batch at a time, each batch with its own seed: a corpus of gigabytes
  // need not fit in memory.
  constexpr std::size_t kBatchFiles = 64;
  for (std::size_t first = 0; first < files; first += kBatchFiles) {
    const std::vector<std::string> texts = vextora::bench::DigitCorpus(
        std::min(kBatchFiles, files - first), bytes, 1 + first / kBatchFiles);
    for (std::size_t k = 0; k < texts.size(); ++k) {
      const std::size_t i = first + k;
      std::ofstream out(folder / ("f" + std::to_string(10000 + i).substr(1) + ".txt"),
                        std::ios::binary);
      out << texts[k];
      if (!out) {
        std::cerr << "cannot write into " << folder << "\n";
        return 1;
      }
    }
  }
  return 0;
}
