#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "app/background_task.h"
#include "app/trend_job.h"
#include "files/prompter.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSortFilterProxyModel;
class QSpinBox;
class QTableView;

namespace vextora {

class HistoryTableModel;
class PeriodChoiceModel;
class TrendModel;
struct WindowSettings;

// 走势: the draw history of a draws file, as `vextora-cli history` computes
// it. The 走势图 of the window's draws, a row per period with each position's
// ten digits, the drawn one marked and the others showing their 遗漏; beside
// it the chosen event's figures, to sort, copy and export. The last N draws
// and the period the window ends before are chosen as --last and --as-of
// choose them. The file is read, and the figures computed, away from the
// window's thread; bad lines and warnings go to the page's notes.
class TrendPage : public QWidget {
  Q_OBJECT

 public:
  explicit TrendPage(Prompter& prompter, QWidget* parent = nullptr);

  // The page's name on its tab.
  static QString Title();

  // Shows path's bytes in the draws box; Load reads it.
  void SetDrawsPath(const std::string& path);
  // Reads the file typed in the box again, then computes.
  void Load();
  // The draws are of `digits` digits (the tally's 位数): the events are those
  // of that length, and a file read is read again for it.
  void SetDigits(int digits);
  int digits() const { return digits_; }
  // Computes again from the file read, with the window and event chosen now.
  void Recompute();
  bool IsRunning() const;

  // The draws file as a run left it, read when the page is first shown.
  void RestoreSettings(const WindowSettings& settings);
  void SaveSettings(WindowSettings& settings) const;

  // The figures table in its shown order, as CSV or XLSX to a file the
  // prompter asks for; its selected rows onto the clipboard.
  void ExportCsv();
  void ExportXlsx();
  void CopySelectedRows();

  QLineEdit* drawsEdit() const { return draws_; }
  QSpinBox* lastBox() const { return last_; }
  QComboBox* asOfBox() const { return asOf_; }
  QComboBox* eventBox() const { return event_; }
  QTableView* trendTable() const { return trend_; }
  QTableView* figuresTable() const { return figures_; }
  TrendModel& trendModel() const { return *trendModel_; }
  HistoryTableModel& figuresModel() const { return *figuresModel_; }
  QLabel* windowLabel() const { return window_; }
  QPlainTextEdit* notes() const { return notes_; }

 signals:
  // A run's outcome is shown (its figures, or why there are none).
  void shown();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ChooseDraws();
  void ListEvents();
  // Starts a run, or asks for one once the running one ends.
  void Request(bool readAgain);
  void Start(bool readAgain);
  void Show(const std::shared_ptr<const TrendOutcome>& outcome);
  void ShowNotes(const TrendOutcome& outcome);
  void Clear();
  WindowChoice ChosenWindow() const;
  std::string TypedPath() const;

  Prompter& prompter_;
  QLineEdit* draws_ = nullptr;
  QSpinBox* last_ = nullptr;
  QComboBox* asOf_ = nullptr;
  QComboBox* event_ = nullptr;
  QLabel* window_ = nullptr;
  QTableView* trend_ = nullptr;
  QTableView* figures_ = nullptr;
  QPlainTextEdit* notes_ = nullptr;
  TrendModel* trendModel_ = nullptr;
  HistoryTableModel* figuresModel_ = nullptr;
  QSortFilterProxyModel* sorted_ = nullptr;
  PeriodChoiceModel* periods_ = nullptr;

  // The file as last read, and the path it was read from.
  std::shared_ptr<const DrawsFile> file_;
  std::string filePath_;
  int fileDigits_ = kDefaultDigits;  // the length file_ was read for
  int digits_ = kDefaultDigits;
  std::vector<HistoryEvent> events_;  // as the event box lists them
  std::string shownPath_;             // the bytes of the path the box was last given
  bool readOnShow_ = false;           // a remembered file, not yet read
  // A run was asked for while one went on: it starts when that one ends.
  bool again_ = false;
  bool readAgain_ = false;
  BackgroundTask task_;
};

}  // namespace vextora
