// 位数: numbers of three, four or five digits in the main window. The types
// follow the length, a tally counts and saves numbers of that length, a
// change after a load reads the loaded files again, and the choice is kept.
// The analysis window, the batch and the pages follow the length, each as
// vextora-cli does with --digits.
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "app/analysis_window.h"
#include "app/backtest_view.h"
#include "app/code_filter_proxy.h"
#include "app/code_table_model.h"
#include "app/condition_editors.h"
#include "app/condition_list_editor.h"
#include "app/display_text.h"
#include "app/filter_controls.h"
#include "app/filter_page.h"
#include "app/forecasters_page.h"
#include "app/history_table_model.h"
#include "app/status_line.h"
#include "app/tally_dlg_ids.h"
#include "app/trend_model.h"
#include "app/trend_page.h"
#include "cli/run_cli.h"
#include "support/number_files.h"
#include "support/scratch_folder.h"
#include "tally_dlg_fixture.h"

using vextora::AnalysisWindow;
using vextora::NumberFilter;
using vextora::PathForDisplay;
using vextora::RangeCondition;
using vextora::RangedFeature;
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

// What `vextora-cli` prints for args, run in this process (a child forked
// from a process with threads is more than ThreadSanitizer follows), ending
// with exitCode.
std::string CommandLine(const std::vector<std::string>& args,
                        int exitCode = vextora::kExitSuccess) {
  std::ostringstream out;
  std::ostringstream err;
  if (vextora::RunCli(args, out, err) != exitCode) {
    qFatal("vextora-cli ended otherwise: %s", err.str().c_str());
  }
  return out.str();
}

// The names and bytes of the files directly in folder, by name.
std::map<std::string, std::string> FilesIn(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      files[entry.path().filename().string()] = ReadBytes(entry.path().string());
    }
  }
  return files;
}

// The codes the analysis window's table shows, sorted.
QStringList ShownCodes(const AnalysisWindow& window) {
  QStringList codes;
  const QAbstractItemModel& model = *window.table()->model();
  for (int row = 0; row < model.rowCount(); ++row) codes << model.index(row, 0).data().toString();
  codes.sort();
  return codes;
}

