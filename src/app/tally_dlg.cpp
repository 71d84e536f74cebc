#include "app/tally_dlg.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextCursor>
#include <QUrl>
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <utility>

#include "analysis/report.h"
#include "app/about_box.h"
#include "app/analysis_window.h"
#include "app/app_icon.h"
#include "app/count_spin.h"
#include "app/dialog_units.h"
#include "app/display_text.h"
#include "app/failure_text.h"
#include "app/folder_pairs_job.h"
#include "app/tab_order.h"
#include "app/tally_dlg_ids.h"
#include "app/type_titles.h"
#include "engine/file_code_sets.h"
#include "engine/occurrence_counter.h"
#include "engine/patterns.h"
#include "files/final_slashes.h"
#include "files/program_folder.h"
#include "files/text_file.h"

namespace vextora {

using namespace tally_ids;

namespace {

constexpr int kSpinMinimum = 0;
constexpr int kSpinMaximum = 400;

const QKeySequence kFolderPairsKeys(Qt::CTRL | Qt::Key_B);
const QKeySequence kAnalysisKeys(Qt::CTRL | Qt::Key_T);

template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QLabel* Static(const QString& text, const char* name, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  return Named(label, name);
}

QPushButton* Button(const QString& text, const char* name, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  // No button is pressed by Enter from elsewhere in the window.
  button->setAutoDefault(false);
  button->setDefault(false);
  return Named(button, name);
}

QLineEdit* LineEdit(const char* name, QWidget* parent) {
  return Named(new QLineEdit(parent), name);
}

QPlainTextEdit* TextBox(const char* name, QWidget* parent) {
  auto* edit = new QPlainTextEdit(parent);
  edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit->setTabChangesFocus(true);
  return Named(edit, name);
}

// A row of widgets; a null entry is the row's stretch.
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets) {
  auto* row = new QHBoxLayout;
  for (QWidget* widget : widgets) {
    if (widget) {
      row->addWidget(widget);
    } else {
      row->addStretch(1);
    }
  }
  return row;
}

// Told once a batch was stopped: how many pair files it wrote, and that
// all_code.txt, which would be incomplete, was not written.
std::string StoppedPairsMessage(const FolderPairsOutcome& outcome) {
  return QCoreApplication::translate(
             "vextora::CTallyDlg",
             "目录统计已停止：写出了 %1 个目录对的结果文件，all_code.txt 未写出。")
      .arg(outcome.filesWritten)
      .toStdString();
}

QString Caption() { return CTallyDlg::tr("号码Vextora统计"); }

// Lets the file list elide its paths: an item is as wide as the list, never
// wider, so the list does not scroll sideways and cut the file names off.
class FitWidthDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {0, QStyledItemDelegate::sizeHint(option, index).height()};
  }
};

}  // namespace

CTallyDlg::CTallyDlg(Prompter& prompter, QWidget* parent)
    : QDialog(parent), prompter_(prompter), icon_(AppIcon()), settings_(WindowSettings::Read()) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(Caption());
  setWindowIcon(icon_);
  setFont(DialogFont());
  CreateControls();
  ApplySettings();
  CreateShortcuts();

  statTypeCombo_->addItems(TypeTitles());
  statTypeCombo_->setCurrentIndex(IndexOfType(settings_.statType));
  // Where the work starts; a Space or Enter typed at once must not quit.
  folderEdit_->setFocus();
}

// Where the last run left the window: its range, header box and geometry, the
// chooser at the folder loaded last. The type follows once its items exist.
void CTallyDlg::ApplySettings() {
  countFromEdit_->setText(settings_.countFrom);
  countToEdit_->setText(settings_.countTo);
  showCountsCheckBox_->setChecked(settings_.showCounts);
  if (!settings_.recentFolders.empty()) lastLoadedFolder_ = settings_.recentFolders.front();
  if (!settings_.geometry.isEmpty()) restoreGeometry(settings_.geometry);
}

void CTallyDlg::SaveSettings() {
  settings_.statType = ReadStatType();
  settings_.countFrom = countFromEdit_->text();
  settings_.countTo = countToEdit_->text();
  settings_.showCounts = showCountsCheckBox_->isChecked();
  settings_.geometry = saveGeometry();
  if (analysisWindow_) analysisWindow_->SaveLayout(settings_);
  settings_.Write();
}

CTallyDlg::~CTallyDlg() {
  // Before the controls go: the workers' hand-overs to this window end here.
  loadTask_.reset();
  pairsTask_.reset();
}

