// Writes the generated folders of bench/stress.sh:
//   write_stress_files tiny FOLDER COUNT    COUNT number files of a few bytes
//   write_stress_files pairs FOLDER COUNT   COUNT sub-folders of a few files
// The script checks vextora-cli against its own reading of these files, not
// against the rules below, so a slip here cannot hide a fault there.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

namespace fs = std::filesystem;

bool WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  if (out) return true;
  std::cerr << "cannot write " << path << "\n";
  return false;
}

std::string Format(const char* format, std::size_t value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// In turn: one four-digit number, a five-digit one (two overlapping codes),
// digits too few for a code, and no digits at all.
std::string TinyText(std::size_t k) {
  switch (k % 4) {
    case 0:
      return Format("%04zu\n", k * 7919 % 10000);
    case 1:
      return "12\n";
    case 2:
      return "ab c\n";
    default:
      return Format("%05zu\r\n", k * 31 % 100000);
  }
}

bool WriteTinyFiles(const fs::path& folder, std::size_t count) {
  fs::create_directories(folder);
  for (std::size_t k = 0; k < count; ++k) {
    if (!WriteFile(folder / Format("n%06zu.txt", k), TinyText(k))) return false;
  }
  return true;
}

// Sub-folder i holds "0042" once, two codes of its own (1000 + i, 5000 + i),
// and, every 50th, "0777" in two more files: with counts from 2 up, a pair
// lists "0042" always and "0777" only beside such a sub-folder.
bool WritePairFolders(const fs::path& folder, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const fs::path sub = folder / Format("s%03zu", i);
    fs::create_directories(sub);
    bool written = WriteFile(sub / "a.txt", Format("0042 %04zu\n", 1000 + i % 1000)) &&
                   WriteFile(sub / "b.txt", Format("x%04zu y\r\n", 5000 + i % 1000));
    if (i % 50 == 0) {
      written = written && WriteFile(sub / "c.txt", "0777\n") && WriteFile(sub / "d.txt", "0777");
    }
    if (!written) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 4 ? argv[1] : "";
  if (mode != "tiny" && mode != "pairs") {
    std::cerr << "usage: write_stress_files tiny|pairs FOLDER COUNT\n";
    return 2;
  }
  const std::size_t count = std::strtoul(argv[3], nullptr, 10);
  const bool written =
      mode == "tiny" ? WriteTinyFiles(argv[2], count) : WritePairFolders(argv[2], count);
  return written ? 0 : 1;
}
