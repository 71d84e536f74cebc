/*
 * Shows a draws file as a trend table, a figures table and notes, and recomputes them on a worker
 * as the choices change. Changes go through Request, which starts a run or, while one is busy,
 * notes that another is wanted. Start gathers the controls into a TrendRequest; when the run ends,
 * Show displays its outcome and a noted run follows. The last file is kept and handed to later
 * runs while path and length stay the same, unless a new reading is asked for. A file remembered
 * in the settings waits until the page is first shown.
 */
#include "app/trend_page.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "app/display_text.h"
#include "app/draw_line_text.h"
#include "app/export_file.h"
#include "app/failure_text.h"
#include "app/history_table_model.h"
#include "app/period_choice_model.h"
#include "app/tab_order.h"
#include "app/table_export.h"
#include "app/trend_model.h"
#include "app/window_settings.h"

namespace vextora {

namespace {

// Wide enough for millions of draws; "all" below it.
constexpr int kMostDraws = 99'999'999;

QPushButton* Button(const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  // Inside a dialog an auto-default button would also answer Enter, which in the path box is meant
  // to load the file.
  button->setAutoDefault(false);
  return button;
}

// The buddy gets the focus when the label's mnemonic is pressed. It needs its parent already set,
// as the label is placed beside it.
QLabel* Label(const QString& text, QWidget* buddy) {
  auto* label = new QLabel(text, buddy->parentWidget());
  label->setBuddy(buddy);
  return label;
}

QTableView* Table(QAbstractItemModel* model, QWidget* parent) {
  auto* table = new QTableView(parent);
  table->setModel(model);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setTabKeyNavigation(false);  // Tab goes on to the next control
  table->setWordWrap(false);
  table->verticalHeader()->hide();
  // Rows of one height are laid out without asking each row: a long window
  // scrolls as a short one.
  table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
  return table;
}

QString PeriodShown(const std::string& period) {
  return QString::fromStdString(PeriodText(period));
}

}  // namespace

TrendPage::TrendPage(Prompter& prompter, QWidget* parent) : QWidget(parent), prompter_(prompter) {
  draws_ = new QLineEdit(this);
  draws_->setObjectName(QStringLiteral("historyDraws"));
  draws_->setPlaceholderText(tr("每行“期号 开奖号码”，或开奖网站导出的表格"));
  auto* choose = Button(QStringLiteral("..."), this);
  auto* read = Button(tr("读取"), this);
  last_ = new QSpinBox(this);
  // The box shows its special text at the minimum, so 0 reads as 全部; ChosenWindow turns it into no
  // limit.
  last_->setRange(0, kMostDraws);
  last_->setSpecialValueText(tr("全部"));
  last_->setKeyboardTracking(false);  // one run for a number typed, not one per digit
  asOf_ = new QComboBox(this);
  periods_ = new PeriodChoiceModel(asOf_);
  asOf_->setModel(periods_);
  // Measuring a million periods for the box's width would take a while.
  asOf_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  asOf_->setMinimumContentsLength(12);
  event_ = new QComboBox(this);
  // Needs event_ to exist. events_ is still empty here, so the list starts on Straight where the
  // length has it.
  ListEvents();

  window_ = new QLabel(this);
  window_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* pastOnly = new QLabel(tr("这些数字只描述过去：对公平的开奖，它们对下一期毫无预示。"), this);
  pastOnly->setWordWrap(true);

  trendModel_ = new TrendModel(this);
  trend_ = Table(trendModel_, this);
  trend_->setObjectName(QStringLiteral("trendTable"));
  trend_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Narrow digit columns, wide enough for a gap of three digits or a position's name.
  int digitWidth = trend_->fontMetrics().horizontalAdvance(QStringLiteral("000"));
  // Measured over the longest number, so the width still fits when SetDigits changes the length.
  for (int position = 0; position < kMaxDigits; ++position) {
    digitWidth = std::max(
        digitWidth, trend_->fontMetrics().horizontalAdvance(PositionTitle(position, kMaxDigits)));
  }
  // The style's own minimum could be wider than a digit column and would override the width set
  // next.
  trend_->horizontalHeader()->setMinimumSectionSize(1);
  trend_->horizontalHeader()->setDefaultSectionSize(digitWidth + 8);
  const int wide = trend_->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 12;
  trend_->setColumnWidth(TrendModel::kPeriod, wide);
  // Sized from the model's own header text, so a translated title fits as well.
  trend_->setColumnWidth(
      TrendModel::kNumber,
      trend_->fontMetrics().horizontalAdvance(
          trendModel_->headerData(TrendModel::kNumber, Qt::Horizontal, Qt::DisplayRole)
              .toString()) +
          12);

  figuresModel_ = new HistoryTableModel(this);
  // The view sits on this proxy, so its row numbers are those of the sorted order. Copying and
  // exporting read cells through sorted_, not figuresModel_, or they would pick other rows than
  // the ones shown.
  sorted_ = new QSortFilterProxyModel(this);
  sorted_->setSourceModel(figuresModel_);
  sorted_->setSortRole(HistoryTableModel::kSortRole);
  figures_ = Table(sorted_, this);
  figures_->setObjectName(QStringLiteral("historyFigures"));
  figures_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  figures_->setSortingEnabled(true);
  figures_->sortByColumn(HistoryTableModel::kClass, Qt::AscendingOrder);  // hottest first
  figures_->horizontalHeader()->setStretchLastSection(true);

  notes_ = new QPlainTextEdit(this);
  notes_->setReadOnly(true);
  notes_->setTabChangesFocus(true);
  // Past 1000 lines the text box drops lines from the top. Notes on the selection are added after
  // the bad lines, so they survive a file full of errors.
  notes_->setMaximumBlockCount(1000);

  auto* copy = Button(tr("复制"), this);
  auto* csv = Button(tr("导出 CSV..."), this);
  auto* xlsx = Button(tr("导出 XLSX..."), this);

  auto* drawsRow = new QHBoxLayout;
  drawsRow->addWidget(draws_, 1);
  drawsRow->addWidget(choose);
  drawsRow->addWidget(read);
  auto* form = new QFormLayout;
  form->addRow(Label(tr("开奖号码文件(&W)"), draws_), drawsRow);
  auto* choices = new QHBoxLayout;
  choices->addWidget(Label(tr("最近几期(&N)"), last_));
  choices->addWidget(last_);
  choices->addWidget(Label(tr("在此期之前(&B)"), asOf_));
  choices->addWidget(asOf_);
  choices->addWidget(Label(tr("统计对象(&E)"), event_));
  choices->addWidget(event_);
  choices->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(copy);
  buttons->addWidget(csv);
  buttons->addWidget(xlsx);
  auto* right = new QWidget(this);
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  rightLayout->addWidget(pastOnly);
  rightLayout->addWidget(figures_, 1);
  rightLayout->addLayout(buttons);
  auto* tables = new QSplitter(Qt::Horizontal, this);
  tables->addWidget(trend_);
  tables->addWidget(right);
  tables->setStretchFactor(0, 3);
  tables->setStretchFactor(1, 2);
  auto* results = new QSplitter(Qt::Vertical, this);
  results->addWidget(tables);
  results->addWidget(notes_);
  results->setStretchFactor(0, 4);
  results->setStretchFactor(1, 1);
  results->setChildrenCollapsible(false);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(choices);
  layout->addWidget(window_);
  layout->addWidget(results, 1);

  // Buttons whose caption says enough reuse it; "...", the boxes and the tables need a name of
  // their own for screen readers.
  const std::pair<QWidget*, QString> names[] = {
      {draws_, tr("开奖号码文件")}, {choose, tr("选择开奖号码文件")},
      {read, read->text()},         {last_, tr("最近几期")},
      {asOf_, tr("在此期之前")},    {event_, tr("统计对象")},
      {window_, tr("所看的开奖")},  {trend_, tr("走势图")},
      {figures_, tr("遗漏与冷热")}, {copy, copy->text()},
      {csv, csv->text()},           {xlsx, xlsx->text()},
      {notes_, tr("走势说明")},
  };
  for (const auto& [control, name] : names) control->setAccessibleName(name);
  SetTabOrder(
      {draws_, choose, read, last_, asOf_, event_, trend_, figures_, copy, csv, xlsx, notes_});

  // Copy answers in the figures table only, so the other boxes keep their own.
  auto* copyRows = new QAction(tr("复制选中的行"), figures_);
  copyRows->setShortcut(QKeySequence::Copy);
  copyRows->setShortcutContext(Qt::WidgetShortcut);
  figures_->addAction(copyRows);
  connect(copyRows, &QAction::triggered, this, &TrendPage::CopySelectedRows);

  // Connected last, after the boxes are filled, so that building the page asks for no run.
  connect(choose, &QPushButton::clicked, this, &TrendPage::ChooseDraws);
  connect(read, &QPushButton::clicked, this, &TrendPage::Load);
  connect(draws_, &QLineEdit::returnPressed, this, &TrendPage::Load);
  connect(last_, &QSpinBox::valueChanged, this, &TrendPage::Recompute);
  connect(asOf_, &QComboBox::currentIndexChanged, this, &TrendPage::Recompute);
  connect(event_, &QComboBox::currentIndexChanged, this, &TrendPage::Recompute);
  connect(copy, &QPushButton::clicked, this, &TrendPage::CopySelectedRows);
  connect(csv, &QPushButton::clicked, this, &TrendPage::ExportCsv);
  connect(xlsx, &QPushButton::clicked, this, &TrendPage::ExportXlsx);
  // The finished outcome is shown even when another run is waiting. Start then reads the controls
  // afresh, so three changes made during one run cost a single further run. The flags are cleared
  // before it starts, so that changes during the new run are noted anew.
  connect(&task_, &BackgroundTask::ended, this, [this](const std::any& outcome) {
    Show(std::any_cast<std::shared_ptr<const TrendOutcome>>(outcome));
    if (!again_) return;
    again_ = false;
    Start(std::exchange(readAgain_, false));
  });
}

QString TrendPage::Title() { return tr("走势"); }

void TrendPage::Load() { Request(true); }

// A change while the first file is still being read counts too: that run took the earlier choices,
// so another has to follow.
void TrendPage::Recompute() {
  // Before a file is read there is nothing to compute.
  if (file_ || task_.Busy()) Request(false);
}

bool TrendPage::IsRunning() const { return task_.Busy(); }

// With no remembered file the page stays as it is. A hidden page only marks the reading as due,
// and showEvent carries it out; a visible one reads at once, as no show event would follow.
void TrendPage::RestoreSettings(const WindowSettings& settings) {
  if (settings.historyDrawsFile.empty()) return;
  SetDrawsPath(settings.historyDrawsFile);
  readOnShow_ = !isVisible();
  if (!readOnShow_) Load();
}

void TrendPage::SaveSettings(WindowSettings& settings) const {
  // Saves the path's bytes rather than the displayed text, so a name that had to be decoded for
  // display can be opened again next time.
  settings.historyDrawsFile = TypedPath();
}

// A remembered file is read once the page is looked at, not whenever the
// analysis window opens.
void TrendPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!readOnShow_) return;
  readOnShow_ = false;
  Load();
}

