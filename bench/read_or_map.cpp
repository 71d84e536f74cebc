// Whether mapping the files would read them faster than read(2) does, as the
// tally reads them: every file of a folder in turn, one thread, each byte
// visited. Best of seven, so that a busy moment of a shared machine does not
// count:
//   read_or_map FOLDER   prints the seconds of read, of mmap with
//                        MAP_POPULATE, and of mmap faulting page by page
#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> files;
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      if (entry->d_name[0] != '.') files.push_back(folder + "/" + entry->d_name);
    }
    closedir(dir);
  }
  std::sort(files.begin(), files.end());
  return files;
}

// A word from every cache line, so that each page is touched.
std::uint64_t Touch(const char* bytes, std::size_t size) {
  std::uint64_t sum = 0;
  for (std::size_t at = 0; at + 8 <= size; at += 64) {
    std::uint64_t word;
    std::memcpy(&word, bytes + at, 8);
    sum += word;
  }
  return sum;
}

std::uint64_t ReadEach(const std::vector<std::string>& files, std::vector<char>& buffer) {
  std::uint64_t sum = 0;
  for (const std::string& path : files) {
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) continue;
    std::size_t size = 0;
    ssize_t got;
    while ((got = read(fd, buffer.data() + size, buffer.size() - size)) > 0) {
      size += static_cast<std::size_t>(got);
      if (size == buffer.size()) buffer.resize(2 * buffer.size());
    }
    sum += Touch(buffer.data(), size);
    close(fd);
  }
  return sum;
}

std::uint64_t MapEach(const std::vector<std::string>& files, int flags) {
  std::uint64_t sum = 0;
  for (const std::string& path : files) {
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) continue;
    struct stat status {};
    if (fstat(fd, &status) == 0 && status.st_size > 0) {
      const auto size = static_cast<std::size_t>(status.st_size);
      void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | flags, fd, 0);
      if (mapped != MAP_FAILED) {
        sum += Touch(static_cast<const char*>(mapped), size);
        munmap(mapped, size);
      }
    }
    close(fd);
  }
  return sum;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: read_or_map FOLDER\n");
    return 2;
  }
  const std::vector<std::string> files = FilesIn(argv[1]);
  std::vector<char> buffer(std::size_t{1} << 20);
  double best[3] = {1e300, 1e300, 1e300};
  std::uint64_t sums[3] = {};
  for (int round = 0; round < 7; ++round) {
    for (int way = 0; way < 3; ++way) {
      const auto start = std::chrono::steady_clock::now();
      sums[way] = way == 0   ? ReadEach(files, buffer)
                  : way == 1 ? MapEach(files, MAP_POPULATE)
                             : MapEach(files, 0);
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      best[way] = std::min(best[way], took.count());
    }
  }
  if (sums[0] != sums[1] || sums[0] != sums[2]) {
    std::fprintf(stderr, "read_or_map: the three ways read different bytes\n");
    return 1;
  }
  std::printf("%.4f %.4f %.4f\n", best[0], best[1], best[2]);
  return 0;
}
