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
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QUrl>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <utility>

#include "analysis/filtered_report.h"
#include "analysis/report.h"
#include "app/about_box.h"
#include "app/analysis_window.h"
#include "app/app_icon.h"
#include "app/count_spin.h"
#include "app/dialog_units.h"
#include "app/display_text.h"
#include "app/failure_text.h"
#include "app/file_list.h"
#include "app/folder_pairs_job.h"
#include "app/kept_files.h"
#include "app/rule_tally.h"
#include "app/status_line.h"
#include "app/tab_order.h"
#include "app/tally_dlg_ids.h"
#include "app/type_titles.h"
#include "engine/file_code_sets.h"
#include "engine/occurrence_counter.h"
#include "engine/patterns.h"
#include "files/final_slashes.h"
#include "files/folder_check.h"
#include "files/program_folder.h"
#include "files/text_file.h"

namespace vextora {

using namespace tally_ids;

namespace {

constexpr int kSpinMinimum = 0;
// As far as 次数 and 至 take digits: a load may set them to tens of thousands.
constexpr int kSpinMaximum = 999999;
constexpr int kBoundDigits = 6;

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

// 次数 and 至 take digits only: a count bound is a number of files.
QLineEdit* BoundEdit(const char* name, QWidget* parent) {
  QLineEdit* edit = LineEdit(name, parent);
  edit->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(kBoundDigits)), edit));
  return edit;
}

// A bound as a run before this one may have left it (any text once was
// taken): its leading number, as the tally read it.
QString BoundText(const QString& stored) {
  return QString::number(
      std::clamp<long long>(ParseCountBound(stored.toStdString()), 0, kSpinMaximum));
}

// The texts show what the files hold and what the tally made; they are read
// and copied, never typed into.
QPlainTextEdit* OutputBox(const char* name, QWidget* parent) {
  auto* edit = new QPlainTextEdit(parent);
  edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit->setTabChangesFocus(true);
  edit->setReadOnly(true);
  edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  return Named(edit, name);
}

// A file's identity for "already loaded": its real path, so that the same
// file under another spelling (a final "/", "..", a link) counts once.
std::string RealPath(const std::string& path) {
  std::error_code error;
  const std::filesystem::path real = std::filesystem::weakly_canonical(path, error);
  return error ? std::filesystem::path(path).lexically_normal().string() : real.string();
}

std::string ParentOf(const std::string& path) {
  return std::filesystem::path(path).parent_path().string();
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

// The margins the style gives a window's contents.
QMargins StyleMargins(const QWidget& window) {
  const QStyle* style = window.style();
  return {style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &window),
          style->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, &window),
          style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, &window),
          style->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, &window)};
}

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

  digitsCombo_->setCurrentIndex(digitsCombo_->findData(settings_.digits));
  ShowTypesOf(settings_.digits, settings_.statType);
  codeSets_ = std::make_shared<FileCodeSets>(settings_.digits);
  connect(digitsCombo_, &QComboBox::currentIndexChanged, this, &CTallyDlg::OnDigitsChanged);
  UpdateCommandsEnabled();
  UpdateStatus();
  // Where the work starts; a Space or Enter typed at once must not quit.
  folderEdit_->setFocus();
}

// Where the last run left the window: its range, header box and geometry, the
// chooser at the folder loaded last. The type follows once its items exist.
void CTallyDlg::ApplySettings() {
  countFromEdit_->setText(BoundText(settings_.countFrom));
  countToEdit_->setText(BoundText(settings_.countTo));
  showCountsCheckBox_->setChecked(settings_.showCounts);
  if (!settings_.recentFolders.empty()) lastLoadedFolder_ = settings_.recentFolders.front();
  if (!settings_.geometry.isEmpty()) restoreGeometry(settings_.geometry);
}

