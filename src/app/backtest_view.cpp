/*
 * Lets the user choose period folders, a draws file, a type and a number of top groups, runs the
 * backtest as a background job and shows the findings as sentences, figures, charts, tables and
 * notes. Start empties the page and hands the job a copy of the typed settings; ShowOutcome fills
 * the page when the task has ended. shown_ holds the outcome on display: the evidence is drawn
 * from it, so a new price or payout needs no new run, while a new type, digit count or number of
 * groups marks the figures as the earlier run's.
 */
#include "app/backtest_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCollator>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "analysis/evidence_text.h"
#include "analysis/percent_text.h"
#include "app/bar_chart.h"
#include "app/display_text.h"
#include "app/draw_line_text.h"
#include "app/evidence_sentences.h"
#include "app/export_file.h"
#include "app/failure_text.h"
#include "app/result_table.h"
#include "app/tab_order.h"
#include "app/table_export.h"
#include "app/type_titles.h"
#include "app/window_settings.h"

namespace vextora {

namespace {

// The header fixes the number of columns, so the cells given to AppendRow must come in the
// header's order.
QTableWidget* Table(const QStringList& header, QWidget* parent) {
  auto* table = new QTableWidget(0, static_cast<int>(header.size()), parent);
  ShapeResultTable(*table);
  table->setHorizontalHeaderLabels(header);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setTabKeyNavigation(false);  // Tab goes on to the next control
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->verticalHeader()->hide();
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  return table;
}

// The buddy gets the focus when the letter after & in text is pressed with Alt. The label takes
// the buddy's parent, so the buddy needs its parent before it comes here.
QLabel* Label(const QString& text, QWidget* buddy) {
  auto* label = new QLabel(text, buddy->parentWidget());
  label->setBuddy(buddy);
  return label;
}

// What a cell sorts by: the figure it stands for, not its text, so that 10
// comes after 9 and 0.5% before 12.5%.
constexpr int kFigureRole = Qt::UserRole;

// A cell that sorts by its figure; cells without one (a figure there is none
// of) before those with one. Text cells sort as people read numbers in
// names: p9 before p10.
class Cell : public QTableWidgetItem {
 public:
  // An invalid figure: none.
  explicit Cell(const QString& text, const QVariant& figure = {}) : QTableWidgetItem(text) {
    // Left unset when there is no figure, so that operator< can tell a missing figure from zero.
    if (figure.isValid()) setData(kFigureRole, figure);
  }

