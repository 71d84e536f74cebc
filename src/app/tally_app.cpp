#include "app/tally_app.h"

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
}

int CTallyApp::InitInstance() {
  QtPrompter prompter;
  CTallyDlg dialog(prompter);
  dialog.exec();
  return 0;
}

}  // namespace vextora
