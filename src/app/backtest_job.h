#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/backtest.h"
#include "analysis/draws_file.h"
#include "app/background_task.h"

namespace vextora {

// What one backtest run gives the window: the draws file's unreadable lines
// and its own failure, and the result (empty when the draws file could not be
// read or the run was cancelled).
struct BacktestOutcome {
  std::string root;
  std::string drawsPath;
  BacktestSettings settings;
  FileResult drawsError;
  std::vector<DrawLineError> drawLineErrors;
  std::optional<BacktestResult> result;
  bool cancelled = false;
};

// One backtest run over root's period folders and the draws file, reporting
// JobSteps over the periods; its result is a
// std::shared_ptr<const BacktestOutcome>.
BackgroundJob BacktestJob(std::string root, std::string drawsPath, BacktestSettings settings);

}  // namespace vextora
