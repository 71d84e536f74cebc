#include "app/qt_prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>
#include <utility>

#include "app/display_text.h"
#include "app/folder_picker.h"

namespace vextora {

namespace {

// The window the user is acting in, where a dialog belongs: it centres over
// that window and gives the keyboard back to it when it closes. The main
// window runs modally, so the modal widget is the main window even while the
// analysis window is in use; it is the parent only when none of the
// program's windows is active.
QWidget* ActiveParent() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  return QApplication::activeModalWidget();
}

// Gives the keyboard back to the window a dialog was opened from once the
// dialog has closed; left to the platform, it may go nowhere, or to the
// application's modal main window.
class FocusReturn {
 public:
  explicit FocusReturn(QWidget* window) : window_(window) {}
  ~FocusReturn() {
    if (window_ && window_->isVisible()) window_->activateWindow();
  }
  FocusReturn(const FocusReturn&) = delete;
  FocusReturn& operator=(const FocusReturn&) = delete;

 private:
  QPointer<QWidget> window_;
};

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

// *shown points to the box while it is up, for whoever may have to close it.
int RunMessageBox(QMessageBox::Icon icon, const std::string& text,
                  QMessageBox::StandardButtons buttons, QPointer<QMessageBox>* shown = nullptr) {
  QWidget* const parent = ActiveParent();
  const FocusReturn focusReturn(parent);
  QMessageBox box(icon, ApplicationCaption(), QString::fromStdString(text), buttons, parent);
  MakeRoomForCaption(box);
  if (!shown) return box.exec();
  const QPointer<QMessageBox> outer = std::exchange(*shown, &box);
  const int answer = box.exec();
  *shown = outer;
  return answer;
}

// "*.txt" gives "txt"; a filter without a plain extension gives none.
QString SuffixOfFilter(const QString& filter) {
  return filter.startsWith(QStringLiteral("*.")) ? filter.mid(2) : QString();
}

}  // namespace

QString ApplicationCaption() {
  return QCoreApplication::translate("vextora::CTallyDlg", "号码Vextora统计");
}

void QtPrompter::Show(const std::string& text) {
  RunMessageBox(QMessageBox::Warning, text, QMessageBox::Ok);
}

void QtPrompter::Inform(const std::string& text) {
  RunMessageBox(QMessageBox::Information, text, QMessageBox::Ok);
}

bool QtPrompter::AskYesNo(const std::string& text) {
  return RunMessageBox(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No,
                       &questionBox_) == QMessageBox::Yes;
}

void QtPrompter::WithdrawQuestion() {
  if (questionBox_) questionBox_->done(QMessageBox::No);
}

std::optional<std::string> QtPrompter::ChooseFolder(const std::string& caption,
                                                    const std::string& prompt,
                                                    const std::string& startFolder) {
  QWidget* const parent = ActiveParent();
  const FocusReturn focusReturn(parent);
  CFolderPicker picker(QString::fromStdString(caption), QString::fromStdString(prompt), startFolder,
                       parent, *this);
  if (picker.Browse() != 1) return std::nullopt;
  return picker.GetFolderPath();
}

std::optional<std::string> QtPrompter::ChooseSaveFile(const std::string& proposedName,
                                                      const std::string& filter) {
  const QString nameFilter = QString::fromStdString(filter);
  QWidget* const parent = ActiveParent();
  const FocusReturn focusReturn(parent);
  QFileDialog dialog(parent);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(nameFilter);
  dialog.setDefaultSuffix(SuffixOfFilter(nameFilter));
  // Where the last save went, so a series of saves needs one walk there.
  if (!lastSaveFolder_.empty()) dialog.setDirectory(PathForQt(lastSaveFolder_));
  dialog.selectFile(PathForQt(proposedName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString chosen = dialog.selectedFiles().first();
  lastSaveFolder_ = PathBytes(QFileInfo(chosen).absolutePath());
  return PathBytes(chosen);
}

}  // namespace vextora
