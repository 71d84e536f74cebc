/*
 * Lets the user edit, load and save the conditions a number must pass, and shows how many numbers
 * pass. An edit is counted at once, but filterChanged goes out only after a short pause, followed
 * by appliedFilterChanged if the filter is applied to the tally. SetInput brings in the tally,
 * which sets the number length, supplies the counts and decides whether the form can be used. The
 * path of the last file opened or saved is kept in the window settings.
 */
#include "app/filter_page.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "analysis/filter_file.h"
#include "app/condition_list_editor.h"
#include "app/display_text.h"
#include "app/failure_text.h"
#include "app/filter_failure_text.h"
#include "app/window_settings.h"
#include "files/text_file.h"

namespace vextora {

namespace {

// Long enough for a held arrow key or a run of clicks to refilter the table
// once, short enough to seem at once.
constexpr int kSettleMilliseconds = 150;

QPushButton* Button(const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  // Qt makes buttons in a dialog auto-default, and Enter typed in a field could then press one of
  // them.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

FilterPage::FilterPage(Prompter& prompter, QWidget* parent) : QWidget(parent), prompter_(prompter) {
  directOnly_ = new QLabel(tr("缩水条件只用于直码：三定、二定的统计不缩水。"), this);
  directOnly_->setWordWrap(true);
  directOnly_->hide();

  // Holds everything but the note above, so disabling it in SetInput leaves the note readable.
  form_ = new QWidget(this);
  auto* open = Button(tr("打开..."), form_);
  auto* save = Button(tr("保存..."), form_);
  auto* clear = Button(tr("清空条件"), form_);
  applyToTally_ = new QCheckBox(tr("应用到统计结果"), form_);
  applyToTally_->setToolTip(tr("主窗口的统计结果（及其保存）只列通过缩水条件的号码"));
  count_ = new QLabel(form_);
  count_->setObjectName(QStringLiteral("filterCount"));
  QFont large = count_->font();
  large.setPointSizeF(large.pointSizeF() * 1.25);
  count_->setFont(large);
  conditions_ = new ConditionListEditor(form_);
  auto* scroll = new QScrollArea(form_);
  // Lets the inner widget follow the width of the scroll area instead of keeping its own size.
  scroll->setWidgetResizable(true);
  scroll->setAccessibleName(tr("缩水条件"));
  applyToTally_->setAccessibleName(applyToTally_->text());
  auto* inner = new QWidget(scroll);
  auto* innerLayout = new QVBoxLayout(inner);
  innerLayout->addWidget(conditions_);
  innerLayout->addStretch(1);
  scroll->setWidget(inner);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(open);
  buttons->addWidget(save);
  buttons->addWidget(clear);
  buttons->addStretch(1);
  buttons->addWidget(applyToTally_);
  auto* formLayout = new QVBoxLayout(form_);
  formLayout->setContentsMargins(0, 0, 0, 0);
  formLayout->addLayout(buttons);
  formLayout->addWidget(count_);
  formLayout->addWidget(scroll, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(directOnly_);
  layout->addWidget(form_, 1);

  settle_ = new QTimer(this);
  settle_->setSingleShot(true);
  settle_->setInterval(kSettleMilliseconds);
  connect(settle_, &QTimer::timeout, this, [this] {
    emit filterChanged();
    // Listeners to the applied filter hear of an edit just while the box is ticked; ticking or
    // unticking it is reported immediately, without the timer.
    if (applyToTally_->isChecked()) emit appliedFilterChanged();
  });
  connect(conditions_, &ConditionListEditor::changed, this, &FilterPage::OnEdited);
  connect(applyToTally_, &QCheckBox::toggled, this, &FilterPage::appliedFilterChanged);
  connect(open, &QPushButton::clicked, this, &FilterPage::Open);
  connect(save, &QPushButton::clicked, this, &FilterPage::Save);
  connect(clear, &QPushButton::clicked, this, [this] { SetFilter({}); });
  // No input is set yet, so Applies() is true and the form starts out usable with a count shown.
  Recount();
}

void FilterPage::SetInput(std::shared_ptr<const AnalysisInput> input) {
  input_ = std::move(input);
  const bool applies = Applies();
  // Must come before digits() is read below. Without an input the editor keeps the length it had.
  if (input_) conditions_->SetDigits(input_->digits);
  const int digits = conditions_->digits();
  directOnly_->setText(digits == 3 ? tr("缩水条件只用于直码：二定的统计不缩水。")
                       : digits == 5 ? tr("缩水条件只用于直码：四定、三定、二定的统计不缩水。")
                                     : tr("缩水条件只用于直码：三定、二定的统计不缩水。"));
  directOnly_->setVisible(!applies);
  form_->setEnabled(applies);
  // The number of loaded files is given just for a direct tally; in other cases the editor is told
  // there is none.
  conditions_->SetLoadedFiles(input_ && applies ? std::optional(input_->paths.size())
                                                : std::nullopt);
  // The count depends on the input's length and counts as well as on the conditions, so a new
  // input needs a new count.
  Recount();
}

NumberFilter FilterPage::Filter() const { return conditions_->Filter(); }

// A filter of another length than the tally's is shown for the tally's, as
// far as it goes.
void FilterPage::SetFilter(const NumberFilter& filter) {
  conditions_->SetFilter(filter);
  if (input_) conditions_->SetDigits(input_->digits);
}

// Its conditions judge the numbers of the tally's length, 0000–9999 for four.
bool FilterPage::Applies() const { return !input_ || input_->type == StatType::Direct; }

// nullopt means the box is not ticked; a ticked box gives a filter even if it holds no conditions.
// The type of the tally is not looked at here.
std::optional<NumberFilter> FilterPage::AppliedFilter() const {
  if (!applyToTally_->isChecked()) return std::nullopt;
  return Filter();
}

void FilterPage::OnEdited() {
  Recount();
  // Starting a running timer begins its 150 ms again, so a run of quick edits ends in one timeout.
  settle_->start();
}

// One pass over the numbers' features: quick enough to follow every edit.
void FilterPage::Recount() {
  const NumberFilter filter = Filter();
  const bool countsLoaded = input_ && Applies();
  // The span borrows the counts from input_, which keeps them alive during the call. An empty span
  // stands for having no usable counts.
  passing_ = PassingNumbers(filter, countsLoaded ? std::span<const std::uint32_t>(input_->counts)
                                                 : std::span<const std::uint32_t>());
  if (!Applies()) {
    count_->clear();
  } else if (!passing_) {
    // There is no result when a condition needs the number of files a number appears in and no
    // counts were given.
    count_->setText(tr("出现文件数的条件要在统计之后才能计算。"));
  } else {
    const int digits = conditions_->digits();
    // The ends of the span are a repeated digit: length 3 shows 000–999, length 5 shows
    // 00000–99999.
    count_->setText(tr("%1–%2 中 %3 个号码通过缩水条件")
                        .arg(QString(digits, u'0'), QString(digits, u'9'))
                        .arg(passing_->count()));
  }
}

void FilterPage::Open() {
  const QString path = QFileDialog::getOpenFileName(this, tr("打开缩水条件"), PathForQt(lastFile_),
                                                    tr("缩水条件 (*.json);;所有文件 (*)"));
  if (!path.isEmpty()) OpenFile(PathBytes(path));
}

bool FilterPage::OpenFile(const std::string& path) {
  // The file is read for the length the editor shows now. On an error the form and lastFile_ stay
  // as they were.
  const FilterRead read = ReadFilterFile(path, conditions_->digits());
  if (read.error) {
    prompter_.Show(FilterFailureText(path, *read.error));
    return false;
  }
  lastFile_ = path;
  SetFilter(read.filter);
  return true;
}

void FilterPage::Save() {
  // Proposes the last file used, or a default name if there is none yet.
  const std::optional<std::string> path = prompter_.ChooseSaveFile(
      lastFile_.empty() ? tr("缩水.json").toStdString() : lastFile_, "*.json");
  if (!path) return;
  if (const FileResult error = WriteTextFile(FilterJson(Filter()), *path)) {
    prompter_.Show(FailureText(*error));
    return;
  }
  // Reached just after a successful write, so a cancelled or failed save does not change the next
  // proposal.
  lastFile_ = *path;
}

// Brings back the path alone; the conditions and the tick box are not part of what is stored here.
void FilterPage::RestoreSettings(const WindowSettings& settings) {
  lastFile_ = settings.filterFile;
}

void FilterPage::SaveSettings(WindowSettings& settings) const { settings.filterFile = lastFile_; }

}  // namespace vextora
