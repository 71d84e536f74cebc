// 位数: numbers of three, four or five digits in the main window. The types
// follow the length, a tally counts and saves numbers of that length, a
// change after a load reads the loaded files again, and the choice is kept.
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <filesystem>

#include "app/analysis_window.h"
#include "app/code_table_model.h"
#include "app/filter_page.h"
#include "app/status_line.h"
#include "app/tally_dlg_ids.h"
#include "support/number_files.h"
#include "support/scratch_folder.h"
#include "tally_dlg_fixture.h"

using vextora::testing::Fixture;
using vextora::testing::ReadBytes;
using vextora::testing::ScratchFolder;
using vextora::testing::WriteNumberFiles;
using namespace vextora::tally_ids;

namespace {

// Two files whose numbers differ by length: "12345" holds 123 234 345 of
// three digits, 1234 2345 of four and 12345 of five; "9*9" is a 二定 of three
// digits and nothing longer.
void WriteSmallFolder(const ScratchFolder& folder) {
  folder.Write("a.txt", "12345");
  folder.Write("b.txt", "123456 9*9");
}

QStringList ItemsOf(const QComboBox& box) {
  QStringList items;
  for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
  return items;
}

// The window's 位数 item for a length.
QString DigitsItem(int digits) {
  return digits == 3   ? QStringLiteral("三位")
         : digits == 5 ? QStringLiteral("五位")
                       : QStringLiteral("四位");
}

}  // namespace

class TallyDlgDigitsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(settingsHome_.isValid());
    QCoreApplication::setOrganizationName(QStringLiteral("VextoraTest"));
    QCoreApplication::setApplicationName(QStringLiteral("digits"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsHome_.path());
  }
  void init() { QSettings().clear(); }

  // 统计类型 lists the types of the chosen length; the type chosen stays where
  // the new length has it, else 直码.
  void theTypesFollowTheLength_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QString>("shown");
    const QStringList three = {"直码", "二定"};
    const QStringList four = {"直码", "三定", "二定"};
    const QStringList five = {"直码", "四定", "三定", "二定"};
    QTest::newRow("4 二定 to 3") << 4 << "二定" << 3 << three << "二定";
    QTest::newRow("4 三定 to 3: 直码") << 4 << "三定" << 3 << three << "直码";
    QTest::newRow("4 三定 to 5") << 4 << "三定" << 5 << five << "三定";
    QTest::newRow("5 四定 to 4: 直码") << 5 << "四定" << 4 << four << "直码";
    QTest::newRow("5 二定 to 3") << 5 << "二定" << 3 << three << "二定";
    QTest::newRow("3 二定 to 5") << 3 << "二定" << 5 << five << "二定";
  }
  void theTypesFollowTheLength() {
    QFETCH(int, from);
    QFETCH(QString, chosen);
    QFETCH(int, to);
    QFETCH(QStringList, types);
    QFETCH(QString, shown);
    Fixture f;
    auto* digits = f.Control<QComboBox>(kDigits);
    auto* type = f.Control<QComboBox>(kStatType);
    QCOMPARE(digits->currentText(), QStringLiteral("四位"));  // the default
    QCOMPARE(ItemsOf(*digits), QStringList({"三位", "四位", "五位"}));
    digits->setCurrentText(DigitsItem(from));
    type->setCurrentText(chosen);
    QCOMPARE(type->currentText(), chosen);
    digits->setCurrentText(DigitsItem(to));
    QCOMPARE(ItemsOf(*type), types);
    QCOMPARE(type->currentText(), shown);
    QCOMPARE(f.dlg.LoadedCodeSets().digits(), to);
  }

  // A tally lists the candidates of the chosen length found in the files,
  // 码数 counts them, the status bar names the length, and 保存 writes the
  // result's bytes. Counted by hand from WriteSmallFolder's two files.
  void aTallyCountsNumbersOfTheChosenLength_data() {
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("codes");
    QTest::addColumn<QString>("status");
    QTest::newRow("3 直码") << 3 << "直码"
                            << "123 234 345 456 " << 4 << "三位 直码，次数 1 至 2，码数 4";
    QTest::newRow("3 二定") << 3 << "二定"
                            << "9*9 " << 1 << "三位 二定，次数 1 至 2，码数 1";
    QTest::newRow("4 直码, as always") << 4 << "直码"
                                       << "1234 2345 3456 " << 3 << "直码，次数 1 至 2，码数 3";
    QTest::newRow("5 直码") << 5 << "直码"
                            << "12345 23456 " << 2 << "五位 直码，次数 1 至 2，码数 2";
    QTest::newRow("5 四定: none with a star") << 5 << "四定"
                                              << "" << 0 << "五位 四定，次数 1 至 2，码数 0";
  }
  void aTallyCountsNumbersOfTheChosenLength() {
    QFETCH(int, digits);
    QFETCH(QString, type);
    QFETCH(QString, result);
    QFETCH(int, codes);
    QFETCH(QString, status);
    ScratchFolder folder;
    WriteSmallFolder(folder);
    ScratchFolder saved;
    Fixture f;
    f.Control<QComboBox>(kDigits)->setCurrentText(DigitsItem(digits));
    f.Load(folder.path());
    QCOMPARE(f.dlg.LoadedCodeSets().digits(), digits);
    f.Control<QComboBox>(kStatType)->setCurrentText(type);
    f.SetRange("1", "2");
    f.dlg.OnTally();

    QCOMPARE(QString::fromStdString(f.dlg.Result()), result);
    QCOMPARE(f.Control<QLineEdit>(kCodeCount)->text(), QString::number(codes));
    QCOMPARE(f.dlg.statusLine()->TallyText(), status);
    f.prompter.saveAnswers.push_back(saved / "A.txt");
    f.dlg.OnSave();
    QCOMPARE(ReadBytes(saved / "A.txt"), result.toStdString());

    // The analysis window shows the same tally: a row per candidate found.
    f.dlg.OnAnalysis();
    vextora::AnalysisWindow& analysis = *f.dlg.analysisWindow();
    QCOMPARE(analysis.tableModel().rowCount(), codes);
    QVERIFY2(analysis.tallyLine()->text().startsWith(status.section(QStringLiteral("，"), 0, 0)),
             qPrintable(analysis.tallyLine()->text()));
    // 缩水 and the draw check judge four-digit numbers: for another length
    // they stand aside and say so.
    QCOMPARE(analysis.filterPage()->Applies(), digits == 4 && type == "直码");
    const QString draw = QStringLiteral("12345").left(digits);
    analysis.CheckDraw(draw);
    QTreeWidget& drawn = *analysis.drawResult();
    QVERIFY(drawn.topLevelItemCount() > 0);
    QCOMPARE(drawn.topLevelItem(0)->text(0) == QStringLiteral("开奖号码只能对照四位的统计"),
             digits != 4);
  }

  // Another length after a load reads the loaded files again: the result is
  // out of date until the next tally, which counts the new length over the
  // same files; 次数 and 至 stay as they were.
  void changingTheLengthAfterALoadRecounts() {
    ScratchFolder folder;
    WriteSmallFolder(folder);
    Fixture f;
    f.Load(folder.path());
    f.SetRange("1", "2");
    f.dlg.OnTally();
    QCOMPARE(f.dlg.Result(), std::string("1234 2345 3456 "));
    const std::vector<std::string> listed = f.ListedPaths();

    f.Control<QComboBox>(kDigits)->setCurrentText(QStringLiteral("三位"));
    QCOMPARE(f.dlg.StaleReason(), QStringLiteral("结果已过期：位数已改变"));
    f.WaitForLoads();
    QCOMPARE(f.dlg.LoadedCodeSets().digits(), 3);
    QCOMPARE(f.dlg.LoadedCodeSets().fileCount(), std::size_t(2));
    QCOMPARE(f.ListedPaths(), listed);
    QCOMPARE(f.dlg.StaleReason(), QStringLiteral("结果已过期：位数已改变"));
    QCOMPARE(f.dlg.statusLine()->StateText(), QStringLiteral("结果已过期：位数已改变"));
    QCOMPARE(f.dlg.Result(), std::string("1234 2345 3456 "));  // the old result, marked
    QCOMPARE(f.Control<QLineEdit>(kCountFrom)->text(), QStringLiteral("1"));
    QCOMPARE(f.Control<QLineEdit>(kCountTo)->text(), QStringLiteral("2"));
    QVERIFY(f.Control<QPushButton>(kTally)->isEnabled());
    QVERIFY(f.prompter.messages.empty());

    f.dlg.OnTally();
    QCOMPARE(f.dlg.Result(), std::string("123 234 345 456 "));
    QVERIFY(f.dlg.StaleReason().isEmpty());
    QCOMPARE(f.dlg.statusLine()->StateText(), QStringLiteral("已统计"));

    // Back to four: the same files count as they did at first.
    f.Control<QComboBox>(kDigits)->setCurrentText(QStringLiteral("四位"));
    f.WaitForLoads();
    f.dlg.OnTally();
    QCOMPARE(f.dlg.Result(), std::string("1234 2345 3456 "));
  }

  // A file gone since it was loaded counts as empty in the new length, and
  // the window says which; a load after the change keeps the new length.
  void aFileGoneBeforeTheRecountIsTold() {
    ScratchFolder folder;
    WriteSmallFolder(folder);
    ScratchFolder more;
    more.Write("c.txt", "456");
    Fixture f;
    f.Load(folder.path());
    std::filesystem::remove(folder / "b.txt");
    f.Control<QComboBox>(kDigits)->setCurrentText(QStringLiteral("五位"));
    f.WaitForLoads();
    QCOMPARE(f.dlg.LoadedCodeSets().digits(), 5);
    QCOMPARE(f.dlg.LoadedCodeSets().fileCount(), std::size_t(2));
    QCOMPARE(f.prompter.messages.size(), std::size_t(1));
    QVERIFY2(f.prompter.messages.front().find("b.txt") != std::string::npos,
             f.prompter.messages.front().c_str());

    f.Load(more.path());
    QCOMPARE(f.dlg.LoadedCodeSets().digits(), 5);
    f.Control<QComboBox>(kDigits)->setCurrentText(QStringLiteral("三位"));
    f.WaitForLoads();
    f.SetRange("1", "3");
    f.dlg.OnTally();
    QCOMPARE(f.dlg.Result(), std::string("123 234 345 456 "));
  }

  // 位数 waits while a load runs; Esc during the recount stops it, and 位数
  // goes back to the length the loaded codes still have.
  void aStoppedRecountKeepsTheLoadedLength() {
    constexpr int kFiles = 9000;  // many parts: the stop comes long before the end
    ScratchFolder folder(std::filesystem::is_directory("/dev/shm")
                             ? std::filesystem::path("/dev/shm")
                             : std::filesystem::temp_directory_path());
    WriteNumberFiles(folder, kFiles);
    Fixture f;
    auto* digits = f.Control<QComboBox>(kDigits);
    f.dlg.LoadFolder(folder.path());
    QVERIFY(!digits->isEnabled());
    f.WaitForLoads();
    QVERIFY(digits->isEnabled());
    f.Control<QComboBox>(kStatType)->setCurrentText(QStringLiteral("二定"));

    digits->setCurrentText(QStringLiteral("五位"));
    QVERIFY(f.dlg.IsLoading());
    QTest::keyClick(&f.dlg, Qt::Key_Escape);
    f.WaitForLoads();
    QCOMPARE(digits->currentText(), QStringLiteral("四位"));
    QCOMPARE(f.Control<QComboBox>(kStatType)->currentText(), QStringLiteral("二定"));
    QCOMPARE(f.dlg.LoadedCodeSets().digits(), 4);
    QCOMPARE(f.dlg.LoadedCodeSets().fileCount(), std::size_t(kFiles));
    auto* progress = f.Control<QProgressBar>(kProgress);
    QVERIFY(progress->isTextVisible());
    QVERIFY2(progress->text().startsWith(QStringLiteral("已停止：重新读取了 ")) &&
                 progress->text().endsWith(QStringLiteral("/9000 个文件，位数仍为四位")),
             qPrintable(progress->text()));
    QVERIFY(progress->value() < kFiles);
    QVERIFY(f.prompter.messages.empty());
    f.Control<QComboBox>(kStatType)->setCurrentText(QStringLiteral("直码"));
    f.SetRange("9000", "9000");
    f.dlg.OnTally();
    QCOMPARE(f.dlg.Result(), std::string("1234 "));  // the number every file holds
  }

  // The length and its type are kept between runs; a stored length that is
  // none of 3, 4 and 5 reads as four, and the type is its place in that
  // length's list, as four digits always kept it.
  void theLengthIsKeptBetweenRuns_data() {
    QTest::addColumn<QVariant>("storedDigits");
    QTest::addColumn<QVariant>("storedType");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("written");
    QTest::newRow("none stored: four") << QVariant() << QVariant(2) << "四位"
                                       << "二定" << 4;
    QTest::newRow("five, 四定") << QVariant(5) << QVariant(1) << "五位"
                                << "四定" << 5;
    QTest::newRow("three, 二定") << QVariant(3) << QVariant(1) << "三位"
                                 << "二定" << 3;
    QTest::newRow("three, beyond its list") << QVariant(3) << QVariant(3) << "三位"
                                            << "二定" << 3;
    QTest::newRow("six: four") << QVariant(6) << QVariant(1) << "四位"
                               << "三定" << 4;
    QTest::newRow("no number: four") << QVariant("five") << QVariant(0) << "四位"
                                     << "直码" << 4;
  }
  void theLengthIsKeptBetweenRuns() {
    QFETCH(QVariant, storedDigits);
    QFETCH(QVariant, storedType);
    QFETCH(QString, digits);
    QFETCH(QString, type);
    QFETCH(int, written);
    if (storedDigits.isValid()) QSettings().setValue(QStringLiteral("tally/digits"), storedDigits);
    QSettings().setValue(QStringLiteral("tally/type"), storedType);
    {
      Fixture f;
      QCOMPARE(f.Control<QComboBox>(kDigits)->currentText(), digits);
      QCOMPARE(f.Control<QComboBox>(kStatType)->currentText(), type);
      QCOMPARE(f.dlg.LoadedCodeSets().digits(), written);
      f.Control<QPushButton>(kQuit)->click();
    }
    // Four, the default, leaves no key: the file stays as four-digit runs wrote it.
    QCOMPARE(QSettings().contains(QStringLiteral("tally/digits")), written != 4);
    QCOMPARE(QSettings().value(QStringLiteral("tally/digits"), 4).toInt(), written);
  }

  // A choice made in one window opens the next.
  void theNextWindowOpensWithTheChosenLength() {
    {
      Fixture f;
      f.Control<QComboBox>(kDigits)->setCurrentText(QStringLiteral("五位"));
      f.Control<QComboBox>(kStatType)->setCurrentText(QStringLiteral("三定"));
      f.Control<QPushButton>(kQuit)->click();
    }
    QCOMPARE(QSettings().value(QStringLiteral("tally/type")).toInt(), 2);
    Fixture f;
    QCOMPARE(f.Control<QComboBox>(kDigits)->currentText(), QStringLiteral("五位"));
    QCOMPARE(f.Control<QComboBox>(kStatType)->currentText(), QStringLiteral("三定"));
  }

 private:
  QTemporaryDir settingsHome_;
};

QTEST_MAIN(TallyDlgDigitsTest)
#include "tally_dlg_digits_test.moc"
