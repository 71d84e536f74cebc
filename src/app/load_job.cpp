#include "app/load_job.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "files/number_files.h"

namespace vextora {

namespace {

// Files read between two looks at a stop: a few hundredths of a second on
// files of tens of kilobytes.
constexpr std::size_t kFilesPerRead = 512;
constexpr std::chrono::milliseconds kHandOverInterval{100};

void Report(const JobContext& context, std::shared_ptr<LoadPart> part) {
  context.Report(std::move(part));
}

void LoadFiles(const std::vector<std::string>& paths, int digits, const JobContext& context) {
  const CountOptions options{.digits = digits};
  auto part = std::make_shared<LoadPart>(digits);
  // The first files are shown at once, the rest a few times a second: the
  // window's work for each part takes the cores from the reading.
  auto handedOver = std::chrono::steady_clock::now() - kHandOverInterval;
  auto handOver = [&] {
    part->total = paths.size();
    Report(context, std::exchange(part, std::make_shared<LoadPart>(digits)));
    handedOver = std::chrono::steady_clock::now();
  };
  std::size_t done = 0;
  while (done < paths.size() && !context.StopRequested()) {
    const std::size_t end = std::min(done + kFilesPerRead, paths.size());
    const std::vector<std::string> read(paths.begin() + static_cast<std::ptrdiff_t>(done),
                                        paths.begin() + static_cast<std::ptrdiff_t>(end));
    part->codeSets.Append(LoadFileCodeSets(read, options));
    part->paths.insert(part->paths.end(), read.begin(), read.end());
    done = end;
    part->done = done;
    if (std::chrono::steady_clock::now() - handedOver >= kHandOverInterval) handOver();
  }
  // A stopped load tells how many files it had, even when it read none.
  if (!part->paths.empty() || done < paths.size()) {
    part->done = done;
    handOver();
  }
}

}  // namespace

BackgroundJob LoadJob(LoadRequest request) {
  return [request = std::move(request)](const JobContext& context) mutable {
    if (request.IsFolder()) {
      NumberFileList list = ListNumberFiles(request.folder);
      if (list.error) {
        auto part = std::make_shared<LoadPart>(request.digits);
        part->listError = list.error;
        Report(context, std::move(part));
      }
      request.files = std::move(list.paths);
    }
    LoadFiles(request.files, request.digits, context);
    return std::any();
  };
}

}  // namespace vextora
