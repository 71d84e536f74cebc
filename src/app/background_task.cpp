#include "app/background_task.h"

#include <QMetaObject>
#include <utility>

namespace vextora {

const std::atomic<bool>& JobContext::StopFlag() const { return task_.stop_; }

void JobContext::Report(const std::any& progress) const { emit task_.progressed(progress); }

bool JobContext::RunOnWindowThread(std::function<void()> call) const {
  if (QThread::currentThread() == task_.thread()) {
    call();  // the job runs on the window's thread itself
    return true;
  }
  return task_.windowCalls_.Run(std::move(call));
}

BackgroundTask::BackgroundTask(QObject* parent) : QThread(parent) {
  // Connected before any receiver, so idle again before a receiver hears of
  // the end: queued ahead of the receivers' calls from a thread, called ahead
  // of them on the window's thread.
  connect(this, &BackgroundTask::ended, this, [this] { busy_ = false; });
}

BackgroundTask::~BackgroundTask() {
  stop_.store(true, std::memory_order_relaxed);
  {
    const std::lock_guard lock(mutex_);
    abort_ = true;
  }
  condition_.notify_one();
  // Releases a job waiting for the window's thread, which waits here.
  windowCalls_.Close();
  wait();
  // ThreadSanitizer does not see QThread::wait: the mutex the thread released
  // last shows it that the thread's writes (the signals it queued, dropped
  // with their receivers) came before what follows.
  const std::lock_guard lock(mutex_);
}

bool BackgroundTask::Start(BackgroundJob job) {
  if (busy_) return false;
  busy_ = true;
  stop_.store(false, std::memory_order_relaxed);
  {
    const std::lock_guard lock(mutex_);
    job_ = std::move(job);
  }
  if (!isRunning()) start(LowPriority);
  if (isRunning()) {
    condition_.notify_one();
  } else {
    QMetaObject::invokeMethod(this, &BackgroundTask::RunHere, Qt::QueuedConnection);
  }
  return true;
}

void BackgroundTask::Cancel() { stop_.store(true, std::memory_order_relaxed); }

void BackgroundTask::run() {
  forever {
    BackgroundJob job;
    {
      std::unique_lock lock(mutex_);
      condition_.wait(lock, [this] { return job_ || abort_; });
      if (abort_) return;
      job = std::exchange(job_, nullptr);
    }
    Serve(job);
  }
}

void BackgroundTask::RunHere() {
  BackgroundJob job;
  {
    const std::lock_guard lock(mutex_);
    job = std::exchange(job_, nullptr);
  }
  // The task may be destroyed from ended: nothing of it is used after.
  Serve(job);
}

void BackgroundTask::Serve(const BackgroundJob& job) { emit ended(job(JobContext(*this))); }

}  // namespace vextora