void TrendPage::ChooseDraws() {
  const QString path =
      QFileDialog::getOpenFileName(this, tr("选择开奖号码文件"), PathForQt(TypedPath()),
                                   tr("开奖号码 (*.txt *.csv *.tsv);;所有文件 (*)"));
  // Cancelled: the path and the results stay as they are.
  if (path.isEmpty()) return;
  SetDrawsPath(PathBytes(path));
  Load();
}

// The bytes and the text must be set together, since TypedPath compares the two to tell whether
// the box was edited. Nothing is read here; the caller asks for that.
void TrendPage::SetDrawsPath(const std::string& path) {
  shownPath_ = path;
  draws_->setText(PathForDisplay(path));
}

// A name that is not UTF-8 (GBK, from a Windows archive) shows decoded: its
// bytes are kept for as long as the box shows it.
std::string TrendPage::TypedPath() const {
  // Equal text means the box still shows the path set last, so its exact bytes are returned.
  // Edited text no longer belongs to them and is converted on its own.
  return draws_->text() == PathForDisplay(shownPath_) ? shownPath_ : PathBytes(draws_->text());
}

// The events draws of the page's length have, the one chosen kept where the
// length has it.
void TrendPage::ListEvents() {
  // Taken before events_ is replaced, because the index belongs to the old list. An index of -1,
  // nothing selected, counts as 0.
  const HistoryEvent chosen =
      events_.empty() ? HistoryEvent::Straight
                      : events_[static_cast<std::size_t>(std::max(event_->currentIndex(), 0))];
  events_ = HistoryEventsOf(digits_);
  // Clearing and refilling moves the current index, and each move would otherwise call Recompute.
  // A caller that needs a run asks for it itself.
  const QSignalBlocker quiet(event_);
  event_->clear();
  for (const HistoryEvent event : events_) event_->addItem(HistoryTableModel::EventTitle(event));
  const auto kept = std::ranges::find(events_, chosen);
  event_->setCurrentIndex(kept == events_.end() ? 0 : static_cast<int>(kept - events_.begin()));
}

