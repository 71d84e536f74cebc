// Loading on the worker thread: the window answers while files come in, Esc
// stops a load and keeps what came, and loads asked for meanwhile run in turn.
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "app/display_text.h"
#include "app/tally_dlg_ids.h"
#include "engine/occurrence_counter.h"
#include "support/number_files.h"
#include "support/scratch_folder.h"
#include "tally_dlg_fixture.h"

using vextora::testing::ExampleFiles;
using vextora::testing::Fixture;
using vextora::testing::kExamples;
using vextora::testing::ReadBytes;
using vextora::testing::ScratchFolder;
using vextora::testing::WriteNumberFiles;
using namespace vextora::tally_ids;

namespace {

// Big enough that a load takes many parts, small enough for a test.
constexpr int kManyFiles = 3000;

// Files in a memory-backed folder where there is one, so writing them is quick.
std::filesystem::path FastBase() {
  return std::filesystem::is_directory("/dev/shm") ? "/dev/shm"
                                                   : std::filesystem::temp_directory_path();
}

}  // namespace

class TallyDlgLoadingTest : public QObject {
  Q_OBJECT

 private slots:
  // While files come in, the window answers, the bar and 次数 move, the
  // cursor is busy and the commands that need the whole set wait for it.
  void loadsOnAWorkerWhileTheWindowAnswers() {
    Fixture f;
    ScratchFolder folder(FastBase());
    WriteNumberFiles(folder, kManyFiles);
    auto* progress = f.Control<QProgressBar>(kProgress);
    QList<int> counts;
    QObject::connect(f.Control<QLineEdit>(kCountFrom), &QLineEdit::textChanged,
                     [&counts](const QString& text) { counts.append(text.toInt()); });
    QSignalSpy bar(progress, &QProgressBar::valueChanged);
    QSignalSpy finished(&f.dlg, &vextora::CTallyDlg::loadingFinished);

    f.dlg.LoadFolder(folder.path());
    QVERIFY(f.dlg.IsLoading());
    QCOMPARE(f.dlg.cursor().shape(), Qt::BusyCursor);
    for (const char* command : {kTally, kClear}) {
      QVERIFY2(!f.Control<QPushButton>(command)->isEnabled(), command);
    }
    QVERIFY(f.Control<QPushButton>(kBrowse)->isEnabled());
    f.WaitForLoads();

    QCOMPARE(finished.count(), 1);
    QCOMPARE(f.Control<QListWidget>(kFileList)->count(), kManyFiles);
    QCOMPARE(f.dlg.LoadedCodeSets().fileCount(), std::size_t{kManyFiles});
    QCOMPARE(f.dlg.LoadedPaths().size(), std::size_t{kManyFiles});
    // The first files show at once, before the rest are read.
    QVERIFY2(counts.size() >= 2 && counts.first() < kManyFiles, "次数 moved in steps");
    QCOMPARE(counts.last(), kManyFiles);
    QVERIFY(std::is_sorted(counts.begin(), counts.end()));
    QVERIFY(bar.count() >= 2);
    QCOMPARE(progress->value(), progress->maximum());
    QCOMPARE(f.dlg.cursor().shape(), Qt::ArrowCursor);
    for (const char* command : {kTally, kClear}) {
      QVERIFY2(f.Control<QPushButton>(command)->isEnabled(), command);
    }
    f.Tally(0, QString::number(kManyFiles), QString::number(kManyFiles), false);
    QCOMPARE(f.dlg.Result(), std::string("1234 "));
  }

  // Esc stops the load without closing the window; the files that came stay,
  // counted, listed and tallied alike, and the loads waiting after it are
  // dropped. The bar stays where the load stopped, and it and the title say
  // how many of its files came, until 清空 or the next load.
  void escapeStopsTheLoadAndKeepsWhatCame_data() {
    QTest::addColumn<bool>("atOnce");
    QTest::newRow("once the first files show") << false;
    QTest::newRow("at once") << true;
  }
  void escapeStopsTheLoadAndKeepsWhatCame() {
    QFETCH(bool, atOnce);
    Fixture f;
    ScratchFolder folder(FastBase());
    WriteNumberFiles(folder, 3 * kManyFiles);  // far more than the first part
    auto* list = f.Control<QListWidget>(kFileList);
    auto* progress = f.Control<QProgressBar>(kProgress);
    if (!atOnce) {
      QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, &f.dlg, [&f] {
        if (f.dlg.IsLoading()) QTest::keyClick(&f.dlg, Qt::Key_Escape);
      });
    }
    f.dlg.LoadFolder(folder.path());
    f.dlg.LoadFolder(kExamples);
    if (atOnce) QTest::keyClick(&f.dlg, Qt::Key_Escape);
    f.WaitForLoads();

    QVERIFY(f.dlg.isVisible());
    const int loaded = list->count();
    QVERIFY(atOnce || loaded > 0);
    QVERIFY2(loaded < 3 * kManyFiles, qPrintable(QString::number(loaded)));
    QCOMPARE(f.dlg.LoadedPaths().size(), std::size_t(loaded));
    QCOMPARE(f.dlg.LoadedCodeSets().fileCount(), std::size_t(loaded));
    const auto code = static_cast<std::size_t>(vextora::CandidateCode("1234"));
    QCOMPARE(f.dlg.LoadedCodeSets().counts()[code], std::uint32_t(loaded));
    QCOMPARE(f.Control<QLineEdit>(kCountFrom)->text(), QString::number(loaded));
    QCOMPARE(f.ShownFolder(), folder.path());
    QVERIFY(f.prompter.messages.empty());

