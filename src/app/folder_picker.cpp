#include "app/folder_picker.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/display_text.h"
#include "app/qt_prompter.h"
#include "files/folder_path.h"

namespace vextora {

namespace {

constexpr int kPathEditId = 14148;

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

  m_model = new QFileSystemModel(this);
  m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  m_model->setRootPath(QStringLiteral("/"));

  m_tree = new QTreeView(this);
  m_tree->setObjectName(QStringLiteral("tree"));
  m_tree->setModel(m_model);
  for (int column = 1; column < m_model->columnCount(); ++column) m_tree->hideColumn(column);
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
  const QString start = startFolder.empty() ? QDir::currentPath() : PathForDisplay(startFolder);
  const QModelIndex startIndex = m_model->index(start);
  if (startIndex.isValid()) {
    m_tree->setCurrentIndex(startIndex);
    m_tree->scrollTo(startIndex);
  }
}

int CFolderPicker::Browse() {
  m_bAccepted = false;
  exec();
  return m_bAccepted ? 1 : -1;
}

void CFolderPicker::OnOKButton() {
  const std::string path =
      NormalizedFolderPath(PathBytes(m_edPath->text()), qgetenv("HOME").toStdString());
  if (ConfirmAndCreateFolder(path.c_str(), m_prompter) != 0) {
    m_edPath->setFocus();
    return;
  }
  m_strPath = path;
  m_bAccepted = true;
  accept();
}

void CFolderPicker::OnSelectionChanged(const QModelIndex& current) {
  m_edPath->setText(current.isValid() ? m_model->filePath(current) : QString());
}

void CFolderPicker::OnChangePathEdit(const QString& text) {
  m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!text.isEmpty());
}

}  // namespace vextora
