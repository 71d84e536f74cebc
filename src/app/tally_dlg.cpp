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
    : QDialog(parent),
      m_prompter(prompter),
      m_hIcon(AppIcon()),
      m_settings(WindowSettings::Read()) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(Caption());
  setWindowIcon(m_hIcon);
  setFont(DialogFont());
  CreateControls();
  ApplySettings();
  CreateShortcuts();

  m_cbStatType->addItems(TypeTitles());
  m_cbStatType->setCurrentIndex(IndexOfType(m_settings.statType));
  // Where the work starts; a Space or Enter typed at once must not quit.
  m_edFolder->setFocus();
}

// Where the last run left the window: its range, header box and geometry, the
// chooser at the folder loaded last. The type follows once its items exist.
void CTallyDlg::ApplySettings() {
  m_edCountFrom->setText(m_settings.countFrom);
  m_edCountTo->setText(m_settings.countTo);
  m_chkShowCounts->setChecked(m_settings.showCounts);
  if (!m_settings.recentFolders.empty()) m_strLastLoadedFolder = m_settings.recentFolders.front();
  if (!m_settings.geometry.isEmpty()) restoreGeometry(m_settings.geometry);
}

void CTallyDlg::SaveSettings() {
  m_settings.statType = ReadStatType();
  m_settings.countFrom = m_edCountFrom->text();
  m_settings.countTo = m_edCountTo->text();
  m_settings.showCounts = m_chkShowCounts->isChecked();
  m_settings.geometry = saveGeometry();
  if (m_analysis) m_analysis->SaveLayout(m_settings);
  m_settings.Write();
}

CTallyDlg::~CTallyDlg() {
  // Before the controls go: the workers' hand-overs to this window end here.
  m_loadThread.reset();
  m_pairsRun.reset();
}

