#pragma once

#include <QDialog>
#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QStringList>
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "analysis/count_range.h"
#include "analysis/folder_pairs.h"
#include "app/background_task.h"
#include "app/load_queue.h"
#include "app/stale_mark.h"
#include "app/window_commands.h"
#include "app/window_settings.h"
#include "engine/file_code_sets.h"
#include "engine/stat_type.h"
#include "files/prompter.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace vextora {

// Told once a pair batch has run to its end.
inline constexpr const char* kFolderPairsDoneMessage =
    QT_TRANSLATE_NOOP("vextora::CTallyDlg", "统计完毕！！");
// Asked before closing the window stops a running folder-pair batch.
inline constexpr const char* kStopPairsQuestion =
    QT_TRANSLATE_NOOP("vextora::CTallyDlg", "目录统计尚未完成，是否在当前目录对写完后停止？");

class AnalysisWindow;
class CountSpin;
class DialogUnits;
class FileList;
class StatusLine;
struct AnalysisInput;

// Dialog 102, the program's only working window. It owns the loaded number
// files (their paths and the codes each holds, never their texts) and the last
// tally's result for as long as it is open. Every command is in its menu bar
// with its keys; the status bar says what is loaded and whether the result
// still matches it. Every question or message goes through the prompter, so
// tests drive the real window without a screen.
class CTallyDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CTallyDlg(Prompter& prompter, QWidget* parent = nullptr);
  // Stops a running folder-pair batch after its current pair and waits for it.
  ~CTallyDlg() override;

  // Commands of the window's buttons and list. OnBrowse ("...") loads the
  // folder chosen in the folder chooser with LoadFolder.
  void OnBrowse();
  void OnTally();
  void OnSelchangeFiles();
  void OnSave();
  void OnClear();

  // Adds the "*.txt" files of folder to the loaded set on a worker thread,
  // after the loads asked for before; returns at once. As files come in, the
  // list grows, 次数 becomes the number of loaded files and 至 at least that;
  // each load's failures are told once it ends. A file already loaded (the
  // same file, by whatever path) is left out, and the status bar says so.
  void LoadFolder(const std::string& folder);
  // The same for files named one by one, in the order given.
  void LoadFiles(std::vector<std::string> files);
  bool IsLoading() const { return loadQueue_.IsLoading(); }
  // Stops the running load between two of its parts and drops the loads
  // waiting after it; what was loaded stays, and the bar and the title say
  // how many of the stopped load's files came.
  void CancelLoading();

  // The loaded set, in load order: each file's path and the codes it holds,
  // those of numbers of the length 位数 shows (once a change of it is read).
  const std::vector<std::string>& LoadedPaths() const { return filePaths_; }
  const FileCodeSets& LoadedCodeSets() const { return *codeSets_; }
  // The last tally's report, as "保存" writes it: GBK bytes, "\r\n" line ends.
  const std::string& Result() const { return report_; }
  // Why the result no longer matches the loaded files; empty while it does.
  const QString& StaleReason() const { return staleMark_->Reason(); }
  // Takes the file at row out of the loaded set (the list's "移除").
  void RemoveFile(int row);

  // "目录统计": after the folder chooser, runs the folder-pair batch over the
  // chosen folder on a worker thread and returns at once. Until it ends, the
  // commands that use or change the loaded set are disabled; the loaded set
  // itself is left as it is.
  void OnFolderPairs();
  bool IsFolderPairsRunning() const { return pairsTask_ != nullptr; }

  // "统计分析": opens (or brings forward) the analysis window on the last
  // tally; each later tally shows there too.
  void OnAnalysis();
  AnalysisWindow* analysisWindow() const { return analysisWindow_; }

  // The window's own menu: the batch, the analysis and the recently loaded
  // folders, then the about entry after a separator. A right click on the
  // background opens it, and so do the Menu key and Shift+F10 from anywhere in the window.
  std::unique_ptr<QMenu> CreateContextMenu();
  // The menu bar: every command of the window, with its keys.
  QMenuBar* menuBar() const { return menuBar_; }
  StatusLine* statusLine() const { return statusLine_; }

 signals:
  // A folder-pair batch has ended, its end message shown (or the window
  // closed, when closing stopped it).
  void folderPairsFinished();
  // Every load asked for has ended (or was cancelled), its failures told.
  void loadingFinished();

 protected:
  // Esc stops the work under way (a load; a batch, once the user agrees)
  // and never closes the window.
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // While a batch runs, closing (close box, Ctrl+Q, "退出") stops it and the
  // window closes once it has ended: nothing is left half-done.
  void done(int result) override;
  // Folders dropped on the window load as "..." loads them, "*.txt" files as
  // files, in the order dropped.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CreateControls();
  void CreateLayout(const DialogUnits& du);
  void SetAccessibleNames();
  void CreateShortcuts();
  void ConnectCommands();
  void ApplySettings();
  void SaveSettings();
  void FillRecentMenu(QMenu* recent);
  QAction* AddWindowAction(const QList<QKeySequence>& keys);
  void OnFolderEntered();
  std::optional<QString> RangeProblem() const;
  void MarkStale(const QString& reason);
  void UpdateStatus();
  void ShowReport();
  void AddNote(const QString& note);
  void SetRangeToLoadedCount();
  void QueueLoad(LoadRequest request);
  void StartNextLoad();
  void OnPartLoaded(const std::shared_ptr<LoadPart>& part);
  void OnLoadEnded();
  void UpdateCommandsEnabled();
  std::optional<std::string> ChooseFolder();
  std::string ChooserStart() const;
  FileCodeSets& WritableCodeSets();
  void ShowContextMenu(const QPoint& globalPos);
  QPoint KeyboardMenuPosition() const;
  void OnAbout();
  CountRange ReadCountRange() const;
  int ReadDigits() const;
  StatType ReadStatType() const;
  void ShowTypesOf(int digits, StatType chosen);
  void OnDigitsChanged();
  void OnPartRecoded(const std::shared_ptr<LoadPart>& part);
  void EndRecode();
  void AppendResultLine(const std::string& path);
  void ShowProgress(std::uint64_t done, std::uint64_t total);
  void ShowLoadStopped(const QString& stopped);
  void ResetProgress();
  void OnPairsProgress(const std::any& progress);
  void ShowPairsProgress(std::int64_t done, std::int64_t total);
  void AskToStopPairs(std::optional<int> closeResult);
  void OnFolderPairsFinished(const std::string& folder, const FolderPairsOutcome& outcome);
  void EndFolderPairs(const std::string& folder, const FolderPairsOutcome& outcome);

  Prompter& prompter_;
  QIcon icon_;
  WindowSettings settings_;
  std::string lastLoadedFolder_;  // where the folder choosers start

  // Paths are bytes as listed; they are decoded only where they are shown.
  std::vector<std::string> filePaths_;
  // Each loaded file once, by its real path, and the folders they are in.
  std::set<std::string> loadedFileKeys_;
  std::vector<std::string> fileKeys_;  // per loaded file, in the order of filePaths_
  std::map<std::string, std::size_t> filesPerFolder_;
  // Per loaded file, in the order of filePaths_; shared with the last tally.
  std::shared_ptr<FileCodeSets> codeSets_ = std::make_shared<FileCodeSets>();
  std::string report_;  // the last tally's report, which 保存 writes

  QGroupBox* frame_ = nullptr;
  QLabel* folderLabel_ = nullptr;
  QLabel* filesLabel_ = nullptr;
  QLabel* numbersLabel_ = nullptr;
  QLabel* resultLabel_ = nullptr;
  QLabel* statTypeLabel_ = nullptr;
  QLabel* digitsLabel_ = nullptr;
  QLabel* countFromLabel_ = nullptr;
  QLabel* countToLabel_ = nullptr;
  QLabel* codeCountLabel_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QComboBox* statTypeCombo_ = nullptr;
  QComboBox* digitsCombo_ = nullptr;
  QProgressBar* progressBar_ = nullptr;
  QLineEdit* codeCountEdit_ = nullptr;
  QCheckBox* showCountsCheckBox_ = nullptr;
  CountSpin* countToSpin_ = nullptr;
  CountSpin* countFromSpin_ = nullptr;
  QLineEdit* countToEdit_ = nullptr;
  QLineEdit* countFromEdit_ = nullptr;
  FileList* fileList_ = nullptr;
  QPlainTextEdit* numbersText_ = nullptr;
  QPlainTextEdit* resultText_ = nullptr;
  QLineEdit* folderEdit_ = nullptr;
  QPushButton* tallyButton_ = nullptr;
  QPushButton* saveButton_ = nullptr;
  QPushButton* browseButton_ = nullptr;
  QPushButton* quitButton_ = nullptr;
  QPushButton* clearButton_ = nullptr;
  QPushButton* folderPairsButton_ = nullptr;
  QPushButton* analysisButton_ = nullptr;
  QLabel* staleLine_ = nullptr;  // why the result is out of date
  QLabel* rangeNote_ = nullptr;  // why 统计 waits for 次数 and 至
  QMenuBar* menuBar_ = nullptr;
  StatusLine* statusLine_ = nullptr;
  WindowCommands commands_;
  std::unique_ptr<StaleMark> staleMark_;
  QStringList notes_;  // what the loads since the window was last idle left out

  std::unique_ptr<BackgroundTask> loadTask_;
  LoadQueue loadQueue_;
  std::vector<FileError> loadFailures_;  // the running load's, told at its end
  std::size_t loadDone_ = 0;             // the running load's files read so far
  std::size_t loadTotal_ = 0;            // and its files in all, once listed
  std::size_t loadSkipped_ = 0;          // the running load's files already loaded
  bool loadStopped_ = false;             // the last load was stopped; until the next
  // While a recode runs: the loaded files' codes of the new length read so far.
  std::optional<FileCodeSets> recodedSets_;
  std::unique_ptr<BackgroundTask> pairsTask_;  // while a batch runs
  std::optional<int> closeResult_;             // a close held off until it ends
  bool askingToStopPairs_ = false;             // while the stop question is open
  bool stoppingPairs_ = false;                 // the user agreed; the batch ends soon
  // A batch that ended while the stop question was open, ended by the asker.
  struct EndedPairs {
    std::string folder;
    FolderPairsOutcome outcome;
  };
  std::optional<EndedPairs> pairsEndedWhileAsking_;
  std::shared_ptr<const AnalysisInput> lastTally_;
  bool lastShowCounts_ = false;               // the last tally's 显示次数信息
  AnalysisWindow* analysisWindow_ = nullptr;  // a child window, made when first opened
};

}  // namespace vextora
