/*
 * Packs one backtest into a job that owns copies of its paths and settings. The job reads the
 * draws file, runs the backtest over its draws and returns one shared outcome; when the draws file
 * fails, the backtest is not run.
 */
#include "app/backtest_job.h"

#include <utility>

namespace vextora {

BackgroundJob BacktestJob(std::string root, std::string drawsPath, BacktestSettings settings) {
  return [root = std::move(root), drawsPath = std::move(drawsPath),
          settings](const JobContext& context) {
    auto outcome = std::make_shared<BacktestOutcome>();
    outcome->root = root;
    outcome->drawsPath = drawsPath;
    outcome->settings = settings;
    DrawsFile draws = ReadDrawsFile(outcome->drawsPath, settings.digits);
    if (draws.error) {
      outcome->drawsError = std::move(draws.error);
    } else {
      DrawList& list = draws.list;
      outcome->drawLineErrors = std::move(list.errors);
      BacktestHooks hooks;
      hooks.onProgress = [&context](std::size_t done, std::size_t total) {
        context.Report(JobSteps{static_cast<std::int64_t>(done), static_cast<std::int64_t>(total)});
      };
      hooks.stopRequested = [&context] { return context.StopRequested(); };
      BacktestResult result = RunBacktest(outcome->root, list.draws, settings, hooks);
      outcome->cancelled = result.stopped;
      if (!result.stopped) outcome->result = std::move(result);
    }
    // std::any_cast matches the stored type exactly, so the pointer to const is what the receiver
    // must ask for.
    return std::shared_ptr<const BacktestOutcome>(std::move(outcome));
  };
}

}  // namespace vextora
