#include "app/qt_prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "app/display_text.h"
#include "app/folder_picker.h"

namespace vextora {

namespace {

QWidget* ActiveParent() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

int RunMessageBox(QMessageBox::Icon icon, const std::string& text,
                  QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, ApplicationCaption(), QString::fromStdString(text), buttons,
                  ActiveParent());
  return box.exec();
}

// "*.txt" gives "txt"; a filter without a plain extension gives none.
QString SuffixOfFilter(const QString& filter) {
  return filter.startsWith(QStringLiteral("*.")) ? filter.mid(2) : QString();
}

}  // namespace

QString ApplicationCaption() {
  return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

void QtPrompter::Show(const std::string& text) {
  RunMessageBox(QMessageBox::Warning, text, QMessageBox::Ok);
}

bool QtPrompter::AskYesNo(const std::string& text) {
  return RunMessageBox(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

std::optional<std::string> QtPrompter::ChooseFolder(const std::string& caption,
                                                    const std::string& prompt,
                                                    const std::string& startFolder) {
  CFolderPicker picker(QString::fromStdString(caption), QString::fromStdString(prompt), startFolder,
                       ActiveParent(), *this);
  if (picker.Browse() != 1) return std::nullopt;
  return picker.GetFolderPath();
}

std::optional<std::string> QtPrompter::ChooseSaveFile(const std::string& proposedName,
                                                      const std::string& filter) {
  const QString nameFilter = QString::fromStdString(filter);
  QFileDialog dialog(ActiveParent());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(nameFilter);
  dialog.setDefaultSuffix(SuffixOfFilter(nameFilter));
  dialog.selectFile(PathForQt(proposedName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return PathBytes(dialog.selectedFiles().first());
}

}  // namespace vextora
