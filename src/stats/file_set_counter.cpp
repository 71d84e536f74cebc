#include "stats/file_set_counter.h"

#include <fcntl.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <deque>
#include <functional>
#include <thread>
#include <utility>

#include "files/file_descriptor.h"
#include "files/text_budget.h"
#include "files/text_reader.h"
#include "stats/count_workers.h"

namespace vextora {
namespace {

// A buffer up to this size stays with its worker from file to file.
constexpr std::size_t kKeptBufferBytes = 1 << 20;

// The files of every folder as one run of numbers, each folder opened once.
class FileRun {
 public:
  explicit FileRun(const std::vector<FolderFileNames>& folders) : folders_(folders) {
    std::size_t total = 0;
    for (const FolderFileNames& folder : folders) {
      ends_.push_back(total += folder.size());
      folderFds_.emplace_back(OpenFolder(folder));
      openErrors_.push_back(folderFds_.back().valid() || folder.folder().empty() ? 0 : errno);
    }
  }

  std::size_t size() const { return ends_.empty() ? 0 : ends_.back(); }

  // The file at position index: its folder and its number in that folder.
  std::pair<std::size_t, std::size_t> Locate(std::size_t index) const {
    const auto folder = static_cast<std::size_t>(
        std::upper_bound(ends_.begin(), ends_.end(), index) - ends_.begin());
    return {folder, index - (folder == 0 ? 0 : ends_[folder - 1])};
  }

  // Reads the file at index into text; its error, if any.
  FileResult Read(std::size_t index, TextReader& reader, std::string_view& text) const {
    const auto [folder, file] = Locate(index);
    const FolderFileNames& names = folders_[folder];
    if (openErrors_[folder] != 0) {
      text = {};
      return FileError{FileFailure::Open, names.path(file), openErrors_[folder]};
    }
    const int folderFd = names.folder().empty() ? AT_FDCWD : folderFds_[folder].get();
    if (const auto failed = reader.Read(folderFd, names.name(file), text)) {
      return FileError{failed->failure, names.path(file), failed->error};
    }
    return std::nullopt;
  }

 private:
  // Only a way to the files: listing or reading the folder itself is not needed.
  static int OpenFolder(const FolderFileNames& folder) {
    if (folder.folder().empty()) return -1;
    return ::open((folder.folder() + "/").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  }

  const std::vector<FolderFileNames>& folders_;
  std::vector<std::size_t> ends_;
  std::deque<FileDescriptor> folderFds_;
  std::vector<int> openErrors_;
};

using IndexedErrors = std::vector<std::pair<std::size_t, FileError>>;

// Takes the next file not yet taken by any worker until none is left, so a
// worker that meets small files takes more of them.
void CountFiles(const FileRun& run, std::atomic<std::size_t>& next, ScanFunction scan,
                CodeMarker& marker, TextReader& reader, IndexedErrors& errors) {
  std::string_view text;
  for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < run.size();) {
    if (FileResult error = run.Read(i, reader, text)) errors.emplace_back(i, std::move(*error));
    CountText(text, scan, marker);
    reader.TrimBuffer();
  }
}

}  // namespace

FileSetCounts CountFileCodes(const std::vector<FolderFileNames>& folders,
                             const CountOptions& options, std::size_t textBytesInFlight) {
  const FileRun run(folders);
  const ScanFunction scan = ChooseKernel(options.kernel);
  const unsigned threads = ChooseThreadCount(options.threads, run.size());
  std::vector<CodeMarker> markers(threads);
  std::vector<IndexedErrors> errors(threads);
  TextBudget budget(textBytesInFlight);
  // Each worker keeps a small buffer between files; together they stay a
  // small part of the budget.
  const std::size_t keptBytes = std::min(kKeptBufferBytes, textBytesInFlight / (2 * threads));
  std::atomic<std::size_t> next{0};
  {
    std::deque<TextReader> readers;
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) readers.emplace_back(&budget, keptBytes);
    for (unsigned t = 1; t < threads; ++t) {
      workers.emplace_back(CountFiles, std::cref(run), std::ref(next), scan, std::ref(markers[t]),
                           std::ref(readers[t]), std::ref(errors[t]));
    }
    CountFiles(run, next, scan, markers[0], readers[0], errors[0]);
    for (std::thread& worker : workers) worker.join();
  }

  IndexedErrors all;
  for (IndexedErrors& some : errors) std::move(some.begin(), some.end(), std::back_inserter(all));
  std::sort(all.begin(), all.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  FileSetCounts result{run.size(), MergeCounts(markers), {}, budget.peak()};
  for (auto& [index, error] : all) result.errors.push_back(std::move(error));
  return result;
}

FileSetCounts CountFileCodes(const std::vector<std::string>& paths, const CountOptions& options,
                             std::size_t textBytesInFlight) {
  std::vector<FolderFileNames> asNames(1);
  for (const std::string& path : paths) asNames.front().Add(path);
  return CountFileCodes(asNames, options, textBytesInFlight);
}

}  // namespace vextora