// The event list changes at once, the tables only with the next run. If the path box was emptied
// since the last reading, a run is still requested: Start then clears the results of the old
// length.
void TrendPage::SetDigits(int digits) {
  if (digits == digits_) return;
  digits_ = digits;
  ListEvents();
  // A file read for another length is read again for this one.
  if (!filePath_.empty() || !TypedPath().empty()) {
    // The reading due at the first showing will use the new length anyway.
    if (readOnShow_) return;
    Request(true);
  }
}

void TrendPage::Request(bool readAgain) {
  // This request covers the reading that was waiting for the page to be shown; left set, the flag
  // would cause a second one.
  readOnShow_ = false;
  if (task_.Busy()) {
    again_ = true;
    // Once a new reading is wanted it stays wanted: a later change of the window or event alone
    // must not downgrade it.
    readAgain_ = readAgain_ || readAgain;
    return;
  }
  Start(readAgain);
}

WindowChoice TrendPage::ChosenWindow() const {
  WindowChoice choice;
  // Left unset for 0, which stands for all draws; 30 asks for the last 30.
  if (last_->value() > 0) choice.last = static_cast<std::size_t>(last_->value());
  choice.asOf = periods_->PeriodAt(asOf_->currentIndex());
  return choice;
}

// Called only with no run under way: by Request after its check, and when a run has ended. The
// controls are read here, on the window's thread, so the job works on copies of the choices.
void TrendPage::Start(bool readAgain) {
  const std::string path = TypedPath();
  if (path.empty()) {
    // The file goes before the periods: emptying the list can change the box's index and call
    // Recompute, which finds nothing to do without a file or a run. Later changes are ignored
    // likewise until a path is loaded.
    file_.reset();
    filePath_.clear();
    periods_->SetPeriods(nullptr);
    Clear();
    notes_->clear();
    return;
  }
  TrendRequest request;
  request.drawsPath = path;
  // Path and length must both match, because the numbers were read for one length. A file that
  // failed to read is reused as well, so changing the event repeats its error without trying the
  // disk; Load tries again.
  if (!readAgain && path == filePath_ && fileDigits_ == digits_) request.file = file_;
  request.choice = ChosenWindow();
  request.event = events_[static_cast<std::size_t>(std::max(event_->currentIndex(), 0))];
  request.digits = digits_;
  window_->setText(tr("正在计算……"));
  task_.Start(TrendJob(std::move(request)));
}

