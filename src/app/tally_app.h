#pragma once

#include <QApplication>
#include <QTranslator>

namespace vextora {

// The program: it shows the main window modally and ends when that closes.
// Nothing is read at start and nothing is kept at the end.
class CTallyApp : public QApplication {
  Q_OBJECT

 public:
  CTallyApp(int& argc, char** argv);

  // Runs the main window; the exit code of the process.
  int InitInstance();

 private:
  QTranslator m_qtTranslator;
};

}  // namespace vextora
