/*
 * Shows one tally in a window of tabs, and hosts pages for backtests, forecasters and trends
 * beside it. SetInput stores the shared tally and passes it on; ApplyScope then works out the
 * range and the passing numbers and gives both to the table's proxy and to the chart. Choosing a
 * table row lists the files holding that code, and choosing a file reads it and marks the code in
 * its text. CheckDraw adds the marks of a typed draw to the table and the chart. input_ is null
 * until there is a tally, and the methods that can run by then test for it.
 */
#include "app/analysis_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "analysis/draw_candidates.h"
#include "analysis/draw_standing.h"
#include "app/backtest_view.h"
#include "app/bar_chart.h"
#include "app/code_filter_proxy.h"
#include "app/code_table_model.h"
#include "app/display_text.h"
#include "app/export_file.h"
#include "app/failure_text.h"
#include "app/filter_page.h"
#include "app/forecasters_page.h"
#include "app/marked_text.h"
#include "app/result_table.h"
#include "app/table_export.h"
#include "app/trend_page.h"
#include "app/type_titles.h"
#include "app/window_settings.h"
#include "engine/code_occurrences.h"
#include "files/text_file.h"

namespace vextora {

namespace {

QPushButton* Button(const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setAutoDefault(false);
  return button;
}

QString GroupFigures(std::uint32_t files, int rank, std::size_t size) {
  return AnalysisWindow::tr("出现于 %1 个文件  第 %2 组（共 %3 个号码）")
      .arg(files)
      .arg(rank)
      .arg(size);
}

}  // namespace

AnalysisWindow::AnalysisWindow(Prompter& prompter, QWidget* parent)
    : QWidget(parent, Qt::Window), prompter_(prompter) {
  setWindowTitle(tr("统计分析"));
  setObjectName(QStringLiteral("analysisWindow"));
  model_ = new CodeTableModel(this);
  proxy_ = new CodeFilterProxy(this);
  proxy_->setSourceModel(model_);

  summary_ = new QLabel(this);
  staleLine_ = new QLabel(this);
  staleLine_->setWordWrap(true);
  drawBox_ = new QWidget(this);
  draw_ = new QLineEdit(drawBox_);
  draw_->setObjectName(QStringLiteral("drawNumber"));
  // It has no pattern yet: ShowDrawLength sets one for the tally's length, first through the
  // SetInput(nullptr) that ends the constructor.
  drawValidator_ = new QRegularExpressionValidator(draw_);
  draw_->setValidator(drawValidator_);
  draw_->setMaximumWidth(draw_->fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
  auto* check = Button(tr("核对"), drawBox_);
  auto* drawLabel = new QLabel(tr("开奖号码(&D)"), drawBox_);
  drawLabel->setBuddy(draw_);
  auto* drawRow = new QHBoxLayout(drawBox_);
  drawRow->setContentsMargins(0, 0, 0, 0);
  drawRow->addWidget(drawLabel);
  drawRow->addWidget(draw_);
  drawRow->addWidget(check);
  auto* tallyLines = new QVBoxLayout;
  tallyLines->addWidget(summary_);
  tallyLines->addWidget(staleLine_);
  auto* top = new QHBoxLayout;
  top->addLayout(tallyLines, 1);
  top->addWidget(drawBox_, 0, Qt::AlignTop);

  // Tab follows the order the controls are made in: the draw box, the tab
  // bar, then the page shown.
  pages_ = new QTabWidget(this);
  QWidget* tablePage = CreateTablePage();
  QWidget* chartPage = CreateChartPage();
  pages_->addTab(tablePage, tr("号码表"));
  pages_->addTab(chartPage, tr("分布图"));
  filterPage_ = new FilterPage(prompter_, this);
  pages_->addTab(filterPage_, tr("缩水"));
  // ShowRowsOfPage looks the current page up in these two lists. The table and the chart get both
  // the summary and the draw box, the filter page only the summary, and a page in neither list
  // gets neither.
  drawPages_ = {tablePage, chartPage};
  tallyPages_ = {tablePage, chartPage, filterPage_};
  backtest_ = new BacktestView(prompter_, this);
  pages_->addTab(backtest_, tr("回测"));
  forecastersPage_ = new ForecastersPage(this);
  pages_->addTab(forecastersPage_, tr("预测者"));
  trendPage_ = new TrendPage(prompter_, this);
  pages_->addTab(trendPage_, TrendPage::Title());

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(pages_, 1);
  resize(900, 600);

  // The widgets are handed over as they are now, so CreateTablePage must have made them before
  // this.
  staleMark_ = std::make_unique<StaleMark>(
      staleLine_, QList<QWidget*>{table_, drawResult_, whichFiles_, fileText_});

  // Connected only now because the first addTab already changes the current page, and
  // ShowRowsOfPage asks staleMark_, which did not exist then. The constructor calls it once itself
  // at the end instead.
  connect(pages_, &QTabWidget::currentChanged, this, &AnalysisWindow::ShowRowsOfPage);
  connect(check, &QPushButton::clicked, this, [this] { CheckDraw(draw_->text()); });
  connect(draw_, &QLineEdit::returnPressed, this, [this] { CheckDraw(draw_->text()); });
  connect(filterPage_, &FilterPage::filterChanged, this, &AnalysisWindow::ApplyScope);
  connect(filterPage_, &FilterPage::appliedFilterChanged, this,
          &AnalysisWindow::appliedFilterChanged);
  connect(backtest_, &BacktestView::resultShown, forecastersPage_, &ForecastersPage::SetSourceRun);
  connect(forecastersPage_, &ForecastersPage::appliedRuleChanged, this,
          &AnalysisWindow::appliedRuleChanged);
  CreateShortcuts();
  // The buttons are found by a search through the children, so this has to come after the pages
  // are built.
  SetAccessibleNames();
  SetInput(nullptr);
  ShowRowsOfPage();
}

// The backtest and the pages of draws files take neither the tally nor the
// draw typed above them.
void AnalysisWindow::ShowRowsOfPage() {
  QWidget* page = pages_->currentWidget();
  summary_->setVisible(tallyPages_.contains(page));
  staleLine_->setVisible(tallyPages_.contains(page) && staleMark_->IsMarked());
  drawBox_->setVisible(drawPages_.contains(page));
}

// The chart is not among the widgets given to staleMark_, so it is muted here separately.
// ShowRowsOfPage comes last, once the mark is set, to keep the line hidden on pages that do not
// show the tally. ClearStale has to undo the mark, the muting and the title alike.
void AnalysisWindow::MarkStale(const QString& reason) {
  staleMark_->Mark(reason);
  chart_->SetMuted(true);
  setWindowTitle(tr("统计分析 - %1").arg(reason));
  ShowRowsOfPage();
}

void AnalysisWindow::ClearStale() {
  staleMark_->Clear();
  chart_->SetMuted(false);
  setWindowTitle(tr("统计分析"));
}

bool AnalysisWindow::IsStale() const { return staleMark_->IsMarked(); }

// What a screen reader says for each control: its label's or its page's
// name; a button says its text.
void AnalysisWindow::SetAccessibleNames() {
  const std::pair<QWidget*, QString> names[] = {
      {draw_, tr("开奖号码")},
      {filter_, tr("筛选")},
      {rangeOnly_, rangeOnly_->text()},
      {table_, tr("号码表")},
      {drawResult_, tr("开奖号码的候选号码")},
      {whichFiles_, tr("含此号码的文件")},
      {fileText_, tr("文件内容")},
      {chart_, tr("分布图")},
      {logScale_, tr("对数刻度")},
      {pages_->tabBar(), tr("分页")},
  };
  for (const auto& [control, name] : names) control->setAccessibleName(name);
  for (QPushButton* button : findChildren<QPushButton*>()) {
    // A button that was given a name of its own keeps it.
    if (button->accessibleName().isEmpty()) button->setAccessibleName(button->text());
  }
}

QWidget* AnalysisWindow::CreateTablePage() {
  auto* page = new QWidget(this);
  filter_ = new QLineEdit(page);
  filter_->setObjectName(QStringLiteral("codeFilter"));
  filter_->setClearButtonEnabled(true);
  filter_->setPlaceholderText(tr("如 12 或 *4"));
  filter_->setToolTip(tr("列出含这几位的号码；* 代表任一位"));
  filter_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9*]{0,4}")), filter_));
  rangeOnly_ = new QCheckBox(tr("只列次数范围内"), page);
  // Checked before toggled is connected further down: ApplyScope uses logScale_ and chart_, which
  // CreateChartPage makes only after this page.
  rangeOnly_->setChecked(true);
  rowCount_ = new QLabel(page);

  table_ = new QTableView(page);
  table_->setObjectName(QStringLiteral("codeTable"));
  table_->setModel(proxy_);
  ShapeResultTable(*table_);
  // The codes found in the most files come first, until RestoreLayout puts back a remembered sort.
  table_->sortByColumn(CodeTableModel::kFiles, Qt::DescendingOrder);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_->verticalHeader()->hide();
  // Wide enough for the widest header; measuring every row would be slow on 10000.
  table_->horizontalHeader()->setDefaultSectionSize(
      table_->fontMetrics().horizontalAdvance(
          model_->headerData(CodeTableModel::kShare, Qt::Horizontal, Qt::DisplayRole).toString()) +
      28);
  // Columns may be moved; their order and widths are remembered with the sort.
  table_->horizontalHeader()->setSectionsMovable(true);
  // Every column shows without scrolling sideways, whatever the language.
  table_->setMinimumWidth(
      table_->horizontalHeader()->defaultSectionSize() * CodeTableModel::kColumnCount +
      table_->verticalScrollBar()->sizeHint().width() + 2 * table_->frameWidth());
  // The context menu is made of the table's own actions, so the copy action that CreateShortcuts
  // adds to the table appears in it too.
  table_->setContextMenuPolicy(Qt::ActionsContextMenu);
  // Tab leaves the table and the texts; the arrows move within them.
  table_->setTabKeyNavigation(false);

  auto* copy = Button(tr("复制"), page);
  auto* csv = Button(tr("导出 CSV..."), page);
  auto* xlsx = Button(tr("导出 XLSX..."), page);
  auto* filterRow = new QHBoxLayout;
  auto* filterLabel = new QLabel(tr("筛选(&F)"), page);
  filterLabel->setBuddy(filter_);
  filterRow->addWidget(filterLabel);
  filterRow->addWidget(filter_, 1);
  filterRow->addWidget(rangeOnly_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(rowCount_, 1);
  buttons->addWidget(copy);
  buttons->addWidget(csv);
  buttons->addWidget(xlsx);
  auto* left = new QWidget(page);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  leftLayout->addLayout(filterRow);
  leftLayout->addWidget(table_, 1);
  leftLayout->addLayout(buttons);

  drawResult_ = new QTreeWidget(page);
  drawResult_->setHeaderLabels({tr("开奖号码的候选号码")});
  drawResult_->hide();
  whichFiles_ = new QListWidget(page);
  whichFiles_->setObjectName(QStringLiteral("whichFiles"));
  whichFiles_->setTextElideMode(Qt::ElideMiddle);
  fileText_ = new QPlainTextEdit(page);
  fileText_->setObjectName(QStringLiteral("fileText"));
  fileText_->setReadOnly(true);
  fileText_->setTabChangesFocus(true);
  auto* right = new QSplitter(Qt::Vertical, page);
  right->addWidget(drawResult_);
  right->addWidget(whichFiles_);
  right->addWidget(fileText_);
  right->setStretchFactor(2, 2);

  auto* split = new QSplitter(Qt::Horizontal, page);
  split->addWidget(left);
  split->addWidget(right);
  split->setStretchFactor(1, 1);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(split);

  connect(filter_, &QLineEdit::textChanged, this, [this](const QString& pattern) {
    proxy_->SetPattern(pattern);
    ShowSummary();
  });
  connect(rangeOnly_, &QCheckBox::toggled, this, &AnalysisWindow::ApplyScope);
  // setModel gives the view a new selection model, so this connection has to follow it, and would
  // have to be made again if the table got another model.
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &AnalysisWindow::OnCurrentRowChanged);
  connect(whichFiles_, &QListWidget::currentRowChanged, this, &AnalysisWindow::ShowFile);
  connect(copy, &QPushButton::clicked, this, &AnalysisWindow::CopySelectedRows);
  connect(csv, &QPushButton::clicked, this, &AnalysisWindow::ExportCsv);
  connect(xlsx, &QPushButton::clicked, this, &AnalysisWindow::ExportXlsx);
  return page;
}

QWidget* AnalysisWindow::CreateChartPage() {
  auto* page = new QWidget(this);
  chart_ = new BarChart(
      tr("出现的文件数"), tr("号码数"),
      [](const BarChart::Bar& bar) {
        return tr("出现于 %1 个文件：%2 个号码").arg(bar.key).arg(bar.value);
      },
      page);
  chart_->setObjectName(QStringLiteral("countChart"));
  chart_->SetMarkLegend(tr("选中号码所在的柱"), tr("开奖号码所在的柱"));
  logScale_ = new QCheckBox(tr("对数刻度(&L)"), page);
  logScale_->setToolTip(tr("号码数相差百倍以上时默认使用，小的组也看得见"));
  auto* png = Button(tr("导出 PNG..."), page);
  auto* row = new QHBoxLayout;
  row->addWidget(logScale_);
  row->addStretch(1);
  row->addWidget(png);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(chart_, 1);
  layout->addLayout(row);
  connect(png, &QPushButton::clicked, this, &AnalysisWindow::ExportChartPng);
  // toggled fires for a setChecked from ApplyScope as well as for a press, so the chart follows
  // both. clicked does not fire for setChecked, so logScaleChosen_ is set by the user's choice
  // alone and the automatic scale does not switch itself off.
  connect(logScale_, &QCheckBox::toggled, chart_, &BarChart::SetLogScale);
  connect(logScale_, &QCheckBox::clicked, this, [this] { logScaleChosen_ = true; });
  return page;
}

void AnalysisWindow::CreateShortcuts() {
  // Copy answers in the table only, so the text boxes keep their own.
  auto* copy = new QAction(tr("复制选中的行"), table_);
  copy->setShortcut(QKeySequence::Copy);
  copy->setShortcutContext(Qt::WidgetShortcut);
  table_->addAction(copy);
  connect(copy, &QAction::triggered, this, &AnalysisWindow::CopySelectedRows);
  // Esc stops a running backtest, as it stops the main window's work;
  // otherwise it closes this window, which holds nothing of its own.
  auto* escape = new QAction(this);
  escape->setShortcut(Qt::Key_Escape);
  escape->setShortcutContext(Qt::WindowShortcut);
  addAction(escape);
  connect(escape, &QAction::triggered, this, [this] {
    if (backtest_->IsRunning() || forecastersPage_->IsRunning()) {
      // Both pages are told to cancel when either one is running, so one Esc stops whatever is
      // under way and the window stays open.
      backtest_->Cancel();
      forecastersPage_->Cancel();
    } else {
      close();
    }
  });
}

void AnalysisWindow::RestoreLayout(const WindowSettings& settings) {
  if (!settings.analysisGeometry.isEmpty()) restoreGeometry(settings.analysisGeometry);
  backtest_->RestoreSettings(settings);
  filterPage_->RestoreSettings(settings);
  trendPage_->RestoreSettings(settings);
  forecastersPage_->RestoreSettings(settings);
  QHeaderView* header = table_->horizontalHeader();
  // A state of another table (other columns) is refused and the defaults stay.
  if (!settings.analysisColumns.isEmpty() && header->restoreState(settings.analysisColumns)) {
    // The restored header state names the sort column and its order; sorting by them explicitly
    // brings the rows into line with the indicator.
    table_->sortByColumn(header->sortIndicatorSection(), header->sortIndicatorOrder());
  }
}

// The counterpart of RestoreLayout: each page writes its own part of the settings, so a page with
// something to remember needs a call in both methods.
void AnalysisWindow::SaveLayout(WindowSettings& settings) const {
  settings.analysisGeometry = saveGeometry();
  settings.analysisColumns = table_->horizontalHeader()->saveState();
  backtest_->SaveSettings(settings);
  filterPage_->SaveSettings(settings);
  trendPage_->SaveSettings(settings);
  forecastersPage_->SaveSettings(settings);
}

std::optional<NumberFilter> AnalysisWindow::AppliedFilter() const {
  return filterPage_->AppliedFilter();
}

std::optional<RuleForTally> AnalysisWindow::AppliedRule() const {
  return forecastersPage_->AppliedRule();
}

void AnalysisWindow::SetInput(std::shared_ptr<const AnalysisInput> input) {
  input_ = std::move(input);
  model_->SetInput(input_);
  if (input_) {
    // Without a tally these two pages are not told anything, so they keep the type and length they
    // had.
    backtest_->SetType(input_->type, input_->digits);
    trendPage_->SetDigits(input_->digits);
  }
  ShowDrawLength(input_ ? input_->digits : kDefaultDigits);
  // This has to come before ApplyScope, which asks the filter page whether it applies and which
  // numbers pass.
  filterPage_->SetInput(input_);
  whichFiles_->clear();
  fileText_->clear();
  ApplyScope();
  // The typed draw outlives a change of tally, so its standings and marks are worked out again.
  // ShowDrawLength has already cut it to the new length by this point.
  CheckDraw(draw_->text());
}

// The table and the chart list the tally's range, or every code some file
// holds; under 直码, only the numbers the 缩水 filter passes.
void AnalysisWindow::ApplyScope() {
  // An empty optional means no limit, for the range as for the passing set. The table and the
  // chart must get the same two values, or the bars would count other codes than the rows list.
  const std::optional<CountRange> range =
      input_ && rangeOnly_->isChecked() ? std::optional(input_->range) : std::nullopt;
  const std::optional<NumberSet> passing =
      input_ && filterPage_->Applies() ? filterPage_->passing() : std::nullopt;
  proxy_->SetRange(range);
  proxy_->SetPassing(passing);
  std::vector<BarChart::Bar> bars;
  if (input_) {
    // The direct candidates are the numbers of their length in order: a
    // candidate's place is its number. A count of 0 leaves a candidate out of
    // the chart.
    std::vector<std::uint32_t> counts = input_->counts;
    // The zeros go into a copy, so input_->counts keeps the real figures that OnCurrentRowChanged
    // reads. For three digits, place 12 is the number 012: if passing does not hold 12, its count
    // becomes 0 and GroupSizesPerCount skips it. Without a passing set the loop does not run at
    // all.
    for (std::size_t j = 0; passing && j < counts.size() && j < passing->size(); ++j) {
      if (!passing->test(j)) counts[j] = 0;
    }
    for (const CountGroupSize& group : GroupSizesPerCount(counts, range)) {
      bars.push_back({group.count, group.size, std::nullopt});
    }
  }
  // Until the user chooses, the scale that shows every group.
  if (!logScaleChosen_) logScale_->setChecked(BarChart::SuitsLogScale(bars));
  // The bars are moved away only here, since the choice of scale above still has to look at them.
  chart_->SetBars(std::move(bars));
  ShowSummary();
}

// The row count is read from the proxy, so a caller must change the pattern, the range or the
// passing set first and call this afterwards.
void AnalysisWindow::ShowSummary() {
  if (!input_) {
    summary_->setText(tr("尚未统计：在主窗口按“统计”后，这里显示其结果。"));
    rowCount_->clear();
    return;
  }
  summary_->setText(tr("%1，%2 个文件，次数 %3 至 %4")
                        .arg(TypeTitle(input_->type, input_->digits))
                        .arg(input_->paths.size())
                        .arg(input_->range.lower)
                        .arg(input_->range.upper));
  // A filter page that applies but has no conditions is not mentioned beside the count.
  const bool filtered = filterPage_->Applies() && !filterPage_->Filter().conditions.empty();
  rowCount_->setText(filtered ? tr("%1 个号码（经缩水）").arg(proxy_->rowCount())
                              : tr("%1 个号码").arg(proxy_->rowCount()));
}

// Three numberings meet here: the table's rows are the proxy's, mapToSource turns one into a row
// of the model, and CandidateOf turns that into an index into input_->candidates and
// input_->counts. Leaving out a step would pick a wrong code once the table is sorted or filtered.
std::optional<std::size_t> AnalysisWindow::CurrentCandidate() const {
  const QModelIndex current = table_->selectionModel()->currentIndex();
  if (!current.isValid()) return std::nullopt;
  return model_->CandidateOf(proxy_->mapToSource(current).row());
}

// The lists are emptied before the candidate is looked up, so losing the current row also removes
// the files and the text of the previous code.
void AnalysisWindow::OnCurrentRowChanged() {
  whichFiles_->clear();
  fileText_->clear();
  const std::optional<std::size_t> candidate = CurrentCandidate();
  if (!candidate) {
    chart_->SetSelectedKey(std::nullopt);
    return;
  }
  chart_->SetSelectedKey(input_->counts[*candidate]);
  const int code = CandidateCode(input_->candidates[*candidate]);
  for (const std::size_t file : input_->codeSets->FilesHolding(code)) {
    auto* item = new QListWidgetItem(PathForDisplay(input_->paths[file]), whichFiles_);
    // The list elides long paths in the middle, so the tooltip carries the whole one.
    item->setToolTip(item->text());
    // The file's index is kept with the item because the list's rows are not file indexes: if only
    // files 2 and 7 hold the code, row 1 stands for file 7.
    item->setData(Qt::UserRole, static_cast<qulonglong>(file));
  }
}

// The text is read again: the view keeps codes, not texts. Each occurrence
// is found in the bytes by the counting rule and marked where it shows.
void AnalysisWindow::ShowFile(int whichFilesRow) {
  const std::optional<std::size_t> candidate = CurrentCandidate();
  QListWidgetItem* item = whichFiles_->item(whichFilesRow);
  // A row of -1, which means no current file, gives a null item, and the text is then left alone.
  if (!candidate || !item) return;
  const std::string& path = input_->paths[item->data(Qt::UserRole).toULongLong()];
  const TextRead read = ReadTextFile(path);
  if (read.error) {
    // Emptied before the message is shown, so the text of the file chosen earlier does not stay on
    // view as if it were this one's.
    fileText_->clear();
    prompter_.Show(FailureText(*read.error));
    return;
  }
  const std::string& code = input_->candidates[*candidate];
  // The offsets count bytes in read.text, while the marks that come back are positions in the text
  // as shown, which is what a QTextCursor takes.
  const MarkedText marked =
      MarkForDisplay(read.text, OccurrenceOffsets(read.text, code), code.size());
  fileText_->setPlainText(marked.text);
  QList<QTextEdit::ExtraSelection> marks;
  for (const MarkedText::Mark& mark : marked.marks) {
    QTextEdit::ExtraSelection selection;
    selection.cursor = QTextCursor(fileText_->document());
    // The first call puts both anchor and position at the start, the second moves the position
    // only: a mark at 10 of length 4 selects 10 to 14. The cursors refer to the document's present
    // text, so they are made after setPlainText.
    selection.cursor.setPosition(static_cast<int>(mark.start));
    selection.cursor.setPosition(static_cast<int>(mark.start + mark.length),
                                 QTextCursor::KeepAnchor);
    selection.format.setBackground(palette().color(QPalette::Highlight));
    selection.format.setForeground(palette().color(QPalette::HighlightedText));
    marks.append(selection);
  }
  // This replaces the marks of the file shown before, and with an empty list simply removes them.
  fileText_->setExtraSelections(marks);
  if (!marks.isEmpty()) {
    // A copy of the first mark's cursor, so clearing its selection leaves the mark itself in
    // place. The box's own cursor then sits at the end of that mark with nothing selected, and the
    // view scrolls to it.
    QTextCursor first = marks.first().cursor;
    first.clearSelection();
    fileText_->setTextCursor(first);
    fileText_->ensureCursorVisible();
  }
}

// The draw box takes numbers of the tally's length, and says how long.
void AnalysisWindow::ShowDrawLength(int digits) {
  draw_->setPlaceholderText(digits == 3   ? tr("三位数字")
                            : digits == 5 ? tr("五位数字")
                                          : tr("四位数字"));
  // The pattern also accepts a number that is still too short, so Enter works on one and CheckDraw
  // has to test the length itself and say what is wrong.
  drawValidator_->setRegularExpression(
      QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digits)));
  // A draw typed for a longer tally is cut to what the box now takes.
  if (draw_->text().size() > digits) draw_->setText(draw_->text().left(digits));
}