  bool operator<(const QTableWidgetItem& other) const override {
    const QVariant mine = data(kFigureRole);
    const QVariant theirs = other.data(kFigureRole);
    if (mine.isValid() && theirs.isValid()) return mine.toDouble() < theirs.toDouble();
    // With one figure between the two, the cell without it is the lesser: a dash sorts below 0.
    // Swapping the cells turns the answer round, as a strict order needs.
    if (mine.isValid() != theirs.isValid()) return theirs.isValid();
    // Made once: a collator is slow to make and a sort compares often. Qt's
    // collator for the C locale compares codes and ignores numeric mode:
    // English collation, neutral for names of digits and letters, there.
    static const QCollator names = [] {
      const QLocale locale =
          QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
      QCollator collator(locale);
      collator.setNumericMode(true);
      return collator;
    }();
    return names.compare(text(), other.text()) < 0;
  }
};

QTableWidgetItem* TextCell(const QString& text) {
  // A Cell rather than a plain item, whose comparison of the texts would put p10 before p9.
  auto* item = new Cell(text);
  item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return item;
}

// A figure, right-aligned as numbers are.
QTableWidgetItem* FigureCell(const QString& text, const QVariant& figure) {
  auto* item = new Cell(text, figure);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

template <typename Number>
QTableWidgetItem* NumberCell(Number number) {
  // The double holds whole numbers exactly up to 2^53, so counts below that sort without ties that
  // are not there.
  return FigureCell(QString::number(number), static_cast<double>(number));
}

// The cell shows text but sorts by figure, so two values that read alike after rounding still
// stand in their true order.
QTableWidgetItem* TextNumberCell(const std::string& text, double figure) {
  return FigureCell(QString::fromStdString(text), figure);
}

// Shown for a figure there is none of.
const QString kNoFigure = QStringLiteral("\u2014");

// An amount of money: digits, with at most two decimals; never negative.
QRegularExpressionValidator* AmountValidator(QObject* parent) {
  // Lets 12.50 and .5 through, but not 12.505 or -1. The empty text and a lone point match too, so
  // a box can be emptied; TypedStake decides whether there is an amount.
  return new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[0-9]{0,9}(\\.[0-9]{0,2})?")), parent);
}

// text is a copy because validate takes a reference it may write to. The edit must have a
// validator.
bool Acceptable(const QLineEdit& edit, QString text) {
  int position = 0;
  return edit.validator()->validate(text, position) == QValidator::Acceptable;
}

// The table's sorting is off while rows are added (see ShowResult).
void AppendRow(QTableWidget* table, const QList<QTableWidgetItem*>& cells) {
  const int row = table->rowCount();
  table->insertRow(row);
  // The table takes ownership of the cells. With sorting on, filling the sorted column could move
  // the row at once, and the cells after it would land in another row.
  for (int c = 0; c < cells.size(); ++c) table->setItem(row, c, cells[c]);
}

// Up to kNotesShownPerKind notes, then one line for the rest.
template <typename Note, typename More>
void AppendSome(QPlainTextEdit* notes, const std::vector<std::string>& periods, Note note,
                More more) {
  // For three periods more than kNotesShownPerKind, the first kNotesShownPerKind get a line each
  // and more(3) ends the list; at the limit or below there is no closing line.
  for (std::size_t i = 0; i < periods.size() && i < kNotesShownPerKind; ++i) {
    notes->appendPlainText(note(PathForDisplay(periods[i])));
  }
  if (periods.size() > kNotesShownPerKind) {
    notes->appendPlainText(more(static_cast<qulonglong>(periods.size() - kNotesShownPerKind)));
  }
}

}  // namespace

// The controls are made and filled before the signals are connected, so filling them calls no slot
// of the view. SetRunning at the end puts the controls into their idle state.
BacktestView::BacktestView(Prompter& prompter, QWidget* parent)
    : QWidget(parent), prompter_(prompter) {
  root_ = new QLineEdit(this);
  root_->setObjectName(QStringLiteral("backtestRoot"));
  root_->setPlaceholderText(tr("每期一个子文件夹"));
  draws_ = new QLineEdit(this);
  draws_->setObjectName(QStringLiteral("backtestDraws"));
  draws_->setPlaceholderText(tr("每行“期号 开奖号码”"));
  auto* chooseRoot = new QPushButton(QStringLiteral("..."), this);
  auto* chooseDraws = new QPushButton(QStringLiteral("..."), this);
  type_ = new QComboBox(this);
  // Titles for the default length; SetType puts others in their place when it is given a digit
  // count that differs from digits_.
  type_->addItems(TypeTitles());
  start_ = new QPushButton(tr("开始回测"), this);
  cancel_ = new QPushButton(tr("取消"), this);
  progress_ = new QProgressBar(this);
  // 0 to 1 with the value 0 is an empty bar at rest; a range of 0 to 0 would show Qt's moving busy
  // bar.
  progress_->setRange(0, 1);
  progress_->setValue(0);

  pick_ = new QSpinBox(this);
  pick_->setRange(1, 9999);
  auto* strategy = new QGroupBox(tr("策略：每期买共识最高的前几组号码，每个号码一注"), this);
  price_ = new QLineEdit(strategy);
  payout_ = new QLineEdit(strategy);
  for (QLineEdit* amount : {price_, payout_}) {
    amount->setValidator(AmountValidator(amount));
    amount->setPlaceholderText(tr("金额"));
  }
  // The tickets' figures in one row, their money below.
  const QString figureNames[kStrategyFigures] = {
      tr("注数"), tr("中奖注数"), tr("中奖期数"), tr("随机期望"),     tr("p 值"),
      tr("投入"), tr("返还"),     tr("净得"),     tr("随机期望净得"), tr("回报率"),
  };
  auto* strategyGrid = new QGridLayout(strategy);
  strategyGrid->addWidget(Label(tr("每注价格(&A)"), price_), 0, 0);
  strategyGrid->addWidget(price_, 0, 1);
  strategyGrid->addWidget(Label(tr("中一注得(&B)"), payout_), 1, 0);
  strategyGrid->addWidget(payout_, 1, 1);
  strategyGrid->setColumnMinimumWidth(2, 12);
  for (std::size_t f = 0; f < kStrategyFigures; ++f) {
    auto* value = new QLabel(kNoFigure, strategy);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    value->setAccessibleName(figureNames[f]);
    // Room for a value such as -12345.67 from the start, so that the grid does not shift when
    // amounts of that size replace the dashes.
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("-00000.00")));
    figures_[f] = value;
    // Five figures to a row, each a name and a value side by side from column 3 on: f = 7 gives
    // row 1 and column 3 + 2 * 2 = 7, with its value in column 8.
    const int row = static_cast<int>(f) / 5;
    const int column = 3 + 2 * (static_cast<int>(f) % 5);
    strategyGrid->addWidget(new QLabel(figureNames[f], strategy), row, column);
    strategyGrid->addWidget(value, row, column + 1);
  }
  // The last value column is 3 + 2 * 4 + 1 = 12; it takes the spare width, so the columns before
  // it stay close together.
  strategyGrid->setColumnStretch(12, 1);

