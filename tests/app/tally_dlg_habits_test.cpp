// What the window remembers between runs, and folders and files dropped on it.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "app/analysis_window.h"
#include "app/backtest_view.h"
#include "app/code_table_model.h"
#include "app/display_text.h"
#include "app/filter_page.h"
#include "app/tally_dlg_ids.h"
#include "app/window_settings.h"
#include "support/scratch_folder.h"
#include "tally_dlg_fixture.h"

using vextora::CodeTableModel;
using vextora::WindowSettings;
using vextora::testing::ExampleFiles;
using vextora::testing::Fixture;
using vextora::testing::kExamples;
using vextora::testing::ScratchFolder;
using namespace vextora::tally_ids;

namespace {

QMimeData* UrlsOf(const std::vector<std::string>& paths) {
  auto* mime = new QMimeData;
  QList<QUrl> urls;
  for (const std::string& path : paths) {
    urls.append(QUrl::fromLocalFile(vextora::PathForQt(path)));
  }
  mime->setUrls(urls);
  return mime;
}

// Drags paths over the window and, when it takes them, drops them; whether it took them.
bool Drop(vextora::CTallyDlg& dlg, const std::vector<std::string>& paths) {
  std::unique_ptr<QMimeData> mime(UrlsOf(paths));
  const QPoint centre = dlg.rect().center();
  QDragEnterEvent enter(centre, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&dlg, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(centre, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&dlg, &drop);
  return drop.isAccepted();
}

QMenu* RecentMenu(QMenu& menu) { return menu.findChild<QMenu*>(QStringLiteral("recentFolders")); }

}  // namespace

class TallyDlgHabitsTest : public QObject {
  Q_OBJECT

