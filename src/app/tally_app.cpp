#include "app/tally_app.h"

#include <QLocale>
#include <QTimer>
#include <cstdio>

#include "app/app_icon.h"
#include "app/dialog_units.h"
#include "app/qt_prompter.h"
#include "app/start_arguments.h"
#include "app/tally_dlg.h"

namespace vextora {

namespace {

constexpr const char* kUsage =
    "Usage: vextora [FOLDER]...\n"
    "Opens the window and loads the \"*.txt\" files of each FOLDER, in order.\n"
    "A FOLDER whose name starts with \"-\" goes after \"--\".\n";

std::vector<std::string> ArgumentsAfterProgram(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return arguments;
}

}  // namespace

// QApplication is built first and has taken its options out of argc and argv
// by the time the folders are read.
CTallyApp::CTallyApp(int& argc, char** argv)
    : QApplication(argc, argv),
      startArguments_(ParseStartArguments(ArgumentsAfterProgram(argc, argv))) {
  // The message boxes and choosers share the window's font, so their
  // Chinese texts render too.
  setFont(DialogFont());
  setWindowIcon(AppIcon());
  setDesktopFileName(QStringLiteral("io.github.vextora.Vextora"));
  // Where the window's settings live: ~/.config/Vextora/vextora.conf.
  setOrganizationName(QStringLiteral("Vextora"));
  setApplicationName(QStringLiteral("vextora"));
  // English where the system's language asks for it; Chinese otherwise.
  translations_.Install(QLocale::system());
}

int CTallyApp::InitInstance() {
  if (!startArguments_.error.isEmpty()) {
    std::fprintf(stderr, "vextora: %s\n%s", qPrintable(startArguments_.error), kUsage);
    return 2;
  }
  if (startArguments_.helpAsked) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  QtPrompter prompter;
  CTallyDlg dialog(prompter);
  // Once the window is up and modal, so that what a load tells is shown over it.
  QTimer::singleShot(0, &dialog, [this, &dialog] {
    for (const std::string& folder : startArguments_.folders) dialog.LoadFolder(folder);
  });
  dialog.exec();
  return 0;
}

}  // namespace vextora
