// The memory the loaded code sets keep, against the text they were read from:
// kept_code_bytes FOLDER. The text is never held, so only the sets count.
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/file_code_sets.h"
#include "files/number_files.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: kept_code_bytes FOLDER\n";
    return 2;
  }
  const vextora::NumberFileList list = vextora::ListNumberFiles(argv[1]);
  if (list.error || list.paths.empty()) {
    std::cerr << "no number files in " << argv[1] << "\n";
    return 1;
  }
  std::uintmax_t textBytes = 0;
  for (const std::string& path : list.paths) textBytes += std::filesystem::file_size(path);
  const vextora::FileCodeSets sets = vextora::LoadFileCodeSets(list.paths);
  const double percent =
      100.0 * static_cast<double>(sets.keptBytes()) / static_cast<double>(textBytes);
  std::cout << "  files: " << sets.fileCount() << ", text: " << textBytes << " bytes\n"
            << "  kept code sets: " << sets.keptBytes() << " bytes, "
            << sets.keptBytes() / sets.fileCount() << " per file, " << percent
            << " % of the text\n";
  return 0;
}