void CTallyDlg::CreateControls() {
  const DialogUnits du(font());
  // Today's size at first and at least; larger gives the lists and texts more room.
  setMinimumSize(du.Size(442, 266));
  resize(minimumSize());
  setSizeGripEnabled(true);

  // The frame around the files, the numbers and the result.
  frame_ = Named(new QGroupBox(this), kFrame);
  // Template order, which is also the tab order.
  okButton_ = Button(tr("确定"), kOk, this);
  okButton_->hide();
  quitButton_ = Button(tr("退出"), kQuit, this);
  folderLabel_ = Static(tr("文件夹："), kFolderLabel, this);
  folderEdit_ = LineEdit(kFolder, this);
  browseButton_ = Button(QStringLiteral("..."), kBrowse, this);
  tallyButton_ = Button(tr("统计"), kTally, this);
  analysisButton_ = Button(tr("统计分析"), kAnalysis, this);
  filesLabel_ = Static(tr("文件名"), kFilesLabel, frame_);
  fileList_ = Named(new QListWidget(frame_), kFileList);
  fileList_->setTextElideMode(Qt::ElideMiddle);
  fileList_->setItemDelegate(new FitWidthDelegate(fileList_));
  // Every row is one line of text: laying out each of ten thousand paths to
  // learn its height would cost more than loading its file.
  fileList_->setUniformItemSizes(true);
  numbersText_ = TextBox(kNumbersText, frame_);
  numbersLabel_ = Static(tr("号码"), kNumbersLabel, frame_);
  resultText_ = TextBox(kResultText, frame_);
  saveButton_ = Button(tr("保存"), kSave, this);
  resultLabel_ = Static(tr("统计结果"), kResultLabel, frame_);
  // The bounds are wide enough for six digits: a load sets them to the
  // number of files, which may run into the tens of thousands.
  countFromLabel_ = Static(tr("次数"), kCountFromLabel, frame_);
  countFromEdit_ = LineEdit(kCountFrom, frame_);
  countFromSpin_ =
      Named(new CountSpin(countFromEdit_, kSpinMinimum, kSpinMaximum, frame_), kCountFromSpin);
  countToLabel_ = Static(tr("至"), kCountToLabel, frame_);
  countToEdit_ = LineEdit(kCountTo, frame_);
  countToSpin_ =
      Named(new CountSpin(countToEdit_, kSpinMinimum, kSpinMaximum, frame_), kCountToSpin);
  clearButton_ = Button(tr("清空"), kClear, frame_);
  // The folder-pair batch's button stays hidden; the context menu offers it.
  folderPairsButton_ = Button(tr("目录统计"), kFolderPairs, this);
  folderPairsButton_->hide();
  showCountsCheckBox_ = Named(new QCheckBox(tr("显示次数信息"), frame_), kShowCounts);
  codeCountEdit_ = LineEdit(kCodeCount, this);
  codeCountLabel_ = Static(tr("码数"), kCodeCountLabel, this);
  progressBar_ = Named(new QProgressBar(frame_), kProgress);
  progressBar_->setTextVisible(false);
  progressBar_->setRange(0, 100);
  progressBar_->setValue(0);
  statTypeCombo_ = Named(new QComboBox(frame_), kStatType);
  statTypeCombo_->setEditable(true);
  statTypeCombo_->setInsertPolicy(QComboBox::NoInsert);  // typed text never becomes a type
  statTypeLabel_ = Static(tr("统计类型"), kStatTypeLabel, frame_);

  CreateLayout(du);
  SetAccessibleNames();

  const QList<QWidget*> tabOrder = {
      okButton_,    quitButton_,         folderEdit_,    browseButton_,
      tallyButton_, analysisButton_,     fileList_,      numbersText_,
      resultText_,  saveButton_,         countFromEdit_, countToEdit_,
      clearButton_, showCountsCheckBox_, codeCountEdit_, statTypeCombo_};
  SetTabOrder(tabOrder);

  connect(quitButton_, &QPushButton::clicked, this, &QDialog::reject);
  connect(browseButton_, &QPushButton::clicked, this, &CTallyDlg::OnBrowse);
  connect(tallyButton_, &QPushButton::clicked, this, &CTallyDlg::OnTally);
  connect(analysisButton_, &QPushButton::clicked, this, &CTallyDlg::OnAnalysis);
  connect(fileList_, &QListWidget::currentRowChanged, this, &CTallyDlg::OnSelchangeFiles);
  connect(saveButton_, &QPushButton::clicked, this, &CTallyDlg::OnSave);
  connect(clearButton_, &QPushButton::clicked, this, &CTallyDlg::OnClear);
  connect(folderPairsButton_, &QPushButton::clicked, this, &CTallyDlg::OnFolderPairs);
  connect(folderEdit_, &QLineEdit::returnPressed, this, &CTallyDlg::OnFolderEntered);

  // A menu key pressed in a control that has a menu of its own opens the
  // window's menu all the same (see eventFilter). A folder dropped anywhere
  // loads, rather than its path landing in an edit as text.
  for (QWidget* control : findChildren<QWidget*>()) {
    control->installEventFilter(this);
    control->setAcceptDrops(false);
  }
  setAcceptDrops(true);
}

