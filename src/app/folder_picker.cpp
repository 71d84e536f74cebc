#include "app/folder_picker.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <filesystem>

#include "app/display_text.h"
#include "app/folder_tree_model.h"
#include "app/qt_prompter.h"
#include "files/folder_check.h"

namespace vextora {

namespace {

constexpr int kPathEditId = 14148;

// The process's current folder as bytes; empty when it cannot be told.
std::string CurrentFolder() {
  std::error_code error;
  return std::filesystem::current_path(error).native();
}

}  // namespace

CFolderPicker::CFolderPicker(const QString& caption, const QString& prompt,
                             const std::string& startFolder, QWidget* parent, Prompter& prompter)
    : QDialog(parent), prompter_(prompter) {
  setWindowTitle(caption.isEmpty() ? ApplicationCaption() : caption);

  promptLabel_ = new QLabel(prompt, this);
  promptLabel_->setWordWrap(true);
  promptLabel_->setVisible(!prompt.isEmpty());

  pathEdit_ = new QLineEdit(this);
  pathEdit_->setObjectName(QString::number(kPathEditId));

  folderModel_ = new FolderTreeModel(this);

  folderTree_ = new QTreeView(this);
  folderTree_->setObjectName(QStringLiteral("tree"));
  folderTree_->setModel(folderModel_);
  folderTree_->setUniformRowHeights(true);  // folders of thousands stay quick to lay out
  folderTree_->header()->hide();

  buttonBox_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

  // The box sits directly above the tree in one column, so both share its width.
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(promptLabel_);
  layout->addWidget(pathEdit_);
  layout->setSpacing(4);
  layout->addWidget(folderTree_, 1);
  layout->addWidget(buttonBox_);
  resize(420, 460);

  connect(folderTree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) { OnSelectionChanged(current); });
  connect(pathEdit_, &QLineEdit::textChanged, this, &CFolderPicker::OnChangePathEdit);
  connect(buttonBox_, &QDialogButtonBox::accepted, this, &CFolderPicker::OnOKButton);
  connect(buttonBox_, &QDialogButtonBox::rejected, this, &QDialog::reject);

  buttonBox_->button(QDialogButtonBox::Ok)->setEnabled(false);
  SelectStartFolder(startFolder.empty() ? CurrentFolder() : startFolder);
}

// A start folder that is not in the tree (gone, hidden) selects nothing.
void CFolderPicker::SelectStartFolder(const std::string& startFolder) {
  const QModelIndex start = folderModel_->IndexOf(startFolder);
  if (!start.isValid()) return;
  for (QModelIndex level = start.parent(); level.isValid(); level = level.parent()) {
    folderTree_->expand(level);
  }
  folderTree_->setCurrentIndex(start);
}

// Before the dialog is shown the tree has no height to centre in; centring
// keeps the start folder's neighbours in view on both sides.
void CFolderPicker::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (folderTree_->currentIndex().isValid()) {
    folderTree_->scrollTo(folderTree_->currentIndex(), QAbstractItemView::PositionAtCenter);
  }
}

int CFolderPicker::Browse() {
  pathAccepted_ = false;
  exec();
  return pathAccepted_ ? 1 : -1;
}

void CFolderPicker::OnOKButton() {
  const std::string path = NormalizedFolderPath(BoxPathBytes(), qgetenv("HOME").toStdString());
  if (ConfirmAndCreateFolder(path.c_str(), prompter_) != FolderCheck::Valid) {
    pathEdit_->setFocus();
    return;
  }
  acceptedPath_ = path;
  pathAccepted_ = true;
  accept();
}

// The box's path as bytes. The text the box got for a picked folder stands
// for that folder's bytes, also where the user typed more after it, so that a
// name that is not UTF-8 is not lost to its decoded text.
std::string CFolderPicker::BoxPathBytes() const {
  const QString text = pathEdit_->text();
  if (!pickedText_.isEmpty() && text == pickedText_) return pickedBytes_;
  if (!pickedText_.isEmpty() && text.startsWith(pickedText_ + QLatin1Char('/'))) {
    return pickedBytes_ + PathBytes(text.mid(pickedText_.size()));
  }
  return PathBytes(text);
}

void CFolderPicker::OnSelectionChanged(const QModelIndex& current) {
  pickedBytes_ = folderModel_->FolderBytes(current);
  pickedText_ = folderModel_->FolderText(current);
  pathEdit_->setText(pickedText_);
}

void CFolderPicker::OnChangePathEdit(const QString& text) {
  buttonBox_->button(QDialogButtonBox::Ok)->setEnabled(!text.isEmpty());
}

}  // namespace vextora
