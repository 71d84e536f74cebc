// A first-time user's journey through the real program on a real X server
// (Xvfb), by keyboard but for one drop: "vextora FOLDER" loads a folder, a
// second one dropped on the window loads after it, Ctrl+Return tallies,
// Ctrl+T opens the analysis and checks a draw there, Ctrl+S saves through
// Qt's own file dialog, typed into; "abc" typed into 次数 (Alt+C) is refused;
// the menu bar (Alt+S, B) runs 目录统计 through the folder chooser, which
// ends with a notice; a large folder dropped next marks the result out of
// date and is stopped by Esc once its first files show, a second Esc leaves
// the window open, and Ctrl+Q closes it. The saved bytes must be what
// the command line makes of the same folders. The program speaks the
// locale's language (the test runs in Chinese and in English).
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QtTest>
#include <filesystem>
#include <string>
#include <vector>

#include "app/analysis_window.h"
#include "app/display_text.h"
#include "app/folder_picker.h"
#include "app/status_line.h"
#include "app/tally_app.h"
#include "app/tally_dlg.h"
#include "app/tally_dlg_ids.h"
#include "support/number_files.h"
#include "support/scratch_folder.h"

using vextora::CTallyApp;
using vextora::CTallyDlg;
using vextora::testing::ReadBytes;
using vextora::testing::ScratchFolder;

namespace {

// Generous: a loaded machine or a sanitizer build may be slow, and every wait
// ends as soon as its condition holds.
constexpr int kTimeoutMs = 30000;
constexpr int kGeneratedFiles = 120;
constexpr int kExampleFiles = 4;
// Far more than the first part of a load: it is still reading when Esc comes.
constexpr int kLargeFolderFiles = 20000;

const std::string kExamples = VEXTORA_EXAMPLES_DIR;

// Closes the modal window a step was driving when the step failed, so that
// the test fails instead of leaving it waiting for a person.
class CloseOnFailure {
 public:
  ~CloseOnFailure() {
    if (!QTest::currentTestFailed()) return;
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  }
};

// The window's language, as the program chose it from the locale.
bool English() { return QLocale::system().language() == QLocale::English; }

QString InLanguage(const char* chinese, const char* english) {
  return QString::fromUtf8(English() ? english : chinese);
}

// Drags a folder from a file manager over the window and drops it.
void DropFolder(QWidget& window, const std::string& folder) {
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(vextora::PathForQt(folder))});
  const QPoint centre = window.rect().center();
  QDragEnterEvent enter(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent drop(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &drop);
  QVERIFY(drop.isAccepted());
}

}  // namespace

class JourneyTest : public QObject {
  Q_OBJECT

 public:
  JourneyTest(CTallyApp& app, std::string numbers, std::string large, std::string saves,
              std::string pairs)
      : app_(app),
        numbersFolder_(std::move(numbers)),
        largeFolder_(std::move(large)),
        savesFolder_(std::move(saves)),
        pairsFolder_(std::move(pairs)) {}

 private slots:
  void loadTallyAndSaveByKeyboard() {
    // The save dialog opens in the working folder, an empty one.
    QVERIFY(QDir::setCurrent(QString::fromStdString(savesFolder_)));
    QTimer::singleShot(0, this, [this] {
      CloseOnFailure closer;
      DriveMainWindow();
    });
    QCOMPARE(app_.InitInstance(), 0);

    const std::string saved = ReadBytes(savesFolder_ + "/journey.txt");
    QVERIFY(!saved.empty());
    QCOMPARE(saved, CommandLineTally());
  }