// Without a tally or with an empty box there are no standings and the result list is hidden; with
// a tally, text that is not a draw number shows one line saying how many digits are needed. In
// each of these cases the empty lists still reach the model and the chart, so the marks of an
// earlier draw go away.
void AnalysisWindow::CheckDraw(const QString& draw) {
  drawResult_->clear();
  const std::string number = draw.toStdString();
  std::vector<CandidateStanding> standings;
  const int digits = input_ ? input_->digits : kDefaultDigits;
  if (input_ && IsDrawNumber(number, digits)) {
    standings = DrawStanding(input_->type, digits).Stand(input_->codeSets->counts(), number);
  }
  std::vector<std::string> candidates;
  std::vector<std::uint32_t> counts;
  for (const CandidateStanding& standing : standings) {
    candidates.push_back(standing.candidate);
    counts.push_back(standing.files);
    // An item made with a parent belongs to it, so the clear() at the next check deletes these and
    // the file lines below them.
    auto* item = new QTreeWidgetItem(
        drawResult_, {QString::fromStdString(standing.candidate) + QStringLiteral("  ") +
                      GroupFigures(standing.files, standing.groupRank, standing.groupSize)});
    for (const std::size_t file : input_->codeSets->FilesHolding(standing.code)) {
      new QTreeWidgetItem(item, {PathForDisplay(input_->paths[file])});
    }
  }
  // Expanding affects only items already there, so it waits until the files have been added.
  drawResult_->expandAll();
  drawResult_->setVisible(!standings.empty());
  if (!draw.isEmpty() && standings.empty() && input_) {
    drawResult_->setVisible(true);
    new QTreeWidgetItem(drawResult_, {digits == 3   ? tr("开奖号码须为三位数字")
                                      : digits == 5 ? tr("开奖号码须为五位数字")
                                                    : tr("开奖号码须为四位数字")});
  }
  // The table is marked by code but the chart by file count: three candidates found in 3, 3 and 8
  // files mark three codes, yet only the bars of 3 and 8.
  model_->SetMarked(candidates);
  chart_->SetMarkedKeys(std::move(counts));
}

