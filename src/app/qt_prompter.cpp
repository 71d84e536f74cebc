#include "app/qt_prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>

#include "app/display_text.h"
#include "app/folder_picker.h"

namespace vextora {

namespace {

QWidget* ActiveParent() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

// A short message makes a narrow box, whose title bar then cuts the caption
// ("v…a"): the box is made as wide as the caption in a title bar's bold font
// beside the bar's icon and three buttons. QMessageBox sizes itself from its
// layout when shown, so the room is a spacer in that layout.
void MakeRoomForCaption(QMessageBox& box) {
  QFont titleFont = box.font();
  titleFont.setBold(true);
  const int barItems = 4 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
  const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + barItems;
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
}

int RunMessageBox(QMessageBox::Icon icon, const std::string& text,
                  QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, ApplicationCaption(), QString::fromStdString(text), buttons,
                  ActiveParent());
  MakeRoomForCaption(box);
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
