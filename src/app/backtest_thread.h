#pragma once

#include <QMutex>
#include <QThread>
#include <memory>
#include <string>
#include <vector>

#include "analysis/backtest.h"
#include "analysis/draws_file.h"
#include "engine/stat_type.h"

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
// outlives the thread's owner. Where the thread cannot be started, the run is
// done on the window's thread instead, from its event loop, with the same
// signals; a Cancel cannot reach it there once it has begun.
class BacktestThread : public QThread {
  Q_OBJECT

 public:
  explicit BacktestThread(QObject* parent = nullptr);
  ~BacktestThread() override;

  // Starts a run unless one is going on.
  void Start(const std::string& root, const std::string& drawsPath, StatType type);
  void Cancel();
  // From Start until the outcome is told, on a thread or on the window's.
  bool Busy() const;

 signals:
  void progressed(qint64 done, qint64 total);
  void outcomeReady(std::shared_ptr<const vextora::BacktestOutcome> outcome);

 protected:
  void run() override;

 private:
  std::shared_ptr<const BacktestOutcome> Run();
  bool AbortRequested();

  QMutex mutex_;
  bool abort_ = false;
  std::string root_;
  std::string drawsPath_;
  StatType type_ = StatType::Direct;
  bool runsHere_ = false;  // the window's thread only
};

}  // namespace vextora