void AnalysisWindow::CopySelectedRows() {
  const QList<int> rows = SelectedRows(*table_);
  // With nothing selected the clipboard keeps what it held.
  if (rows.isEmpty()) return;
  QApplication::clipboard()->setText(
      TabSeparatedRows(CellsOf(*proxy_, rows, CodeTableModel::kValueRole)));
}

// The rows come from the proxy, so the export holds what the table lists under its present filter
// and sort order, whatever is selected.
void AnalysisWindow::ExportCsv() {
  SaveExport(prompter_, CsvBytes(CellsOf(*proxy_, AllRows(*proxy_), CodeTableModel::kValueRole)),
             tr("统计分析.csv").toStdString(), "*.csv");
}

void AnalysisWindow::ExportXlsx() {
  std::string why;
  const std::optional<std::string> bytes =
      XlsxBytes(CellsOf(*proxy_, AllRows(*proxy_), CodeTableModel::kValueRole), &why);
  // On failure the reason written to why is shown and nothing is passed to SaveExport.
  if (!bytes) {
    prompter_.Show(tr("无法生成 XLSX 文件：").toStdString() + why);
    return;
  }
  SaveExport(prompter_, *bytes, tr("统计分析.xlsx").toStdString(), "*.xlsx");
}

void AnalysisWindow::ExportChartPng() {
  SaveExport(prompter_, chart_->PngBytes(), tr("分布图.png").toStdString(), "*.png");
}

}  // namespace vextora