 private:
  // Runs inside the window's own loop, as the user would act on it.
  void DriveMainWindow() {
    CTallyDlg* dlg = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        (dlg = qobject_cast<CTallyDlg*>(QApplication::activeModalWidget())) != nullptr, kTimeoutMs);
    // No window manager runs on Xvfb: the test gives the window the focus one would.
    dlg->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == dlg, kTimeoutMs);
    QCOMPARE(dlg->windowTitle(), InLanguage("号码Vextora统计", "Vextora Number Tally"));

    // The folder of the command line, then the one dropped, in order, and a
    // range that lists what all of them hold.
    auto* list = dlg->findChild<QListWidget*>(QLatin1String(vextora::tally_ids::kFileList));
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), kGeneratedFiles, kTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!dlg->IsLoading(), kTimeoutMs);
    DropFolder(*dlg, kExamples);
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), kGeneratedFiles + kExampleFiles, kTimeoutMs);
    // The last files show in the list before the load has ended, and 统计
    // waits for its end.
    QTRY_VERIFY_WITH_TIMEOUT(!dlg->IsLoading(), kTimeoutMs);
    // Each file by its name in its folder, the whole path in the tooltip.
    QCOMPARE(list->item(0)->text(), QStringLiteral("0000.txt"));
    QCOMPARE(list->item(0)->toolTip(), vextora::PathForDisplay(numbersFolder_ + "/0000.txt"));
    QVERIFY(list->item(kGeneratedFiles)->toolTip().startsWith(vextora::PathForDisplay(kExamples)));
    lowerBound_ = Edit(*dlg, vextora::tally_ids::kCountFrom)->text();
    upperBound_ = Edit(*dlg, vextora::tally_ids::kCountTo)->text();
    QCOMPARE(lowerBound_, QString::number(kGeneratedFiles + kExampleFiles));
    QCOMPARE(upperBound_, lowerBound_);

    Press(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(Edit(*dlg, vextora::tally_ids::kCodeCount)->text(),
             QStringLiteral("1"));  // 1234, in every file

    DriveAnalysisWindow(*dlg);
    dlg->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == dlg, kTimeoutMs);

    // The file dialog runs its own loop: it is driven from inside it.
    QTimer::singleShot(0, this, [this] {
      CloseOnFailure closer;
      DriveSaveDialog();
    });
    Press(Qt::Key_S, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeModalWidget(), dlg, kTimeoutMs);

    // 次数 takes digits only.
    Press(Qt::Key_C, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), Edit(*dlg, vextora::tally_ids::kCountFrom));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
    QCOMPARE(Edit(*dlg, vextora::tally_ids::kCountFrom)->text(), lowerBound_);

    RunFolderPairsFromTheMenuBar(*dlg);
    StopALargeLoad(*dlg);
    Press(Qt::Key_Escape);  // a load that just ended takes nothing with it
    QVERIFY(dlg->isVisible());
    Press(Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!dlg->isVisible(), kTimeoutMs);
  }

  // Alt+S opens 统计 in the menu bar, B its 目录统计 (Alt+T and P in English); the folder chooser
  // is typed into, and the batch ends with a notice (the information kind), captioned with the
  // window's title, that Enter closes.
  void RunFolderPairsFromTheMenuBar(CTallyDlg& dlg) {
    QTimer chooser;
    connect(&chooser, &QTimer::timeout, this, [this, &chooser] {
      auto* picker = qobject_cast<vextora::CFolderPicker*>(QApplication::activeModalWidget());
      if (!picker) return;
      chooser.stop();
      auto* path = picker->findChild<QLineEdit*>();
      path->selectAll();
      QTest::keyClicks(path, vextora::PathForDisplay(pairsFolder_));
      QTest::keyClick(path, Qt::Key_Return);
    });
    QString caption;
    int icon = -1;
    QTimer notice;
    connect(&notice, &QTimer::timeout, this, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      notice.stop();
      caption = box->windowTitle();
      icon = int(box->icon());
      QTest::keyClick(box, Qt::Key_Return);
    });
    chooser.start(10);
    notice.start(10);
    // The letters are the language's: 统计(&S) and 目录统计(&B), or &Tally and Folder &pairs.
    Press(English() ? Qt::Key_T : Qt::Key_S, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QTest::keyClick(menu, English() ? Qt::Key_P : Qt::Key_B);
    QTRY_VERIFY_WITH_TIMEOUT(icon != -1, kTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.IsFolderPairsRunning(), kTimeoutMs);
    QCOMPARE(icon, int(QMessageBox::Information));
    QCOMPARE(caption, dlg.windowTitle());
    QVERIFY(std::filesystem::exists(pairsFolder_ + "/A_B.txt"));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &dlg, kTimeoutMs);
  }

  // A large folder dropped starts loading and marks the result out of date;
  // once its first files show, Esc stops it: the window stays open with what
  // came, and says how much.
  void StopALargeLoad(CTallyDlg& dlg) {
    auto* list = dlg.findChild<QListWidget*>(QLatin1String(vextora::tally_ids::kFileList));
    const int before = list->count();
    bool pressed = false;
    const QMetaObject::Connection firstFiles =
        connect(list->model(), &QAbstractItemModel::rowsInserted, &dlg, [&] {
          if (pressed || !dlg.IsLoading()) return;
          pressed = true;
          Press(Qt::Key_Escape);
        });
    QSignalSpy ended(&dlg, &CTallyDlg::loadingFinished);
    DropFolder(dlg, largeFolder_);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, kTimeoutMs);
    disconnect(firstFiles);
    QVERIFY(pressed);
    QVERIFY(dlg.isVisible());
    QVERIFY(!dlg.IsLoading());
    const int loaded = list->count() - before;
    QVERIFY(loaded > 0);
    QVERIFY2(loaded < kLargeFolderFiles, qPrintable(QString::number(loaded)));
    QCOMPARE(dlg.LoadedPaths().size(), std::size_t(list->count()));
    QCOMPARE(dlg.windowTitle(), InLanguage("号码Vextora统计 - 已停止：载入了 %1/%2 个文件",
                                           "Vextora Number Tally - stopped: %1 of %2 files")
                                    .arg(loaded)
                                    .arg(kLargeFolderFiles));
    auto* stale = dlg.findChild<QLabel*>(QStringLiteral("staleNote"));
    QVERIFY(stale->isVisible());
    QCOMPARE(stale->text(),
             InLanguage("结果已过期：载入了新文件", "Out of date: files were loaded"));
    QCOMPARE(dlg.statusLine()->StateText(),
             InLanguage("载入已停止：%1 / %2", "Load stopped: %1 / %2")
                 .arg(loaded)
                 .arg(kLargeFolderFiles));
  }

  // Ctrl+T opens the analysis of that tally; Alt+D goes to the draw box,
  // where a drawn number is checked; Esc closes the window again.
  void DriveAnalysisWindow(CTallyDlg& dlg) {
    Press(Qt::Key_T, Qt::ControlModifier);
    vextora::AnalysisWindow* analysis = dlg.analysisWindow();
    QVERIFY(analysis);
    QTRY_VERIFY_WITH_TIMEOUT(analysis->isVisible(), kTimeoutMs);
    analysis->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == analysis, kTimeoutMs);
    QCOMPARE(analysis->table()->model()->rowCount(), 1);
    QCOMPARE(analysis->table()->model()->index(0, 0).data().toString(), QStringLiteral("1234"));

    Press(Qt::Key_D, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), analysis->drawEdit());
    QTest::keyClicks(analysis->drawEdit(), QStringLiteral("1234"));
    Press(Qt::Key_Return);
    QCOMPARE(analysis->drawResult()->topLevelItemCount(), 1);
    QVERIFY(analysis->drawResult()->topLevelItem(0)->text(0).startsWith(
        InLanguage("1234  出现于 %1 个文件", "1234  files: %1")
            .arg(kGeneratedFiles + kExampleFiles)));

    Press(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!analysis->isVisible(), kTimeoutMs);
  }

  void DriveSaveDialog() {
    QFileDialog* dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        (dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) != nullptr,
        kTimeoutMs);
    // Qt's own texts are in the window's language.
    QCOMPARE(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text(),
             InLanguage("取消", "Cancel"));
    // The name box has the focus, with the proposed name in it.
    auto* name = qobject_cast<QLineEdit*>(dialog->focusWidget());
    QVERIFY(name);
    QCOMPARE(name->text(), QStringLiteral("A.txt"));
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(name, QStringLiteral("journey"));  // the dialog adds ".txt"
    QTest::keyClick(name, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), kTimeoutMs);
  }

  static QLineEdit* Edit(const CTallyDlg& dlg, const char* name) {
    return dlg.findChild<QLineEdit*>(QString::fromLatin1(name));
  }

  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }

  // The built vextora-cli's result for the same folders and range.
  std::string CommandLineTally() const {
    QProcess cli;
    cli.start(
        QStringLiteral(VEXTORA_CLI),
        {QStringLiteral("tally"), QStringLiteral("--from"), lowerBound_, QStringLiteral("--to"),
         upperBound_, QString::fromStdString(numbersFolder_), QString::fromStdString(kExamples)});
    if (!cli.waitForFinished(kTimeoutMs) || cli.exitCode() != 0) return "(vextora-cli failed)";
    return cli.readAllStandardOutput().toStdString();
  }

  CTallyApp& app_;
  const std::string numbersFolder_;
  const std::string largeFolder_;
  const std::string savesFolder_;
  const std::string pairsFolder_;
  QString lowerBound_;
  QString upperBound_;
};

