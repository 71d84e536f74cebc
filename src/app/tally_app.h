#pragma once

#include <QApplication>

#include "app/app_translations.h"
#include "app/start_arguments.h"

namespace vextora {

// The program: it shows the main window modally and ends when that closes.
// Nothing is kept at the end.
class CTallyApp : public QApplication {
  Q_OBJECT

 public:
  // Qt takes its own options out of argv first; every argument left is a
  // folder to load at start, in order: "vextora FOLDER...", except -h and
  // --help before a "--", which print the usage instead of opening the window,
  // and any other option there, which is refused.
  CTallyApp(int& argc, char** argv);

  // Runs the main window; the exit code of the process.
  int InitInstance();

 private:
  AppTranslations translations_;
  StartArguments startArguments_;
};

}  // namespace vextora
