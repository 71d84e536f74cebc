#include "app/start_or_run_here.h"

#include <QMetaObject>
#include <utility>

namespace vextora {

bool StartOrRunHere(QThread& thread, QThread::Priority priority, std::function<void()> runHere) {
  thread.start(priority);
  // A thread that started is running, or already finished.
  if (thread.isRunning() || thread.isFinished()) return true;
  QMetaObject::invokeMethod(&thread, std::move(runHere), Qt::QueuedConnection);
  return false;
}

}  // namespace vextora
