/*
 * Runs one backtest on a thread, or on the window's thread where none can start, and hands the
 * outcome over by signal. Start stores the inputs under the mutex, Run copies them out, and the
 * backtest polls abort_ through AbortRequested while it goes on.
 */
#include "app/backtest_thread.h"

#include <QMutexLocker>
#include <utility>

#include "app/start_or_run_here.h"

namespace vextora {

BacktestThread::BacktestThread(QObject* parent) : QThread(parent) {
  // The outcome crosses threads as a queued signal's argument, for which Qt has to know its type.
  qRegisterMetaType<std::shared_ptr<const BacktestOutcome>>();
}

BacktestThread::~BacktestThread() {
  Cancel();
  wait();
}

void BacktestThread::Start(const std::string& root, const std::string& drawsPath, StatType type) {
  if (Busy()) return;
  const QMutexLocker locker(&mutex_);
  abort_ = false;
  root_ = root;
  drawsPath_ = drawsPath;
  type_ = type;
  runsHere_ = !StartOrRunHere(*this, QThread::LowPriority, [this] {
    std::shared_ptr<const BacktestOutcome> outcome = Run();
    // Over before the outcome is told, so that its slots may start the next run.
    runsHere_ = false;
    emit outcomeReady(std::move(outcome));
  });
}

// A run on the window's thread does not show in isRunning(), so runsHere_ stands for it.
bool BacktestThread::Busy() const { return runsHere_ || isRunning(); }

void BacktestThread::Cancel() {
  const QMutexLocker locker(&mutex_);
  abort_ = true;
}

bool BacktestThread::AbortRequested() {
  const QMutexLocker locker(&mutex_);
  return abort_;
}

void BacktestThread::run() { emit outcomeReady(Run()); }

std::shared_ptr<const BacktestOutcome> BacktestThread::Run() {
  auto outcome = std::make_shared<BacktestOutcome>();
  StatType type = StatType::Direct;
  {
    // Held for the copies alone: AbortRequested takes the same mutex during the run, and would
    // wait forever if Run still held it.
    const QMutexLocker locker(&mutex_);
    outcome->root = root_;
    outcome->drawsPath = drawsPath_;
    type = type_;
  }
  DrawsFile draws = ReadDrawsFile(outcome->drawsPath);
  if (draws.error) {
    outcome->drawsError = std::move(draws.error);
  } else {
    DrawList& list = draws.list;
    outcome->drawLineErrors = std::move(list.errors);
    BacktestHooks hooks;
    hooks.onProgress = [this](std::size_t done, std::size_t total) {
      emit progressed(static_cast<qint64>(done), static_cast<qint64>(total));
    };
    hooks.stopRequested = [this] { return AbortRequested(); };
    BacktestResult result = RunBacktest(outcome->root, list.draws, type, hooks);
    outcome->cancelled = result.stopped;
    if (!result.stopped) outcome->result = std::move(result);
  }
  return outcome;
}

}  // namespace vextora
