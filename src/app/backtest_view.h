#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "app/background_task.h"
#include "app/backtest_job.h"
#include "engine/stat_type.h"
#include "files/prompter.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace vextora {

class BarChart;

// The backtest page: a root folder of period sub-folders and a draws file, as
// `vextora-cli backtest` takes them; the run goes on a worker thread with
// progress and cancel, then fills the per-period table, the forecasters'
// leaderboard and the chart of periods per group rank.
class BacktestView : public QWidget {
  Q_OBJECT

 public:
  explicit BacktestView(Prompter& prompter, QWidget* parent = nullptr);

  void SetType(StatType type);
  // Runs over the folder and draws file typed in their boxes.
  void Start();
  void Cancel();
  bool IsRunning() const;

  QTableWidget* periodTable() const { return periods_; }
  QTableWidget* forecasterTable() const { return forecasters_; }
  BarChart* rankChart() const { return ranks_; }
  QPlainTextEdit* notes() const { return notes_; }
  QLineEdit* rootEdit() const { return root_; }
  QLineEdit* drawsEdit() const { return draws_; }
  QProgressBar* progressBar() const { return progress_; }
  // The run's worker, whose signals come from its own threads.
  const BackgroundTask& worker() const { return thread_; }

 signals:
  // A run ended, its outcome shown (also after a cancel).
  void finished();

 private:
  void ChooseRoot();
  void ChooseDraws();
  void ShowProgress(qint64 done, qint64 total);
  void ShowOutcome(const std::shared_ptr<const BacktestOutcome>& outcome);
  void ShowResult(const BacktestResult& result);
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
  QPushButton* start_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QPlainTextEdit* notes_ = nullptr;
  QTableWidget* periods_ = nullptr;
  QTableWidget* forecasters_ = nullptr;
  BarChart* ranks_ = nullptr;
  BackgroundTask thread_;
};

}  // namespace vextora
