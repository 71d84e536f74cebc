// The window's language follows the locale: English where asked for, Chinese
// for a zh locale and for one without a translation; the saved bytes never change.
#include <QAbstractItemView>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>
#include <cerrno>
#include <cstring>

#include "app/about_box.h"
#include "app/analysis_window.h"
#include "app/app_translations.h"
#include "app/backtest_view.h"
#include "app/bar_chart.h"
#include "app/condition_list_editor.h"
#include "app/display_text.h"
#include "app/failure_text.h"
#include "app/file_list.h"
#include "app/filter_failure_text.h"
#include "app/filter_page.h"
#include "app/forecasters_page.h"
#include "app/tally_dlg_ids.h"
#include "app/version.h"
#include "support/scratch_folder.h"
#include "tally_dlg_fixture.h"

using vextora::AppTranslations;
using vextora::FileError;
using vextora::FileFailure;
using vextora::testing::Fixture;

namespace {

// Kept as escaped bytes rather than characters, so the comparison with Result() does not depend on
// how this source file is encoded.
const std::string kHeader4 = "\xB3\xF6\xCF\xD6 4 \xB4\xCE\xB5\xC4\xBA\xC5\xC2\xEB\xD3\xD0:\r\n";

// One character from U+4E00 to U+9FFF is enough. An empty text gives false, so a control without a
// name or tooltip passes the checks below.
bool Chinese(const QString& text) {
  return std::any_of(text.begin(), text.end(),
                     [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
}

// Every text a control shows or tells a screen reader, its headers and items
// included, one line each.
QStringList TextsOf(const QWidget& window) {
  // The window's own title goes in first, because findChildren() returns descendants and not the
  // window itself.
  QStringList texts = {window.windowTitle()};
  // The search is recursive and does not ask whether a control is visible, so hidden notes and the
  // pages behind other tabs are collected too.
  for (QWidget* control : window.findChildren<QWidget*>()) {
    texts << control->accessibleName() << control->toolTip();
    // These are separate tests, not an else chain: a cast to the wrong class gives null and adds
    // nothing, and a control that fits several of them adds a text for each.
    if (auto* button = qobject_cast<QAbstractButton*>(control)) texts << button->text();
    if (auto* label = qobject_cast<QLabel*>(control)) texts << label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) texts << edit->placeholderText();
    if (auto* text = qobject_cast<QPlainTextEdit*>(control)) texts << text->placeholderText();
    if (auto* list = qobject_cast<vextora::FileList*>(control)) texts << list->PlaceholderText();
    if (auto* status = qobject_cast<QStatusBar*>(control)) texts << status->currentMessage();
    if (auto* tabs = qobject_cast<QTabWidget*>(control)) {
      for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
    }
    // A header has no text of its own, it asks the model. One whose view was given no model has
    // nothing to ask, hence the second condition.
    if (auto* header = qobject_cast<QHeaderView*>(control); header && header->model()) {
      for (int i = 0; i < header->count(); ++i) {
        texts << header->model()->headerData(i, header->orientation()).toString();
      }
    }
    // Just the first column of the top-level items is read; nested items and further columns are
    // not collected.
    if (auto* tree = qobject_cast<QTreeWidget*>(control)) {
      for (int i = 0; i < tree->topLevelItemCount(); ++i) texts << tree->topLevelItem(i)->text(0);
    }
    // A menu is a widget whose entries are its actions, so this covers the menus among the
    // children as well as actions added to other controls.
    for (QAction* action : control->actions()) texts << action->text();
  }
  return texts;
}

// Looks for the catalogue file on disk, so that a Qt installed without translations skips the
// check of Qt's own button instead of failing it.
bool QtHasChinese() {
  return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                       QStringLiteral("/qtbase_zh_CN.qm"));
}

}  // namespace