  outOfDate_ = new QLabel(this);
  outOfDate_->setWordWrap(true);
  // The palette's link colour sets the line apart from the results and follows a light or dark
  // theme.
  outOfDate_->setForegroundRole(QPalette::Link);
  outOfDate_->hide();
  sentences_ = new QLabel(this);
  sentences_->setWordWrap(true);
  // Left to itself a QLabel guesses whether its text is rich, and a sentence with a < in it could
  // be taken for markup.
  sentences_->setTextFormat(Qt::PlainText);
  sentences_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Set after the interaction flags, which choose a focus policy of their own. With StrongFocus,
  // Tab reaches the sentences, so they can be selected from the keyboard.
  sentences_->setFocusPolicy(Qt::StrongFocus);
  QFont large = sentences_->font();
  large.setPointSizeF(large.pointSizeF() * 1.3);
  sentences_->setFont(large);

  notes_ = new QPlainTextEdit(this);
  notes_->setReadOnly(true);
  // Tab leaves the notes for the next control, although a text box would otherwise keep the key.
  notes_->setTabChangesFocus(true);
  // Past 1000 lines the oldest go, so a draws file full of unreadable lines cannot make the notes
  // grow without end.
  notes_->setMaximumBlockCount(1000);
  periods_ = Table({tr("期号"), tr("开奖号码"), tr("文件数"), tr("选中注数"), tr("中奖注数"),
                    tr("号码"), tr("出现文件数"), tr("组"), tr("组内号码数")},
                   this);
  forecasters_ = Table({tr("预测者"), tr("期数"), tr("命中"), tr("命中率"), tr("随机期望"),
                        tr("提升倍数"), tr("校正后 p")},
                       this);
  ranks_ = new BarChart(
      tr("最佳号码所在组"), tr("期数"),
      [](const BarChart::Bar& bar) { return tr("第 %1 组：%2 期").arg(bar.key).arg(bar.value); },
      this);
  calibration_ = new BarChart(
      tr("出现文件数"), tr("候选号码数"),
      [](const BarChart::Bar& bar) {
        // ShowResult gives the bars of this chart a reference; value_or is there because Bar's
        // reference is optional, and the bars of ranks_ have none.
        return tr("出现于 %1 个文件：开奖号码落在此 %2 个，随机期望 %3 个")
            .arg(bar.key)
            .arg(bar.value)
            .arg(QString::fromStdString(ExpectedText(bar.reference.value_or(0))));
      },
      this);
  calibration_->SetLegend(tr("开奖号码落在此"), tr("随机期望"), tr("有开奖号码落在此"));

  auto* rootRow = new QHBoxLayout;
  rootRow->addWidget(root_, 1);
  rootRow->addWidget(chooseRoot);
  auto* drawsRow = new QHBoxLayout;
  drawsRow->addWidget(draws_, 1);
  drawsRow->addWidget(chooseDraws);
  auto* form = new QFormLayout;
  form->addRow(Label(tr("期文件夹所在目录(&P)"), root_), rootRow);
  form->addRow(Label(tr("开奖号码文件(&W)"), draws_), drawsRow);
  auto* runRow = new QHBoxLayout;
  runRow->addWidget(Label(tr("统计类型(&T)"), type_));
  runRow->addWidget(type_);
  runRow->addWidget(Label(tr("前几组(&R)"), pick_));
  runRow->addWidget(pick_);
  runRow->addWidget(start_);
  runRow->addWidget(cancel_);
  runRow->addWidget(progress_, 1);

