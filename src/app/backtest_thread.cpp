#include "app/backtest_thread.h"

#include <QMutexLocker>

namespace vextora {

BacktestThread::BacktestThread(QObject* parent) : QThread(parent) {
  qRegisterMetaType<std::shared_ptr<const BacktestOutcome>>();
}

BacktestThread::~BacktestThread() {
  Cancel();
  wait();
}

void BacktestThread::Start(const std::string& root, const std::string& drawsPath, StatType type) {
  if (isRunning()) return;
  const QMutexLocker locker(&mutex_);
  abort_ = false;
  root_ = root;
  drawsPath_ = drawsPath;
  type_ = type;
  start(QThread::LowPriority);
}

void BacktestThread::Cancel() {
  const QMutexLocker locker(&mutex_);
  abort_ = true;
}

bool BacktestThread::AbortRequested() {
  const QMutexLocker locker(&mutex_);
  return abort_;
}

void BacktestThread::run() {
  auto outcome = std::make_shared<BacktestOutcome>();
  StatType type = StatType::Direct;
  {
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
  emit outcomeReady(std::move(outcome));
}

}  // namespace vextora