 private slots:
  // Settings go to a file of this test's own, emptied before each case.
  void initTestCase() {
    QVERIFY(settingsHome_.isValid());
    QCoreApplication::setOrganizationName(QStringLiteral("VextoraTest"));
    QCoreApplication::setApplicationName(QStringLiteral("habits"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsHome_.path());
  }
  void init() { QSettings().clear(); }

  void theWindowComesBackAsItWasLeft() {
    ScratchFolder scratch;
    scratch.Write("a.txt", "1234");
    const QSize larger = Fixture().dlg.size() + QSize(120, 80);
    {
      Fixture f;
      f.LoadExamples();
      f.Load(scratch.path());
      f.Control<QComboBox>(kStatType)->setCurrentIndex(2);
      f.Control<QLineEdit>(kCountTo)->setText(QStringLiteral("250"));
      f.Control<QCheckBox>(kShowCounts)->setChecked(true);
      f.dlg.resize(larger);
      f.Control<QPushButton>(kQuit)->click();
    }
    Fixture f;
    QCOMPARE(f.Control<QComboBox>(kStatType)->currentIndex(), 2);
    QCOMPARE(f.Control<QLineEdit>(kCountFrom)->text(), QStringLiteral("5"));
    QCOMPARE(f.Control<QLineEdit>(kCountTo)->text(), QStringLiteral("250"));
    QVERIFY(f.Control<QCheckBox>(kShowCounts)->isChecked());
    QCOMPARE(f.dlg.size(), larger);
    QVERIFY(f.dlg.LoadedPaths().empty());  // remembered, not loaded again

    // The chooser starts at the folder loaded last; the menu lists both, newest first.
    f.Browse();
    QCOMPARE(f.prompter.folderStarts, std::vector<std::string>{scratch.path()});
    const auto menu = f.dlg.CreateContextMenu();
    QMenu* recent = RecentMenu(*menu);
    QVERIFY(recent && recent->isEnabled());
    QCOMPARE(recent->actions().size(), 2);
    QCOMPARE(recent->actions()[0]->text(), "&1 " + vextora::PathForDisplay(scratch.path()));
    QCOMPARE(recent->actions()[1]->text(), "&2 " + vextora::PathForDisplay(kExamples));
    // One click loads it.
    recent->actions()[1]->trigger();
    f.WaitForLoads();
    QCOMPARE(f.dlg.LoadedPaths(), ExampleFiles());
  }

  // The analysis window opens where and as it was left: its size, its
  // columns' order and widths, and the sort, applied to the rows.
  void theAnalysisWindowComesBackAsItWasLeft() {
    QSize larger;
    ScratchFolder scratch;
    // The 缩水 file saved last, a name that is not UTF-8 kept as its bytes.
    const std::string filterFile = scratch / "\xCB\xF5.json";
    {
      Fixture f;
      f.LoadExamples();
      f.Tally(0, "1", "4", false);
      f.dlg.OnAnalysis();
      vextora::AnalysisWindow& analysis = *f.dlg.analysisWindow();
      larger = analysis.size() + QSize(90, 40);
      analysis.resize(larger);
      QHeaderView* header = analysis.table()->horizontalHeader();
      header->moveSection(CodeTableModel::kRank, 0);
      header->resizeSection(CodeTableModel::kCode, 111);
      analysis.table()->sortByColumn(CodeTableModel::kCode, Qt::AscendingOrder);
      analysis.backtest()->pickBox()->setValue(3);
      analysis.backtest()->priceEdit()->setText(QStringLiteral("2"));
      analysis.backtest()->payoutEdit()->setText(QStringLiteral("9000.5"));
      f.prompter.saveAnswers.push_back(filterFile);
      analysis.filterPage()->Save();
      analysis.close();  // closed before the main window, as a user would
      f.Control<QPushButton>(kQuit)->click();
    }
    Fixture f;
    f.LoadExamples();
    f.Tally(0, "1", "4", false);
    f.dlg.OnAnalysis();
    vextora::AnalysisWindow& analysis = *f.dlg.analysisWindow();
    QCOMPARE(analysis.size(), larger);
    QHeaderView* header = analysis.table()->horizontalHeader();
    QCOMPARE(header->logicalIndex(0), int(CodeTableModel::kRank));
    QCOMPARE(header->sectionSize(CodeTableModel::kCode), 111);
    QCOMPARE(header->sortIndicatorSection(), int(CodeTableModel::kCode));
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    QCOMPARE(analysis.backtest()->pickBox()->value(), 3);
    QCOMPARE(analysis.backtest()->priceEdit()->text(), QStringLiteral("2"));
    QCOMPARE(analysis.backtest()->payoutEdit()->text(), QStringLiteral("9000.5"));
    WindowSettings shown;
    analysis.filterPage()->SaveSettings(shown);
    QCOMPARE(shown.filterFile, filterFile);
    const QAbstractItemModel& rows = *analysis.table()->model();
    QVERIFY(rows.rowCount() > 1);
    for (int row = 1; row < rows.rowCount(); ++row) {
      QVERIFY(rows.index(row - 1, CodeTableModel::kCode).data().toString() <
              rows.index(row, CodeTableModel::kCode).data().toString());
    }
  }

  // The type is kept as its place in the box, as every earlier run kept it; a
  // place beyond the box takes the nearest end, a value that is no number the first.
  void theTypeIsKeptAsItsPlaceInTheBox_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("shown");
    QTest::newRow("三定") << QVariant(1) << 1;
    QTest::newRow("二定, read from the file as text") << QVariant(QStringLiteral("2")) << 2;
    QTest::newRow("beyond the last") << QVariant(7) << 2;
    QTest::newRow("before the first") << QVariant(-3) << 0;
    QTest::newRow("no number") << QVariant(QStringLiteral("two")) << 0;
  }
  void theTypeIsKeptAsItsPlaceInTheBox() {
    QFETCH(QVariant, stored);
    QFETCH(int, shown);
    QSettings().setValue(QStringLiteral("tally/type"), stored);
    {
      Fixture f;
      QCOMPARE(f.Control<QComboBox>(kStatType)->currentIndex(), shown);
      f.Control<QPushButton>(kQuit)->click();
    }
    QCOMPARE(QSettings().value(QStringLiteral("tally/type")).toString(), QString::number(shown));
  }

