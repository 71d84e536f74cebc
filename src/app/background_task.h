#pragma once

#include <QThread>
#include <any>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <utility>

#include "app/gui_thread_calls.h"

namespace vextora {

class BackgroundTask;

// Progress as most jobs report it: so many steps of so many done.
struct JobSteps {
  std::int64_t done = 0;
  std::int64_t total = 0;
};

// What a job sees of its task, from any thread the job runs on.
class JobContext {
 public:
  // Set by Cancel and by the task's destruction, for code that polls a flag.
  const std::atomic<bool>& StopFlag() const;
  bool StopRequested() const { return StopFlag().load(std::memory_order_relaxed); }
  // Sends progress to the task's progressed signal.
  void Report(const std::any& progress) const;
  // Runs call on the window's thread and waits for its end: for what the job
  // must not go on without, such as a message the user has to see. False when
  // the task was destroyed first; the call must then own what it uses.
  bool RunOnWindowThread(std::function<void()> call) const;

 private:
  friend class BackgroundTask;
  explicit JobContext(BackgroundTask& task) : task_(task) {}

  BackgroundTask& task_;
};

// Returns the job's result, which the task's ended signal carries.
using BackgroundJob = std::function<std::any(const JobContext& context)>;

// Runs one job at a time away from the window's thread, on a thread that waits
// for the next job once one has ended, so that a slot may start the next job
// from the last one's ended signal. The signals are emitted on the window's
// thread, in the order the job sent them. Destroying the task stops a job as
// Cancel does and waits for its end, so an owner that destroys its task first
// hears nothing after its own end (what was not yet delivered is dropped with
// the task); the task may be destroyed from a slot of its own ended signal.
// Where no thread can be started (a container's process limit, under which
// QThread::start only warns), the job is queued to the window's thread and done
// there, from its event loop, its signals going straight to their slots:
// queued rather than run at once, so a slot that starts the next job from ended
// never recurses. The window is busy meanwhile, so a Cancel cannot reach that
// job.
class BackgroundTask : public QThread {
  Q_OBJECT

 public:
  explicit BackgroundTask(QObject* parent = nullptr);
  ~BackgroundTask() override;

  // Starts job unless one is going on (then false).
  bool Start(BackgroundJob job);
  // Asks the running job to stop, until the next Start.
  void Cancel();
  // From Start until ended reaches the window's thread, whose slots may start
  // the next job; the window's thread only.
  bool Busy() const { return busy_; }

 signals:
  void progressed(const std::any& progress);
  // The last signal of a job: its result.
  void ended(const std::any& result);
  // Something waits in outbox_. Without arguments and connected once, so that
  // what Qt allocates to queue it is its own.
  void sent(QPrivateSignal);

 protected:
  void run() override;

 private:
  friend class JobContext;

  // The job Start left, done on the window's thread: the thread could not start.
  void RunHere();
  void Serve(const BackgroundJob& job);

  enum class Sent { Progress, Result };
  // From the job: straight to the receivers on the window's thread, otherwise
  // through outbox_ and the sent signal, queued to DeliverNext.
  void Send(Sent kind, std::any value);
  void DeliverNext();

  // The standard library's, not Qt's: ThreadSanitizer sees a QWaitCondition
  // release and take back the mutex inside Qt, which is not built for it, and
  // would take every later lock for a second one. For the same reason what the
  // job sends waits in outbox_ under this mutex rather than in the arguments of
  // a queued signal, which Qt copies and frees under locks of its own.
  std::mutex mutex_;
  std::condition_variable condition_;
  BackgroundJob job_;   // handed over by Start, until the thread takes it
  bool abort_ = false;  // the task is being destroyed: the thread ends
  // Sent by the job's thread, not yet delivered.
  std::deque<std::pair<Sent, std::any>> outbox_;
  std::atomic<bool> stop_ = false;
  GuiThreadCalls windowCalls_;
  bool busy_ = false;  // the window's thread only
};

}  // namespace vextora