int main(int argc, char** argv) {
  // The folders exist before the program starts, as a user's would.
  ScratchFolder numbers;
  // In memory where it can be, so writing it is quick.
  ScratchFolder large(std::filesystem::is_directory("/dev/shm")
                          ? "/dev/shm"
                          : std::filesystem::temp_directory_path());
  ScratchFolder saves;
  ScratchFolder pairs;  // two sub-folders: one pair
  pairs.Write("A/a.txt", "1234");
  pairs.Write("B/b.txt", "1234");
  // Settings of its own, empty as on a first run, apart from the user's.
  ScratchFolder settings;
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(settings.path()));
  vextora::testing::WriteNumberFiles(numbers, kGeneratedFiles);
  vextora::testing::WriteNumberFiles(large, kLargeFolderFiles);

  // "vextora -style Fusion NUMBERS": Qt's own option is Qt's, the rest a folder.
  std::vector<std::string> arguments = {argv[0], "-style", "Fusion", numbers.path()};
  std::vector<char*> programArgv;
  for (std::string& argument : arguments) programArgv.push_back(argument.data());
  programArgv.push_back(nullptr);
  int programArgc = static_cast<int>(arguments.size());
  CTallyApp app(programArgc, programArgv.data());

  JourneyTest test(app, numbers.path(), large.path(), saves.path(), pairs.path());
  return QTest::qExec(&test, argc, argv);
}

#include "journey_test.moc"