  auto* charts = new QSplitter(Qt::Horizontal, this);
  charts->addWidget(calibration_);
  charts->addWidget(ranks_);
  auto* tables = new QSplitter(Qt::Horizontal, this);
  tables->addWidget(forecasters_);
  tables->addWidget(periods_);
  auto* results = new QSplitter(Qt::Vertical, this);
  results->addWidget(charts);
  results->addWidget(tables);
  results->addWidget(notes_);
  results->setStretchFactor(0, 2);
  results->setStretchFactor(1, 3);
  results->setStretchFactor(2, 1);
  // Keeps a drag of a handle from shutting the charts, the tables or the notes out of sight.
  results->setChildrenCollapsible(false);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(runRow);
  layout->addWidget(strategy);
  layout->addWidget(outOfDate_);
  layout->addWidget(sentences_);
  layout->addWidget(results, 1);

  // Names for screen readers: the two choosing buttons show just three dots, and the tables and
  // charts have no label tied to them.
  const std::pair<QWidget*, QString> names[] = {
      {root_, tr("期文件夹所在目录")},
      {chooseRoot, tr("选择期文件夹所在目录")},
      {draws_, tr("开奖号码文件")},
      {chooseDraws, tr("选择开奖号码文件")},
      {type_, tr("统计类型")},
      {start_, start_->text()},
      {cancel_, cancel_->text()},
      {progress_, tr("回测进度")},
      {pick_, tr("前几组")},
      {price_, tr("每注价格")},
      {payout_, tr("中一注得")},
      {sentences_, tr("回测结论")},
      {calibration_, tr("各级开奖号码与随机期望")},
      {periods_, tr("各期结果")},
      {forecasters_, tr("预测者排行")},
      {ranks_, tr("最佳号码所在组")},
      {notes_, tr("回测说明")},
  };
  for (const auto& [control, name] : names) control->setAccessibleName(name);
  AddCopyAndExport(periods_, tr("回测各期.csv"));
  AddCopyAndExport(forecasters_, tr("回测预测者.csv"));
  // Follows the page as laid out, not the order the controls were made in: calibration_ stands
  // left of ranks_, and forecasters_ left of periods_.
  SetTabOrder({root_, chooseRoot, draws_, chooseDraws, type_, pick_, start_, cancel_, price_,
               payout_, sentences_, calibration_, ranks_, forecasters_, periods_, notes_});

  connect(chooseRoot, &QPushButton::clicked, this, &BacktestView::ChooseRoot);
  connect(chooseDraws, &QPushButton::clicked, this, &BacktestView::ChooseDraws);
  connect(start_, &QPushButton::clicked, this, &BacktestView::Start);
  connect(cancel_, &QPushButton::clicked, this, &BacktestView::Cancel);
  connect(type_, &QComboBox::currentIndexChanged, this, &BacktestView::MarkOutOfDate);
  connect(pick_, &QSpinBox::valueChanged, this, &BacktestView::MarkOutOfDate);
  // Price and payout merely turn counts into money, so the last result is shown anew at once. Type
  // and number of groups change the result itself, and are answered by MarkOutOfDate.
  for (QLineEdit* amount : {price_, payout_}) {
    connect(amount, &QLineEdit::textChanged, this, &BacktestView::ShowEvidence);
  }
  // std::any_cast throws on another type than the one stored, so this slot and the next must name
  // exactly what BacktestJob sends: JobSteps as progress, and a shared pointer to a const
  // BacktestOutcome as the result.
  connect(&thread_, &BackgroundTask::progressed, this, [this](const std::any& progress) {
    const auto steps = std::any_cast<JobSteps>(progress);
    ShowProgress(steps.done, steps.total);
  });
  connect(&thread_, &BackgroundTask::ended, this, [this](const std::any& outcome) {
    ShowOutcome(std::any_cast<std::shared_ptr<const BacktestOutcome>>(outcome));
  });
  SetRunning(false);
}