    const QString stopped =
        QStringLiteral("已停止：载入了 %1/%2 个文件").arg(loaded).arg(3 * kManyFiles);
    QCOMPARE(progress->value(), loaded);
    QCOMPARE(progress->maximum(), 3 * kManyFiles);
    QVERIFY(progress->isTextVisible());
    QCOMPARE(progress->text(), stopped);
    QCOMPARE(f.dlg.windowTitle(), QStringLiteral("号码Vextora统计 - ") + stopped);

    // Idle again, Esc does nothing: it never closes the window.
    QTest::keyClick(&f.dlg, Qt::Key_Escape);
    QVERIFY(f.dlg.isVisible());
    QCOMPARE(f.dlg.windowTitle(), QStringLiteral("号码Vextora统计 - ") + stopped);

    f.Control<QPushButton>(kClear)->click();
    QCOMPARE(progress->value(), 0);
    QVERIFY(!progress->isTextVisible());
    QCOMPARE(f.dlg.windowTitle(), QStringLiteral("号码Vextora统计"));
  }

  // A load that ran to its end fills the bar, whatever stopped before it.
  void aLoadAfterAStoppedOneEndsFull() {
    Fixture f;
    ScratchFolder folder(FastBase());
    WriteNumberFiles(folder, 3 * kManyFiles);
    f.dlg.LoadFolder(folder.path());
    f.dlg.CancelLoading();
    f.WaitForLoads();
    QVERIFY(f.dlg.windowTitle().contains(QStringLiteral("已停止")));
    f.LoadExamples();
    auto* progress = f.Control<QProgressBar>(kProgress);
    QCOMPARE(progress->value(), progress->maximum());
    QVERIFY(!progress->isTextVisible());
    QCOMPARE(f.dlg.windowTitle(), QStringLiteral("号码Vextora统计"));
  }

  // 退出 mid-load closes at once and stops the load; destroying the window
  // mid-load waits for the worker, which touches nothing of it afterwards.
  void closingDuringALoadStopsIt() {
    ScratchFolder folder(FastBase());
    WriteNumberFiles(folder, kManyFiles);
    {
      Fixture f;
      f.dlg.LoadFolder(folder.path());
      f.dlg.LoadFolder(kExamples);
      f.Control<QPushButton>(kQuit)->click();
      QVERIFY(!f.dlg.isVisible());
      QCOMPARE(f.dlg.result(), int(QDialog::Rejected));
      f.WaitForLoads();
      QVERIFY(!f.dlg.isVisible());
      QCOMPARE(f.ShownFolder(), folder.path());  // the examples never started
    }
    {
      Fixture f;
      f.dlg.LoadFolder(folder.path());
    }
  }

  // Loads asked for while one runs follow it in order, each telling its own
  // failures once it ends; named files load as they were named.
  void loadsAskedForMeanwhileRunInOrder() {
    Fixture f;
    ScratchFolder scratch;
    const std::string second = scratch.Write("z.txt", "5678");
    const std::string first = scratch.Write("a.txt", "1234");
    f.dlg.LoadFolder(kExamples);
    f.dlg.LoadFolder(scratch / "vanished");
    f.dlg.LoadFiles({second, scratch / "gone.txt", first});
    f.WaitForLoads();

    std::vector<std::string> expected = ExampleFiles();
    expected.insert(expected.end(), {second, scratch / "gone.txt", first});
    QCOMPARE(f.dlg.LoadedPaths(), expected);
    QCOMPARE(f.Control<QListWidget>(kFileList)->count(), 7);
    QCOMPARE(f.Control<QLineEdit>(kCountFrom)->text(), QStringLiteral("7"));
    const std::string reason = std::strerror(ENOENT);
    QCOMPARE(f.prompter.messages,
             (std::vector<std::string>{scratch / "vanished" + "不存在！\n" + reason,
                                       scratch / "gone.txt" + "不存在！\n" + reason}));
    // Named files leave 文件夹 and the chooser's start where the last folder put them.
    QCOMPARE(f.ShownFolder(), scratch / "vanished");
    f.Browse();
    QCOMPARE(f.prompter.folderStarts.back(), kExamples);
  }

  // 号码 shows the file as it is now: the window keeps no text, it reads it
  // again; a file gone since the load is told and shows nothing.
  void shownTextIsReadWhenShown() {
    Fixture f;
    ScratchFolder scratch;
    scratch.Write("a.txt", "1234");
    scratch.Write("b.txt", "5678");
    f.Load(scratch.path());
    scratch.Write("a.txt", "0415 changed");
    auto* list = f.Control<QListWidget>(kFileList);
    auto* numbers = f.Control<QPlainTextEdit>(kNumbersText);
    list->setCurrentRow(0);
    QCOMPARE(numbers->toPlainText(), QStringLiteral("0415 changed"));
    QVERIFY(f.prompter.messages.empty());

    std::filesystem::remove(scratch / "b.txt");
    list->setCurrentRow(1);
    QVERIFY(numbers->toPlainText().isEmpty());
    QCOMPARE(f.prompter.messages,
             std::vector<std::string>{scratch / "b.txt" + "不存在！\n" + std::strerror(ENOENT)});
    // The tally still counts what the files held when they were loaded.
    f.Tally(0, "1", "1", false);
    QCOMPARE(f.dlg.Result(), std::string("1234 5678 "));
  }
};

QTEST_MAIN(TallyDlgLoadingTest)
#include "tally_dlg_loading_test.moc"
