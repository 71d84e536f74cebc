// Times the window's way of taking in a folder, LoadNumberFiles: the listing,
// then every file read in turn and its text kept. Best of three, so a busy
// moment of a shared machine does not count:
//   time_load_files FOLDER...   prints "files bytes seconds" per folder
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

#include "files/number_files.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: time_load_files FOLDER...\n";
    return 2;
  }
  int failures = 0;
  for (int a = 1; a < argc; ++a) {
    double best = 1e300;
    std::size_t files = 0;
    std::size_t bytes = 0;
    for (int run = 0; run < 3; ++run) {
      const auto start = std::chrono::steady_clock::now();
      const vextora::LoadedFolder loaded = vextora::LoadNumberFiles(argv[a]);
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      best = std::min(best, took.count());
      files = loaded.files.size();
      bytes = 0;
      for (const vextora::LoadedFile& file : loaded.files) bytes += file.text.size();
      for (const vextora::FileError& error : loaded.errors) {
        std::cerr << error.path << ": " << vextora::FailureReason(error) << "\n";
        ++failures;
      }
    }
    std::printf("%zu %zu %.6f\n", files, bytes, best);
  }
  return failures == 0 ? 0 : 1;
}
