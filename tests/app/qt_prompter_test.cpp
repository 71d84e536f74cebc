#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/analysis_window.h"
#include "app/backtest_view.h"
#include "app/qt_prompter.h"
#include "app/tally_dlg.h"
#include "app/tally_dlg_ids.h"
#include "support/scratch_folder.h"

using vextora::AnalysisWindow;
using vextora::ApplicationCaption;
using vextora::CTallyDlg;
using vextora::QtPrompter;

namespace {

// Runs act with the dialog it opens handed to inspect once it is up, closed
// right after.
void WithDialogOf(const std::function<void()>& act, const std::function<void(QDialog&)>& inspect) {
  QTimer timer;
  timer.setSingleShot(true);
  QWidget* const before = QApplication::activeModalWidget();
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || dialog == before) return timer.start(0);  // not up yet: look again
    inspect(*dialog);
    dialog->reject();
  });
  timer.start(0);
  act();
}

}  // namespace

class QtPrompterTest : public QObject {
  Q_OBJECT

 private slots:
  // A short message still leaves the title bar room for the whole caption,
  // drawn bold beside the bar's icon and three buttons.
  void messageBoxLeavesRoomForItsCaption() {
    QString caption;
    int width = 0;
    int room = 0;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return timer.start(0);  // not up yet: look again
      caption = box->windowTitle();
      width = box->width();
      QFont titleFont = box->font();
      titleFont.setBold(true);
      room = QFontMetrics(titleFont).horizontalAdvance(caption) +
             4 * box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box);
      box->button(QMessageBox::Ok)->click();
    });
    timer.start(0);
    QtPrompter().Show("好");
    QCOMPARE(caption, ApplicationCaption());
    QVERIFY2(width >= room, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(room)));
  }

  // A dialog is a child of the window it was opened from, so it centres over
  // it, and that window has the keyboard again once it closes: a draw typed
  // next goes to the analysis window, not into the main window's 次数. The
  // main window runs modally, as the program runs it.
  void aDialogBelongsToTheWindowItWasOpenedFrom_data() {
    QTest::addColumn<QString>("command");
    for (const char* command : {"main window: save", "analysis: export CSV", "analysis: export PNG",
                                "analysis: backtest without folders"}) {
      QTest::newRow(command) << QString::fromLatin1(command);
    }
  }
  void aDialogBelongsToTheWindowItWasOpenedFrom() {
    QFETCH(QString, command);
    QtPrompter prompter;
    CTallyDlg dlg(prompter);
    dlg.setWindowModality(Qt::ApplicationModal);
    dlg.show();
    dlg.OnAnalysis();
    AnalysisWindow& analysis = *dlg.analysisWindow();
    const bool fromMain = command.startsWith(QStringLiteral("main"));
    QWidget& from = fromMain ? static_cast<QWidget&>(dlg) : analysis;
    QWidget* typing = fromMain ? dlg.findChild<QLineEdit*>(vextora::tally_ids::kFolder)
                               : static_cast<QWidget*>(analysis.drawEdit());
    from.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&from));
    typing->setFocus();
    QCOMPARE(QApplication::activeModalWidget(), &dlg);

    QWidget* parent = nullptr;
    WithDialogOf(
        [&] {
          if (command == "main window: save") dlg.OnSave();
          if (command == "analysis: export CSV") analysis.ExportCsv();
          if (command == "analysis: export PNG") analysis.ExportChartPng();
          if (command == "analysis: backtest without folders") analysis.backtest()->Start();
        },
        [&](QDialog& dialog) { parent = dialog.parentWidget(); });

    QCOMPARE(parent, &from);
    QTRY_COMPARE(QApplication::activeWindow(), &from);
    QCOMPARE(QApplication::focusWidget(), typing);
  }

  // A notice of work done has the information icon, a failure the warning
  // one; both are captioned with the main window's title.
  void messageBoxesSayWhatKindTheyAre_data() {
    QTest::addColumn<bool>("notice");
    QTest::addColumn<int>("icon");
    QTest::newRow("notice") << true << int(QMessageBox::Information);
    QTest::newRow("failure") << false << int(QMessageBox::Warning);
  }
  void messageBoxesSayWhatKindTheyAre() {
    QFETCH(bool, notice);
    QFETCH(int, icon);
    QtPrompter prompter;
    int shownIcon = -1;
    QString caption;
    WithDialogOf([&] { notice ? prompter.Inform("统计完毕！！") : prompter.Show("写入失败"); },
                 [&](QDialog& dialog) {
                   auto& box = static_cast<QMessageBox&>(dialog);
                   shownIcon = int(box.icon());
                   caption = box.windowTitle();
                 });
    QCOMPARE(shownIcon, icon);
    QCOMPARE(caption, QStringLiteral("号码Vextora统计"));
  }

  // The save dialog starts in the folder the last save went to.
  void aSaveDialogStartsWhereTheLastSaveWent() {
    vextora::testing::ScratchFolder scratch;
    std::filesystem::create_directory(scratch / "saves");
    QtPrompter prompter;
    QString firstStart;
    QString secondStart;
    std::optional<std::string> chosen;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return timer.start(0);
      firstStart = dialog->directory().absolutePath();
      dialog->selectFile(QString::fromStdString(scratch / "saves/B.txt"));
      static_cast<QDialog*>(dialog)->accept();  // as its Save button does
    });
    timer.start(0);
    chosen = prompter.ChooseSaveFile("A.txt", "*.txt");
    QCOMPARE(chosen, std::optional<std::string>(scratch / "saves/B.txt"));
    WithDialogOf([&] { prompter.ChooseSaveFile("A.txt", "*.txt"); },
                 [&](QDialog& dialog) {
                   secondStart = static_cast<QFileDialog&>(dialog).directory().absolutePath();
                 });
    QVERIFY(firstStart != secondStart);
    QCOMPARE(secondStart, QString::fromStdString(scratch / "saves"));
  }

  // A question taken back closes as if answered No.
  void aWithdrawnQuestionClosesAnsweringNo() {
    QtPrompter prompter;
    prompter.WithdrawQuestion();  // none open: nothing happens
    bool wasOpen = false;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, [&] {
      if (!qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) return timer.start(0);
      wasOpen = true;
      prompter.WithdrawQuestion();
    });
    timer.start(0);
    QVERIFY(!prompter.AskYesNo("停止吗？"));
    QVERIFY(wasOpen);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
  }
};

QTEST_MAIN(QtPrompterTest)
#include "qt_prompter_test.moc"
