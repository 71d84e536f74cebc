#include "app/background_task.h"

#include <QMetaObject>
#include <utility>

namespace vextora {

const std::atomic<bool>& JobContext::StopFlag() const { return task_.stop_; }

void JobContext::Report(const std::any& progress) const {
  task_.Send(BackgroundTask::Sent::Progress, progress);
}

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
  connect(this, &BackgroundTask::sent, this, &BackgroundTask::DeliverNext, Qt::QueuedConnection);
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
  // last shows it that the thread's writes (what it left in outbox_, freed
  // with the task) came before what follows.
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

void BackgroundTask::Serve(const BackgroundJob& job) { Send(Sent::Result, job(JobContext(*this))); }

void BackgroundTask::Send(Sent kind, std::any value) {
  if (QThread::currentThread() == thread()) {
    // The job runs on the window's thread: nothing to hand over.
    if (kind == Sent::Progress) {
      emit progressed(value);
    } else {
      emit ended(value);
    }
    return;
  }
  {
    const std::lock_guard lock(mutex_);
    outbox_.emplace_back(kind, std::move(value));
  }
  // Dropped by Qt should the task be destroyed first.
  emit sent(QPrivateSignal());
}

void BackgroundTask::DeliverNext() {
  std::pair<Sent, std::any> next;
  {
    const std::lock_guard lock(mutex_);
    next = std::move(outbox_.front());
    outbox_.pop_front();
  }
  // One call per item sent, so outbox_ is never empty here; the task may be
  // destroyed from ended, so nothing of it is used after.
  if (next.first == Sent::Progress) {
    emit progressed(next.second);
  } else {
    emit ended(next.second);
  }
}

}  // namespace vextora