// What a screen reader says for each control: its label's text, or what the
// button does where its text does not say it.
void CTallyDlg::SetAccessibleNames() {
  const std::pair<QWidget*, QString> names[] = {
      {folderEdit_, tr("文件夹")},      {browseButton_, tr("载入文件夹")},
      {fileList_, tr("文件名")},        {numbersText_, tr("号码")},
      {progressBar_, tr("进度")},       {resultText_, tr("统计结果")},
      {statTypeCombo_, tr("统计类型")}, {countFromEdit_, tr("次数")},
      {countFromSpin_, tr("次数")},     {countToEdit_, tr("至")},
      {countToSpin_, tr("至")},         {codeCountEdit_, tr("码数")},
      {frame_, tr("文件与统计结果")},
  };
  for (const auto& [control, name] : names) control->setAccessibleName(name);
  for (QPushButton* button : findChildren<QPushButton*>()) {
    if (button->accessibleName().isEmpty()) button->setAccessibleName(button->text());
  }
  showCountsCheckBox_->setAccessibleName(showCountsCheckBox_->text());
  const std::pair<QLabel*, QWidget*> buddies[] = {
      {folderLabel_, folderEdit_},      {filesLabel_, fileList_},
      {numbersLabel_, numbersText_},    {resultLabel_, resultText_},
      {statTypeLabel_, statTypeCombo_}, {countFromLabel_, countFromEdit_},
      {countToLabel_, countToEdit_},    {codeCountLabel_, codeCountEdit_}};
  for (const auto& [label, control] : buddies) label->setBuddy(control);
}

// The window's arrangement: the folder row, the frame with the files and
// their numbers over the result and its options, then the row of 码数 and the
// closing buttons. Buttons and bounds keep their template widths; the lists
// and texts take whatever room the window gains.
void CTallyDlg::CreateLayout(const DialogUnits& du) {
  const std::pair<QPushButton*, int> buttonWidths[] = {
      {browseButton_, 20}, {tallyButton_, 38}, {analysisButton_, 46}, {folderPairsButton_, 54},
      {clearButton_, 38},  {saveButton_, 50},  {quitButton_, 50},     {okButton_, 50}};
  for (const auto& [button, width] : buttonWidths) button->setFixedWidth(du.X(width));
  for (QLineEdit* bound : {countFromEdit_, countToEdit_}) bound->setFixedWidth(du.X(36));
  for (CountSpin* spin : {countFromSpin_, countToSpin_}) spin->setFixedSize(du.X(14), du.Y(13));
  codeCountEdit_->setFixedWidth(du.X(40));
  statTypeCombo_->setMinimumWidth(du.X(43));
  progressBar_->setFixedHeight(du.Y(6));
  fileList_->setMinimumSize(du.X(120), du.Y(30));
  numbersText_->setMinimumSize(du.X(120), du.Y(30));
  resultText_->setMinimumHeight(du.Y(40));

  auto* files = new QGridLayout;
  files->addLayout(Row({filesLabel_, clearButton_, nullptr}), 0, 0);
  files->addWidget(numbersLabel_, 0, 1);
  files->addWidget(fileList_, 1, 0);
  files->addWidget(numbersText_, 1, 1);
  // As in the template: the numbers a little wider than the file names.
  files->setColumnStretch(0, 185);
  files->setColumnStretch(1, 216);
  files->setRowStretch(1, 1);

  auto* options = Row({resultLabel_, nullptr, statTypeLabel_, statTypeCombo_, showCountsCheckBox_,
                       countFromLabel_, countFromEdit_, countFromSpin_, countToLabel_, countToEdit_,
                       countToSpin_});
  options->setSpacing(du.X(2));

  auto* inFrame = new QVBoxLayout(frame_);
  inFrame->addLayout(files, 50);
  inFrame->addWidget(progressBar_);
  inFrame->addLayout(options);
  inFrame->addWidget(resultText_, 113);

  auto* window = new QVBoxLayout(this);
  window->addLayout(Row({folderLabel_, folderEdit_, browseButton_, tallyButton_, analysisButton_,
                         folderPairsButton_}));
  window->addWidget(frame_, 1);
  window->addLayout(
      Row({codeCountLabel_, codeCountEdit_, nullptr, okButton_, saveButton_, quitButton_}));
}

