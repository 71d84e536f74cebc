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
    : QDialog(parent), m_prompter(prompter) {
  setWindowTitle(caption.isEmpty() ? ApplicationCaption() : caption);

  m_prompt = new QLabel(prompt, this);
  m_prompt->setWordWrap(true);
  m_prompt->setVisible(!prompt.isEmpty());

  m_edPath = new QLineEdit(this);
  m_edPath->setObjectName(QString::number(kPathEditId));

  m_model = new FolderTreeModel(this);

  m_tree = new QTreeView(this);
  m_tree->setObjectName(QStringLiteral("tree"));
  m_tree->setModel(m_model);
  m_tree->setUniformRowHeights(true);  // folders of thousands stay quick to lay out
  m_tree->header()->hide();

  m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

  // The box sits directly above the tree in one column, so both share its width.
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_prompt);
  layout->addWidget(m_edPath);
  layout->setSpacing(4);
  layout->addWidget(m_tree, 1);
  layout->addWidget(m_buttons);
  resize(420, 460);

  connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) { OnSelectionChanged(current); });
  connect(m_edPath, &QLineEdit::textChanged, this, &CFolderPicker::OnChangePathEdit);
  connect(m_buttons, &QDialogButtonBox::accepted, this, &CFolderPicker::OnOKButton);
  connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  m_buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
  SelectStartFolder(startFolder.empty() ? CurrentFolder() : startFolder);
}

// A start folder that is not in the tree (gone, hidden) selects nothing.
void CFolderPicker::SelectStartFolder(const std::string& startFolder) {
  const QModelIndex start = m_model->IndexOf(startFolder);
  if (!start.isValid()) return;
  for (QModelIndex level = start.parent(); level.isValid(); level = level.parent()) {
    m_tree->expand(level);
  }
  m_tree->setCurrentIndex(start);
}

// Before the dialog is shown the tree has no height to centre in; centring
// keeps the start folder's neighbours in view on both sides.
void CFolderPicker::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (m_tree->currentIndex().isValid()) {
    m_tree->scrollTo(m_tree->currentIndex(), QAbstractItemView::PositionAtCenter);
  }
}

int CFolderPicker::Browse() {
  m_bAccepted = false;
  exec();
  return m_bAccepted ? 1 : -1;
}

void CFolderPicker::OnOKButton() {
  const std::string path = NormalizedFolderPath(BoxPathBytes(), qgetenv("HOME").toStdString());
  if (ConfirmAndCreateFolder(path.c_str(), m_prompter) != FolderCheck::Valid) {
    m_edPath->setFocus();
    return;
  }
  m_strPath = path;
  m_bAccepted = true;
  accept();
}

// The box's path as bytes. The text the box got for a picked folder stands
// for that folder's bytes, also where the user typed more after it, so that a
// name that is not UTF-8 is not lost to its decoded text.
std::string CFolderPicker::BoxPathBytes() const {
  const QString text = m_edPath->text();
  if (!m_pickedText.isEmpty() && text == m_pickedText) return m_pickedBytes;
  if (!m_pickedText.isEmpty() && text.startsWith(m_pickedText + QLatin1Char('/'))) {
    return m_pickedBytes + PathBytes(text.mid(m_pickedText.size()));
  }
  return PathBytes(text);
}

void CFolderPicker::OnSelectionChanged(const QModelIndex& current) {
  m_pickedBytes = m_model->FolderBytes(current);
  m_pickedText = m_model->FolderText(current);
  m_edPath->setText(m_pickedText);
}

void CFolderPicker::OnChangePathEdit(const QString& text) {
  m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!text.isEmpty());
}

}  // namespace vextora