// Gives a table its copy and export actions. They are the table's children and go with it, so the
// table pointer their slots keep does not outlive it.
void BacktestView::AddCopyAndExport(QTableWidget* table, const QString& proposedName) {
  // Copy answers in the table only, so the other boxes keep their own.
  auto* copy = new QAction(tr("复制选中的行"), table);
  copy->setShortcut(QKeySequence::Copy);
  copy->setShortcutContext(Qt::WidgetShortcut);
  connect(copy, &QAction::triggered, this, [table] { CopySelectedRows(*table); });
  auto* csv = new QAction(tr("导出 CSV..."), table);
  connect(csv, &QAction::triggered, this,
          [this, table, proposedName] { ExportCsv(*table, proposedName); });
  table->addActions({copy, csv});
  // Shows the table's own actions as its right-click menu, so the menu and the shortcut run the
  // same action.
  table->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void BacktestView::CopySelectedRows(const QTableWidget& table) {
  const QList<int> rows = SelectedRows(table);
  // With nothing selected, the clipboard keeps what it holds.
  if (rows.isEmpty()) return;
  QApplication::clipboard()->setText(
      TabSeparatedRows(CellsOf(*table.model(), rows, Qt::DisplayRole)));
}

// Writes the whole table, selected or not, with the texts as shown. A QTableWidget sorts its own
// model, so the file has the rows in the order on screen.
void BacktestView::ExportCsv(const QTableWidget& table, const QString& proposedName) {
  SaveExport(prompter_, CsvBytes(CellsOf(*table.model(), AllRows(*table.model()), Qt::DisplayRole)),
             proposedName.toStdString(), "*.csv");
}

void BacktestView::SetType(StatType type, int digits) {
  if (digits != digits_) {
    // Emptying the box sends its index to -1 and filling it sends it back to 0. Unblocked, each
    // step would call MarkOutOfDate, the first with an index that stands for no type.
    const QSignalBlocker quiet(type_);
    digits_ = digits;
    type_->clear();
    type_->addItems(TypeTitles(digits));
  }
  type_->setCurrentIndex(IndexOfType(type, digits));
  // Called here as well because setCurrentIndex signals nothing when the index stays the same, as
  // it may when the digit count alone has changed.
  MarkOutOfDate();
}

void BacktestView::RestoreSettings(const WindowSettings& settings) {
  pick_->setValue(settings.backtestPick);
  // A stored amount the box would not take (a settings file edited by hand)
  // is left out.
  const std::pair<QLineEdit*, QString> amounts[] = {{price_, settings.backtestPrice},
                                                    {payout_, settings.backtestPayout}};
  // setText does not ask the validator, hence the check: a stored 1.5 is put back, while 1,5 or -2
  // leaves the box empty.
  for (const auto& [edit, text] : amounts)
    edit->setText(Acceptable(*edit, text) ? text : QString());
}

void BacktestView::SaveSettings(WindowSettings& settings) const {
  settings.backtestPick = pick_->value();
  // Kept as typed rather than as numbers, so the next run of the program shows the same text, and
  // an empty box stays empty.
  settings.backtestPrice = price_->text();
  settings.backtestPayout = payout_->text();
}

// Both Start and MarkOutOfDate read the controls through here, so a run and the later comparison
// with it rest on the same fields.
BacktestSettings BacktestView::TypedSettings() const {
  BacktestSettings settings{TypeAtIndex(type_->currentIndex(), digits_), pick_->value()};
  settings.digits = digits_;
  return settings;
}

std::optional<Stake> BacktestView::TypedStake() const {
  bool priceRead = false;
  bool payoutRead = false;
  // The validator lets only digits and a point through, which toDouble reads
  // alike in every locale; "." alone or an empty box is no amount.
  const double price = price_->text().toDouble(&priceRead);
  const double payout = payout_->text().toDouble(&payoutRead);
  // Both amounts or none: a price without a payout gives no stake, and the money figures stay
  // dashes.
  if (!priceRead || !payoutRead) return std::nullopt;
  return Stake{price, payout};
}

// The task's own slot, connected first, has cleared its busy state before ShowOutcome is called,
// so a receiver of finished() may start the next run.
bool BacktestView::IsRunning() const { return thread_.Busy(); }

void BacktestView::ChooseRoot() {
  const std::optional<std::string> folder = prompter_.ChooseFolder(
      tr("请选择目录").toStdString(), tr("选择每期文件夹所在的目录").toStdString(),
      PathBytes(root_->text()));
  // Without a chosen folder the box keeps the one it had.
  if (folder) root_->setText(PathForDisplay(*folder));
}

void BacktestView::ChooseDraws() {
  const QString path = QFileDialog::getOpenFileName(this, tr("选择开奖号码文件"), draws_->text(),
                                                    QStringLiteral("*.txt;;*"));
  // getOpenFileName returns an empty string when the dialog is cancelled; the old path then stays.
  if (!path.isEmpty()) draws_->setText(path);
}

void BacktestView::Start() {
  // Checked before anything is cleared: the task would turn a second job down, but by then the
  // page would be empty and shown_ gone.
  if (IsRunning()) return;
  if (root_->text().isEmpty() || draws_->text().isEmpty()) {
    prompter_.Show(tr("请选择期文件夹所在的目录和开奖号码文件。").toStdString());
    return;
  }
  periods_->setRowCount(0);
  forecasters_->setRowCount(0);
  ranks_->SetBars({});
  calibration_->SetBars({});
  calibration_->SetMarkedKeys({});
  notes_->clear();
  // Let go before the two calls that read it: with shown_ empty, ShowEvidence puts dashes in place
  // of the figures and MarkOutOfDate hides its line.
  shown_.reset();
  ShowEvidence();
  MarkOutOfDate();
  progress_->setRange(0, 0);  // busy until the periods are known
  SetRunning(true);
  thread_.Start(BacktestJob(PathBytes(root_->text()), PathBytes(draws_->text()), TypedSettings()));
}

// A request, no more: the page stays in its running state until the job has noticed the flag and
// its outcome reaches ShowOutcome.
void BacktestView::Cancel() { thread_.Cancel(); }

// price_ and payout_ are left usable during a run, since they are no part of its settings.
void BacktestView::SetRunning(bool running) {
  for (QWidget* control : QList<QWidget*>{root_, draws_, type_, pick_, start_}) {
    control->setEnabled(!running);
  }
  cancel_->setEnabled(running);
}

void BacktestView::ShowProgress(qint64 done, qint64 total) {
  // At least 1, because a total of 0 would give the range 0 to 0 and bring the busy bar back.
  progress_->setRange(0, static_cast<int>(std::max<qint64>(total, 1)));
  progress_->setValue(static_cast<int>(done));
}

// Ends a run in whichever way it went. A failed draws file or a cancelled run comes without a
// result, and a result may itself say that the root folder failed; a result without that failure
// fills the bar and becomes shown_.
void BacktestView::ShowOutcome(const std::shared_ptr<const BacktestOutcome>& outcome) {
  SetRunning(false);
  progress_->setRange(0, 1);
  progress_->setValue(outcome->result && !outcome->result->rootFailure ? 1 : 0);
  if (outcome->drawsError) {
    notes_->appendPlainText(QString::fromStdString(FailureText(*outcome->drawsError)));
  }
  for (const DrawLineError& error : outcome->drawLineErrors) {
    notes_->appendPlainText(DrawLineText(outcome->drawsPath, error, outcome->settings.digits));
  }
  if (outcome->cancelled) notes_->appendPlainText(tr("回测已取消。"));
  // Set before ShowEvidence and MarkOutOfDate, which read it. After a failed or cancelled run it
  // stays empty, as Start left it.
  if (outcome->result && !outcome->result->rootFailure) shown_ = outcome;
  if (outcome->result) {
    ShowResult(*outcome->result, outcome->settings.type, outcome->settings.digits);
  }
  ShowEvidence();
  // SetType can change the type or digits while a run goes on, so a result may be out of date the
  // moment it arrives.
  MarkOutOfDate();
  // The two are equal just when this outcome was taken above, so resultShown stays silent after a
  // failure or a cancelled run, while finished is emitted in either case.
  if (shown_ == outcome) emit resultShown(outcome);
  emit finished();
}

// Adds to the notes and the tables without emptying them, so it relies on Start having done so.
// The type and digits are those of the run, not what the controls say now.
void BacktestView::ShowResult(const BacktestResult& result, StatType type, int digits) {
  if (result.rootFailure) {
    // Without its period folders there is nothing to report on.
    notes_->appendPlainText(QString::fromStdString(FailureText(*result.rootFailure)));
    return;
  }
  AppendSome(
      notes_, result.foldersWithoutDraw,
      [](const QString& name) { return tr("期 %1 没有开奖号码，未计入").arg(name); },
      [](qulonglong more) { return tr("另有 %1 期没有开奖号码，未计入").arg(more); });
  AppendSome(
      notes_, result.drawsWithoutFolder,
      [](const QString& period) { return tr("开奖号码的期 %1 没有文件夹，未计入").arg(period); },
      [](qulonglong more) { return tr("另有 %1 期开奖号码没有文件夹，未计入").arg(more); });
  // Collected first, because AppendSome needs the whole list to count the periods it leaves out.
  std::vector<std::string> withoutFiles;
  for (const PeriodOutcome& period : result.periods) {
    if (period.files == 0) withoutFiles.push_back(period.period);
  }
  AppendSome(
      notes_, withoutFiles,
      [](const QString& name) { return tr("期 %1 没有可读的文件，未计入与随机的比较").arg(name); },
      [](qulonglong more) { return tr("另有 %1 期没有可读的文件，未计入与随机的比较").arg(more); });
  // Conflicts and unreadable files get a line each, without the limit AppendSome keeps; the cap on
  // the notes' lines is what bounds them.
  for (const PeriodConflict& conflict : result.conflicts) {
    notes_->appendPlainText(tr("期 %1 有 %2 个文件夹名称相同（编码不同），无法确定是哪一个，未计入")
                                .arg(PathForDisplay(conflict.period))
                                .arg(conflict.folders.size()));
  }
  for (const FileError& failure : result.failures) {
    notes_->appendPlainText(QString::fromStdString(FailureText(failure)));
  }
  // Each row names its period, so that it still reads once sorted by another column.
  for (QTableWidget* table : {periods_, forecasters_}) table->setSortingEnabled(false);
  // One row for each candidate: a period with three candidates takes three rows that repeat its
  // draw and counts, and a period with none takes no row.
  for (const PeriodOutcome& period : result.periods) {
    for (const CandidateStanding& c : period.candidates) {
      AppendRow(periods_, {TextCell(PathForDisplay(period.period)),
                           TextCell(QString::fromStdString(period.draw)), NumberCell(period.files),
                           NumberCell(period.picked), NumberCell(period.winning),
                           TextCell(QString::fromStdString(c.candidate)), NumberCell(c.files),
                           NumberCell(c.groupRank), NumberCell(c.groupSize)});
    }
  }
  for (const ForecasterRecord& f : result.forecasters) {
    // Without periods the division is not made and the figure stays invalid, which sorts the row
    // below a true 0%. With 3 hits in 24 periods the cell sorts by 0.125.
    const QVariant rate =
        f.periods > 0 ? QVariant(static_cast<double>(f.hits) / static_cast<double>(f.periods))
                      : QVariant();
    // The cells follow the header given to Table in the constructor. Where there is no lift the
    // dash carries no figure, so it sorts below the smallest lift.
    AppendRow(
        forecasters_,
        {TextCell(PathForDisplay(f.name)), NumberCell(f.periods), NumberCell(f.hits),
         FigureCell(QString::fromStdString(PercentText(static_cast<std::uint64_t>(f.hits),
                                                       static_cast<std::uint64_t>(f.periods))) +
                        '%',
                    rate),
         TextNumberCell(ExpectedText(f.chance.expected), f.chance.expected),
         f.chance.lift ? TextNumberCell(LiftText(*f.chance.lift), *f.chance.lift)
                       : FigureCell(kNoFigure, QVariant()),
         TextNumberCell(PValueText(f.pAdjusted), f.pAdjusted)});
  }
  // Sorted again as the user last asked, if at all.
  for (QTableWidget* table : {periods_, forecasters_}) table->setSortingEnabled(true);
  // The ranks have no chance figure to set beside their bars, hence the empty reference; the
  // calibration levels further down carry their expected count.
  std::vector<BarChart::Bar> bars;
  for (const RankCount& rank : result.rankHistogram) {
    bars.push_back({static_cast<std::uint32_t>(rank.rank), static_cast<std::size_t>(rank.periods),
                    std::nullopt});
  }
  ranks_->SetBars(std::move(bars));
  std::vector<BarChart::Bar> levels;
  std::vector<std::uint32_t> drawLevels;
  for (const CalibrationRow& row : result.calibration) {
    levels.push_back({row.files, static_cast<std::size_t>(row.observed), row.expected});
    // Marks the levels that at least one drawn number fell on, which is what the third entry of
    // the chart's legend stands for.
    if (row.observed > 0) drawLevels.push_back(row.files);
  }
  calibration_->SetBars(std::move(levels));
  calibration_->SetMarkedKeys(std::move(drawLevels));
  // Added last, so the cap on the notes, which drops the oldest lines, does not take the summary
  // away.
  notes_->appendPlainText(
      tr("回测（%1），%2 期有开奖号码").arg(TypeTitle(type, digits)).arg(result.periods.size()));
}

// Draws the sentences and figures from shown_ and the typed amounts alone, so it can be called
// whenever either changes, also before the first run.
void BacktestView::ShowEvidence() {
  const std::optional<Stake> stake = TypedStake();
  if (!shown_) {
    sentences_->clear();
    for (QLabel* figure : figures_) figure->setText(kNoFigure);
    return;
  }
  // ShowOutcome sets shown_ just for an outcome that has a result, so the optional is known to be
  // filled here.
  const BacktestResult& result = *shown_->result;
  sentences_->setText(
      EvidenceSentences(shown_->settings.type, result, stake, shown_->settings.digits));
  ShowStrategyFigures(result.strategy, stake);
}

void BacktestView::ShowStrategyFigures(const StrategyFigures& strategy,
                                       const std::optional<Stake>& stake) {
  const auto show = [this](StrategyFigure figure, const QString& text) {
    strategyFigure(figure)->setText(text);
  };
  const auto shown = [](const std::string& text) { return QString::fromStdString(text); };
  show(StrategyFigure::Tickets, QString::number(strategy.tickets));
  show(StrategyFigure::WinningTickets, QString::number(strategy.winningTickets));
  show(StrategyFigure::HitPeriods, QString::number(strategy.hitPeriods));
  show(StrategyFigure::ExpectedWinningTickets,
       shown(ExpectedText(strategy.expectedWinningTickets)));
  show(StrategyFigure::PValue, shown(PValueText(strategy.pValue)));
  // The money figures go back to dashes first, so that emptying a price or payout box leaves no
  // amount from the earlier stake standing.
  for (const StrategyFigure figure :
       {StrategyFigure::Cost, StrategyFigure::Returned, StrategyFigure::Net,
        StrategyFigure::ExpectedNet, StrategyFigure::Roi}) {
    show(figure, kNoFigure);
  }
  if (!stake) return;
  const StrategyMoney money = MoneyOf(strategy, *stake);
  show(StrategyFigure::Cost, shown(MoneyText(money.cost)));
  show(StrategyFigure::Returned, shown(MoneyText(money.returned)));
  show(StrategyFigure::Net, shown(MoneyText(money.net)));
  show(StrategyFigure::ExpectedNet, shown(MoneyText(money.expectedNet)));
  // Where MoneyOf gives no rate of return, the dash set above stays.
  if (money.roi) show(StrategyFigure::Roi, shown(RoiText(*money.roi)) + '%');
}

// A new top groups or type changes the strategy and everything else: the
// figures shown stay, said to be the last run's, until the next run.
void BacktestView::MarkOutOfDate() {
  // Compared afresh on each call, so going back to the run's settings hides the line again: after
  // a run with 3 groups, choosing 4 shows it and choosing 3 takes it away.
  const BacktestSettings typed = TypedSettings();
  const bool outOfDate =
      shown_ && (shown_->settings.type != typed.type || shown_->settings.pick != typed.pick ||
                 shown_->settings.digits != typed.digits);
  if (outOfDate) {
    // Names the type and groups of the run on display, not those typed since, so the reader knows
    // what the figures belong to.
    outOfDate_->setText(
        tr("统计类型或组数已改动：以下是上次回测（%1，前 %2 组）的结果，按“开始回测”重新计算。")
            .arg(TypeTitle(shown_->settings.type, shown_->settings.digits))
            .arg(shown_->settings.pick));
  }
  outOfDate_->setVisible(outOfDate);
  // Greyed rather than cleared, so the old figures can still be read beside the new choice.
  for (QLabel* figure : figures_) figure->setEnabled(!outOfDate);
}

}  // namespace vextora
