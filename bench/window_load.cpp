// Loads a folder into the real main window, as "..." does, without a screen:
//   window_load FOLDER   prints "seconds peak_rss_kib files"
// The time runs from the request to the end of the load on the worker, the
// list filled; the peak memory is the whole process's (getrusage).
#include <sys/resource.h>

#include <QApplication>
#include <QEventLoop>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/failure_text.h"
#include "app/tally_dlg.h"
#include "files/prompter.h"

namespace {

class StderrPrompter : public vextora::TellOnlyPrompter {
 public:
  void Show(const std::string& text) override { std::cerr << text << "\n"; }
};

long PeakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: window_load FOLDER\n";
    return 2;
  }
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  StderrPrompter prompter;
  vextora::CTallyDlg dialog(prompter);
  dialog.show();
  QEventLoop loop;
  QObject::connect(&dialog, &vextora::CTallyDlg::loadingFinished, &loop, &QEventLoop::quit);

  const auto start = std::chrono::steady_clock::now();
  dialog.LoadFolder(argv[1]);
  loop.exec();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("%.3f %ld %zu\n", took.count(), PeakResidentKiB(), dialog.LoadedPaths().size());
  return 0;
}
