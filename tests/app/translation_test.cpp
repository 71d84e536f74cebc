// The window's language follows the locale: English where asked for, Chinese
// for a zh locale and for one without a translation; the saved bytes never change.
#include <QAbstractItemView>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include "app/analysis_window.h"
#include "app/app_translations.h"
#include "app/bar_chart.h"
#include "app/tally_dlg_ids.h"
#include "support/scratch_folder.h"
#include "tally_dlg_fixture.h"

using vextora::AppTranslations;
using vextora::testing::Fixture;

namespace {

const std::string kHeader4 = "\xB3\xF6\xCF\xD6 4 \xB4\xCE\xB5\xC4\xBA\xC5\xC2\xEB\xD3\xD0:\r\n";

bool Chinese(const QString& text) {
  return std::any_of(text.begin(), text.end(),
                     [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
}

// Every text a control shows or tells a screen reader, its headers and items
// included, one line each.
QStringList TextsOf(const QWidget& window) {
  QStringList texts = {window.windowTitle()};
  for (QWidget* control : window.findChildren<QWidget*>()) {
    texts << control->accessibleName() << control->toolTip();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) texts << button->text();
    if (auto* label = qobject_cast<QLabel*>(control)) texts << label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) texts << edit->placeholderText();
    if (auto* tabs = qobject_cast<QTabWidget*>(control)) {
      for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
    }
    if (auto* header = qobject_cast<QHeaderView*>(control); header && header->model()) {
      for (int i = 0; i < header->count(); ++i) {
        texts << header->model()->headerData(i, header->orientation()).toString();
      }
    }
    if (auto* tree = qobject_cast<QTreeWidget*>(control)) {
      for (int i = 0; i < tree->topLevelItemCount(); ++i) texts << tree->topLevelItem(i)->text(0);
    }
    for (QAction* action : control->actions()) texts << action->text();
  }
  return texts;
}

bool QtHasChinese() {
  return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                       QStringLiteral("/qtbase_zh_CN.qm"));
}

}  // namespace

class TranslationTest : public QObject {
  Q_OBJECT

 private slots:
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
    QCOMPARE(f.dlg.Result(), kHeader4 + "0415 1234 ");
  }

  // Every text of the window has its English: nothing Chinese is left.
  void englishLeavesNoChineseText() {
    AppTranslations translations;
    QVERIFY(translations.Install(QLocale(QStringLiteral("en_US"))));
    Fixture f;
    for (const QString& text : TextsOf(f.dlg)) QVERIFY2(!Chinese(text), qPrintable(text));
    const auto menu = f.dlg.CreateContextMenu();
    for (QAction* action : menu->actions())
      QVERIFY2(!Chinese(action->text()), qPrintable(action->text()));
  }

  // The analysis window, before a tally and with one and a draw checked.
  void englishAnalysisLeavesNoChineseText() {
    AppTranslations translations;
    QVERIFY(translations.Install(QLocale(QStringLiteral("en_US"))));
    Fixture f;
    f.dlg.OnAnalysis();
    vextora::AnalysisWindow& analysis = *f.dlg.analysisWindow();
    QCOMPARE(analysis.windowTitle(), QStringLiteral("Analysis"));
    for (const QString& text : TextsOf(analysis)) QVERIFY2(!Chinese(text), qPrintable(text));

    f.LoadExamples();
    f.Tally(0, "1", "4", false);
    for (const QString& draw : {QStringLiteral("1234"), QStringLiteral("12")}) {
      analysis.CheckDraw(draw);
      QVERIFY(analysis.drawResult()->topLevelItemCount() > 0);
      for (const QString& text : TextsOf(analysis)) QVERIFY2(!Chinese(text), qPrintable(text));
    }
    // The chart says its figures in English too.
    QVERIFY(!analysis.chart()->bars().empty());
    analysis.chart()->setFocus();
    QTest::keyClick(analysis.chart(), Qt::Key_End);
    QVERIFY(analysis.chart()->KeyBarText().startsWith(QStringLiteral("files: ")));
  }
};

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