// A tally of `digits` digits over folder, range 1 to 2, and its analysis window.
AnalysisWindow& TallyAndAnalyse(Fixture& f, int digits, const std::string& folder) {
  f.Control<QComboBox>(kDigits)->setCurrentText(DigitsItem(digits));
  f.Load(folder);
  f.SetRange("1", "2");
  f.dlg.OnTally();
  f.dlg.OnAnalysis();
  return *f.dlg.analysisWindow();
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
  // The draw 12345 cut to the length is checked too: its candidates, in list
  // order, the first with its file count; a draw one digit short is refused,
  // saying how long a draw is.
  void aTallyCountsNumbersOfTheChosenLength_data() {
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("codes");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("firstDrawn");
    QTest::addColumn<int>("drawnCandidates");
    QTest::addColumn<QString>("shortDraw");
    QTest::newRow("3 直码") << 3 << "直码"
                            << "123 234 345 456 " << 4 << "三位 直码，次数 1 至 2，码数 4"
                            << "123  出现于 2 个文件" << 1 << "开奖号码须为三位数字";
    QTest::newRow("3 二定") << 3 << "二定"
                            << "9*9 " << 1 << "三位 二定，次数 1 至 2，码数 1"
                            << "12*  出现于 0 个文件" << 3 << "开奖号码须为三位数字";
    QTest::newRow("4 直码, as always") << 4 << "直码"
                                       << "1234 2345 3456 " << 3 << "直码，次数 1 至 2，码数 3"
                                       << "1234  出现于 2 个文件" << 1 << "开奖号码须为四位数字";
    QTest::newRow("5 直码") << 5 << "直码"
                            << "12345 23456 " << 2 << "五位 直码，次数 1 至 2，码数 2"
                            << "12345  出现于 2 个文件" << 1 << "开奖号码须为五位数字";
    QTest::newRow("5 四定: none with a star")
        << 5 << "四定"
        << "" << 0 << "五位 四定，次数 1 至 2，码数 0"
        << "1234*  出现于 0 个文件" << 5 << "开奖号码须为五位数字";
  }
  void aTallyCountsNumbersOfTheChosenLength() {
    QFETCH(int, digits);
    QFETCH(QString, type);
    QFETCH(QString, result);
    QFETCH(int, codes);
    QFETCH(QString, status);
    QFETCH(QString, firstDrawn);
    QFETCH(int, drawnCandidates);
    QFETCH(QString, shortDraw);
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
    // 缩水 judges the 直码 of every length; the draw box takes the length.
    QCOMPARE(analysis.filterPage()->Applies(), type == "直码");
    QCOMPARE(analysis.drawEdit()->placeholderText(), DigitsItem(digits) + "数字");
    const QString draw = QStringLiteral("12345").left(digits);
    analysis.drawEdit()->clear();
    QTest::keyClicks(analysis.drawEdit(), QStringLiteral("123456"));
    QCOMPARE(analysis.drawEdit()->text(), QStringLiteral("123456").left(digits));
    analysis.CheckDraw(draw);
    QTreeWidget& drawn = *analysis.drawResult();
    QCOMPARE(drawn.topLevelItemCount(), drawnCandidates);
    QVERIFY2(drawn.topLevelItem(0)->text(0).startsWith(firstDrawn),
             qPrintable(drawn.topLevelItem(0)->text(0)));
    analysis.CheckDraw(draw.left(digits - 1));
    QCOMPARE(drawn.topLevelItemCount(), 1);
    QCOMPARE(drawn.topLevelItem(0)->text(0), shortDraw);
  }

  // The 缩水 form edits conditions on numbers of the tally's length: the sum's
  // bounds, a row per position, the forms of the length, the digit counts,
  // and the numbers it counts.
  void theFilterFormFollowsTheLength_data() {
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("largestSum");
    QTest::addColumn<QStringList>("forms");
    QTest::addColumn<QString>("counted");
    QTest::newRow("3") << 3 << 27 << QStringList{"组六", "组三", "豹子"} << "000–999 中 1000 个";
    QTest::newRow("4") << 4 << 36 << QStringList{"组24", "组12", "组6", "组4", "四同"}
                       << "0000–9999 中 10000 个";
    QTest::newRow("5") << 5 << 45
                       << QStringList{"组120", "组60", "组30", "组20", "组10", "组5", "五同"}
                       << "00000–99999 中 100000 个";
  }
  void theFilterFormFollowsTheLength() {
    QFETCH(int, digits);
    QFETCH(int, largestSum);
    QFETCH(QStringList, forms);
    QFETCH(QString, counted);
    ScratchFolder folder;
    WriteSmallFolder(folder);
    Fixture f;
    vextora::FilterPage& page = *TallyAndAnalyse(f, digits, folder.path()).filterPage();
    vextora::ConditionListEditor& list = *page.conditions();
    QVERIFY2(page.countLabel()->text().startsWith(counted), qPrintable(page.countLabel()->text()));

    // Each kind as 添加条件 offers it takes every number of the length.
    for (QAction* kind : list.addMenu()->actions()) {
      if (!kind->isSeparator() && kind->isEnabled()) kind->trigger();
    }
    QVERIFY2(page.countLabel()->text().contains(QStringLiteral("中 0 个")),
             qPrintable(page.countLabel()->text()));  // patterns none yet, 胆码 one of none
    QVERIFY(page.Filter().digits == digits);
    auto& sum = *qobject_cast<vextora::RangeEditor*>(list.editor(0));
    QCOMPARE(sum.boxes()->highBox()->maximum(), largestSum);
    QCOMPARE(sum.boxes()->highBox()->value(), largestSum);
    for (int row = 0; row < list.conditionCount(); ++row) {
      if (auto* positions = qobject_cast<vextora::PositionEditor*>(list.editor(row))) {
        QCOMPARE(positions->positionCount(), digits);
      } else if (auto* values = qobject_cast<vextora::ValueSetEditor*>(list.editor(row));
                 values && values->toggles()->count() != 10) {
        QStringList names;
        for (int i = 0; i < values->toggles()->count(); ++i)
          names << values->toggles()->button(i)->text();
        QCOMPARE(names, forms);
        QCOMPARE(values->toggles()->CheckedIndexes().size(), std::size_t(forms.size()));
      } else if (auto* routes = qobject_cast<vextora::RouteCountEditor*>(list.editor(row))) {
        QCOMPARE(routes->boxes(2)->highBox()->maximum(), digits);
      }
    }
  }

  // A 5-digit tally: a sum range and a position narrow the 5-digit list, the
  // table shows what passes, and applied to the main window the filter
  // saves what `vextora-cli tally --digits 5 --filter` prints.
  void aFilterNarrowsFiveDigitsAsTheCommandLine() {
    ScratchFolder folder;
    folder.Write("numbers/a.txt", "12345 00000 99999 13579");
    folder.Write("numbers/b.txt", "12345 55555 4321");
    Fixture f;
    AnalysisWindow& analysis = TallyAndAnalyse(f, 5, folder / "numbers");
    const std::string unfiltered = f.dlg.Result();
    QCOMPARE(unfiltered, std::string("12345 00000 13579 55555 99999 "));
    vextora::FilterPage& page = *analysis.filterPage();
    QSignalSpy settled(&page, &vextora::FilterPage::filterChanged);
    page.SetFilter(NumberFilter{{0, 0}, {RangeCondition{RangedFeature::Sum, {10, 30}}}, 5});
    QVERIFY(settled.wait());
    QCOMPARE(ShownCodes(analysis), QStringList({"12345", "13579", "55555"}));

    // 万位 is the first digit.
    auto& positions = *qobject_cast<vextora::PositionEditor*>(
        page.conditions()->AddCondition(vextora::PositionCondition{}));
    positions.digits(0)->button(1)->click();
    QVERIFY(settled.wait());
    QCOMPARE(ShownCodes(analysis), QStringList({"12345", "13579"}));
    const std::size_t passing = vextora::PassingNumbers(page.Filter())->count();
    QVERIFY2(
        page.countLabel()->text().startsWith(QStringLiteral("00000–99999 中 %1 个").arg(passing)),
        qPrintable(page.countLabel()->text()));

    page.applyToTallyBox()->setChecked(true);
    QCOMPARE(f.dlg.statusLine()->FilterText(), QStringLiteral("已应用缩水条件"));
    QCOMPARE(f.dlg.Result(), std::string("12345 13579 "));
    f.prompter.saveAnswers.push_back(folder / "filter.json");
    page.Save();
    f.prompter.saveAnswers.push_back(folder / "A.txt");
    f.dlg.OnSave();
    QCOMPARE(ReadBytes(folder / "A.txt"),
             CommandLine({"tally", "--digits", "5", "--from", "1", "--to", "2", "--filter",
                          folder / "filter.json", folder / "numbers"}));
    QCOMPARE(f.Control<QLineEdit>(kCodeCount)->text(), QStringLiteral("2"));

    // The file opens again for five digits. A three-digit tally shows the
    // filter for three digits, applies it and saves as the command line
    // does with the filter saved then.
    QVERIFY(page.OpenFile(folder / "filter.json"));
    QCOMPARE(page.Filter().digits, 5);
    f.Control<QComboBox>(kDigits)->setCurrentText(DigitsItem(3));
    f.WaitForLoads();
    f.dlg.OnTally();
    QCOMPARE(page.Filter().digits, 3);
    QCOMPARE(f.dlg.statusLine()->FilterText(), QStringLiteral("已应用缩水条件"));
    f.prompter.saveAnswers.push_back(folder / "filter3.json");
    page.Save();
    QCOMPARE(f.dlg.Result(),
             CommandLine({"tally", "--digits", "3", "--from", "1", "--to", "2", "--filter",
                          folder / "filter3.json", folder / "numbers"}));
    QVERIFY(f.prompter.messages.empty());
  }

  // The 回测 page over a tally of five digits: its types are those of five
  // digits, it reads draws of five (a four-digit line is a bad line) and
  // gives the figures `vextora-cli backtest --digits 5` gives. The 预测者
  // page's records are in units of one of 100000 draws, and its rule shapes
  // the tally as `vextora-cli consensus --digits 5` does.
  void aFiveDigitBacktestAndRuleMatchTheCommandLine() {
    ScratchFolder folder;
    folder.Write("wang.txt", "12345 54321");
    folder.Write("li.txt", "54321 77777");
    ScratchFolder root;
    root.Write("p1/wang.txt", "12345 11111");
    root.Write("p1/li.txt", "54321");
    root.Write("p2/wang.txt", "99999 54321");
    root.Write("p2/li.txt", "54321 12345");
    ScratchFolder outside;
    const std::string draws = outside.Write("draws.txt", "p1 12345\np2 54321\np3 1234\n");
    Fixture f;
    vextora::BacktestView& page = *TallyAndAnalyse(f, 5, folder.path()).backtest();
    QCOMPARE(ItemsOf(*page.typeBox()), QStringList({"直码", "四定", "三定", "二定"}));
    page.rootEdit()->setText(PathForDisplay(root.path()));
    page.drawsEdit()->setText(PathForDisplay(draws));
    QSignalSpy finished(&page, &vextora::BacktestView::finished);
    page.Start();
    QVERIFY(finished.count() == 1 || finished.wait(30000));
    QVERIFY2(page.notes()->toPlainText().contains(QStringLiteral("第 3 行：号码不是五位数字")),
             qPrintable(page.notes()->toPlainText()));

    const QJsonObject cli =
        QJsonDocument::fromJson(
            QByteArray::fromStdString(CommandLine(
                {"backtest", "--digits", "5", "--format", "json", "--draws", draws, root.path()},
                vextora::kExitFileFailure)))
            .object();
    const QJsonArray periods = cli["periods"].toArray();
    QCOMPARE(periods.size(), 2);
    QTableWidget& table = *page.periodTable();
    QCOMPARE(table.rowCount(), 2);
    for (int r = 0; r < 2; ++r) {
      const QJsonObject period = periods[r].toObject();
      const QJsonObject hit = period["candidates"].toArray()[0].toObject();
      QCOMPARE(table.item(r, 0)->text(), period["period"].toString());
      QCOMPARE(table.item(r, 3)->text().toInt(), period["picked"].toInt());
      QCOMPARE(table.item(r, 4)->text().toInt(), period["winning"].toInt());
      QCOMPARE(table.item(r, 5)->text(), hit["code"].toString());
      QCOMPARE(table.item(r, 6)->text().toInt(), hit["files"].toInt());
      QCOMPARE(table.item(r, 7)->text().toInt(), hit["group_rank"].toInt());
    }
    QCOMPARE(periods[0].toObject()["candidates"].toArray()[0].toObject()["files"].toInt(), 1);
    const QJsonArray forecasters = cli["forecasters"].toArray();
    QTableWidget& leaders = *page.forecasterTable();
    QCOMPARE(leaders.rowCount(), forecasters.size());
    for (int r = 0; r < leaders.rowCount(); ++r) {
      QCOMPARE(leaders.item(r, 0)->text(), forecasters[r].toObject()["name"].toString());
      QCOMPARE(leaders.item(r, 2)->text().toInt(), forecasters[r].toObject()["hits"].toInt());
    }
    QCOMPARE(page.strategyFigure(vextora::StrategyFigure::Tickets)->text().toInt(),
             cli["strategy"].toObject()["tickets"].toInt());

    vextora::ForecastersPage& forecastersPage = *f.dlg.analysisWindow()->forecastersPage();
    QTableWidget& records = *forecastersPage.leaderboard();
    QCOMPARE(records.rowCount(), forecasters.size());
    for (int r = 0; r < records.rowCount(); ++r) {
      const QJsonObject record = forecasters[r].toObject();
      const QString excess = records.item(r, 4)->text();
      QVERIFY2(excess.section(u'.', 1).size() == 5, qPrintable(excess));
      QVERIFY2(std::abs(excess.toDouble() -
                        (record["hits"].toDouble() - record["expected"].toDouble())) < 1e-5,
               qPrintable(excess));
    }
    forecastersPage.ruleBox()->setCurrentIndex(2);  // weighted
    forecastersPage.windowBox()->setValue(2);
    QSignalSpy ruled(&forecastersPage, &vextora::ForecastersPage::finished);
    forecastersPage.runButton()->click();
    QVERIFY(ruled.count() == 1 || ruled.wait(30000));
    forecastersPage.applyToTallyBox()->setChecked(true);
    f.SetRange("1", "5");
    f.dlg.OnTally();
    QCOMPARE(f.dlg.statusLine()->FilterText(), QStringLiteral("已按预测者战绩规则统计"));
    // Scores of 4.99993, 2.99996 and 1.99997: weights in units of 1/100000.
    QCOMPARE(f.dlg.Result(), std::string("54321 12345 77777 "));
    QCOMPARE(f.dlg.Result(),
             CommandLine({"consensus", "--digits", "5", "--history", root.path(), "--draws", draws,
                          "--weighted", "--window", "2", "--from", "1", "--to", "5", folder.path()},
                         vextora::kExitFileFailure));
  }

  // The 走势 page over a tally of three digits reads draws of three digits
  // and lists the positions 百 十 个, its events those of three digits.
  void aThreeDigitTrendListsItsPositions() {
    ScratchFolder folder;
    WriteSmallFolder(folder);
    const std::string draws = folder.Write("draws/3d.txt", "1 123\n2 456\n3 1234\n4 789\n");
    Fixture f;
    vextora::TrendPage& page = *TallyAndAnalyse(f, 3, folder.path()).trendPage();
    QStringList events;
    for (int i = 0; i < page.eventBox()->count(); ++i) events << page.eventBox()->itemText(i);
    QCOMPARE(events,
             QStringList({"直码", "二定", "定位", "数字", "和值", "跨度", "形态", "012路"}));
    QSignalSpy shown(&page, &vextora::TrendPage::shown);
    page.SetDrawsPath(draws);
    page.Load();
    QVERIFY(shown.wait(30000));
    QVERIFY2(page.notes()->toPlainText().contains(QStringLiteral("第 3 行：号码不是三位数字")),
             qPrintable(page.notes()->toPlainText()));

    const vextora::TrendModel& trend = page.trendModel();
    QCOMPARE(trend.rowCount(), 3);
    QCOMPARE(trend.columnCount(), vextora::TrendModel::kFirstDigit + 30 + 2);
    const auto header = [&trend](int column) {
      return trend.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    };
    for (int p = 0; p < 3; ++p) {
      QCOMPARE(header(vextora::TrendModel::kFirstDigit + 10 * p),
               QStringList({"百", "十", "个"})[p] + "\n0");
    }
    QCOMPARE(header(trend.sumColumn()), QStringLiteral("和值"));
    QCOMPARE(header(trend.spanColumn()), QStringLiteral("跨度"));
    const auto cell = [&trend](int row, int column) {
      return trend.data(trend.index(row, column), Qt::DisplayRole).toString();
    };
    QCOMPARE(cell(2, vextora::TrendModel::kNumber), QStringLiteral("789"));
    QCOMPARE(cell(2, trend.sumColumn()), QStringLiteral("24"));
    QCOMPARE(cell(2, trend.spanColumn()), QStringLiteral("2"));

    page.eventBox()->setCurrentText(QStringLiteral("定位"));
    QVERIFY(shown.wait(30000));
    const vextora::HistoryTableModel& figures = page.figuresModel();
    QCOMPARE(figures.rowCount(), 30);
    const auto value = [&figures](int row) {
      return figures.data(figures.index(row, vextora::HistoryTableModel::kValue), Qt::DisplayRole)
          .toString();
    };
    QCOMPARE(value(0), QStringLiteral("百=0"));
    QCOMPARE(value(29), QStringLiteral("个=9"));
  }

  // The batch writes pair files of three digits, byte for byte as
  // `vextora-cli pairs --digits 3` writes them into a copy of the folder.
  void theBatchWritesPairsOfTheChosenLength_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<QString>("lower");
    QTest::newRow("直码") << "直码"
                          << "direct"
                          << "1";
    QTest::newRow("二定 from 0: every candidate") << "二定"
                                                  << "two"
                                                  << "0";
  }
  void theBatchWritesPairsOfTheChosenLength() {
    QFETCH(QString, type);
    QFETCH(QString, typeName);
    QFETCH(QString, lower);
    ScratchFolder window;
    ScratchFolder cli;
    for (const ScratchFolder* folder : {&window, &cli}) {
      folder->Write("A/x.txt", "12345");
      folder->Write("B/y.txt", "345 9*9 1234");
      folder->Write("C/z.txt", "123 4*5");
    }
    Fixture f;
    f.Control<QComboBox>(kDigits)->setCurrentText(DigitsItem(3));
    f.Control<QComboBox>(kStatType)->setCurrentText(type);
    f.SetRange(lower, "2");
    QSignalSpy finished(&f.dlg, &vextora::CTallyDlg::folderPairsFinished);
    f.prompter.folderAnswers.push_back(window.path());
    f.dlg.OnFolderPairs();
    QVERIFY(finished.count() == 1 || finished.wait(30000));
    CommandLine({"pairs", "--digits", "3", "--type", typeName.toStdString(), "--from",
                 lower.toStdString(), "--to", "2", cli.path()});

    const std::map<std::string, std::string> written = FilesIn(window.path());
    QCOMPARE(written.size(), std::size_t(4));  // A_B A_C B_C and all_code.txt
    QVERIFY(written == FilesIn(cli.path()));
    QCOMPARE(written.at("A_B.txt").substr(0, 4),
             std::string(typeName == "direct" ? "123 " : "9*9 "));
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