void CTallyDlg::CreateControls() {
  const DialogUnits du(font());
  // Today's size at first and at least; larger gives the lists and texts more room.
  setMinimumSize(du.Size(442, 266));
  resize(minimumSize());
  setSizeGripEnabled(true);

  // The frame around the files, the numbers and the result.
  m_frame = Named(new QGroupBox(this), kFrame);
  // Template order, which is also the tab order.
  m_btnOk = Button(tr("确定"), kOk, this);
  m_btnOk->hide();
  m_btnCancel = Button(tr("退出"), kQuit, this);
  m_lblFolder = Static(tr("文件夹："), kFolderLabel, this);
  m_edFolder = LineEdit(kFolder, this);
  m_btnBrowse = Button(QStringLiteral("..."), kBrowse, this);
  m_btnTally = Button(tr("统计"), kTally, this);
  m_btnAnalysis = Button(tr("统计分析"), kAnalysis, this);
  m_lblFiles = Static(tr("文件名"), kFilesLabel, m_frame);
  m_lbFiles = Named(new QListWidget(m_frame), kFileList);
  m_lbFiles->setTextElideMode(Qt::ElideMiddle);
  m_lbFiles->setItemDelegate(new FitWidthDelegate(m_lbFiles));
  // Every row is one line of text: laying out each of ten thousand paths to
  // learn its height would cost more than loading its file.
  m_lbFiles->setUniformItemSizes(true);
  m_edNumbers = TextBox(kNumbersText, m_frame);
  m_lblNumbers = Static(tr("号码"), kNumbersLabel, m_frame);
  m_edResult = TextBox(kResultText, m_frame);
  m_btnSave = Button(tr("保存"), kSave, this);
  m_lblResult = Static(tr("统计结果"), kResultLabel, m_frame);
  // The bounds are wide enough for six digits: a load sets them to the
  // number of files, which may run into the tens of thousands.
  m_lblCountFrom = Static(tr("次数"), kCountFromLabel, m_frame);
  m_edCountFrom = LineEdit(kCountFrom, m_frame);
  m_spinFrom =
      Named(new CountSpin(m_edCountFrom, kSpinMinimum, kSpinMaximum, m_frame), kCountFromSpin);
  m_lblCountTo = Static(tr("至"), kCountToLabel, m_frame);
  m_edCountTo = LineEdit(kCountTo, m_frame);
  m_spinTo = Named(new CountSpin(m_edCountTo, kSpinMinimum, kSpinMaximum, m_frame), kCountToSpin);
  m_btnClear = Button(tr("清空"), kClear, m_frame);
  // The folder-pair batch's button stays hidden; the context menu offers it.
  m_btnFolderPairs = Button(tr("目录统计"), kFolderPairs, this);
  m_btnFolderPairs->hide();
  m_chkShowCounts = Named(new QCheckBox(tr("显示次数信息"), m_frame), kShowCounts);
  m_edCodeCount = LineEdit(kCodeCount, this);
  m_lblCodeCount = Static(tr("码数"), kCodeCountLabel, this);
  m_progress = Named(new QProgressBar(m_frame), kProgress);
  m_progress->setTextVisible(false);
  m_progress->setRange(0, 100);
  m_progress->setValue(0);
  m_cbStatType = Named(new QComboBox(m_frame), kStatType);
  m_cbStatType->setEditable(true);
  m_cbStatType->setInsertPolicy(QComboBox::NoInsert);  // typed text never becomes a type
  m_lblStatType = Static(tr("统计类型"), kStatTypeLabel, m_frame);

  CreateLayout(du);
  SetAccessibleNames();

  const QList<QWidget*> tabOrder = {m_btnOk,    m_btnCancel,     m_edFolder,    m_btnBrowse,
                                    m_btnTally, m_btnAnalysis,   m_lbFiles,     m_edNumbers,
                                    m_edResult, m_btnSave,       m_edCountFrom, m_edCountTo,
                                    m_btnClear, m_chkShowCounts, m_edCodeCount, m_cbStatType};
  SetTabOrder(tabOrder);

  connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(m_btnBrowse, &QPushButton::clicked, this, &CTallyDlg::OnBrowse);
  connect(m_btnTally, &QPushButton::clicked, this, &CTallyDlg::OnTally);
  connect(m_btnAnalysis, &QPushButton::clicked, this, &CTallyDlg::OnAnalysis);
  connect(m_lbFiles, &QListWidget::currentRowChanged, this, &CTallyDlg::OnSelchangeFiles);
  connect(m_btnSave, &QPushButton::clicked, this, &CTallyDlg::OnSave);
  connect(m_btnClear, &QPushButton::clicked, this, &CTallyDlg::OnClear);
  connect(m_btnFolderPairs, &QPushButton::clicked, this, &CTallyDlg::OnFolderPairs);
  connect(m_edFolder, &QLineEdit::returnPressed, this, &CTallyDlg::OnFolderEntered);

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
      {m_edFolder, tr("文件夹")},
      {m_btnBrowse, tr("载入文件夹")},
      {m_lbFiles, tr("文件名")},
      {m_edNumbers, tr("号码")},
      {m_progress, tr("进度")},
      {m_edResult, tr("统计结果")},
      {m_cbStatType, tr("统计类型")},
      {m_edCountFrom, tr("次数")},
      {m_spinFrom, tr("次数")},
      {m_edCountTo, tr("至")},
      {m_spinTo, tr("至")},
      {m_edCodeCount, tr("码数")},
      {m_frame, tr("文件与统计结果")},
  };
  for (const auto& [control, name] : names) control->setAccessibleName(name);
  for (QPushButton* button : findChildren<QPushButton*>()) {
    if (button->accessibleName().isEmpty()) button->setAccessibleName(button->text());
  }
  m_chkShowCounts->setAccessibleName(m_chkShowCounts->text());
  const std::pair<QLabel*, QWidget*> buddies[] = {
      {m_lblFolder, m_edFolder},   {m_lblFiles, m_lbFiles},        {m_lblNumbers, m_edNumbers},
      {m_lblResult, m_edResult},   {m_lblStatType, m_cbStatType},  {m_lblCountFrom, m_edCountFrom},
      {m_lblCountTo, m_edCountTo}, {m_lblCodeCount, m_edCodeCount}};
  for (const auto& [label, control] : buddies) label->setBuddy(control);
}

