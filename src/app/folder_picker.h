#pragma once

#include <QDialog>
#include <QString>
#include <string>

#include "files/prompter.h"

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QTreeView;

namespace vextora {

class FolderTreeModel;

// The folder chooser: a prompt, a path box (id 14148) kept in step with a
// folder tree rooted at "/", OK and Cancel. The user picks a folder or types
// one that need not exist yet; OK accepts the typed path only once the path
// checks passed, asking before a missing folder is created.
class CFolderPicker : public QDialog {
  Q_OBJECT

 public:
  // An empty caption keeps the application's caption, an empty prompt shows
  // none, an empty start folder starts in the current directory.
  CFolderPicker(const QString& caption, const QString& prompt, const std::string& startFolder,
                QWidget* parent, Prompter& prompter);

  // Runs the chooser modally: 1 once a path was accepted, -1 otherwise.
  int Browse();

  // The accepted path as the file system's bytes: as typed, but with "~"
  // expanded and without a final "/".
  std::string GetFolderPath() const { return acceptedPath_; }

  // The OK button's command: validates the box's path and ends the chooser
  // when it is accepted; otherwise the chooser stays, focus in the box.
  void OnOKButton();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void OnSelectionChanged(const QModelIndex& current);
  void OnChangePathEdit(const QString& text);
  void SelectStartFolder(const std::string& startFolder);
  std::string BoxPathBytes() const;

  Prompter& prompter_;
  std::string acceptedPath_;
  bool pathAccepted_ = false;
  // The folder picked in the tree: its bytes and the text the box got for it.
  std::string pickedBytes_;
  QString pickedText_;
  QLabel* promptLabel_;
  QLineEdit* pathEdit_;
  QTreeView* folderTree_;
  FolderTreeModel* folderModel_;
  QDialogButtonBox* buttonBox_;
};

}  // namespace vextora
