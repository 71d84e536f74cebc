// Opens the real main window, loads a folder of number files, runs a tally
// with count headers and saves the window's picture:
//   vextora-screenshot <folder> <png>
// Used by scripts/screenshot.sh under a virtual X server; not installed.
#include <QCheckBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

#include "app/display_text.h"
#include "app/qt_prompter.h"
#include "app/tally_app.h"
#include "app/tally_dlg.h"

namespace {

// Answers the folder chooser with the given folder; everything else is real.
class FolderAnsweringPrompter : public vextora::QtPrompter {
 public:
  explicit FolderAnsweringPrompter(std::string folder) : m_folder(std::move(folder)) {}
  std::optional<std::string> ChooseFolder(const std::string&, const std::string&,
                                          const std::string&) override {
    return m_folder;
  }

 private:
  std::string m_folder;
};

}  // namespace

int main(int argc, char** argv) {
  vextora::CTallyApp app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <folder> <png>\n", argv[0]);
    return 2;
  }
  // The picture shows the window as it first opens, not as the last run left it.
  QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  FolderAnsweringPrompter prompter(argv[1]);
  vextora::CTallyDlg dialog(prompter);
  dialog.show();
  QEventLoop loaded;
  QObject::connect(&dialog, &vextora::CTallyDlg::loadingFinished, &loaded, &QEventLoop::quit);
  dialog.OnBrowse();
  loaded.exec();
  dialog.findChild<QListWidget*>(QStringLiteral("1003"))->setCurrentRow(0);
  dialog.findChild<QLineEdit*>(QStringLiteral("1007"))->setText(QStringLiteral("2"));
  dialog.findChild<QCheckBox*>(QStringLiteral("1013"))->setChecked(true);
  dialog.OnTally();
  QApplication::processEvents();
  if (!dialog.grab().save(vextora::PathForQt(argv[2]), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