// The window's arrangement: the folder row, the frame with the files and
// their numbers over the result and its options, then the row of 码数 and the
// closing buttons. Buttons and bounds keep their template widths; the lists
// and texts take whatever room the window gains.
void CTallyDlg::CreateLayout(const DialogUnits& du) {
  const std::pair<QPushButton*, int> buttonWidths[] = {
      {m_btnBrowse, 20}, {m_btnTally, 38}, {m_btnAnalysis, 46}, {m_btnFolderPairs, 54},
      {m_btnClear, 38},  {m_btnSave, 50},  {m_btnCancel, 50},   {m_btnOk, 50}};
  for (const auto& [button, width] : buttonWidths) button->setFixedWidth(du.X(width));
  for (QLineEdit* bound : {m_edCountFrom, m_edCountTo}) bound->setFixedWidth(du.X(36));
  for (CountSpin* spin : {m_spinFrom, m_spinTo}) spin->setFixedSize(du.X(14), du.Y(13));
  m_edCodeCount->setFixedWidth(du.X(40));
  m_cbStatType->setMinimumWidth(du.X(43));
  m_progress->setFixedHeight(du.Y(6));
  m_lbFiles->setMinimumSize(du.X(120), du.Y(30));
  m_edNumbers->setMinimumSize(du.X(120), du.Y(30));
  m_edResult->setMinimumHeight(du.Y(40));

  auto* files = new QGridLayout;
  files->addLayout(Row({m_lblFiles, m_btnClear, nullptr}), 0, 0);
  files->addWidget(m_lblNumbers, 0, 1);
  files->addWidget(m_lbFiles, 1, 0);
  files->addWidget(m_edNumbers, 1, 1);
  // As in the template: the numbers a little wider than the file names.
  files->setColumnStretch(0, 185);
  files->setColumnStretch(1, 216);
  files->setRowStretch(1, 1);

  auto* options =
      Row({m_lblResult, nullptr, m_lblStatType, m_cbStatType, m_chkShowCounts, m_lblCountFrom,
           m_edCountFrom, m_spinFrom, m_lblCountTo, m_edCountTo, m_spinTo});
  options->setSpacing(du.X(2));

  auto* inFrame = new QVBoxLayout(m_frame);
  inFrame->addLayout(files, 50);
  inFrame->addWidget(m_progress);
  inFrame->addLayout(options);
  inFrame->addWidget(m_edResult, 113);

  auto* window = new QVBoxLayout(this);
  window->addLayout(
      Row({m_lblFolder, m_edFolder, m_btnBrowse, m_btnTally, m_btnAnalysis, m_btnFolderPairs}));
  window->addWidget(m_frame, 1);
  window->addLayout(Row({m_lblCodeCount, m_edCodeCount, nullptr, m_btnOk, m_btnSave, m_btnCancel}));
}