// Leaves the notes alone: Show has already written the reason for the empty tables there.
void TrendPage::Clear() {
  window_->clear();
  trendModel_->SetRows(nullptr, nullptr);
  figuresModel_->SetFigures(nullptr, {});
}

void TrendPage::Show(const std::shared_ptr<const TrendOutcome>& outcome) {
  file_ = outcome->file;
  // The run's own path and length, not the current ones: the box may have been edited or the
  // length changed meanwhile, and Start compares against these to decide on reuse.
  filePath_ = outcome->drawsPath;
  fileDigits_ = outcome->digits;
  if (outcome->fileRead) {
    // The period chosen stays while the file still holds it (the run, or
    // one asked for since, used it); otherwise the latest, as the run did.
    const QSignalBlocker quiet(asOf_);
    // Remembered by name, since its row can move when the file has gained or lost periods. It must
    // be taken before SetPeriods replaces the list and looked up after.
    const std::optional<std::string> chosen = periods_->PeriodAt(asOf_->currentIndex());
    periods_->SetPeriods(outcome->periods);
    asOf_->setCurrentIndex(periods_->RowOf(chosen));
  }
  ShowNotes(*outcome);
  const HistoryWindow& window = outcome->selection.window;
  if (outcome->file->error || outcome->selection.fault) {
    Clear();
  } else {
    // These pointers share ownership of the whole outcome while pointing at parts of it. Nothing
    // is copied, and the outcome lives for as long as the model holds either one.
    trendModel_->SetRows(std::shared_ptr<const HistoryWindow>(outcome, &window),
                         std::shared_ptr<const std::vector<TrendRow>>(outcome, &outcome->rows),
                         outcome->digits);
    figuresModel_->SetFigures(outcome->values, outcome->figures);
    figures_->resizeColumnsToContents();  // measures the first rows only, however many
    // front() and back() rely on a selection without fault holding at least one draw.
    window_->setText(tr("%1：期 %2 至 %3，共 %4 期")
                         .arg(HistoryTableModel::EventTitle(outcome->event),
                              PeriodShown(window.periods.front()),
                              PeriodShown(window.periods.back()))
                         .arg(window.numbers.size()));
    trend_->scrollToBottom();  // the newest draw, as a 走势图 is read
  }
  // Sent for a failed run too, once the notes and the cleared tables are in place, but not when
  // Start merely clears the page for an empty path.
  emit shown();
}

