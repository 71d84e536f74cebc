#pragma once

#include <QList>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/number_filter.h"
#include "app/analysis_input.h"
#include "app/rule_tally.h"
#include "app/stale_mark.h"
#include "files/prompter.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRegularExpressionValidator;
class QTabWidget;
class QTableView;
class QTreeWidget;

namespace vextora {

class BacktestView;
class BarChart;
class CodeFilterProxy;
class CodeTableModel;
class FilterPage;
class TrendPage;
class ForecastersPage;
struct WindowSettings;

// 统计分析: the last tally as a table to sort, filter and select; the files
// holding the selected code, one of them shown with the code marked; the
// distribution of group sizes as a chart; a drawn number checked against the
// tally; a 缩水 filter the table and the chart follow; and the backtest. It keeps its own input, so
// the main window may go on loading and tallying while it is open, and says
// when that input no longer matches the main window's files.
class AnalysisWindow : public QWidget {
  Q_OBJECT

 public:
  explicit AnalysisWindow(Prompter& prompter, QWidget* parent = nullptr);

  // Shows another tally; the filter and a checked draw stay as they were.
  void SetInput(std::shared_ptr<const AnalysisInput> input);

  // Marks the draw's candidates in the table and the chart and lists their
  // group rank and files; an empty draw clears the marks. The draw is of the
  // tally's length.
  void CheckDraw(const QString& draw);
  // The files holding the current code; the text of the chosen one.
  void ShowFile(int whichFilesRow);
  // The selected rows in view order, tab-separated, onto the clipboard.
  void CopySelectedRows();
  // Each asks for a file through the prompter and tells a failure.
  void ExportCsv();
  void ExportXlsx();
  void ExportChartPng();

  // The window's geometry and the code table's column widths, order and
  // sort, as a run left them and for the next run.
  void RestoreLayout(const WindowSettings& settings);
  void SaveLayout(WindowSettings& settings) const;

  // Marks what the window shows from the tally as no longer matching the
  // main window's files, with the reason, until ClearStale (the next tally).
  void MarkStale(const QString& reason);
  void ClearStale();
  bool IsStale() const;

  // The filter the main window's tally is to apply while 应用到统计结果 is
  // ticked on the 缩水 page, whatever the type: the tally applies it to 直码
  // only, as BuildFilteredReport does (analysis/filtered_report.h), so that
  // its result and 保存 list the numbers that pass. None while not ticked.
  std::optional<NumberFilter> AppliedFilter() const;

  // The forecaster rule the main window's tally is to count by while
  // 应用到统计结果 is ticked on the 预测者 page: the rule of the figures that
  // page shows and each forecaster's record after that run's last period,
  // for ReportByRule (app/rule_tally.h) over the loaded files, whose result
  // and 保存 then follow the rule. None while not ticked or before a run
  // with a rule.
  std::optional<RuleForTally> AppliedRule() const;

  CodeTableModel& tableModel() const { return *model_; }
  CodeFilterProxy& filterProxy() const { return *proxy_; }
  QTableView* table() const { return table_; }
  QLineEdit* filterEdit() const { return filter_; }
  QCheckBox* rangeOnlyBox() const { return rangeOnly_; }
  QListWidget* whichFiles() const { return whichFiles_; }
  QPlainTextEdit* fileText() const { return fileText_; }
  BarChart* chart() const { return chart_; }
  QLineEdit* drawEdit() const { return draw_; }
  QTreeWidget* drawResult() const { return drawResult_; }
  BacktestView* backtest() const { return backtest_; }
  QTabWidget* pages() const { return pages_; }
  QCheckBox* logScaleBox() const { return logScale_; }
  QLabel* staleNote() const { return staleLine_; }
  // The tally line and the draw box, each shown on the pages it serves.
  QLabel* tallyLine() const { return summary_; }
  QWidget* drawBox() const { return drawBox_; }
  FilterPage* filterPage() const { return filterPage_; }
  TrendPage* trendPage() const { return trendPage_; }
  ForecastersPage* forecastersPage() const { return forecastersPage_; }

 signals:
  // AppliedFilter() changed: 应用到统计结果 ticked or cleared, or the filter
  // edited while it is ticked (once a burst of edits settles).
  void appliedFilterChanged();
  // AppliedRule() changed: 应用到统计结果 ticked or cleared on the 预测者
  // page, or other figures shown there while it is ticked.
  void appliedRuleChanged();

 private:
  QWidget* CreateTablePage();
  QWidget* CreateChartPage();
  void CreateShortcuts();
  void SetAccessibleNames();
  void ShowDrawLength(int digits);
  void ApplyScope();
  void ShowSummary();
  void ShowRowsOfPage();
  void OnCurrentRowChanged();
  std::optional<std::size_t> CurrentCandidate() const;

  Prompter& prompter_;
  std::shared_ptr<const AnalysisInput> input_;

  CodeTableModel* model_ = nullptr;
  CodeFilterProxy* proxy_ = nullptr;
  QLabel* summary_ = nullptr;
  QLabel* staleLine_ = nullptr;
  std::unique_ptr<StaleMark> staleMark_;
  QWidget* drawBox_ = nullptr;
  QCheckBox* logScale_ = nullptr;
  bool logScaleChosen_ = false;  // the user's choice holds over the default
  QLabel* rowCount_ = nullptr;
  QLineEdit* draw_ = nullptr;
  QRegularExpressionValidator* drawValidator_ = nullptr;
  QLineEdit* filter_ = nullptr;
  QCheckBox* rangeOnly_ = nullptr;
  QTableView* table_ = nullptr;
  QTreeWidget* drawResult_ = nullptr;
  QListWidget* whichFiles_ = nullptr;
  QPlainTextEdit* fileText_ = nullptr;
  BarChart* chart_ = nullptr;
  BacktestView* backtest_ = nullptr;
  FilterPage* filterPage_ = nullptr;
  TrendPage* trendPage_ = nullptr;
  ForecastersPage* forecastersPage_ = nullptr;
  QTabWidget* pages_ = nullptr;
  QList<QWidget*> tallyPages_;  // the pages that show the tally
  QList<QWidget*> drawPages_;   // and those that mark a checked draw
};

}  // namespace vextora
