/*
 * Shows how each forecaster of a backtest did and runs that backtest again under a rule picked in
 * the boxes. SetSourceRun takes a finished backtest, shows it and, where a rule is chosen, calls
 * Run, which starts a job on thread_. ShowOutcome receives the job's end and passes a good result
 * to Show, which refreshes the leaderboard, the figures and the note on changed rules. sourceRun_
 * is the input of a rerun, while shown_ is what the page displays and what AppliedRule answers
 * from, so the two differ once a rule result is up.
 */
#include "app/forecasters_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

#include "analysis/evidence_text.h"
#include "analysis/number_features.h"
#include "analysis/score_report.h"
#include "app/display_text.h"
#include "app/failure_text.h"
#include "app/series_strip_delegate.h"
#include "app/tab_order.h"
#include "app/type_titles.h"
#include "app/window_settings.h"

namespace vextora {

namespace {

// The rule box's entries, in order.
enum RuleChoice { kNoRule, kBestRule, kWeightedRule };

// Shown for a figure there is none of.
const QString kNoFigure = QStringLiteral("\u2014");

// The strip is this many periods wide at first; it may be widened.
constexpr std::size_t kStripPeriodsShown = 60;

// The buddy makes the letter after & in the text a shortcut that moves the focus to that control.
QLabel* Label(const QString& text, QWidget* buddy) {
  auto* label = new QLabel(text, buddy->parentWidget());
  label->setBuddy(buddy);
  return label;
}

QTableWidgetItem* NumberCell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

QTableWidgetItem* NumberCell(int number) { return NumberCell(QString::number(number)); }

QString Shown(const std::string& text) { return QString::fromStdString(text); }

// Hits beyond what chance gives, exactly, as the command line shows a
// record's: in units of one of the 10^L possible draws of numbers of L digits.
QString ExcessText(const ForecasterRecord& f, int digits) {
  const std::int64_t drawCount = NumberCountOf(digits);
  // Rounding to a whole number of draws drops the floating-point error of the expected sum, so the
  // subtraction below is in exact integers. With 4 digits, 3 hits and 1.25 expected: 3 * 10000 -
  // 12500 = 17500 units, which is 1.75 hits.
  const auto covered = std::llround(f.chance.expected * static_cast<double>(drawCount));
  return Shown(SignedScoreText(drawCount * f.hits - covered, digits));
}

// The sign tells the kind of run: 3 reads 连中 3, -2 reads 连空 2, and 0 shows the dash.
QString StreakText(int streak) {
  if (streak > 0) return ForecastersPage::tr("连中 %1").arg(streak);
  if (streak < 0) return ForecastersPage::tr("连空 %1").arg(-streak);
  return kNoFigure;
}

QString RuleTitle(const std::optional<ForecasterRule>& rule) {
  if (!rule) return ForecastersPage::tr("不用规则");
  if (rule->kind == RuleKind::Best) {
    return ForecastersPage::tr("最佳 %1 位，近 %2 期").arg(rule->best).arg(rule->window);
  }
  return ForecastersPage::tr("按战绩加权，近 %1 期").arg(rule->window);
}

// Two absent rules are the same, one absent and one present are not. K counts for Best alone:
// ChosenRule fills it in for Weighted too, so weighted rules with K 3 and K 5 over the same window
// must compare equal.
bool SameRule(const std::optional<ForecasterRule>& a, const std::optional<ForecasterRule>& b) {
  if (!a || !b) return !a && !b;
  return a->kind == b->kind && a->window == b->window &&
         (a->kind == RuleKind::Weighted || a->best == b->best);
}

// The series as words, for the cell's tooltip and a screen reader.
QString SeriesWords(const BacktestResult& result, const ForecasterRecord& forecaster) {
  QStringList words;
  for (const std::optional<bool>& period : forecaster.series) {
    words.append(!period   ? kNoFigure
                 : *period ? ForecastersPage::tr("中")
                           : ForecastersPage::tr("空"));
  }
  // front() and back() below need at least one period.
  if (result.periods.empty()) return {};
  // One arg() call with all three texts fills the places in a single pass, so a % in a period's
  // name is not taken for a place.
  return ForecastersPage::tr("各期（%1 至 %2）：%3")
      .arg(PathForDisplay(result.periods.front().period),
           PathForDisplay(result.periods.back().period), words.join(' '));
}

}  // namespace

ForecastersPage::ForecastersPage(QWidget* parent) : QWidget(parent) {
  source_ = new QLabel(this);
  source_->setWordWrap(true);
  rule_ = new QComboBox(this);
  rule_->addItems({tr("不用规则"), tr("只统计最佳 K 位"), tr("按战绩加权")});
  best_ = new QSpinBox(this);
  best_->setRange(1, 9999);
  window_ = new QSpinBox(this);
  window_->setRange(1, 9999);
  // The first values come from the settings' own defaults, so a page that is never restored saves
  // what a fresh WindowSettings holds.
  const WindowSettings defaults;
  best_->setValue(defaults.forecasterBest);
  window_->setValue(defaults.forecasterWindow);
  run_ = new QPushButton(tr("按规则回测(&U)"), this);
  run_->setAutoDefault(false);
  cancel_ = new QPushButton(tr("取消"), this);
  cancel_->setAutoDefault(false);
  progress_ = new QProgressBar(this);
  progress_->setRange(0, 1);
  progress_->setValue(0);
  applyToTally_ = new QCheckBox(tr("应用到统计结果"), this);
  applyToTally_->setToolTip(
      tr("主窗口的统计结果与保存按所示规则计数，以各预测者到最后一期为止的战绩"));
  outOfDate_ = new QLabel(this);
  outOfDate_->setWordWrap(true);
  outOfDate_->setForegroundRole(QPalette::Link);
  outOfDate_->hide();

  auto* strategy = new QGroupBox(tr("策略：规则与普通共识，在同样的期中"), this);
  auto* grid = new QGridLayout(strategy);
  const QString sides[] = {tr("规则"), tr("普通共识")};
  const QString names[kRuleFigures] = {tr("计入期数"), tr("注数"), tr("中奖注数"), tr("随机期望"),
                                       tr("p 值")};
  // Row 0 holds the figures' names, written once on the first pass, and column 0 the sides; figure
  // f of side s goes to row s + 1, column f + 1.
  for (std::size_t s = 0; s < 2; ++s) {
    grid->addWidget(new QLabel(sides[s], strategy), static_cast<int>(s) + 1, 0);
    for (std::size_t f = 0; f < kRuleFigures; ++f) {
      if (s == 0) grid->addWidget(new QLabel(names[f], strategy), 0, static_cast<int>(f) + 1);
      auto* value = new QLabel(kNoFigure, strategy);
      value->setTextInteractionFlags(Qt::TextSelectableByMouse);
      value->setAccessibleName(sides[s] + ' ' + names[f]);
      figures_[s][f] = value;
      grid->addWidget(value, static_cast<int>(s) + 1, static_cast<int>(f) + 1);
    }
  }
  // The empty column after the last figure takes the spare width, which keeps the figures together
  // on the left.
  grid->setColumnStretch(static_cast<int>(kRuleFigures) + 1, 1);
  leftOut_ = new QLabel(strategy);
  leftOut_->setWordWrap(true);
  // Period names and failure messages are shown here, and must not be read as rich text if they
  // hold markup characters.
  leftOut_->setTextFormat(Qt::PlainText);
  grid->addWidget(leftOut_, 3, 0, 1, static_cast<int>(kRuleFigures) + 2);

  leaderboard_ = new QTableWidget(0, kForecasterColumns, this);
  leaderboard_->setHorizontalHeaderLabels({tr("预测者"), tr("期数"), tr("命中"), tr("随机期望"),
                                           tr("超出期望"), tr("连续"), tr("最长连中"),
                                           tr("最长连空"), tr("校正后 p"), tr("各期")});
  leaderboard_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab leaves the table for the next control instead of walking through its cells.
  leaderboard_->setTabKeyNavigation(false);
  leaderboard_->setSelectionBehavior(QAbstractItemView::SelectRows);
  leaderboard_->verticalHeader()->hide();
  leaderboard_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  leaderboard_->horizontalHeader()->setSectionResizeMode(kForecasterSeries,
                                                         QHeaderView::Interactive);
  leaderboard_->horizontalHeader()->setStretchLastSection(true);
  leaderboard_->setItemDelegateForColumn(kForecasterSeries, new SeriesStripDelegate(leaderboard_));
  auto* legend = new QLabel(tr("各期从左到右，最新在右：● 命中　× 未中　— 无此预测者的文件"), this);
  legend->setWordWrap(true);

  auto* ruleRow = new QHBoxLayout;
  ruleRow->addWidget(Label(tr("规则(&L)"), rule_));
  ruleRow->addWidget(rule_);
  ruleRow->addWidget(Label(tr("K(&K)"), best_));
  ruleRow->addWidget(best_);
  ruleRow->addWidget(Label(tr("近 N 期(&N)"), window_));
  ruleRow->addWidget(window_);
  ruleRow->addWidget(run_);
  ruleRow->addWidget(cancel_);
  ruleRow->addWidget(progress_, 1);
  ruleRow->addWidget(applyToTally_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(source_);
  layout->addLayout(ruleRow);
  layout->addWidget(outOfDate_);
  layout->addWidget(strategy);
  layout->addWidget(leaderboard_, 1);
  layout->addWidget(legend);

  const std::pair<QWidget*, QString> controls[] = {
      {rule_, tr("规则")},
      {best_, tr("最佳 K 位")},
      {window_, tr("近 N 期")},
      {run_, tr("按规则回测")},
      {cancel_, cancel_->text()},
      {progress_, tr("按规则回测进度")},
      {applyToTally_, applyToTally_->text()},
      {leaderboard_, tr("预测者战绩")},
  };
  for (const auto& [control, name] : controls) control->setAccessibleName(name);
  SetTabOrder({rule_, best_, window_, run_, cancel_, applyToTally_, leaderboard_});

  connect(run_, &QPushButton::clicked, this, &ForecastersPage::Run);
  connect(cancel_, &QPushButton::clicked, this, &ForecastersPage::Cancel);
  connect(rule_, &QComboBox::currentIndexChanged, this, [this] {
    EnableRuleBoxes();
    MarkOutOfDate();
  });
  for (QSpinBox* box : {best_, window_}) {
    connect(box, &QSpinBox::valueChanged, this, &ForecastersPage::MarkOutOfDate);
  }
  // Sent on each tick or untick, even while no rule result is shown, so a receiver has to ask
  // AppliedRule() whether there is a rule.
  connect(applyToTally_, &QCheckBox::toggled, this, &ForecastersPage::appliedRuleChanged);
  connect(&thread_, &BackgroundTask::progressed, this, [this](const std::any& progress) {
    // The cast throws on another type, so the job's progress reports must be JobSteps.
    const auto steps = std::any_cast<JobSteps>(progress);
    // A total of 0 is raised to 1, because Qt shows a range of 0 to 0 as a busy bar.
    progress_->setRange(0, static_cast<int>(std::max<std::int64_t>(steps.total, 1)));
    progress_->setValue(static_cast<int>(steps.done));
  });
  connect(&thread_, &BackgroundTask::ended, this, [this](const std::any& outcome) {
    // any_cast does not convert: the job must return exactly a shared_ptr to a const
    // BacktestOutcome.
    ShowOutcome(std::any_cast<std::shared_ptr<const BacktestOutcome>>(outcome));
  });
  // These calls write to the widgets made above, so they come last. With nothing shown yet,
  // Show(nullptr) puts up the hint text and announces no applied rule.
  EnableRuleBoxes();
  SetRunning(false);
  Show(nullptr);
}

std::optional<ForecasterRule> ForecastersPage::ChosenRule() const {
  switch (rule_->currentIndex()) {
    case kBestRule:
      return ForecasterRule{RuleKind::Best, best_->value(), window_->value()};
    case kWeightedRule:
      return ForecasterRule{RuleKind::Weighted, best_->value(), window_->value()};
    default:
      return std::nullopt;
  }
}

// Answers from the result on display and not from the boxes: after the rule is edited, the tally
// keeps the rule last run, together with the records that run ended with, until a new result is
// shown.
std::optional<RuleForTally> ForecastersPage::AppliedRule() const {
  if (!applyToTally_->isChecked() || !shown_ || !shown_->settings.rule) return std::nullopt;
  return RuleForTally{*shown_->settings.rule, shown_->settings.type, shown_->result->recordsAtEnd,
                      shown_->settings.digits};
}

void ForecastersPage::RestoreSettings(const WindowSettings& settings) {
  // Any other stored text falls back to no rule.
  rule_->setCurrentIndex(settings.forecasterRule == "best"       ? kBestRule
                         : settings.forecasterRule == "weighted" ? kWeightedRule
                                                                 : kNoRule);
  best_->setValue(settings.forecasterBest);
  window_->setValue(settings.forecasterWindow);
}

void ForecastersPage::SaveSettings(WindowSettings& settings) const {
  const int choice = rule_->currentIndex();
  settings.forecasterRule = choice == kBestRule       ? "best"
                            : choice == kWeightedRule ? "weighted"
                                                      : "none";
  settings.forecasterBest = best_->value();
  settings.forecasterWindow = window_->value();
}

void ForecastersPage::SetSourceRun(std::shared_ptr<const BacktestOutcome> run) {
  // A run without a result is ignored and the earlier source stays. Show's callers rely on such
  // checks, since the code reading shown_ dereferences its result unchecked.
  if (!run || !run->result) return;
  sourceRun_ = std::move(run);
  source_->setText(tr("回测 %1（%2，前 %3 组），%4 期有开奖号码")
                       .arg(PathForDisplay(sourceRun_->root),
                            TypeTitle(sourceRun_->settings.type, sourceRun_->settings.digits))
                       .arg(sourceRun_->settings.pick)
                       .arg(sourceRun_->result->periods.size()));
  // The source's own figures go up first, so there is something to read while the rerun below is
  // going.
  Show(sourceRun_);
  if (ChosenRule()) Run();
}

void ForecastersPage::Run() {
  if (!sourceRun_) return;
  const std::optional<ForecasterRule> rule = ChosenRule();
  if (!rule) {
    // Without a rule nothing needs computing: the source run already holds the figures.
    Show(sourceRun_);
    return;
  }
  // A run still going is over an older source: it is stopped, and this one
  // starts once it has ended.
  if (IsRunning()) {
    thread_.Cancel();
    runAgain_ = true;
    return;
  }
  // A copy with just the rule replaced, so the rerun keeps the source's type, length and pick.
  BacktestSettings settings = sourceRun_->settings;
  settings.rule = rule;
  // Remembered so that ShowOutcome can tell whether the result still belongs to the current
  // source.
  runningFor_ = sourceRun_;
  // A range of 0 to 0 shows a busy bar until the first report brings a total.
  progress_->setRange(0, 0);
  SetRunning(true);
  thread_.Start(BacktestJob(sourceRun_->root, sourceRun_->drawsPath, settings));
}

void ForecastersPage::Cancel() { thread_.Cancel(); }

bool ForecastersPage::IsRunning() const { return thread_.Busy(); }

void ForecastersPage::ShowOutcome(const std::shared_ptr<const BacktestOutcome>& outcome) {
  SetRunning(false);
  progress_->setRange(0, 1);
  // The flag is cleared before Run, so a stopped run is followed by one restart. Run needs thread_
  // to be idle by now, or it would only cancel and wait again. If source B arrives while A's run
  // is going, A's outcome is dropped here without finished(), which follows B's run.
  if (std::exchange(runAgain_, false)) {
    Run();
    return;
  }
  // Only a result whose root folder could be read, and whose source is still the current one,
  // replaces what is shown. Otherwise the earlier leaderboard and figures stay and only the line
  // below them gives the reason.
  if (outcome->result && !outcome->result->rootFailure && runningFor_ == sourceRun_) {
    progress_->setValue(1);
    Show(outcome);
  } else {
    progress_->setValue(0);
    // The later checks override the earlier ones: cancelled unless the draws failed to load, and a
    // root folder failure before either.
    QString why = tr("规则回测已取消。");
    if (outcome->drawsError) why = Shown(FailureText(*outcome->drawsError));
    if (outcome->result && outcome->result->rootFailure) {
      why = Shown(FailureText(*outcome->result->rootFailure));
    }
    leftOut_->setText(why);
  }
  emit finished();
}

void ForecastersPage::Show(std::shared_ptr<const BacktestOutcome> outcome) {
  // Read before shown_ changes, since AppliedRule() answers from it.
  const bool wasApplied = AppliedRule().has_value();
  shown_ = std::move(outcome);
  if (!shown_) {
    source_->setText(tr("尚无回测：在“回测”页运行一次后，这里列出其预测者。"));
  }
  ShowLeaderboard();
  ShowFigures();
  MarkOutOfDate();
  // Tells receivers when a rule came, went or was replaced by another result, and stays silent
  // when none applied before or after. It comes last, so they find the new state.
  if (wasApplied || AppliedRule()) emit appliedRuleChanged();
}

void ForecastersPage::ShowLeaderboard() {
  // Drops the old rows with their items, which also leaves the table empty when nothing is shown.
  leaderboard_->setRowCount(0);
  if (!shown_) return;
  const BacktestResult& result = *shown_->result;
  leaderboard_->setRowCount(static_cast<int>(result.forecasters.size()));
  for (int row = 0; const ForecasterRecord& f : result.forecasters) {
    auto* series = new QTableWidgetItem;
    series->setData(SeriesStripDelegate::kSeriesRole, SeriesStripDelegate::SeriesCode(f.series));
    // The strip is drawn from a code, so the same series is given in words to the tooltip and to
    // screen readers.
    const QString words = SeriesWords(result, f);
    series->setToolTip(words);
    series->setData(Qt::AccessibleTextRole, words);
    // The order must follow the header labels set in the constructor; setItem below hands each
    // cell to the table, which then owns it.
    const QList<QTableWidgetItem*> cells = {
        new QTableWidgetItem(PathForDisplay(f.name)),
        NumberCell(f.periods),
        NumberCell(f.hits),
        NumberCell(Shown(ExpectedText(f.chance.expected))),
        NumberCell(ExcessText(f, shown_->settings.digits)),
        NumberCell(StreakText(f.streak)),
        NumberCell(f.longestHitRun),
        NumberCell(f.longestMissRun),
        NumberCell(Shown(PValueText(f.pAdjusted))),
        series,
    };
    for (int column = 0; column < cells.size(); ++column) {
      leaderboard_->setItem(row, column, cells[column]);
    }
    ++row;
  }
  // Sized for the periods there are, up to the limit: 25 periods get room for 25, 200 get room for
  // 60.
  leaderboard_->setColumnWidth(kForecasterSeries, SeriesStripDelegate::WidthFor(std::min(
                                                      result.periods.size(), kStripPeriodsShown)));
}

void ForecastersPage::ShowFigures() {
  // Everything is reset first, so a side that gets no figures below shows dashes and not those of
  // the result before.
  for (auto& side : figures_) {
    for (QLabel* label : side) label->setText(kNoFigure);
  }
  leftOut_->clear();
  if (!shown_) return;
  const BacktestResult& result = *shown_->result;
  const auto show = [this](RuleSide side, const StrategyFigures& strategy) {
    figure(side, RuleFigure::Periods)->setText(QString::number(strategy.periods));
    figure(side, RuleFigure::Tickets)->setText(QString::number(strategy.tickets));
    figure(side, RuleFigure::WinningTickets)->setText(QString::number(strategy.winningTickets));
    figure(side, RuleFigure::Expected)
        ->setText(Shown(ExpectedText(strategy.expectedWinningTickets)));
    figure(side, RuleFigure::PValue)->setText(Shown(PValueText(strategy.pValue)));
  };
  // What result.strategy means depends on the rule: without one it is the plain consensus and the
  // rule's row stays dashed; with one it is the rule's, and the plain consensus comes from
  // baselineStrategy if there is one.
  if (!shown_->settings.rule) {
    show(RuleSide::Plain, result.strategy);
    return;
  }
  show(RuleSide::Rule, result.strategy);
  if (result.baselineStrategy) show(RuleSide::Plain, *result.baselineStrategy);
  const std::vector<std::string>& periods = result.periodsWithoutRecords;
  if (periods.empty()) {
    leftOut_->setText(tr("规则计入了每一期有文件的期。"));
    return;
  }
  QStringList names;
  for (std::size_t i = 0; i < periods.size() && i < kNotesShownPerKind; ++i) {
    names.append(PathForDisplay(periods[i]));
  }
  // The ellipsis appears only when names were cut: a list exactly at the limit is shown whole.
  if (periods.size() > kNotesShownPerKind) names.append(QStringLiteral("\u2026"));
  // The count is filled in before the names, so a % in a period's name is not taken for a place.
  leftOut_->setText(tr("规则未计入 %1 期（其中尚无人有往期战绩）：%2")
                        .arg(periods.size())
                        .arg(names.join(tr("、"))));
}

// Another rule chosen: the figures shown stay, said to be the last run's,
// until the next run.
void ForecastersPage::MarkOutOfDate() {
  // Compares with the boxes each time, so undoing an edit clears the note: with K 3 shown,
  // choosing 4 raises it and going back to 3 hides it.
  const bool outOfDate = shown_ && !IsRunning() && !SameRule(shown_->settings.rule, ChosenRule());
  if (outOfDate) {
    outOfDate_->setText(tr("规则已改动：以下是上次（%1）的结果，按“按规则回测”重新计算。")
                            .arg(RuleTitle(shown_->settings.rule)));
  }
  outOfDate_->setVisible(outOfDate);
  for (auto& side : figures_) {
    for (QLabel* label : side) label->setEnabled(!outOfDate);
  }
}

// K matters to the best rule alone, the window to both rules.
void ForecastersPage::EnableRuleBoxes() {
  best_->setEnabled(rule_->currentIndex() == kBestRule);
  window_->setEnabled(rule_->currentIndex() != kNoRule);
}

// The rule boxes are locked during a run, so the user cannot change the rule it was started with.
// Afterwards EnableRuleBoxes decides, as not every box applies to each rule.
void ForecastersPage::SetRunning(bool running) {
  rule_->setEnabled(!running);
  run_->setEnabled(!running);
  cancel_->setEnabled(running);
  if (running) {
    best_->setEnabled(false);
    window_->setEnabled(false);
  } else {
    EnableRuleBoxes();
  }
  MarkOutOfDate();
}

}  // namespace vextora
