#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "app/background_task.h"
#include "app/backtest_job.h"
#include "engine/number_length.h"
#include "engine/stat_type.h"
#include "files/prompter.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace vextora {

class BarChart;
struct WindowSettings;

// The figures of the strategy the page shows, each in a label of its own.
enum class StrategyFigure {
  Tickets,
  WinningTickets,
  HitPeriods,
  ExpectedWinningTickets,
  PValue,
  Cost,
  Returned,
  Net,
  ExpectedNet,
  Roi,
};
inline constexpr std::size_t kStrategyFigures = 10;

// The backtest page: a root folder of period sub-folders and a draws file, as
// `vextora-cli backtest` takes them, and the strategy's top groups; the run
// goes on a worker thread with progress and cancel, then shows first, in
// plain sentences, whether the draws beat chance, then the calibration chart
// (the draws' candidates per agreement level against chance), the strategy's
// figures, the per-period table, the forecasters' leaderboard and the chart of
// periods per group rank. A ticket's price and a winning ticket's payout turn
// the strategy into money at once, without a new run.
class BacktestView : public QWidget {
  Q_OBJECT

 public:
  explicit BacktestView(Prompter& prompter, QWidget* parent = nullptr);

  // The tally's type and length: the type box lists the types of numbers of
  // `digits` digits, and runs read draws and files of that length.
  void SetType(StatType type, int digits = kDefaultDigits);
  int digits() const { return digits_; }
  // The strategy's top groups and stake as last used, and to be remembered.
  void RestoreSettings(const WindowSettings& settings);
  void SaveSettings(WindowSettings& settings) const;
  // Runs over the folder and draws file typed in their boxes.
  void Start();
  void Cancel();
  bool IsRunning() const;

  QTableWidget* periodTable() const { return periods_; }
  QTableWidget* forecasterTable() const { return forecasters_; }
  BarChart* rankChart() const { return ranks_; }
  QPlainTextEdit* notes() const { return notes_; }
  QLabel* sentences() const { return sentences_; }
  // Shown while the type or top groups differ from those of the figures.
  QLabel* outOfDateNote() const { return outOfDate_; }
  BarChart* calibrationChart() const { return calibration_; }
  QComboBox* typeBox() const { return type_; }
  QSpinBox* pickBox() const { return pick_; }
  QLineEdit* priceEdit() const { return price_; }
  QLineEdit* payoutEdit() const { return payout_; }
  QLabel* strategyFigure(StrategyFigure figure) const {
    return figures_[static_cast<std::size_t>(figure)];
  }
  QLineEdit* rootEdit() const { return root_; }
  QLineEdit* drawsEdit() const { return draws_; }
  QProgressBar* progressBar() const { return progress_; }
  // The run's worker, whose signals come from its own threads.
  const BackgroundTask& worker() const { return thread_; }

 signals:
  // A run ended, its outcome shown (also after a cancel).
  void finished();
  // A run's result is shown: the folders, draws and settings it was run
  // with, and what it found; not sent for a run without a result.
  void resultShown(std::shared_ptr<const BacktestOutcome> outcome);

 private:
  void ChooseRoot();
  void ChooseDraws();
  void ShowProgress(qint64 done, qint64 total);
  void ShowOutcome(const std::shared_ptr<const BacktestOutcome>& outcome);
  void ShowResult(const BacktestResult& result, StatType type, int digits);
  // The sentences and the strategy's figures of the result shown, at the
  // stake typed now.
  void ShowEvidence();
  void ShowStrategyFigures(const StrategyFigures& strategy, const std::optional<Stake>& stake);
  // Both amounts, when both are typed; none otherwise.
  std::optional<Stake> TypedStake() const;
  BacktestSettings TypedSettings() const;
  void MarkOutOfDate();
  void SetRunning(bool running);
  // Ctrl+C in a result table copies its selected rows, tab-separated; its
  // menu exports the whole table as CSV to a file the prompter asks for.
  void AddCopyAndExport(QTableWidget* table, const QString& proposedName);
  static void CopySelectedRows(const QTableWidget& table);
  void ExportCsv(const QTableWidget& table, const QString& proposedName);

  Prompter& prompter_;
  QLineEdit* root_ = nullptr;
  QLineEdit* draws_ = nullptr;
  QComboBox* type_ = nullptr;
  QSpinBox* pick_ = nullptr;
  QLineEdit* price_ = nullptr;
  QLineEdit* payout_ = nullptr;
  QPushButton* start_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QPlainTextEdit* notes_ = nullptr;
  QTableWidget* periods_ = nullptr;
  QTableWidget* forecasters_ = nullptr;
  BarChart* ranks_ = nullptr;
  QLabel* sentences_ = nullptr;
  QLabel* outOfDate_ = nullptr;
  BarChart* calibration_ = nullptr;
  std::array<QLabel*, kStrategyFigures> figures_{};
  // The result shown and the settings it was run with; none before a result.
  std::shared_ptr<const BacktestOutcome> shown_;
  int digits_ = kDefaultDigits;
  BackgroundTask thread_;
};

}  // namespace vextora
