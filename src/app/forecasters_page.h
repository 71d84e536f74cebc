#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "analysis/forecaster_rule.h"
#include "app/background_task.h"
#include "app/backtest_job.h"
#include "app/rule_tally.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace vextora {

struct WindowSettings;

// The leaderboard's columns.
enum ForecasterColumn {
  kForecasterName,
  kForecasterPeriods,
  kForecasterHits,
  kForecasterExpected,
  kForecasterExcess,
  kForecasterStreak,
  kForecasterLongestHits,
  kForecasterLongestMisses,
  kForecasterPAdjusted,
  kForecasterSeries,
  kForecasterColumns,
};

// The strategy figures the page sets side by side, a row each.
enum class RuleFigure { Periods, Tickets, WinningTickets, Expected, PValue };
inline constexpr std::size_t kRuleFigures = 5;
// The column of the figures: the rule's, or the plain consensus's over the
// same periods.
enum class RuleSide { Rule, Plain };

// 预测者: the forecasters of the backtest page's last run, each with their
// hits against chance, streak, longest runs, adjusted p and every period as a
// strip of marks; and a rule (only the best K, or weighted by record, each
// over the last N periods) run over the same folders, draws, type and top
// groups, its strategy beside the plain consensus's over the periods the rule
// counted in. The rule of the figures shown may be handed to the main
// window's tally (应用到统计结果), with each forecaster's record after the
// last period.
class ForecastersPage : public QWidget {
  Q_OBJECT

 public:
  explicit ForecastersPage(QWidget* parent = nullptr);

  // A backtest the backtest page shows: its forecasters are shown, and under a
  // chosen rule it is run again with that rule.
  void SetSourceRun(std::shared_ptr<const BacktestOutcome> run);
  // Runs the chosen rule over the last source run; without a rule, shows
  // that run's own strategy.
  void Run();
  void Cancel();
  bool IsRunning() const;

  // The rule chosen in the boxes; none for 不用规则.
  std::optional<ForecasterRule> ChosenRule() const;
  // The rule of the figures shown and the records after its last period,
  // while 应用到统计结果 is ticked; none otherwise.
  std::optional<RuleForTally> AppliedRule() const;

  // The rule, K and N as last chosen, and to be remembered.
  void RestoreSettings(const WindowSettings& settings);
  void SaveSettings(WindowSettings& settings) const;

  QTableWidget* leaderboard() const { return leaderboard_; }
  QComboBox* ruleBox() const { return rule_; }
  QSpinBox* bestBox() const { return best_; }
  QSpinBox* windowBox() const { return window_; }
  QPushButton* runButton() const { return run_; }
  QCheckBox* applyToTallyBox() const { return applyToTally_; }
  QLabel* figure(RuleSide side, RuleFigure figure) const {
    return figures_[static_cast<std::size_t>(side)][static_cast<std::size_t>(figure)];
  }
  QLabel* leftOutLabel() const { return leftOut_; }
  QLabel* sourceLabel() const { return source_; }
  QLabel* outOfDateNote() const { return outOfDate_; }
  const BackgroundTask& worker() const { return thread_; }

 signals:
  // A run of the page ended and is shown (also after a cancel or a failure).
  void finished();
  // AppliedRule() changed: ticked, cleared, or other figures shown while ticked.
  void appliedRuleChanged();

 private:
  void ShowOutcome(const std::shared_ptr<const BacktestOutcome>& outcome);
  void Show(std::shared_ptr<const BacktestOutcome> outcome);
  void ShowLeaderboard();
  void ShowFigures();
  void MarkOutOfDate();
  void SetRunning(bool running);
  void EnableRuleBoxes();

  QLabel* source_ = nullptr;
  QComboBox* rule_ = nullptr;
  QSpinBox* best_ = nullptr;
  QSpinBox* window_ = nullptr;
  QPushButton* run_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QCheckBox* applyToTally_ = nullptr;
  QLabel* outOfDate_ = nullptr;
  QLabel* leftOut_ = nullptr;
  std::array<std::array<QLabel*, kRuleFigures>, 2> figures_{};
  QTableWidget* leaderboard_ = nullptr;
  // The backtest page's last run, and the run whose figures are shown (that
  // one, or it run again under a rule); none before a run.
  std::shared_ptr<const BacktestOutcome> sourceRun_;
  std::shared_ptr<const BacktestOutcome> shown_;
  // The source the page's run is of; whether to run again once it has ended.
  std::shared_ptr<const BacktestOutcome> runningFor_;
  bool runAgain_ = false;
  BackgroundTask thread_;
};

}  // namespace vextora