// A file that could not be read gives its error alone. Otherwise the lines that could not be used
// come first, and the draws read beside them still count. Path and length come from the outcome,
// as the page's may have changed since.
void TrendPage::ShowNotes(const TrendOutcome& outcome) {
  notes_->clear();
  const DrawsFile& file = *outcome.file;
  if (file.error) {
    notes_->appendPlainText(QString::fromStdString(FailureText(*file.error)));
    return;
  }
  for (const DrawLineError& error : file.list.errors) {
    notes_->appendPlainText(DrawLineText(outcome.drawsPath, error, outcome.digits));
  }
  if (outcome.selection.digitNamesOfDifferentLengths) {
    notes_->appendPlainText(
        tr("注意：期号都是数字但位数不同，按名称排序（“999” 排在 “1000” 之后），不是按数值"));
  }
  // The run already dropped a period missing from the file, so one still set here is in the file
  // but has no draws before it.
  if (outcome.selection.fault) {
    notes_->appendPlainText(
        outcome.choice.asOf ? tr("期 %1 之前没有开奖号码").arg(PeriodShown(*outcome.choice.asOf))
                            : tr("开奖号码文件中没有开奖号码"));
  }
}

// Serves both the button and the copy shortcut. With nothing selected the clipboard keeps its
// contents.
void TrendPage::CopySelectedRows() {
  const QList<int> rows = SelectedRows(*figures_);
  if (rows.isEmpty()) return;
  QApplication::clipboard()->setText(
      TabSeparatedRows(CellsOf(*sorted_, rows, HistoryTableModel::kCsvRole)));
}

// Exports the whole table whatever is selected, in the order it is sorted on screen.
void TrendPage::ExportCsv() {
  SaveExport(prompter_, CsvBytes(CellsOf(*sorted_, AllRows(*sorted_), HistoryTableModel::kCsvRole)),
             tr("遗漏与冷热.csv").toStdString(), "*.csv");
}

void TrendPage::ExportXlsx() {
  std::string why;
  const std::optional<std::string> bytes =
      XlsxBytes(CellsOf(*sorted_, AllRows(*sorted_), HistoryTableModel::kValueRole), &why);
  // Building the workbook can fail, so it is done before SaveExport; on failure the reason is
  // shown and nothing is saved.
  if (!bytes) {
    prompter_.Show(tr("无法生成 XLSX 文件：").toStdString() + why);
    return;
  }
  SaveExport(prompter_, *bytes, tr("遗漏与冷热.xlsx").toStdString(), "*.xlsx");
}

}  // namespace vextora