void CTallyDlg::CreateShortcuts() {
  BindKeys(browseButton_, tr("载入文件夹"), {QKeySequence(Qt::CTRL | Qt::Key_O)});
  BindKeys(tallyButton_, tr("统计"),
           {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
  BindKeys(saveButton_, tr("保存统计结果"), {QKeySequence(Qt::CTRL | Qt::Key_S)});
  BindKeys(analysisButton_, tr("统计分析"), {kAnalysisKeys});
  BindKeys(quitButton_, tr("退出"), {QKeySequence(Qt::CTRL | Qt::Key_Q)});
  // Like the menu entry; OnFolderPairs itself refuses a second batch.
  connect(AddWindowAction({kFolderPairsKeys}), &QAction::triggered, this,
          &CTallyDlg::OnFolderPairs);
  connect(AddWindowAction({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}),
          &QAction::triggered, this, [this] { ShowContextMenu(KeyboardMenuPosition()); });
}

// The keys press the button from anywhere in the window, and only while it is
// enabled; its tooltip names the first of them.
void CTallyDlg::BindKeys(QPushButton* button, const QString& description,
                         const QList<QKeySequence>& keys) {
  connect(AddWindowAction(keys), &QAction::triggered, button, &QPushButton::click);
  button->setToolTip(
      QStringLiteral("%1 (%2)").arg(description, keys.first().toString(QKeySequence::NativeText)));
}

QAction* CTallyDlg::AddWindowAction(const QList<QKeySequence>& keys) {
  auto* action = new QAction(this);
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  addAction(action);
  return action;
}

void CTallyDlg::OnBrowse() {
  const std::optional<std::string> folder = ChooseFolder();
  if (folder) LoadFolder(*folder);
}

// Enter in 文件夹 loads a path typed there; the path a load put there is not
// loaded again by a stray Enter.
void CTallyDlg::OnFolderEntered() {
  if (!folderEdit_->isModified() || folderEdit_->text().isEmpty()) return;
  LoadFolder(PathBytes(folderEdit_->text()));
}

void CTallyDlg::LoadFolder(const std::string& folder) {
  QueueLoad(LoadRequest::Folder(WithoutFinalSlashes(folder)));
}

void CTallyDlg::LoadFiles(std::vector<std::string> files) {
  if (!files.empty()) QueueLoad(LoadRequest::Files(std::move(files)));
}

void CTallyDlg::QueueLoad(LoadRequest request) {
  if (loadQueue_.Add(std::move(request))) StartNextLoad();
}

void CTallyDlg::StartNextLoad() {
  const LoadRequest* load = loadQueue_.StartNext();
  if (!load) {
    unsetCursor();
    UpdateCommandsEnabled();
    emit loadingFinished();
    return;
  }
  loadFailures_.clear();
  loadDone_ = 0;
  loadTotal_ = 0;
  if (load->IsFolder()) folderEdit_->setText(PathForDisplay(load->folder));
  ResetProgress();
  // Busy until the folder is listed and the number of its files known.
  progressBar_->setRange(0, 0);
  setCursor(Qt::BusyCursor);
  UpdateCommandsEnabled();
  if (!loadTask_) {
    loadTask_ = std::make_unique<BackgroundTask>();
    connect(loadTask_.get(), &BackgroundTask::progressed, this, [this](const std::any& part) {
      OnPartLoaded(std::any_cast<std::shared_ptr<LoadPart>>(part));
    });
    connect(loadTask_.get(), &BackgroundTask::ended, this, &CTallyDlg::OnLoadEnded);
  }
  loadTask_->Start(LoadJob(*load));
}

void CTallyDlg::OnPartLoaded(const std::shared_ptr<LoadPart>& part) {
  if (part->listError) loadFailures_.push_back(*part->listError);
  const std::vector<FileError>& readFailures = part->codeSets.errors();
  loadFailures_.insert(loadFailures_.end(), readFailures.begin(), readFailures.end());
  for (std::string& path : part->paths) {
    // The list elides long paths; the tooltip shows the whole one. Both are
    // set before the item joins the list, which then hears of it once.
    auto* item = new QListWidgetItem(PathForDisplay(path));
    item->setToolTip(item->text());
    fileList_->addItem(item);
    filePaths_.push_back(std::move(path));
  }
  WritableCodeSets().Append(std::move(part->codeSets));
  if (!part->listError) {
    loadDone_ = part->done;
    loadTotal_ = part->total;
    ShowProgress(loadDone_, loadTotal_);
  }
  SetRangeToLoadedCount();
}

void CTallyDlg::OnLoadEnded() {
  const bool listed =
      std::none_of(loadFailures_.begin(), loadFailures_.end(),
                   [](const FileError& e) { return e.failure == FileFailure::List; });
  const LoadRequest& load = loadQueue_.Running();
  if (load.IsFolder() && listed) {
    lastLoadedFolder_ = load.folder;
    // Kept at once: a later crash must not lose it.
    settings_.AddRecentFolder(lastLoadedFolder_);
    settings_.Write();
  }
  if (loadQueue_.Stopped() && loadDone_ < loadTotal_) {
    ShowLoadStopped();
  } else {
    progressBar_->setRange(0, 1);
    progressBar_->setValue(1);
  }
  SetRangeToLoadedCount();
  loadQueue_.Ended();
  // Told before the next load starts, so each message follows its own load.
  for (const FileError& error : std::exchange(loadFailures_, {})) {
    prompter_.Show(FailureText(error));
  }
  StartNextLoad();
}

// The bar stays where the load stopped, and it and the title say how many of
// the load's files came: a full bar would pass the part for the whole.
void CTallyDlg::ShowLoadStopped() {
  const QString stopped = tr("已停止：载入了 %1/%2 个文件").arg(loadDone_).arg(loadTotal_);
  ShowProgress(loadDone_, loadTotal_);
  progressBar_->setFormat(stopped);
  progressBar_->setTextVisible(true);
  setWindowTitle(QStringLiteral("%1 - %2").arg(Caption(), stopped));
}

// The bar and the title as the window opens: empty and silent.
void CTallyDlg::ResetProgress() {
  progressBar_->setTextVisible(false);
  progressBar_->resetFormat();
  progressBar_->setRange(0, 100);
  progressBar_->setValue(0);
  setWindowTitle(Caption());
}

// The bar counts in int; more than that moves in steps. Nothing to do
// still shows an end, not a busy bar.
void CTallyDlg::ShowProgress(std::uint64_t done, std::uint64_t total) {
  const std::uint64_t step =
      total / static_cast<std::uint64_t>(std::numeric_limits<int>::max()) + 1;
  progressBar_->setRange(0, static_cast<int>(std::max<std::uint64_t>(total / step, 1)));
  progressBar_->setValue(static_cast<int>(done / step));
}

void CTallyDlg::CancelLoading() {
  if (loadQueue_.Stop()) loadTask_->Cancel();
}

// 次数 becomes the number of loaded files, so the first tally lists what
// every file holds; 至 is raised to it where it was lower, so that the range
// is never reversed and the tally never empty for that reason alone.
void CTallyDlg::SetRangeToLoadedCount() {
  const int loadedCount = static_cast<int>(filePaths_.size());
  const QString count = QString::number(loadedCount);
  countFromEdit_->setText(count);
  if (ParseCountBound(countToEdit_->text().toStdString()) < loadedCount)
    countToEdit_->setText(count);
}

// The chooser opens where the user last loaded from in this run; before the
// first load, at the program's usual start folder.
std::optional<std::string> CTallyDlg::ChooseFolder() {
  return prompter_.ChooseFolder(tr("请选择目录").toStdString(),
                                tr("选择配置文件目录").toStdString(), ChooserStart());
}

std::string CTallyDlg::ChooserStart() const {
  return lastLoadedFolder_.empty() ? ChooserStartFolder() : lastLoadedFolder_;
}

// The text is read again when it is shown: the window keeps only the codes.
void CTallyDlg::OnSelchangeFiles() {
  const int row = fileList_->currentRow();
  if (row < 0 || row >= static_cast<int>(filePaths_.size())) return;
  const TextRead read = ReadTextFile(filePaths_[static_cast<std::size_t>(row)]);
  numbersText_->setPlainText(TextForDisplay(read.text));
  if (read.error) prompter_.Show(FailureText(*read.error));
}

// The loaded code sets, copied first when the last tally still shares them,
// so the analysis window keeps showing that tally.
FileCodeSets& CTallyDlg::WritableCodeSets() {
  if (codeSets_.use_count() > 1) codeSets_ = std::make_shared<FileCodeSets>(*codeSets_);
  return *codeSets_;
}

// Empties the loaded set, and 号码 with it: it showed one of those files.
// The bar goes back to empty: what it told of is gone.
void CTallyDlg::OnClear() {
  fileList_->clear();
  filePaths_.clear();
  codeSets_ = std::make_shared<FileCodeSets>();
  numbersText_->clear();
  ResetProgress();
}

void CTallyDlg::OnTally() {
  const StatType type = ReadStatType();
  std::vector<std::string> patterns = BuildPatterns(type);
  // An empty candidate list still ends with a full bar, not a busy one.
  const int progressEnd = std::max(static_cast<int>(patterns.size()), 1);
  progressBar_->setTextVisible(false);
  progressBar_->setRange(0, progressEnd);
  progressBar_->setValue(0);

  std::vector<std::uint32_t> counts = CountCandidates(codeSets_->counts(), patterns);
  const CountRange range = ReadCountRange();
  TallyReport report = BuildReport(patterns, counts, filePaths_.size(), range.lower, range.upper,
                                   showCountsCheckBox_->isChecked());
  progressBar_->setValue(progressEnd);

  report_ = std::move(report.text);
  codeCountEdit_->setText(QString::number(report.codeCount));
  resultText_->setPlainText(TextForDisplay(report_));

  // The analysis window shares this tally's codes; a later load copies them
  // first (WritableCodeSets).
  lastTally_ = std::make_shared<const AnalysisInput>(
      AnalysisInput{filePaths_, codeSets_, type, range, std::move(patterns), std::move(counts)});
  if (analysisWindow_) analysisWindow_->SetInput(lastTally_);
}

void CTallyDlg::OnAnalysis() {
  if (!analysisWindow_) {
    analysisWindow_ = new AnalysisWindow(prompter_, this);
    analysisWindow_->setWindowIcon(icon_);
    analysisWindow_->RestoreLayout(settings_);
    analysisWindow_->SetInput(lastTally_);
  }
  analysisWindow_->show();
  analysisWindow_->raise();
  analysisWindow_->activateWindow();
}

void CTallyDlg::OnSave() {
  // A cancelled dialog is the user's choice, not a failure: nothing to tell.
  const std::optional<std::string> path = prompter_.ChooseSaveFile("A.txt", "*.txt");
  if (!path) return;
  // The tally's own bytes, not the edit's text, which may have been changed.
  if (const FileResult error = WriteTextFile(report_, *path)) {
    prompter_.Show(FailureText(*error));
  }
}

// The bounds as the edits show them now, whatever was typed.
CountRange CTallyDlg::ReadCountRange() const {
  return {ParseCountBound(countFromEdit_->text().toStdString()),
          ParseCountBound(countToEdit_->text().toStdString())};
}

StatType CTallyDlg::ReadStatType() const { return TypeAtIndex(statTypeCombo_->currentIndex()); }

void CTallyDlg::OnFolderPairs() {
  if (IsFolderPairsRunning() || IsLoading()) return;  // one batch at a time, on a whole set
  const std::optional<std::string> folder = ChooseFolder();
  if (!folder) return;

  const StatType type = ReadStatType();

  pairsTask_ = std::make_unique<BackgroundTask>();
  connect(pairsTask_.get(), &BackgroundTask::progressed, this, &CTallyDlg::OnPairsProgress);
  // OnFolderPairsFinished destroys the task, from its own signal.
  connect(pairsTask_.get(), &BackgroundTask::ended, this,
          [this, folder = *folder](const std::any& outcome) {
            OnFolderPairsFinished(folder, std::any_cast<const FolderPairsOutcome&>(outcome));
          });
  const auto onFailure = [this, folder = *folder](const FileError& error) {
    prompter_.Show(FailureText(error, PairsFailureMessage(folder, error)));
  };
  // The type and the range are taken once, so every pair file of the batch
  // lists the same; their controls stay disabled until it ends.
  pairsTask_->Start(FolderPairsJob(*folder, type, ReadCountRange(), onFailure));
  UpdateCommandsEnabled();
}

void CTallyDlg::OnPairsProgress(const std::any& progress) {
  if (const auto* written = std::any_cast<WrittenPair>(&progress)) {
    AppendResultLine(written->path);
  } else {
    const auto& steps = std::any_cast<const JobSteps&>(progress);
    ShowPairsProgress(steps.done, steps.total);
  }
}

void CTallyDlg::ShowPairsProgress(std::int64_t done, std::int64_t total) {
  progressBar_->setTextVisible(false);
  ShowProgress(static_cast<std::uint64_t>(done), static_cast<std::uint64_t>(total));
  // The pair being written, counted from 1, where a glance finds it: the bar
  // is too thin for text.
  const std::int64_t current = std::min(done + 1, total);
  setWindowTitle(total == 0
                     ? Caption()
                     : tr("%1 - 目录统计 第 %2/%3 对").arg(Caption()).arg(current).arg(total));
}

// While a batch runs: the commands that would read or change the loaded set,
// and the controls the batch took its type and range from, which would no
// longer say what it lists. While a load runs: the commands that need the
// whole set, or would empty it under the load.
void CTallyDlg::UpdateCommandsEnabled() {
  const bool noBatch = !IsFolderPairsRunning();
  const bool idle = noBatch && !IsLoading();
  const QList<QWidget*> batchInputs = {browseButton_,  fileList_,          statTypeCombo_,
                                       countFromEdit_, countFromSpin_,     countToEdit_,
                                       countToSpin_,   showCountsCheckBox_};
  for (QWidget* command : batchInputs) command->setEnabled(noBatch);
  for (QPushButton* command : {tallyButton_, clearButton_, folderPairsButton_})
    command->setEnabled(idle);
}

// The edit's shown text grows by the path and a line end, the first path on a
// line of its own; report_ keeps the last tally's result, which "保存" writes.
void CTallyDlg::AppendResultLine(const std::string& path) {
  QTextCursor end(resultText_->document());
  end.movePosition(QTextCursor::End);
  if (!end.atStart() && !end.block().text().isEmpty()) end.insertText(QStringLiteral("\n"));
  end.insertText(PathForDisplay(path) + QLatin1Char('\n'));
}

void CTallyDlg::OnFolderPairsFinished(const std::string& folder,
                                      const FolderPairsOutcome& outcome) {
  pairsTask_.reset();
  stoppingPairs_ = false;
  UpdateCommandsEnabled();
  setWindowTitle(Caption());
  if (askingToStopPairs_) {
    // Nothing is left to stop: the question goes, and the code that asked it
    // does what was asked for once it has its answer.
    pairsEndedWhileAsking_ = EndedPairs{folder, outcome};
    prompter_.WithdrawQuestion();
    return;
  }
  EndFolderPairs(folder, outcome);
}

// Tells how the batch ended, or closes the window when closing waited for it.
void CTallyDlg::EndFolderPairs(const std::string& folder, const FolderPairsOutcome& outcome) {
  const std::optional<int> closeResult = std::exchange(closeResult_, std::nullopt);
  if (outcome.refusal == FolderPairsRefusal::FolderBusy) {
    prompter_.Show(tr("另一个目录统计正在向%1写入结果，请等它结束后再试！")
                       .arg(PathForDisplay(folder))
                       .toStdString());
  } else if (outcome.stopped) {
    prompter_.Show(StoppedPairsMessage(outcome));
  } else if (!closeResult) {
    progressBar_->setValue(progressBar_->maximum());
    prompter_.Show(tr(kFolderPairsDoneMessage).toStdString());
  }
  if (closeResult) QDialog::done(*closeResult);
  emit folderPairsFinished();
}

// Stopping leaves the folder without all_code.txt: only when the user says
// so. With closeResult, closing asked, and the window closes once the batch
// has ended.
void CTallyDlg::AskToStopPairs(std::optional<int> closeResult) {
  if (askingToStopPairs_) return;
  if (stoppingPairs_) {
    if (closeResult) closeResult_ = closeResult;
    return;
  }
  askingToStopPairs_ = true;
  const bool stop = prompter_.AskYesNo(tr(kStopPairsQuestion).toStdString());
  askingToStopPairs_ = false;
  if (const std::optional<EndedPairs> ended = std::exchange(pairsEndedWhileAsking_, std::nullopt)) {
    closeResult_ = closeResult;
    EndFolderPairs(ended->folder, ended->outcome);
    return;
  }
  if (!stop) return;
  stoppingPairs_ = true;
  closeResult_ = closeResult;
  pairsTask_->Cancel();
}

void CTallyDlg::done(int result) {
  SaveSettings();
  if (IsFolderPairsRunning()) {
    AskToStopPairs(result);
    return;
  }
  CancelLoading();  // closing drops the loaded set anyway
  QDialog::done(result);
}

std::unique_ptr<QMenu> CTallyDlg::CreateContextMenu() {
  auto menu = std::make_unique<QMenu>(this);
  QAction* pairs = menu->addAction(tr("目录统计"), this, &CTallyDlg::OnFolderPairs);
  pairs->setEnabled(!IsFolderPairsRunning() && !IsLoading());
  // Shown beside the entry; the window's own action answers the key.
  pairs->setShortcut(kFolderPairsKeys);
  pairs->setShortcutContext(Qt::WidgetShortcut);
  QAction* analysis = menu->addAction(tr("统计分析"), this, &CTallyDlg::OnAnalysis);
  analysis->setShortcut(kAnalysisKeys);
  analysis->setShortcutContext(Qt::WidgetShortcut);
  QMenu* recent = menu->addMenu(tr("最近的文件夹(&R)"));
  recent->setObjectName(QStringLiteral("recentFolders"));
  int number = 0;
  for (const std::string& folder : settings_.recentFolders) {
    const QString label = QStringLiteral("&%1 %2").arg(++number % 10).arg(PathForDisplay(folder));
    recent->addAction(label, this, [this, folder] { LoadFolder(folder); });
  }
  recent->setEnabled(!recent->isEmpty() && !IsFolderPairsRunning());
  menu->addSeparator();
  menu->addAction(tr("关于 Vextora(&A)..."), this, &CTallyDlg::OnAbout);
  return menu;
}

void CTallyDlg::OnAbout() {
  CAboutBox about(this);
  about.exec();
}

void CTallyDlg::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // As in a browser. Closing the window on Esc when idle would lose the
    // session to an Esc meant for a load that ended a moment before.
    if (IsLoading()) {
      CancelLoading();
    } else if (IsFolderPairsRunning()) {
      AskToStopPairs(std::nullopt);
    }
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Enter presses the focused button, but never closes the window: closing
    // would drop the loaded files and an unsaved result.
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (button && button != quitButton_) button->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

namespace {

struct DroppedPath {
  std::string path;
  bool isFolder;
};

// The local folders and "*.txt" files among urls, in their order.
std::vector<DroppedPath> DroppedPaths(const QList<QUrl>& urls) {
  std::vector<DroppedPath> paths;
  for (const QUrl& url : urls) {
    if (!url.isLocalFile()) continue;
    const QFileInfo info(url.toLocalFile());
    if (info.isDir() || (info.isFile() && info.fileName().endsWith(QStringLiteral(".txt")))) {
      paths.push_back({WithoutFinalSlashes(PathBytes(info.filePath())), info.isDir()});
    }
  }
  return paths;
}

}  // namespace

void CTallyDlg::dragEnterEvent(QDragEnterEvent* event) {
  if (!IsFolderPairsRunning() && !DroppedPaths(event->mimeData()->urls()).empty()) {
    event->acceptProposedAction();
  }
}

void CTallyDlg::dragMoveEvent(QDragMoveEvent* event) { event->acceptProposedAction(); }

// Files dropped together between folders load together, as one load.
void CTallyDlg::dropEvent(QDropEvent* event) {
  if (IsFolderPairsRunning()) return;
  std::vector<std::string> files;
  for (DroppedPath& dropped : DroppedPaths(event->mimeData()->urls())) {
    if (dropped.isFolder) {
      LoadFiles(std::exchange(files, {}));
      LoadFolder(dropped.path);
    } else {
      files.push_back(std::move(dropped.path));
    }
  }
  LoadFiles(std::move(files));
  event->acceptProposedAction();
}

void CTallyDlg::contextMenuEvent(QContextMenuEvent* event) { ShowContextMenu(event->globalPos()); }

// The menu key gives the focused control a context menu event of its own on
// some platforms (X11); the window's menu opens instead of the control's. A
// right click still opens the control's menu.
bool CTallyDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ContextMenu &&
      static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
    ShowContextMenu(KeyboardMenuPosition());
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void CTallyDlg::ShowContextMenu(const QPoint& globalPos) { CreateContextMenu()->exec(globalPos); }

// A menu opened from the keyboard appears over the focused control.
QPoint CTallyDlg::KeyboardMenuPosition() const {
  const QWidget* anchor = focusWidget() ? focusWidget() : this;
  return anchor->mapToGlobal(anchor->rect().center());
}

}  // namespace vextora