  // Bounds an earlier run kept as typed (any text was taken then) come back
  // as the number the tally read from them: the edits take digits only.
  void storedBoundsComeBackAsTheirNumbers_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("digits") << QStringLiteral("7") << QStringLiteral("7");
    QTest::newRow("trailing text") << QStringLiteral("250x") << QStringLiteral("250");
    QTest::newRow("no number") << QStringLiteral("many") << QStringLiteral("0");
  }
  void storedBoundsComeBackAsTheirNumbers() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QSettings().setValue(QStringLiteral("tally/from"), stored);
    QSettings().setValue(QStringLiteral("tally/to"), stored);
    Fixture f;
    QCOMPARE(f.Control<QLineEdit>(kCountFrom)->text(), shown);
    QCOMPARE(f.Control<QLineEdit>(kCountTo)->text(), shown);
  }

  // Columns saved by some other table are refused: the table keeps its own.
  void foreignAnalysisColumnsLeaveTheDefaults() {
    QSettings().setValue(QStringLiteral("analysis/columns"), QByteArray("not a header state"));
    Fixture f;
    f.dlg.OnAnalysis();
    QHeaderView* header = f.dlg.analysisWindow()->table()->horizontalHeader();
    QCOMPARE(header->sortIndicatorSection(), int(CodeTableModel::kFiles));
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    QCOMPARE(header->logicalIndex(0), int(CodeTableModel::kCode));
  }

  // Backtest settings the page would not take (a settings file edited by
  // hand) leave the defaults; those it takes stay.
  void foreignBacktestSettingsLeaveTheDefaults() {
    QSettings().setValue(QStringLiteral("backtest/pick"), 0);
    QSettings().setValue(QStringLiteral("backtest/price"), QStringLiteral("-2"));
    QSettings().setValue(QStringLiteral("backtest/payout"), QStringLiteral("12.5"));
    Fixture f;
    f.dlg.OnAnalysis();
    vextora::BacktestView& page = *f.dlg.analysisWindow()->backtest();
    QCOMPARE(page.pickBox()->value(), 1);
    QCOMPARE(page.priceEdit()->text(), QString());
    QCOMPARE(page.payoutEdit()->text(), QStringLiteral("12.5"));
  }

  // Newest first, each folder once, at most ten; a folder that could not be
  // listed is not remembered.
  void recentFoldersKeepTheTenNewestOnce() {
    WindowSettings settings;
    for (int i = 0; i < 12; ++i) settings.AddRecentFolder("/f" + std::to_string(i));
    settings.AddRecentFolder("/f5");
    const std::vector<std::string> expected = {"/f5", "/f11", "/f10", "/f9", "/f8",
                                               "/f7", "/f6",  "/f4",  "/f3", "/f2"};
    QCOMPARE(settings.recentFolders, expected);
    settings.Write();
    QCOMPARE(WindowSettings::Read().recentFolders, expected);

    ScratchFolder scratch;
    Fixture f;
    f.Load(scratch / "vanished");
    QCOMPARE(WindowSettings::Read().recentFolders, expected);
    // A name that is not UTF-8 comes back as its bytes.
    const std::string gbk = scratch / "\xB5\xDA\xD2\xBB";
    std::filesystem::create_directory(gbk);
    f.Load(gbk);
    QCOMPARE(WindowSettings::Read().recentFolders.front(), gbk);
  }

  // Folders load as "..." loads them and .txt files as files, in the order
  // dropped; anything else is left alone.
  void droppedFoldersAndFilesLoadInOrder() {
    ScratchFolder scratch;
    const std::string first = scratch.Write("one/b.txt", "1234");
    scratch.Write("one/a.txt", "5678");
    const std::string loose = scratch.Write("loose.txt", "0415");
    const std::string other = scratch.Write("notes.md", "9999");
    const std::string last = scratch.Write("z.txt", "0000");
    Fixture f;
    QVERIFY(Drop(f.dlg, {scratch / "one", other, loose, kExamples, last}));
    f.WaitForLoads();
    std::vector<std::string> expected = {scratch / "one/a.txt", first, loose};
    for (const std::string& file : ExampleFiles()) expected.push_back(file);
    expected.push_back(last);
    QCOMPARE(f.dlg.LoadedPaths(), expected);
    QCOMPARE(f.ShownFolder(), kExamples);
    QVERIFY(f.prompter.messages.empty());

    QVERIFY(!Drop(f.dlg, {other}));
    QVERIFY(!Drop(f.dlg, {scratch / "gone"}));
    QCOMPARE(f.dlg.LoadedPaths().size(), expected.size());
  }

 private:
  QTemporaryDir settingsHome_;
};

QTEST_MAIN(TallyDlgHabitsTest)
#include "tally_dlg_habits_test.moc"