void CTallyDlg::CreateShortcuts() {
  BindKeys(m_btnBrowse, tr("载入文件夹"), {QKeySequence(Qt::CTRL | Qt::Key_O)});
  BindKeys(m_btnTally, tr("统计"),
           {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
  BindKeys(m_btnSave, tr("保存统计结果"), {QKeySequence(Qt::CTRL | Qt::Key_S)});
  BindKeys(m_btnAnalysis, tr("统计分析"), {kAnalysisKeys});
  BindKeys(m_btnCancel, tr("退出"), {QKeySequence(Qt::CTRL | Qt::Key_Q)});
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
  if (!m_edFolder->isModified() || m_edFolder->text().isEmpty()) return;
  LoadFolder(PathBytes(m_edFolder->text()));
}

void CTallyDlg::LoadFolder(const std::string& folder) {
  QueueLoad(LoadRequest::Folder(WithoutFinalSlashes(folder)));
}

void CTallyDlg::LoadFiles(std::vector<std::string> files) {
  if (!files.empty()) QueueLoad(LoadRequest::Files(std::move(files)));
}

void CTallyDlg::QueueLoad(LoadRequest request) {
  if (m_loadQueue.Add(std::move(request))) StartNextLoad();
}

void CTallyDlg::StartNextLoad() {
  const LoadRequest* load = m_loadQueue.StartNext();
  if (!load) {
    unsetCursor();
    UpdateCommandsEnabled();
    emit loadingFinished();
    return;
  }
  m_loadFailures.clear();
  m_loadDone = 0;
  m_loadTotal = 0;
  if (load->IsFolder()) m_edFolder->setText(PathForDisplay(load->folder));
  ResetProgress();
  // Busy until the folder is listed and the number of its files known.
  m_progress->setRange(0, 0);
  setCursor(Qt::BusyCursor);
  UpdateCommandsEnabled();
  if (!m_loadThread) {
    m_loadThread = std::make_unique<BackgroundTask>();
    connect(m_loadThread.get(), &BackgroundTask::progressed, this, [this](const std::any& part) {
      OnPartLoaded(std::any_cast<std::shared_ptr<LoadPart>>(part));
    });
    connect(m_loadThread.get(), &BackgroundTask::ended, this, &CTallyDlg::OnLoadEnded);
  }
  m_loadThread->Start(LoadJob(*load));
}

void CTallyDlg::OnPartLoaded(const std::shared_ptr<LoadPart>& part) {
  if (part->listError) m_loadFailures.push_back(*part->listError);
  const std::vector<FileError>& readFailures = part->codeSets.errors();
  m_loadFailures.insert(m_loadFailures.end(), readFailures.begin(), readFailures.end());
  for (std::string& path : part->paths) {
    // The list elides long paths; the tooltip shows the whole one. Both are
    // set before the item joins the list, which then hears of it once.
    auto* item = new QListWidgetItem(PathForDisplay(path));
    item->setToolTip(item->text());
    m_lbFiles->addItem(item);
    m_arrFilePaths.push_back(std::move(path));
  }
  WritableCodeSets().Append(std::move(part->codeSets));
  if (!part->listError) {
    m_loadDone = part->done;
    m_loadTotal = part->total;
    ShowProgress(m_loadDone, m_loadTotal);
  }
  SetRangeToLoadedCount();
}

void CTallyDlg::OnLoadEnded() {
  const bool listed =
      std::none_of(m_loadFailures.begin(), m_loadFailures.end(),
                   [](const FileError& e) { return e.failure == FileFailure::List; });
  const LoadRequest& load = m_loadQueue.Running();
  if (load.IsFolder() && listed) {
    m_strLastLoadedFolder = load.folder;
    // Kept at once: a later crash must not lose it.
    m_settings.AddRecentFolder(m_strLastLoadedFolder);
    m_settings.Write();
  }
  if (m_loadQueue.Stopped() && m_loadDone < m_loadTotal) {
    ShowLoadStopped();
  } else {
    m_progress->setRange(0, 1);
    m_progress->setValue(1);
  }
  SetRangeToLoadedCount();
  m_loadQueue.Ended();
  // Told before the next load starts, so each message follows its own load.
  for (const FileError& error : std::exchange(m_loadFailures, {})) {
    m_prompter.Show(FailureText(error));
  }
  StartNextLoad();
}

// The bar stays where the load stopped, and it and the title say how many of
// the load's files came: a full bar would pass the part for the whole.
void CTallyDlg::ShowLoadStopped() {
  const QString stopped = tr("已停止：载入了 %1/%2 个文件").arg(m_loadDone).arg(m_loadTotal);
  ShowProgress(m_loadDone, m_loadTotal);
  m_progress->setFormat(stopped);
  m_progress->setTextVisible(true);
  setWindowTitle(QStringLiteral("%1 - %2").arg(Caption(), stopped));
}

// The bar and the title as the window opens: empty and silent.
void CTallyDlg::ResetProgress() {
  m_progress->setTextVisible(false);
  m_progress->resetFormat();
  m_progress->setRange(0, 100);
  m_progress->setValue(0);
  setWindowTitle(Caption());
}

// The bar counts in int; more than that moves in steps. Nothing to do
// still shows an end, not a busy bar.
void CTallyDlg::ShowProgress(std::uint64_t done, std::uint64_t total) {
  const std::uint64_t step =
      total / static_cast<std::uint64_t>(std::numeric_limits<int>::max()) + 1;
  m_progress->setRange(0, static_cast<int>(std::max<std::uint64_t>(total / step, 1)));
  m_progress->setValue(static_cast<int>(done / step));
}

void CTallyDlg::CancelLoading() {
  if (m_loadQueue.Stop()) m_loadThread->Cancel();
}

// 次数 becomes the number of loaded files, so the first tally lists what
// every file holds; 至 is raised to it where it was lower, so that the range
// is never reversed and the tally never empty for that reason alone.
void CTallyDlg::SetRangeToLoadedCount() {
  const int loadedCount = static_cast<int>(m_arrFilePaths.size());
  const QString count = QString::number(loadedCount);
  m_edCountFrom->setText(count);
  if (ParseCountBound(m_edCountTo->text().toStdString()) < loadedCount) m_edCountTo->setText(count);
}

// The chooser opens where the user last loaded from in this run; before the
// first load, at the program's usual start folder.
std::optional<std::string> CTallyDlg::ChooseFolder() {
  return m_prompter.ChooseFolder(tr("请选择目录").toStdString(),
                                 tr("选择配置文件目录").toStdString(), ChooserStart());
}

std::string CTallyDlg::ChooserStart() const {
  return m_strLastLoadedFolder.empty() ? ChooserStartFolder() : m_strLastLoadedFolder;
}

// The text is read again when it is shown: the window keeps only the codes.
void CTallyDlg::OnSelchangeFiles() {
  const int row = m_lbFiles->currentRow();
  if (row < 0 || row >= static_cast<int>(m_arrFilePaths.size())) return;
  const TextRead read = ReadTextFile(m_arrFilePaths[static_cast<std::size_t>(row)]);
  m_edNumbers->setPlainText(TextForDisplay(read.text));
  if (read.error) m_prompter.Show(FailureText(*read.error));
}

// The loaded code sets, copied first when the last tally still shares them,
// so the analysis window keeps showing that tally.
FileCodeSets& CTallyDlg::WritableCodeSets() {
  if (m_codeSets.use_count() > 1) m_codeSets = std::make_shared<FileCodeSets>(*m_codeSets);
  return *m_codeSets;
}

// Empties the loaded set, and 号码 with it: it showed one of those files.
// The bar goes back to empty: what it told of is gone.
void CTallyDlg::OnClear() {
  m_lbFiles->clear();
  m_arrFilePaths.clear();
  m_codeSets = std::make_shared<FileCodeSets>();
  m_edNumbers->clear();
  ResetProgress();
}

void CTallyDlg::OnTally() {
  const StatType type = ReadStatType();
  std::vector<std::string> patterns = BuildPatterns(type);
  // An empty candidate list still ends with a full bar, not a busy one.
  const int progressEnd = std::max(static_cast<int>(patterns.size()), 1);
  m_progress->setTextVisible(false);
  m_progress->setRange(0, progressEnd);
  m_progress->setValue(0);

  std::vector<std::uint32_t> counts = CountCandidates(m_codeSets->counts(), patterns);
  const CountRange range = ReadCountRange();
  TallyReport report = BuildReport(patterns, counts, m_arrFilePaths.size(), range.lower,
                                   range.upper, m_chkShowCounts->isChecked());
  m_progress->setValue(progressEnd);

  m_strResult = std::move(report.text);
  m_edCodeCount->setText(QString::number(report.codeCount));
  m_edResult->setPlainText(TextForDisplay(m_strResult));

  // The analysis window shares this tally's codes; a later load copies them
  // first (WritableCodeSets).
  m_lastTally = std::make_shared<const AnalysisInput>(AnalysisInput{
      m_arrFilePaths, m_codeSets, type, range, std::move(patterns), std::move(counts)});
  if (m_analysis) m_analysis->SetInput(m_lastTally);
}

void CTallyDlg::OnAnalysis() {
  if (!m_analysis) {
    m_analysis = new AnalysisWindow(m_prompter, this);
    m_analysis->setWindowIcon(m_hIcon);
    m_analysis->RestoreLayout(m_settings);
    m_analysis->SetInput(m_lastTally);
  }
  m_analysis->show();
  m_analysis->raise();
  m_analysis->activateWindow();
}

void CTallyDlg::OnSave() {
  // A cancelled dialog is the user's choice, not a failure: nothing to tell.
  const std::optional<std::string> path = m_prompter.ChooseSaveFile("A.txt", "*.txt");
  if (!path) return;
  // The tally's own bytes, not the edit's text, which may have been changed.
  if (const FileResult error = WriteTextFile(m_strResult, *path)) {
    m_prompter.Show(FailureText(*error));
  }
}

// The bounds as the edits show them now, whatever was typed.
CountRange CTallyDlg::ReadCountRange() const {
  return {ParseCountBound(m_edCountFrom->text().toStdString()),
          ParseCountBound(m_edCountTo->text().toStdString())};
}

StatType CTallyDlg::ReadStatType() const { return TypeAtIndex(m_cbStatType->currentIndex()); }

void CTallyDlg::OnFolderPairs() {
  if (IsFolderPairsRunning() || IsLoading()) return;  // one batch at a time, on a whole set
  const std::optional<std::string> folder = ChooseFolder();
  if (!folder) return;

  const StatType type = ReadStatType();

  m_pairsRun = std::make_unique<BackgroundTask>();
  connect(m_pairsRun.get(), &BackgroundTask::progressed, this, &CTallyDlg::OnPairsProgress);
  // OnFolderPairsFinished destroys the task, from its own signal.
  connect(m_pairsRun.get(), &BackgroundTask::ended, this,
          [this, folder = *folder](const std::any& outcome) {
            OnFolderPairsFinished(folder, std::any_cast<const FolderPairsOutcome&>(outcome));
          });
  const auto onFailure = [this, folder = *folder](const FileError& error) {
    m_prompter.Show(FailureText(error, PairsFailureMessage(folder, error)));
  };
  // The type and the range are taken once, so every pair file of the batch
  // lists the same; their controls stay disabled until it ends.
  m_pairsRun->Start(FolderPairsJob(*folder, type, ReadCountRange(), onFailure));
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
  m_progress->setTextVisible(false);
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
  const QList<QWidget*> batchInputs = {m_btnBrowse, m_lbFiles,   m_cbStatType, m_edCountFrom,
                                       m_spinFrom,  m_edCountTo, m_spinTo,     m_chkShowCounts};
  for (QWidget* command : batchInputs) command->setEnabled(noBatch);
  for (QPushButton* command : {m_btnTally, m_btnClear, m_btnFolderPairs}) command->setEnabled(idle);
}

// The edit's shown text grows by the path and a line end, the first path on a
// line of its own; m_strResult keeps the last tally's result, which "保存" writes.
void CTallyDlg::AppendResultLine(const std::string& path) {
  QTextCursor end(m_edResult->document());
  end.movePosition(QTextCursor::End);
  if (!end.atStart() && !end.block().text().isEmpty()) end.insertText(QStringLiteral("\n"));
  end.insertText(PathForDisplay(path) + QLatin1Char('\n'));
}

void CTallyDlg::OnFolderPairsFinished(const std::string& folder,
                                      const FolderPairsOutcome& outcome) {
  m_pairsRun.reset();
  m_stoppingPairs = false;
  UpdateCommandsEnabled();
  setWindowTitle(Caption());
  if (m_askingToStopPairs) {
    // Nothing is left to stop: the question goes, and the code that asked it
    // does what was asked for once it has its answer.
    m_pairsEndedWhileAsking = EndedPairs{folder, outcome};
    m_prompter.WithdrawQuestion();
    return;
  }
  EndFolderPairs(folder, outcome);
}

// Tells how the batch ended, or closes the window when closing waited for it.
void CTallyDlg::EndFolderPairs(const std::string& folder, const FolderPairsOutcome& outcome) {
  const std::optional<int> closeResult = std::exchange(m_closeResult, std::nullopt);
  if (outcome.refusal == FolderPairsRefusal::FolderBusy) {
    m_prompter.Show(tr("另一个目录统计正在向%1写入结果，请等它结束后再试！")
                        .arg(PathForDisplay(folder))
                        .toStdString());
  } else if (outcome.stopped) {
    m_prompter.Show(StoppedPairsMessage(outcome));
  } else if (!closeResult) {
    m_progress->setValue(m_progress->maximum());
    m_prompter.Show(tr(kFolderPairsDoneMessage).toStdString());
  }
  if (closeResult) QDialog::done(*closeResult);
  emit folderPairsFinished();
}

// Stopping leaves the folder without all_code.txt: only when the user says
// so. With closeResult, closing asked, and the window closes once the batch
// has ended.
void CTallyDlg::AskToStopPairs(std::optional<int> closeResult) {
  if (m_askingToStopPairs) return;
  if (m_stoppingPairs) {
    if (closeResult) m_closeResult = closeResult;
    return;
  }
  m_askingToStopPairs = true;
  const bool stop = m_prompter.AskYesNo(tr(kStopPairsQuestion).toStdString());
  m_askingToStopPairs = false;
  if (const std::optional<EndedPairs> ended =
          std::exchange(m_pairsEndedWhileAsking, std::nullopt)) {
    m_closeResult = closeResult;
    EndFolderPairs(ended->folder, ended->outcome);
    return;
  }
  if (!stop) return;
  m_stoppingPairs = true;
  m_closeResult = closeResult;
  m_pairsRun->Cancel();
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
  for (const std::string& folder : m_settings.recentFolders) {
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
    if (button && button != m_btnCancel) button->click();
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
