#include "app/gui_thread_calls.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <condition_variable>
#include <mutex>

namespace vextora {

struct GuiThreadCalls::State {
  std::mutex mutex;
  std::condition_variable callEnded;
  bool closed = false;
};

GuiThreadCalls::GuiThreadCalls() : state_(std::make_shared<State>()) {}

bool GuiThreadCalls::Run(std::function<void()> call) {
  auto ended = std::make_shared<bool>(false);
  std::unique_lock lock(state_->mutex);
  if (state_->closed) return false;
  Queue([state = state_, call = std::move(call), ended] {
    call();
    {
      std::lock_guard guard(state->mutex);
      *ended = true;
    }
    state->callEnded.notify_all();
  });
  state_->callEnded.wait(lock, [&] { return *ended || state_->closed; });
  return *ended;
}

void GuiThreadCalls::Close() {
  {
    std::lock_guard lock(state_->mutex);
    state_->closed = true;
  }
  state_->callEnded.notify_all();
}

void GuiThreadCalls::Queue(std::function<void()> call) {
  // The application object outlives every window, so a queued call never
  // targets a destroyed receiver, even when the window that started the
  // worker is destroyed from inside one of these calls.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [state = state_, call = std::move(call)] {
        {
          std::lock_guard lock(state->mutex);
          if (state->closed) return;
        }
        call();
      },
      Qt::QueuedConnection);
}

}  // namespace vextora