// Each test installs its translations before it builds a window or words a message, since a text
// is looked up at the moment it is asked for. AppTranslations is a local declared before the
// window, so it also outlives it.
class TranslationTest : public QObject {
  Q_OBJECT

 private slots:
  // The second column is both what Install() must return and which wording is expected. For de_DE
  // and C false is the right answer, not a failure: those locales get the Chinese window.
  void languageFollowsTheLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("english");
    QTest::newRow("en_US") << QStringLiteral("en_US") << true;
    QTest::newRow("en_GB") << QStringLiteral("en_GB") << true;
    QTest::newRow("zh_CN") << QStringLiteral("zh_CN") << false;
    QTest::newRow("zh_TW") << QStringLiteral("zh_TW") << false;
    QTest::newRow("de_DE, no translation") << QStringLiteral("de_DE") << false;
    QTest::newRow("C") << QStringLiteral("C") << false;
  }
  void languageFollowsTheLocale() {
    QFETCH(QString, locale);
    QFETCH(bool, english);
    AppTranslations translations;
    QCOMPARE(translations.Install(QLocale(locale)), english);
    Fixture f;
    QCOMPARE(f.dlg.windowTitle(),
             english ? QStringLiteral("Vextora Number Tally") : QStringLiteral("号码Vextora统计"));
    QCOMPARE(f.Control<QPushButton>(vextora::tally_ids::kQuit)->text(),
             english ? QStringLiteral("Quit") : QStringLiteral("退出"));
    QCOMPARE(f.Control<QComboBox>(vextora::tally_ids::kStatType)->itemText(1),
             english ? QStringLiteral("Three fixed") : QStringLiteral("三定"));
    QCOMPARE(f.Control<QLineEdit>(vextora::tally_ids::kCountFrom)->accessibleName(),
             english ? QStringLiteral("Count") : QStringLiteral("次数"));
    // Qt's own buttons speak the same language, where Qt's translations are installed.
    const QString qtOk = QCoreApplication::translate("QPlatformTheme", "OK");
    if (english) {
      QCOMPARE(qtOk, QStringLiteral("OK"));
    } else if (QtHasChinese()) {
      QCOMPARE(qtOk, QStringLiteral("确定"));
    }

    // Whatever the language, the result is the same GBK bytes.
    f.LoadExamples();
    f.Tally(0, "4", "4", true);
    // Compared as whole byte strings, so the space after the last number counts too.
    QCOMPARE(f.dlg.Result(), kHeader4 + "0415 1234 ");
  }

  // Failures are worded by the window, in its language: every kind, the pair
  // batch's own, and in the window's message box.
  void failuresAreToldInTheWindowsLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("english");
    QTest::newRow("en_US") << QStringLiteral("en_US") << true;
    QTest::newRow("zh_CN") << QStringLiteral("zh_CN") << false;
    QTest::newRow("de_DE, no translation") << QStringLiteral("de_DE") << false;
  }
  void failuresAreToldInTheWindowsLanguage() {
    QFETCH(QString, locale);
    QFETCH(bool, english);
    AppTranslations translations;
    translations.Install(QLocale(locale));
    // The path is Chinese in both languages: it is data and must come through unchanged, which is
    // why this test compares exact sentences instead of calling Chinese().
    const std::string file = "/数据/A.txt";
    // The messages are worded while this table is being filled, so Install() has to come first.
    // The cause shown is not the errno value: ENOSPC is told as 13 and EACCES as 5. A List failure
    // gets its sentence from the errno, and PairsFailureMessage() words the batch folder itself
    // differently from a sub-folder of it.
    const struct {
      const char* what;
      std::string message;
      std::string chinese;
      std::string english;
    } cases[] = {
        {"open", vextora::FailureMessage({FileFailure::Open, file, ENOENT}), "/数据/A.txt不存在！",
         "/数据/A.txt does not exist."},
        {"read", vextora::FailureMessage({FileFailure::Read, file, EIO}), "读取数据失败的原因是:10",
         "Reading failed, cause: 10"},
        {"too large", vextora::FailureMessage({FileFailure::TooLarge, file, 0}),
         "/数据/A.txt太大（超过64MB），未读取！",
         "/数据/A.txt is too large (over 64 MB) and was not read."},
        {"write", vextora::FailureMessage({FileFailure::Write, file, ENOSPC}),
         "写入失败的原因是:13", "Writing failed, cause: 13"},
        {"folder gone", vextora::FailureMessage({FileFailure::List, "/数据", ENOENT}),
         "/数据不存在！", "/数据 does not exist."},
        {"folder unreadable", vextora::FailureMessage({FileFailure::List, "/数据", EACCES}),
         "/数据无法读取！", "/数据 cannot be read."},
        {"no folder", vextora::FailureMessage({FileFailure::List, file, ENOTDIR}),
         "/数据/A.txt不是文件夹！", "/数据/A.txt is not a folder."},
        {"pairs: the folder",
         vextora::PairsFailureMessage("/数据", {FileFailure::List, "/数据", EACCES}),
         "文件没有找到！", "Folder not found."},
        {"pairs: a sub-folder",
         vextora::PairsFailureMessage("/数据", {FileFailure::List, "/数据/B", EACCES}),
         "/数据/B无法读取，与它成对的结果未写出！",
         "/数据/B cannot be read; its pairs were not written."},
        {"pairs: a file",
         vextora::PairsFailureMessage("/数据", {FileFailure::Write, "/数据/A_B.txt", EACCES}),
         "写入失败的原因是:5", "Writing failed, cause: 5"},
    };
    vextora::FilterFileError reversed;
    reversed.fault = vextora::FilterFault::ReversedRange;
    reversed.path = "conditions[0].span";
    reversed.place = vextora::TextPlace{2, 26};
    const struct {
      const char* what;
      std::string message;
      std::string chinese;
      std::string english;
    } filterCases[] = {
        {"filter: a reversed range", vextora::FilterFailureText("/数据/缩水.json", reversed),
         "/数据/缩水.json不是可用的缩水条件文件：\n第 2 行第 26 列，conditions[0].span：范围 [a, "
         "b] 的 "
         "a 大于 b",
         "/数据/缩水.json is not a filter file that can be used:\nline 2, column 26, "
         "conditions[0].span: in the range [a, b], a is greater than b"},
    };
    for (const auto& c : cases) QCOMPARE(c.message, english ? c.english : c.chinese);
    for (const auto& c : filterCases) QCOMPARE(c.message, english ? c.english : c.chinese);

    // The same wording again, this time through the window: a path that was never created, then a
    // plain file where a folder is expected. The prompter keeps the messages in the order of the
    // two loads.
    Fixture f;
    vextora::testing::ScratchFolder scratch;
    const std::string plain = scratch.Write("plain.txt", "1234");
    f.Load(scratch / "vanished");
    f.Load(plain);
    // The system's own text for ENOENT follows on a second line. It does not come from the
    // window's translations, so it is taken from strerror() at run time instead of being written
    // out.
    const std::vector<std::string> told = {
        scratch / "vanished" + (english ? " does not exist." : "不存在！") + "\n" +
            std::strerror(ENOENT),
        plain + (english ? " is not a folder." : "不是文件夹！")};
    QCOMPARE(f.prompter.messages, told);
  }

  // Every text of the window has its English: nothing Chinese is left.
  void englishLeavesNoChineseText() {
    AppTranslations translations;
    // Checked here because without English installed every text below would be Chinese and the
    // failures would point at the wrong place.
    QVERIFY(translations.Install(QLocale(QStringLiteral("en_US"))));
    Fixture f;
    for (const QString& text : TextsOf(f.dlg)) QVERIFY2(!Chinese(text), qPrintable(text));
    // This menu is made on request, so the texts collected from the window do not cover it.
    const auto menu = f.dlg.CreateContextMenu();
    for (QAction* action : menu->actions())
      QVERIFY2(!Chinese(action->text()), qPrintable(action->text()));
    // With a result out of date, a range to put right, files skipped and a file's menu.
    f.LoadExamples();
    // The tally has to come between the two loads: the second load is what puts an existing result
    // out of date. The range 5 to 4 is then reversed on purpose.
    f.Tally(0, "4", "4", false);
    f.LoadExamples();
    f.SetRange(QStringLiteral("5"), QStringLiteral("4"));
    for (const QString& text : TextsOf(f.dlg)) QVERIFY2(!Chinese(text), qPrintable(text));
    const auto fileMenu =
        f.Control<vextora::FileList>(vextora::tally_ids::kFileList)->CreateFileMenu(0);
    for (QAction* action : fileMenu->actions())
      QVERIFY2(!Chinese(action->text()), qPrintable(action->text()));
  }

  // The version is an argument of the translated text, not part of it.
  void englishAboutBoxShowsTheVersion() {
    AppTranslations translations;
    QVERIFY(translations.Install(QLocale(QStringLiteral("en_US"))));
    vextora::CAboutBox about;
    // Built from kShownVersion, so a new version number needs no change here.
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("version"))->text(),
             QStringLiteral("Vextora version %1").arg(QLatin1String(vextora::kShownVersion)));
    for (const QString& text : TextsOf(about)) QVERIFY2(!Chinese(text), qPrintable(text));
  }

  // The analysis window, before a tally and with one and a draw checked.
  void englishAnalysisLeavesNoChineseText() {
    AppTranslations translations;
    QVERIFY(translations.Install(QLocale(QStringLiteral("en_US"))));
    Fixture f;
    // Opens the analysis window; the pointer read on the next line is dereferenced unchecked, so
    // this call must stay first.
    f.dlg.OnAnalysis();
    vextora::AnalysisWindow& analysis = *f.dlg.analysisWindow();
    QCOMPARE(analysis.windowTitle(), QStringLiteral("Analysis"));
    for (const QString& text : TextsOf(analysis)) QVERIFY2(!Chinese(text), qPrintable(text));

    f.LoadExamples();
    f.Tally(0, "1", "4", false);
    // The 缩水 page with a condition of every kind its menu offers, a group's
    // own list included.
    vextora::ConditionListEditor& conditions = *analysis.filterPage()->conditions();
    // actions() returns a list by value, so triggering an entry cannot disturb the loop.
    // Separators are skipped, as they add no condition.
    for (QAction* action : conditions.addMenu()->actions()) {
      if (!action->isSeparator()) action->trigger();
    }
    // Shows that the count was really filled in; an empty label would pass the search for Chinese
    // without proving anything.
    QVERIFY(analysis.filterPage()->countLabel()->text().contains(QStringLiteral("pass")));
    // A full four-digit draw and one of two digits. Each must produce rows, or the text check
    // would run over an empty tree.
    for (const QString& draw : {QStringLiteral("1234"), QStringLiteral("12")}) {
      analysis.CheckDraw(draw);
      QVERIFY(analysis.drawResult()->topLevelItemCount() > 0);
      for (const QString& text : TextsOf(analysis)) QVERIFY2(!Chinese(text), qPrintable(text));
    }
    // The chart says its figures in English too.
    QVERIFY(!analysis.chart()->bars().empty());
    // TextsOf() has no case for a chart, so its figures are reached by keyboard: End picks a bar,
    // and KeyBarText() gives the words for it.
    analysis.chart()->setFocus();
    QTest::keyClick(analysis.chart(), Qt::Key_End);
    QVERIFY(analysis.chart()->KeyBarText().startsWith(QStringLiteral("files: ")));

    // A backtest: its sentences with money and a forecaster better than
    // chance, its notes, the calibration chart's figures, and the note that
    // another top groups needs a new run.
    vextora::testing::ScratchFolder root;
    // wang names just the drawn number in p1 and p2, while li needs two numbers to hit p1. p3 has
    // a draw but no .txt file, and p9 has a draw but no folder.
    root.Write("p1/wang.txt", "0415");
    root.Write("p1/li.txt", "0415 1234");
    root.Write("p2/wang.txt", "2024");
    root.Write("p3/notes.md", "");
    root.Write("draws.txt", "p1 0415\np2 2024\np3 1111\np9 1234\n");
    vextora::BacktestView& page = *analysis.backtest();
    page.rootEdit()->setText(vextora::PathForDisplay(root.path()));
    page.drawsEdit()->setText(vextora::PathForDisplay(root / "draws.txt"));
    page.priceEdit()->setText(QStringLiteral("2"));
    page.payoutEdit()->setText(QStringLiteral("9000"));
    // Connected before Start(), so the signal is counted however soon it comes; QTRY_COMPARE then
    // keeps the event loop running while it waits.
    QSignalSpy finished(&page, &vextora::BacktestView::finished);
    page.Start();
    QTRY_COMPARE(finished.count(), 1);
    // Changed only after the run has finished: that is what makes the out-of-date note appear. Set
    // before Start(), it would simply be part of the run.
    page.pickBox()->setValue(2);
    const QString sentences = page.sentences()->text();
    QVERIFY2(sentences.contains(QStringLiteral("better than chance: wang")), qPrintable(sentences));
    QVERIFY2(sentences.contains(QStringLiteral("At 2.00 a ticket and 9000.00 a win")),
             qPrintable(sentences));
    // isHidden() rather than isVisible(), which would also be false when a page or window around
    // the note is not on screen.
    QVERIFY(!page.outOfDateNote()->isHidden());
    QStringList texts = TextsOf(analysis);
    // TextsOf() takes only the placeholder of a plain text edit, so the notes are added here, line
    // by line, to let a failure show the line at fault.
    texts << page.notes()->toPlainText().split('\n');
    for (const QString& text : texts) QVERIFY2(!Chinese(text), qPrintable(text));
    page.calibrationChart()->setFocus();
    QTest::keyClick(page.calibrationChart(), Qt::Key_End);
    QVERIFY(page.calibrationChart()->KeyBarText().startsWith(QStringLiteral("files: ")));

    // The 预测者 page under a rule that leaves out a period, then told that
    // another rule needs a new run; its cells and their tooltips too.
    vextora::ForecastersPage& forecasters = *analysis.forecastersPage();
    forecasters.ruleBox()->setCurrentIndex(1);
    QSignalSpy ruleRun(&forecasters, &vextora::ForecastersPage::finished);
    forecasters.runButton()->click();
    QTRY_COMPARE(ruleRun.count(), 1);
    QVERIFY(forecasters.leftOutLabel()->text().contains(QStringLiteral("p1")));
    // One more than the current value is a change whatever the default is, as long as the default
    // is below the box's maximum.
    forecasters.windowBox()->setValue(forecasters.windowBox()->value() + 1);
    QVERIFY(!forecasters.outOfDateNote()->isHidden());
    texts = TextsOf(analysis);
    const QTableWidget& leaderboard = *forecasters.leaderboard();
    QVERIFY(leaderboard.rowCount() > 0);
    // TextsOf() reads a table's headers but not its cells. item() is null for a cell never set, so
    // this loop needs the page to fill each cell.
    for (int r = 0; r < leaderboard.rowCount(); ++r) {
      for (int c = 0; c < leaderboard.columnCount(); ++c) {
        texts << leaderboard.item(r, c)->text() << leaderboard.item(r, c)->toolTip();
      }
    }
    for (const QString& text : texts) QVERIFY2(!Chinese(text), qPrintable(text));
  }
};

// Supplies main() with an application object. The .moc include below is needed because the
// Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
