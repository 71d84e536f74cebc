#pragma once

#include <QDialog>
#include <QIcon>
#include <QMenu>
#include <memory>
#include <string>
#include <vector>

#include "files/prompter.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace vextora {

class CountSpin;

// Dialog 102, the program's only working window. It owns the loaded number
// files, the candidate list, the count groups and the last result for as long
// as it is open; nothing is kept after it closes. Every question or message
// goes through the prompter, so tests drive the real window without a screen.
class CTallyDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CTallyDlg(Prompter& prompter, QWidget* parent = nullptr);

  // Commands of the window's buttons and list.
  void OnBrowse();
  void OnTally();
  void OnSelchangeFiles();
  void OnSave();
  void OnClear();

  // The background's context menu: the about entry, after a separator. Later
  // commands add their entries here.
  std::unique_ptr<QMenu> CreateContextMenu();

  // The window's data. Texts are bytes as read or as the core made them;
  // decoding happens only where they are shown.
  std::string m_strAllResults;
  std::vector<std::string> m_arrFilePaths;
  std::vector<std::string> m_arrFileTexts;
  std::vector<std::string> m_arrPatterns;
  std::vector<std::string> m_arrBuckets;
  std::string m_strFolder;
  std::string m_strResult;
  std::string m_strNumbers;
  std::string m_strFileName;
  std::string m_strCountFrom = "0";
  std::string m_strCountTo = "100";
  bool m_bShowCounts = false;
  std::string m_strCodeCount;
  std::string m_strStatType;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void CreateControls();
  void LoadControls();
  void OnAbout();

  Prompter& m_prompter;
  QIcon m_hIcon;

  QComboBox* m_cbStatType = nullptr;
  QProgressBar* m_progress = nullptr;
  QLineEdit* m_edCodeCount = nullptr;
  QCheckBox* m_chkShowCounts = nullptr;
  CountSpin* m_spinTo = nullptr;
  CountSpin* m_spinFrom = nullptr;
  QLineEdit* m_edCountTo = nullptr;
  QLineEdit* m_edCountFrom = nullptr;
  QListWidget* m_lbFiles = nullptr;
  QPlainTextEdit* m_edNumbers = nullptr;
  QPlainTextEdit* m_edResult = nullptr;
  QLineEdit* m_edFolder = nullptr;
  QPushButton* m_btnTally = nullptr;
  QPushButton* m_btnSave = nullptr;
  QPushButton* m_btnBrowse = nullptr;
  QPushButton* m_btnCancel = nullptr;
};

}  // namespace vextora
