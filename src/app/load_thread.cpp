#include "app/load_thread.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "app/start_or_run_here.h"
#include "files/number_files.h"

namespace vextora {

namespace {

// Files read between two looks at Cancel: a few hundredths of a second on
// files of tens of kilobytes.
constexpr std::size_t kFilesPerRead = 512;
constexpr std::chrono::milliseconds kHandOverInterval{100};

}  // namespace

LoadThread::LoadThread(QObject* parent) : QThread(parent) {
  qRegisterMetaType<std::shared_ptr<LoadPart>>();
}

LoadThread::~LoadThread() {
  {
    const std::lock_guard lock(mutex_);
    abort_ = true;
    condition_.notify_one();
  }
  wait();
}

void LoadThread::Load(LoadRequest request) {
  const std::lock_guard lock(mutex_);
  request_ = std::move(request);
  cancel_ = false;
  if (isRunning()) {
    condition_.notify_one();
  } else {
    StartOrRunHere(*this, LowPriority, [this] { LoadHere(); });
  }
}

void LoadThread::Cancel() {
  const std::lock_guard lock(mutex_);
  cancel_ = true;
}

bool LoadThread::Stopping() {
  const std::lock_guard lock(mutex_);
  return cancel_ || abort_;
}

void LoadThread::run() {
  forever {
    LoadRequest request;
    {
      std::unique_lock lock(mutex_);
      condition_.wait(lock, [this] { return request_ || abort_; });
      if (abort_) return;
      request = std::move(*request_);
      request_.reset();
    }
    Serve(request);
  }
}

void LoadThread::LoadHere() {
  std::optional<LoadRequest> request;
  {
    const std::lock_guard lock(mutex_);
    request = std::exchange(request_, std::nullopt);
  }
  if (request) Serve(*request);
}

void LoadThread::Serve(LoadRequest& request) {
  if (request.IsFolder()) {
    NumberFileList list = ListNumberFiles(request.folder);
    if (list.error) {
      auto part = std::make_shared<LoadPart>();
      part->listError = list.error;
      emit partLoaded(std::move(part));
    }
    request.files = std::move(list.paths);
  }
  LoadFiles(request.files);
  emit loadEnded();
}

void LoadThread::LoadFiles(const std::vector<std::string>& paths) {
  auto part = std::make_shared<LoadPart>();
  // The first files are shown at once, the rest a few times a second: the
  // window's work for each part takes the cores from the reading.
  auto handedOver = std::chrono::steady_clock::now() - kHandOverInterval;
  auto handOver = [&] {
    part->total = paths.size();
    emit partLoaded(std::exchange(part, std::make_shared<LoadPart>()));
    handedOver = std::chrono::steady_clock::now();
  };
  std::size_t done = 0;
  while (done < paths.size() && !Stopping()) {
    const std::size_t end = std::min(done + kFilesPerRead, paths.size());
    const std::vector<std::string> read(paths.begin() + static_cast<std::ptrdiff_t>(done),
                                        paths.begin() + static_cast<std::ptrdiff_t>(end));
    part->codeSets.Append(LoadFileCodeSets(read));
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

}  // namespace vextora
