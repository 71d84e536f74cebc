#pragma once

#include <QMutex>
#include <QThread>
#include <memory>
#include <string>
#include <vector>

#include "stats/backtest.h"
#include "stats/draws_file.h"
#include "stats/stat_type.h"

namespace vextora {

// What one backtest run gives the window: the draws file's unreadable lines
// and its own failure, and the result (empty when the draws file could not be
// read or the run was cancelled).
struct BacktestOutcome {
  std::string root;
  std::string drawsPath;
  FileResult drawsError;
  std::vector<DrawLineError> drawLineErrors;
  std::optional<BacktestResult> result;
  bool cancelled = false;
};

// Runs one backtest away from the window's thread. Progress and the outcome
// come back by queued signals; Cancel and the destructor set the abort flag
// under the mutex, and the destructor waits for the run to end, so no signal
// outlives the thread's owner.
class BacktestThread : public QThread {
  Q_OBJECT

 public:
  explicit BacktestThread(QObject* parent = nullptr);
  ~BacktestThread() override;

  // Starts a run unless one is going on.
  void Start(const std::string& root, const std::string& drawsPath, StatType type);
  void Cancel();

 signals:
  void progressed(qint64 done, qint64 total);
  void outcomeReady(std::shared_ptr<const vextora::BacktestOutcome> outcome);

 protected:
  void run() override;

 private:
  bool AbortRequested();

  QMutex mutex_;
  bool abort_ = false;
  std::string root_;
  std::string drawsPath_;
  StatType type_ = StatType::Direct;
};

}  // namespace vextora