void CTallyDlg::SaveSettings() {
  settings_.digits = ReadDigits();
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
  // Room for the menu and status bars beside the files, the numbers and the
  // result; larger gives the lists and texts more room.
  setMinimumSize(du.Size(442, 290));
  resize(du.Size(470, 330));

  commands_ = CreateWindowCommands(this);
  menuBar_ = CreateMenuBar(commands_, this);
  statusLine_ = new StatusLine(this);

  // The frame around the files, the numbers and the result.
  frame_ = Named(new QGroupBox(this), kFrame);
  okButton_ = Button(tr("确定"), kOk, this);
  okButton_->hide();
  quitButton_ = Button(tr("退出"), kQuit, this);
  folderLabel_ = Static(tr("文件夹(&D)："), kFolderLabel, this);
  folderEdit_ = LineEdit(kFolder, this);
  browseButton_ = Button(QStringLiteral("..."), kBrowse, this);
  tallyButton_ = Button(tr("统计"), kTally, this);
  analysisButton_ = Button(tr("统计分析"), kAnalysis, this);
  folderPairsButton_ = Button(tr("目录统计"), kFolderPairs, this);
  filesLabel_ = Static(tr("文件名(&L)"), kFilesLabel, frame_);
  fileList_ = Named(new FileList(frame_), kFileList);
  fileList_->SetPlaceholderText(tr("拖入文件夹或按 Ctrl+O 载入号码文件"));
  numbersText_ = OutputBox(kNumbersText, frame_);
  numbersText_->setPlaceholderText(tr("选中一个文件，这里显示它的内容"));
  numbersLabel_ = Static(tr("号码(&N)"), kNumbersLabel, frame_);
  resultText_ = OutputBox(kResultText, frame_);
  resultText_->setPlaceholderText(tr("按“统计”（Ctrl+Return）后，这里列出结果"));
  saveButton_ = Button(tr("保存"), kSave, this);
  resultLabel_ = Static(tr("统计结果(&R)"), kResultLabel, frame_);
  // The bounds are wide enough for six digits: a load sets them to the
  // number of files, which may run into the tens of thousands.
  countFromLabel_ = Static(tr("次数(&C)"), kCountFromLabel, frame_);
  countFromEdit_ = BoundEdit(kCountFrom, frame_);
  countFromSpin_ =
      Named(new CountSpin(countFromEdit_, kSpinMinimum, kSpinMaximum, frame_), kCountFromSpin);
  countToLabel_ = Static(tr("至(&T)"), kCountToLabel, frame_);
  countToEdit_ = BoundEdit(kCountTo, frame_);
  countToSpin_ =
      Named(new CountSpin(countToEdit_, kSpinMinimum, kSpinMaximum, frame_), kCountToSpin);
  clearButton_ = Button(tr("清空"), kClear, frame_);
  showCountsCheckBox_ = Named(new QCheckBox(tr("显示次数信息(&I)"), frame_), kShowCounts);
  codeCountEdit_ = LineEdit(kCodeCount, this);
  codeCountEdit_->setReadOnly(true);
  codeCountLabel_ = Static(tr("码数(&M)"), kCodeCountLabel, this);
  progressBar_ = Named(new QProgressBar(frame_), kProgress);
  progressBar_->setTextVisible(false);
  progressBar_->setRange(0, 100);
  progressBar_->setValue(0);
  statTypeCombo_ = Named(new QComboBox(frame_), kStatType);
  statTypeLabel_ = Static(tr("统计类型(&Y)"), kStatTypeLabel, frame_);
  digitsCombo_ = Named(new QComboBox(frame_), kDigits);
  for (const int digits : {3, 4, 5}) digitsCombo_->addItem(DigitsTitle(digits), digits);
  digitsLabel_ = Static(tr("位数(&W)"), kDigitsLabel, frame_);
  staleLine_ = Static(QString(), "staleNote", frame_);
  rangeNote_ = Static(QString(), "rangeNote", frame_);
  rangeNote_->hide();
  for (QLabel* note : {staleLine_, rangeNote_}) note->setWordWrap(true);
  staleMark_ =
      std::make_unique<StaleMark>(staleLine_, QList<QWidget*>{resultText_, codeCountEdit_});

  CreateLayout(du);
  SetAccessibleNames();

  // Reading order: the folder row, the files and their numbers, the tally's
  // options, the result, then 码数 and the closing buttons.
  const QList<QWidget*> tabOrder = {
      folderEdit_,         browseButton_,  tallyButton_, analysisButton_, folderPairsButton_,
      clearButton_,        fileList_,      numbersText_, digitsCombo_,    statTypeCombo_,
      showCountsCheckBox_, countFromEdit_, countToEdit_, resultText_,     codeCountEdit_,
      saveButton_,         quitButton_,    okButton_};
  SetTabOrder(tabOrder);

  connect(quitButton_, &QPushButton::clicked, this, &QDialog::reject);
  connect(browseButton_, &QPushButton::clicked, this, &CTallyDlg::OnBrowse);
  connect(tallyButton_, &QPushButton::clicked, this, &CTallyDlg::OnTally);
  connect(analysisButton_, &QPushButton::clicked, this, &CTallyDlg::OnAnalysis);
  connect(fileList_, &QListWidget::currentRowChanged, this, &CTallyDlg::OnSelchangeFiles);
  connect(fileList_, &FileList::removeRequested, this, &CTallyDlg::RemoveFile);
  connect(saveButton_, &QPushButton::clicked, this, &CTallyDlg::OnSave);
  connect(clearButton_, &QPushButton::clicked, this, &CTallyDlg::OnClear);
  connect(folderPairsButton_, &QPushButton::clicked, this, &CTallyDlg::OnFolderPairs);
  connect(folderEdit_, &QLineEdit::returnPressed, this, &CTallyDlg::OnFolderEntered);
  for (QLineEdit* bound : {countFromEdit_, countToEdit_})
    connect(bound, &QLineEdit::textChanged, this, &CTallyDlg::UpdateCommandsEnabled);
  ConnectCommands();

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
// button does where its text does not say it. Each label's Alt key goes to
// its control.
void CTallyDlg::SetAccessibleNames() {
  const std::pair<QWidget*, QString> names[] = {
      {folderEdit_, tr("文件夹")},
      {browseButton_, tr("载入文件夹")},
      {fileList_, tr("文件名")},
      {numbersText_, tr("号码")},
      {progressBar_, tr("进度")},
      {resultText_, tr("统计结果")},
      {statTypeCombo_, tr("统计类型")},
      {digitsCombo_, tr("位数")},
      {countFromEdit_, tr("次数")},
      {countFromSpin_, tr("次数")},
      {countToEdit_, tr("至")},
      {countToSpin_, tr("至")},
      {codeCountEdit_, tr("码数")},
      {frame_, tr("文件与统计结果")},
      {showCountsCheckBox_, tr("显示次数信息")},
  };
  for (const auto& [control, name] : names) control->setAccessibleName(name);
  for (QPushButton* button : findChildren<QPushButton*>()) {
    if (button->accessibleName().isEmpty()) button->setAccessibleName(button->text());
  }
  const std::pair<QLabel*, QWidget*> buddies[] = {
      {folderLabel_, folderEdit_},       {filesLabel_, fileList_},
      {numbersLabel_, numbersText_},     {resultLabel_, resultText_},
      {statTypeLabel_, statTypeCombo_},  {digitsLabel_, digitsCombo_},
      {countFromLabel_, countFromEdit_}, {countToLabel_, countToEdit_},
      {codeCountLabel_, codeCountEdit_}};
  for (const auto& [label, control] : buddies) label->setBuddy(control);
}

// The window's arrangement: the menu bar; the folder row, the frame with the
// files and their numbers over the result and its options, then the row of
// 码数 and the closing buttons; the status bar. Buttons and bounds keep their
// widths; the lists and texts take whatever room the window gains. Margins
// and spacing are the style's.
void CTallyDlg::CreateLayout(const DialogUnits& du) {
  const std::pair<QPushButton*, int> buttonWidths[] = {
      {browseButton_, 20}, {tallyButton_, 38}, {analysisButton_, 46}, {folderPairsButton_, 46},
      {clearButton_, 38},  {saveButton_, 50},  {quitButton_, 50},     {okButton_, 50}};
  for (const auto& [button, width] : buttonWidths) button->setFixedWidth(du.X(width));
  for (QLineEdit* bound : {countFromEdit_, countToEdit_}) bound->setFixedWidth(du.X(36));
  for (CountSpin* spin : {countFromSpin_, countToSpin_}) spin->setFixedSize(du.X(14), du.Y(13));
  codeCountEdit_->setFixedWidth(du.X(40));
  progressBar_->setFixedHeight(du.Y(6));
  fileList_->setMinimumSize(du.X(120), du.Y(40));
  numbersText_->setMinimumSize(du.X(120), du.Y(40));
  resultText_->setMinimumHeight(du.Y(40));

  auto* files = new QGridLayout;
  files->addLayout(Row({filesLabel_, clearButton_, nullptr}), 0, 0);
  files->addWidget(numbersLabel_, 0, 1);
  files->addWidget(fileList_, 1, 0);
  files->addWidget(numbersText_, 1, 1);
  // The numbers a little wider than the file names.
  files->setColumnStretch(0, 185);
  files->setColumnStretch(1, 216);
  files->setRowStretch(1, 1);

  auto* options = Row({resultLabel_, nullptr, digitsLabel_, digitsCombo_, statTypeLabel_,
                       statTypeCombo_, showCountsCheckBox_, countFromLabel_, countFromEdit_,
                       countFromSpin_, countToLabel_, countToEdit_, countToSpin_});

  auto* inFrame = new QVBoxLayout(frame_);
  inFrame->addLayout(files, 1);
  inFrame->addWidget(progressBar_);
  inFrame->addLayout(options);
  inFrame->addWidget(rangeNote_);
  inFrame->addWidget(staleLine_);
  inFrame->addWidget(resultText_, 1);

  auto* content = new QVBoxLayout;
  content->setContentsMargins(StyleMargins(*this));
  content->addLayout(Row({folderLabel_, folderEdit_, browseButton_, tallyButton_, analysisButton_,
                          folderPairsButton_}));
  content->addWidget(frame_, 1);
  content->addLayout(
      Row({codeCountLabel_, codeCountEdit_, nullptr, okButton_, saveButton_, quitButton_}));

  // The bars run from edge to edge.
  auto* window = new QVBoxLayout(this);
  window->setContentsMargins(0, 0, 0, 0);
  window->setMenuBar(menuBar_);
  window->addLayout(content, 1);
  window->addWidget(statusLine_);
}

// Each command's button names its first keys in its tooltip.
void CTallyDlg::CreateShortcuts() {
  const std::tuple<QPushButton*, QString, QAction*> described[] = {
      {browseButton_, tr("载入文件夹"), commands_.load},
      {tallyButton_, tr("统计"), commands_.tally},
      {saveButton_, tr("保存统计结果"), commands_.save},
      {analysisButton_, tr("统计分析"), commands_.analysis},
      {folderPairsButton_, tr("目录统计"), commands_.folderPairs},
      {quitButton_, tr("退出"), commands_.quit}};
  for (const auto& [button, description, action] : described) {
    button->setToolTip(QStringLiteral("%1 (%2)").arg(
        description, action->shortcut().toString(QKeySequence::NativeText)));
  }
  connect(AddWindowAction({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}),
          &QAction::triggered, this, [this] { ShowContextMenu(KeyboardMenuPosition()); });
}

// The menu entries do what their buttons do, and no more: a button that is
// disabled has its entry disabled too (UpdateCommandsEnabled).
void CTallyDlg::ConnectCommands() {
  connect(commands_.load, &QAction::triggered, this, &CTallyDlg::OnBrowse);
  connect(commands_.clear, &QAction::triggered, this, &CTallyDlg::OnClear);
  connect(commands_.save, &QAction::triggered, this, &CTallyDlg::OnSave);
  connect(commands_.quit, &QAction::triggered, this, &QDialog::reject);
  connect(commands_.tally, &QAction::triggered, this, &CTallyDlg::OnTally);
  connect(commands_.folderPairs, &QAction::triggered, this, &CTallyDlg::OnFolderPairs);
  connect(commands_.stop, &QAction::triggered, this, [this] {
    if (IsLoading()) {
      CancelLoading();
    } else if (IsFolderPairsRunning()) {
      AskToStopPairs(std::nullopt);
    }
  });
  connect(commands_.analysis, &QAction::triggered, this, &CTallyDlg::OnAnalysis);
  connect(commands_.about, &QAction::triggered, this, &CTallyDlg::OnAbout);
  connect(commands_.recent, &QMenu::aboutToShow, this,
          [this] { FillRecentMenu(commands_.recent); });
  FillRecentMenu(commands_.recent);
}

// The folders loaded last, newest first, each loading again in one click.
void CTallyDlg::FillRecentMenu(QMenu* recent) {
  recent->clear();
  int number = 0;
  for (const std::string& folder : settings_.recentFolders) {
    const QString label = QStringLiteral("&%1 %2").arg(++number % 10).arg(PathForDisplay(folder));
    recent->addAction(label, this, [this, folder] { LoadFolder(folder); });
  }
  recent->setEnabled(!recent->isEmpty() && !IsFolderPairsRunning());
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

// Enter in 文件夹 loads a path typed there, "~" standing for home as in the
// chooser; the path a load put there is not loaded again by a stray Enter.
void CTallyDlg::OnFolderEntered() {
  if (!folderEdit_->isModified() || folderEdit_->text().isEmpty()) return;
  LoadFolder(NormalizedFolderPath(PathBytes(folderEdit_->text()), qgetenv("HOME").toStdString()));
}

// 位数 cannot change while loads run or wait, so each keeps the codes of the
// length it shows when asked for.
void CTallyDlg::LoadFolder(const std::string& folder) {
  QueueLoad(LoadRequest::Folder(WithoutFinalSlashes(folder), ReadDigits()));
}

void CTallyDlg::LoadFiles(std::vector<std::string> files) {
  if (!files.empty()) QueueLoad(LoadRequest::Files(std::move(files), ReadDigits()));
}

void CTallyDlg::QueueLoad(LoadRequest request) {
  if (!loadQueue_.Add(std::move(request))) return;
  // What the loads leave out is told until the window is next idle.
  notes_.clear();
  statusLine_->clearMessage();
  StartNextLoad();
}

void CTallyDlg::StartNextLoad() {
  const LoadRequest* load = loadQueue_.StartNext();
  if (!load) {
    unsetCursor();
    UpdateCommandsEnabled();
    UpdateStatus();
    emit loadingFinished();
    return;
  }
  loadFailures_.clear();
  loadDone_ = 0;
  loadTotal_ = 0;
  loadSkipped_ = 0;
  if (load->IsFolder()) folderEdit_->setText(PathForDisplay(load->folder));
  if (load->recode) recodedSets_.emplace(load->digits);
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

// A file loaded already is left out, with its codes: loaded twice, it would
// count twice.
void CTallyDlg::OnPartLoaded(const std::shared_ptr<LoadPart>& part) {
  if (loadQueue_.Running().recode) {
    OnPartRecoded(part);
    return;
  }
  if (part->listError) loadFailures_.push_back(*part->listError);
  const LoadRequest& load = loadQueue_.Running();
  // A folder's files share its real path; named files are looked up one by one.
  const std::string folderKey = load.IsFolder() ? RealPath(load.folder) : std::string();
  std::vector<bool> keep(part->paths.size(), true);
  std::vector<std::string> keys;
  keys.reserve(part->paths.size());
  for (std::size_t i = 0; i < part->paths.size(); ++i) {
    const std::string& path = part->paths[i];
    keys.push_back(load.IsFolder() && path.starts_with(load.folder)
                       ? folderKey + path.substr(load.folder.size())
                       : RealPath(path));
    keep[i] = loadedFileKeys_.insert(keys.back()).second;
  }
  const auto left = static_cast<std::size_t>(std::count(keep.begin(), keep.end(), false));
  FileCodeSets codeSets =
      left == 0 ? std::move(part->codeSets) : KeptFiles(part->codeSets, part->paths, keep);
  loadSkipped_ += left;
  const std::vector<FileError>& readFailures = codeSets.errors();
  loadFailures_.insert(loadFailures_.end(), readFailures.begin(), readFailures.end());
  for (std::size_t i = 0; i < part->paths.size(); ++i) {
    if (!keep[i]) continue;
    fileList_->AddFile(part->paths[i], load.folder);
    filePaths_.push_back(std::move(part->paths[i]));
    ++filesPerFolder_[ParentOf(keys[i])];
    fileKeys_.push_back(std::move(keys[i]));
  }
  if (codeSets.fileCount() > 0) MarkStale(tr("结果已过期：载入了新文件"));
  WritableCodeSets().Append(std::move(codeSets));
  if (!part->listError) {
    loadDone_ = part->done;
    loadTotal_ = part->total;
    ShowProgress(loadDone_, loadTotal_);
  }
  SetRangeToLoadedCount();
  UpdateStatus();
}

void CTallyDlg::OnLoadEnded() {
  if (loadQueue_.Running().recode) {
    EndRecode();
    return;
  }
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
  const QString shown = load.IsFolder() ? PathForDisplay(load.folder) : QString();
  if (load.IsFolder() && listed && loadTotal_ == 0) {
    AddNote(tr("%1 中没有号码文件（*.txt）").arg(shown));
  } else if (loadSkipped_ > 0 && loadSkipped_ == loadDone_ && load.IsFolder()) {
    AddNote(tr("%1 已载入，未再载入").arg(shown));
  } else if (loadSkipped_ > 0) {
    AddNote(tr("跳过了 %1 个已载入的文件").arg(loadSkipped_));
  }
  if (loadQueue_.Stopped() && loadDone_ < loadTotal_) {
    ShowLoadStopped(tr("已停止：载入了 %1/%2 个文件").arg(loadDone_).arg(loadTotal_));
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
void CTallyDlg::ShowLoadStopped(const QString& stopped) {
  ShowProgress(loadDone_, loadTotal_);
  progressBar_->setFormat(stopped);
  progressBar_->setTextVisible(true);
  setWindowTitle(QStringLiteral("%1 - %2").arg(Caption(), stopped));
  loadStopped_ = true;
}

// The bar and the title as the window opens: empty and silent.
void CTallyDlg::ResetProgress() {
  progressBar_->setTextVisible(false);
  progressBar_->resetFormat();
  progressBar_->setRange(0, 100);
  progressBar_->setValue(0);
  setWindowTitle(Caption());
  loadStopped_ = false;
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
  if (!filePaths_.empty()) MarkStale(tr("结果已过期：清空了文件"));
  fileList_->clear();
  filePaths_.clear();
  fileKeys_.clear();
  loadedFileKeys_.clear();
  filesPerFolder_.clear();
  codeSets_ = std::make_shared<FileCodeSets>(ReadDigits());
  numbersText_->clear();
  ResetProgress();
  UpdateStatus();
}

void CTallyDlg::RemoveFile(int row) {
  if (row < 0 || row >= static_cast<int>(filePaths_.size()) || IsLoading() ||
      IsFolderPairsRunning())
    return;
  const auto index = static_cast<std::size_t>(row);
  std::vector<bool> keep(filePaths_.size(), true);
  keep[index] = false;
  // The tally shown keeps the set it counted; the loaded set goes on without the file.
  codeSets_ = std::make_shared<FileCodeSets>(KeptFiles(*codeSets_, filePaths_, keep));
  const std::string key = fileKeys_[index];
  loadedFileKeys_.erase(key);
  if (--filesPerFolder_[ParentOf(key)] == 0) filesPerFolder_.erase(ParentOf(key));
  filePaths_.erase(filePaths_.begin() + row);
  fileKeys_.erase(fileKeys_.begin() + row);
  // 号码 follows the row that takes the removed one's place.
  delete fileList_->takeItem(row);
  if (fileList_->count() == 0) numbersText_->clear();
  MarkStale(tr("结果已过期：移除了文件"));
  UpdateStatus();
}

// What keeps 统计 from running: bounds that are not numbers, or a range that
// lists nothing whatever the files hold.
std::optional<QString> CTallyDlg::RangeProblem() const {
  if (!countFromEdit_->hasAcceptableInput() || !countToEdit_->hasAcceptableInput() ||
      countFromEdit_->text().isEmpty() || countToEdit_->text().isEmpty()) {
    return tr("次数和至要填数字，才能统计");
  }
  const CountRange range = ReadCountRange();
  if (range.lower > range.upper) return tr("次数大于至，改正后才能统计");
  return std::nullopt;
}

// Only when there is a result to mark; the next tally clears it.
void CTallyDlg::MarkStale(const QString& reason) {
  if (!lastTally_) return;
  staleMark_->Mark(reason);
  if (analysisWindow_) analysisWindow_->MarkStale(reason);
}

void CTallyDlg::AddNote(const QString& note) {
  notes_.append(note);
  statusLine_->showMessage(notes_.join(tr("；")));
}

// The status bar from the window's state: the running work first, then
// whether the result matches the loaded files.
void CTallyDlg::UpdateStatus() {
  statusLine_->ShowFiles(filePaths_.size(), filesPerFolder_.size());
  QString state;
  if (IsLoading() && loadQueue_.Running().recode) {
    state = tr("正在按%1重新读取：%2 / %3")
                .arg(DigitsTitle(loadQueue_.Running().digits))
                .arg(loadDone_)
                .arg(loadTotal_);
  } else if (IsLoading()) {
    state = tr("正在载入：%1 / %2").arg(loadDone_).arg(loadTotal_);
  } else if (loadStopped_) {
    state = tr("载入已停止：%1 / %2").arg(loadDone_).arg(loadTotal_);
  } else if (staleMark_->IsMarked()) {
    state = staleMark_->Reason();
  } else if (lastTally_) {
    state = tr("已统计");
  } else {
    state = tr("尚未统计");
  }
  statusLine_->ShowState(state);
}

void CTallyDlg::OnTally() {
  if (const std::optional<QString> problem = RangeProblem()) {
    statusLine_->showMessage(*problem);
    return;
  }
  const StatType type = ReadStatType();
  // The loaded codes' length, which 位数 shows whenever a tally can run.
  const int digits = codeSets_->digits();
  std::vector<std::string> patterns = BuildPatterns(type, digits);
  // An empty candidate list still ends with a full bar, not a busy one.
  const int progressEnd = std::max(static_cast<int>(patterns.size()), 1);
  progressBar_->setTextVisible(false);
  progressBar_->setRange(0, progressEnd);
  progressBar_->setValue(0);

  std::vector<std::uint32_t> counts = CountCandidates(codeSets_->counts(), patterns);
  const CountRange range = ReadCountRange();
  // The analysis window shares this tally's codes; a later load copies them
  // first (WritableCodeSets).
  lastTally_ = std::make_shared<const AnalysisInput>(AnalysisInput{
      filePaths_, codeSets_, type, range, std::move(patterns), std::move(counts), digits});
  lastShowCounts_ = showCountsCheckBox_->isChecked();
  staleMark_->Clear();
  // First: a filter applied there takes the tally's length before the report reads it.
  if (analysisWindow_) {
    analysisWindow_->ClearStale();
    analysisWindow_->SetInput(lastTally_);
  }
  ShowReport();
  progressBar_->setValue(progressEnd);

  if (filePaths_.empty()) {
    statusLine_->showMessage(tr("尚未载入号码文件：统计的是 0 个文件"));
  } else {
    statusLine_->clearMessage();
  }
  UpdateStatus();
}

// The last tally's report as the analysis window shapes it: by the
// forecaster rule applied on its 预测者 page when the tally is of the type the
// rule's records were judged by (and of its length), else through the 缩水
// filter applied there when the tally is of 直码 of the filter's length; the result (unless a batch
// is listing its files there), 码数, 保存's bytes and the status bar follow.
void CTallyDlg::ShowReport() {
  const AnalysisInput& tally = *lastTally_;
  const std::optional<NumberFilter> filter =
      analysisWindow_ ? analysisWindow_->AppliedFilter() : std::nullopt;
  const std::optional<RuleForTally> rule =
      analysisWindow_ ? analysisWindow_->AppliedRule() : std::nullopt;
  const bool ruled = rule && rule->digits == tally.digits && rule->type == tally.type;
  const bool filtered =
      !ruled && filter && filter->digits == tally.digits && tally.type == StatType::Direct;
  int codeCount = 0;
  if (ruled) {
    RuleTallyReport report =
        ReportByRule(*rule, tally.paths, *tally.codeSets, tally.type, tally.range, lastShowCounts_);
    report_ = std::move(report.text);
    codeCount = report.codeCount;
  } else {
    TallyReport report =
        filtered ? BuildFilteredReport(*filter, tally.candidates, tally.counts, tally.paths.size(),
                                       tally.range.lower, tally.range.upper, lastShowCounts_)
                 : BuildReport(tally.candidates, tally.counts, tally.paths.size(),
                               tally.range.lower, tally.range.upper, lastShowCounts_);
    report_ = std::move(report.text);
    codeCount = report.codeCount;
  }
  codeCountEdit_->setText(QString::number(codeCount));
  if (!IsFolderPairsRunning()) resultText_->setPlainText(TextForDisplay(report_));
  statusLine_->ShowTally(TypeTitle(tally.type, tally.digits), tally.range.lower, tally.range.upper,
                         static_cast<long long>(codeCount));
  QStringList notes;
  if (rule) {
    notes << (ruled ? tr("已按预测者战绩规则统计")
                    : tr("战绩规则按%1判定：未应用").arg(TypeTitle(rule->type, rule->digits)));
  }
  if (filter) {
    notes << (filtered ? tr("已应用缩水条件")
              : ruled  ? tr("缩水条件不与战绩规则同用：未应用")
              : tally.type != StatType::Direct ? tr("缩水条件只用于直码：未应用")
              : filter->digits != tally.digits
                  ? tr("缩水条件按%1号码判定：未应用").arg(DigitsTitle(filter->digits))
                  : QString());
  }
  notes.removeAll(QString());
  statusLine_->ShowFilter(notes.join(QStringLiteral("；")));
}

void CTallyDlg::OnAnalysis() {
  if (!analysisWindow_) {
    analysisWindow_ = new AnalysisWindow(prompter_, this);
    analysisWindow_->setWindowIcon(icon_);
    analysisWindow_->RestoreLayout(settings_);
    analysisWindow_->SetInput(lastTally_);
    if (staleMark_->IsMarked()) analysisWindow_->MarkStale(staleMark_->Reason());
    // The result follows 应用到统计结果 at once, without a new tally.
    const auto reshow = [this] {
      if (lastTally_) ShowReport();
    };
    connect(analysisWindow_, &AnalysisWindow::appliedFilterChanged, this, reshow);
    connect(analysisWindow_, &AnalysisWindow::appliedRuleChanged, this, reshow);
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

int CTallyDlg::ReadDigits() const { return digitsCombo_->currentData().toInt(); }

StatType CTallyDlg::ReadStatType() const {
  return TypeAtIndex(statTypeCombo_->currentIndex(), ReadDigits());
}

// 统计类型 lists the types of numbers of `digits` characters, chosen kept
// where they have it, else 直码.
void CTallyDlg::ShowTypesOf(int digits, StatType chosen) {
  statTypeCombo_->clear();
  statTypeCombo_->addItems(TypeTitles(digits));
  statTypeCombo_->setCurrentIndex(IndexOfType(chosen, digits));
}

// The loaded codes are of one length: another 位数 reads the loaded files
// again, in the background as a load, and the result waits for a new tally.
// Only while idle: the control is disabled while loads or a batch run.
void CTallyDlg::OnDigitsChanged() {
  const int digits = ReadDigits();
  // The types listed are still those of the loaded codes' length.
  ShowTypesOf(digits, TypeAtIndex(statTypeCombo_->currentIndex(), codeSets_->digits()));
  if (digits == codeSets_->digits()) return;
  MarkStale(tr("结果已过期：位数已改变"));
  if (filePaths_.empty()) {
    codeSets_ = std::make_shared<FileCodeSets>(digits);
    UpdateStatus();
    return;
  }
  QueueLoad(LoadRequest::Recode(filePaths_, digits));
}

void CTallyDlg::OnPartRecoded(const std::shared_ptr<LoadPart>& part) {
  const std::vector<FileError>& readFailures = part->codeSets.errors();
  loadFailures_.insert(loadFailures_.end(), readFailures.begin(), readFailures.end());
  recodedSets_->Append(std::move(part->codeSets));
  loadDone_ = part->done;
  loadTotal_ = part->total;
  ShowProgress(loadDone_, loadTotal_);
  UpdateStatus();
}

// A recode read to its end takes the loaded files' place, file for file (a
// file that can no longer be read counts as empty, and is told). A stopped
// one changes nothing: 位数 goes back to the loaded codes' length.
void CTallyDlg::EndRecode() {
  FileCodeSets recoded = std::move(*std::exchange(recodedSets_, std::nullopt));
  if (recoded.fileCount() == filePaths_.size()) {
    codeSets_ = std::make_shared<FileCodeSets>(std::move(recoded));
    progressBar_->setRange(0, 1);
    progressBar_->setValue(1);
  } else {
    const int kept = codeSets_->digits();
    const StatType chosen = ReadStatType();
    loadFailures_.clear();
    {
      const QSignalBlocker quiet(digitsCombo_);
      digitsCombo_->setCurrentIndex(digitsCombo_->findData(kept));
    }
    ShowTypesOf(kept, chosen);
    ShowLoadStopped(tr("已停止：重新读取了 %1/%2 个文件，位数仍为%3")
                        .arg(loadDone_)
                        .arg(loadTotal_)
                        .arg(DigitsTitle(kept)));
  }
  loadQueue_.Ended();
  for (const FileError& error : std::exchange(loadFailures_, {})) {
    prompter_.Show(FailureText(error));
  }
  StartNextLoad();
}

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
  pairsTask_->Start(FolderPairsJob(*folder, type, ReadCountRange(), onFailure, ReadDigits()));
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
// And while 次数 and 至 make no range: what would take them.
void CTallyDlg::UpdateCommandsEnabled() {
  const bool noBatch = !IsFolderPairsRunning();
  const bool idle = noBatch && !IsLoading();
  const std::optional<QString> rangeProblem = RangeProblem();
  // 位数 reads the loaded files again: not under a load, which keeps one length.
  digitsCombo_->setEnabled(idle);
  const QList<QWidget*> batchInputs = {browseButton_,  fileList_,          statTypeCombo_,
                                       countFromEdit_, countFromSpin_,     countToEdit_,
                                       countToSpin_,   showCountsCheckBox_};
  for (QWidget* command : batchInputs) command->setEnabled(noBatch);
  clearButton_->setEnabled(idle);
  for (QPushButton* command : {tallyButton_, folderPairsButton_})
    command->setEnabled(idle && !rangeProblem);
  commands_.load->setEnabled(noBatch);
  commands_.clear->setEnabled(idle);
  commands_.tally->setEnabled(idle && !rangeProblem);
  commands_.folderPairs->setEnabled(idle && !rangeProblem);
  commands_.stop->setEnabled(!idle);
  FillRecentMenu(commands_.recent);
  rangeNote_->setText(rangeProblem.value_or(QString()));
  rangeNote_->setVisible(rangeProblem.has_value());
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
    prompter_.Inform(StoppedPairsMessage(outcome));
  } else if (!closeResult) {
    progressBar_->setValue(progressBar_->maximum());
    prompter_.Inform(tr(kFolderPairsDoneMessage).toStdString());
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
  FillRecentMenu(recent);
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
