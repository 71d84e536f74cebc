#include "app/tally_app.h"

#include <QLibraryInfo>

#include "app/app_icon.h"
#include "app/dialog_units.h"
#include "app/qt_prompter.h"
#include "app/tally_dlg.h"

namespace vextora {

CTallyApp::CTallyApp(int& argc, char** argv) : QApplication(argc, argv) {
  // The message boxes and choosers share the window's font, so their
  // Chinese texts render too.
  setFont(DialogFont());
  setWindowIcon(AppIcon());
  setDesktopFileName(QStringLiteral("io.github.vextora.Vextora"));
  // Qt's own texts (the dialogs' buttons, the file dialog) in the window's
  // language; without the translations installed they stay English.
  if (m_qtTranslator.load(QStringLiteral("qtbase_zh_CN"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    installTranslator(&m_qtTranslator);
  }
}

int CTallyApp::InitInstance() {
  QtPrompter prompter;
  CTallyDlg dialog(prompter);
  dialog.exec();
  return 0;
}

}  // namespace vextora
