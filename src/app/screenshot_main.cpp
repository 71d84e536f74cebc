// Opens the real main window, loads a folder of number files, runs a tally
// with count headers and saves the window's picture; given three more
// pictures and a backtest folder (with its draws.txt), also the analysis
// window: the table with a draw checked, the chart, and the backtest:
//   vextora-screenshot <folder> <png> [<table.png> <chart.png> <backtest.png> <backtest-folder>]
// Used by scripts/screenshot.sh under a virtual X server; not installed.
#include <QCheckBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>

#include "app/analysis_window.h"
#include "app/backtest_view.h"
#include "app/bar_chart.h"
#include "app/display_text.h"
#include "app/qt_prompter.h"
#include "app/tally_app.h"
#include "app/tally_dlg.h"
#include "app/tally_dlg_ids.h"

namespace {

// Answers the folder chooser with the given folder; everything else is real.
class FolderAnsweringPrompter : public vextora::QtPrompter {
 public:
  explicit FolderAnsweringPrompter(std::string folder) : folder_(std::move(folder)) {}
  std::optional<std::string> ChooseFolder(const std::string&, const std::string&,
                                          const std::string&) override {
    return folder_;
  }

 private:
  std::string folder_;
};

bool Save(QWidget& window, const char* path) {
  QApplication::processEvents();
  if (window.grab().save(vextora::PathForQt(path), "PNG")) return true;
  std::fprintf(stderr, "cannot write %s\n", path);
  return false;
}

// The analysis of a tally from one file up, a draw checked and its code
// selected, then the backtest of the folder with its draws.txt.
bool SaveAnalysis(vextora::CTallyDlg& dialog, char** pictures, const std::string& backtestFolder) {
  dialog.findChild<QLineEdit*>(vextora::tally_ids::kCountFrom)->setText(QStringLiteral("1"));
  dialog.OnTally();
  dialog.OnAnalysis();
  vextora::AnalysisWindow& analysis = *dialog.analysisWindow();
  analysis.resize(860, 520);
  analysis.drawEdit()->setText(QStringLiteral("3175"));
  analysis.CheckDraw(analysis.drawEdit()->text());
  analysis.table()->selectRow(0);
  analysis.whichFiles()->setCurrentRow(0);
  if (!Save(analysis, pictures[0])) return false;
  analysis.pages()->setCurrentWidget(analysis.chart()->parentWidget());
  if (!Save(analysis, pictures[1])) return false;

  // The backtest page leads with sentences and two charts: it needs more room.
  analysis.resize(960, 760);
  vextora::BacktestView& backtest = *analysis.backtest();
  analysis.pages()->setCurrentWidget(&backtest);
  backtest.rootEdit()->setText(vextora::PathForDisplay(backtestFolder));
  backtest.drawsEdit()->setText(vextora::PathForDisplay(backtestFolder + "/draws.txt"));
  QEventLoop wait;
  QObject::connect(&backtest, &vextora::BacktestView::finished, &wait, &QEventLoop::quit);
  backtest.Start();
  if (backtest.IsRunning()) wait.exec();
  return Save(analysis, pictures[2]);
}

}  // namespace

int main(int argc, char** argv) {
  vextora::CTallyApp app(argc, argv);
  if (argc != 3 && argc != 7) {
    std::fprintf(stderr,
                 "usage: %s <folder> <png> [<table.png> <chart.png> <backtest.png> "
                 "<backtest-folder>]\n",
                 argv[0]);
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
  dialog.findChild<QListWidget*>(vextora::tally_ids::kFileList)->setCurrentRow(0);
  dialog.findChild<QLineEdit*>(vextora::tally_ids::kCountFrom)->setText(QStringLiteral("2"));
  dialog.findChild<QCheckBox*>(vextora::tally_ids::kShowCounts)->setChecked(true);
  dialog.OnTally();
  if (!Save(dialog, argv[2])) return 1;
  if (argc == 7 && !SaveAnalysis(dialog, argv + 3, argv[6])) return 1;
  return 0;
}
