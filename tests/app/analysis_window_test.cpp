// The analysis window on real files, offscreen: the table against the core's
// counts, which files against the naive reference, the chart's figures, the
// draw check, the backtest page, copy and the CSV, XLSX and PNG exports read
// back.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>
#include <map>
#include <memory>

#include "../engine/reference_count.h"
#include "analysis/backtest.h"
#include "analysis/count_groups.h"
#include "analysis/evidence_text.h"
#include "app/analysis_input.h"
#include "app/analysis_window.h"
#include "app/axis_ticks.h"
#include "app/background_task.h"
#include "app/backtest_view.h"
#include "app/bar_chart.h"
#include "app/code_filter_proxy.h"
#include "app/code_table_model.h"
#include "app/display_text.h"
#include "app/filter_page.h"
#include "app/marked_text.h"
#include "app/tally_dlg.h"
#include "app/tally_dlg_ids.h"
#include "cli/evidence_sentences.h"
#include "engine/occurrence_counter.h"
#include "engine/patterns.h"
#include "support/number_files.h"
#include "support/recording_prompter.h"
#include "support/scratch_folder.h"

using namespace vextora;
using vextora::testing::ReadBytes;
using vextora::testing::RecordingPrompter;
using vextora::testing::ScratchFolder;

namespace {

const std::string kLaoWang = "\xC0\xCF\xCD\xF5";  // 老王 in GBK

// Four files: GBK words between the numbers, a UTF-8 file with CR LF, a
// number hidden inside a GB18030 four-byte character, and one that repeats.
std::vector<std::string> WriteFiles(const ScratchFolder& folder) {
  return {
      folder.Write("a.txt", "\xB5\xDA 0415 \xC6\xDA 1234 0415"),
      folder.Write("b.txt", "\xE5\x87\xBA 1234\r\n5678\r\n04*5"),
      folder.Write("c.txt",
                   "\x81"
                   "0\x81"
                   "0415 1234 11111"),
      folder.Write(kLaoWang + ".txt", "0415 9999 1234"),
  };
}

std::shared_ptr<const AnalysisInput> Input(const std::vector<std::string>& paths, StatType type,
                                           CountRange range) {
  return std::make_shared<const AnalysisInput>(MakeAnalysisInput(
      paths, std::make_shared<const FileCodeSets>(LoadFileCodeSets(paths)), type, range));
}

std::vector<std::string> Texts(const std::vector<std::string>& paths) {
  std::vector<std::string> texts;
  for (const std::string& path : paths) texts.push_back(ReadBytes(path));
  return texts;
}

// The codes in the table as it shows them, top to bottom.
QStringList ShownCodes(const AnalysisWindow& window) {
  QStringList codes;
  const QAbstractItemModel& model = *window.table()->model();
  for (int row = 0; row < model.rowCount(); ++row)
    codes.append(model.index(row, 0).data().toString());
  return codes;
}

int ViewRowOf(const AnalysisWindow& window, const QString& code) {
  return static_cast<int>(ShownCodes(window).indexOf(code));
}

void SelectCode(AnalysisWindow& window, const QString& code) {
  window.table()->selectRow(ViewRowOf(window, code));
}

// A sheet's cells by reference ("A1"), shared strings resolved.
std::map<QString, QString> XlsxCells(const std::string& path) {
  const auto part = [&](const QString& name) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), PathForQt(path), name});
    unzip.waitForFinished();
    return unzip.readAllStandardOutput();
  };
  QStringList shared;
  QXmlStreamReader strings(part(QStringLiteral("xl/sharedStrings.xml")));
  while (!strings.atEnd()) {
    if (strings.readNext() == QXmlStreamReader::StartElement && strings.name() == u"t") {
      shared.append(strings.readElementText());
    }
  }
  std::map<QString, QString> cells;
  QXmlStreamReader sheet(part(QStringLiteral("xl/worksheets/sheet1.xml")));
  QString ref;
  bool isShared = false;
  while (!sheet.atEnd()) {
    sheet.readNext();
    if (!sheet.isStartElement()) continue;
    if (sheet.name() == u"c") {
      ref = sheet.attributes().value(QStringLiteral("r")).toString();
      isShared = sheet.attributes().value(QStringLiteral("t")) == u"s";
    } else if (sheet.name() == u"v") {
      const QString value = sheet.readElementText();
      cells[ref] = isShared ? shared.value(value.toInt()) : value;
    }
  }
  return cells;
}

// Period folders and a draws file: 老王 names the draw alone in p1 and p2,
// li holds it among others, zhang.txt holds nothing, p3 is missed by all and
// p4 has no file to read. In p1 the draw 0415 is in two files, the top group.
std::string WriteEvidenceTree(const ScratchFolder& root) {
  root.Write("p1/" + kLaoWang + ".txt", "0415");
  root.Write("p1/li.txt", "0415 1234 5678");
  root.Write("p1/zhang.txt", "no numbers");
  root.Write("p2/" + kLaoWang + ".txt", "2024");
  root.Write("p2/li.txt", "1234 2024 9999");
  root.Write("p3/li.txt", "1111");
  root.Write("p4/readme.md", "0000");
  return root.Write("draws.txt", "p1 0415\np2 2024\np3 3333\np4 5555\n");
}

BacktestResult CoreBacktest(const std::string& root, const std::string& draws,
                            BacktestSettings settings) {
  return RunBacktest(root, ReadDrawsFile(draws).list.draws, settings);
}

// Starts a run of the page and waits for its outcome; whether it came.
bool RunToTheEnd(BacktestView& page) {
  QSignalSpy finished(&page, &BacktestView::finished);
  page.Start();
  return QTest::qWaitFor([&finished] { return finished.count() == 1; }, 30000);
}

QString Shown(const std::string& figure) { return QString::fromStdString(figure); }

// The period names of the rows as the table shows them, top to bottom.
QStringList PeriodColumn(const QTableWidget& table) {
  QStringList periods;
  for (int row = 0; row < table.rowCount(); ++row) periods.append(table.item(row, 0)->text());
  return periods;
}

// Whether the sort indicator drawn in the header's section points up (its
// tip, the narrowest row of dark pixels, on top); none when none is drawn.
// The style draws the indicator alone at the section's right end.
std::optional<bool> IndicatorPointsUp(QHeaderView& header, int section) {
  const QImage picture = header.grab().toImage();
  const qreal ratio = picture.devicePixelRatio();
  const int right = header.sectionViewportPosition(section) + header.sectionSize(section) - 1;
  std::vector<int> widths;
  for (int y = 0; y < header.height(); ++y) {
    int dark = 0;
    for (int x = right - 16; x < right; ++x) {
      if (picture.pixelColor(QPoint(x, y) * ratio).lightness() < 100) ++dark;
    }
    if (dark > 0) widths.push_back(dark);
  }
  if (widths.size() < 2 || widths.front() == widths.back()) return std::nullopt;
  return widths.front() < widths.back();
}

}  // namespace

class AnalysisWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void tableHoldsTheCoreCountsSortsAndFilters() {
    ScratchFolder folder;
    const std::vector<std::string> paths = WriteFiles(folder);
    RecordingPrompter prompter;
    AnalysisWindow window(prompter);
    window.show();
    window.SetInput(Input(paths, StatType::Direct, {1, 100}));

    // Every candidate some file holds, with the reference's count, its share
    // and the group rank among all candidates.
    const std::vector<std::string> candidates = BuildPatterns(StatType::Direct);
    const std::vector<std::uint32_t> counts = testing::ReferenceCounts(Texts(paths), candidates);
    const CountGroups groups(counts);
    const CodeTableModel& model = window.tableModel();
    int held = 0;
    for (std::size_t c = 0; c < candidates.size(); ++c) {
      if (counts[c] == 0) continue;
      ++held;
      const int row = model.RowOf(candidates[c]);
      QVERIFY2(row >= 0, candidates[c].c_str());
      QCOMPARE(model.index(row, CodeTableModel::kFiles).data().toUInt(), counts[c]);
      QCOMPARE(model.index(row, CodeTableModel::kRank).data().toInt(), groups.RankOf(counts[c]));
      QCOMPARE(model.index(row, CodeTableModel::kShare).data(CodeTableModel::kValueRole).toDouble(),
               std::round(counts[c] * 1000.0 / 4) / 10);
    }
    QCOMPARE(model.rowCount(), held);
    // c.txt's 0415 is inside a four-byte character: a and 老王 only.
    QCOMPARE(model.index(model.RowOf("0415"), CodeTableModel::kFiles).data().toInt(), 2);

    // Highest count first at the start, in candidate order within a count.
    QCOMPARE(ShownCodes(window), (QStringList{"1234", "0415", "1111", "5678", "9999"}));
    window.table()->sortByColumn(CodeTableModel::kCode, Qt::DescendingOrder);
    QCOMPARE(ShownCodes(window).first(), QStringLiteral("9999"));
    window.table()->sortByColumn(CodeTableModel::kFiles, Qt::AscendingOrder);
    const QAbstractItemModel& shown = *window.table()->model();
    for (int row = 1; row < shown.rowCount(); ++row) {
      QVERIFY(shown.index(row - 1, 1).data(CodeTableModel::kValueRole).toUInt() <=
              shown.index(row, 1).data(CodeTableModel::kValueRole).toUInt());
    }

    // The filter finds the pattern anywhere, "*" for any one character.
    const auto matching = [&](const QString& pattern) {
      QStringList codes;
      for (std::size_t c = 0; c < candidates.size(); ++c) {
        const QString code = QString::fromStdString(candidates[c]);
        if (counts[c] > 0 && CodeMatches(code, pattern)) codes.append(code);
      }
      return codes;
    };
    window.table()->sortByColumn(CodeTableModel::kCode, Qt::AscendingOrder);
    for (const QString pattern : {"12", "*4", "9999", "1*1", "7"}) {
      window.filterEdit()->setText(pattern);
      QCOMPARE(ShownCodes(window), matching(pattern));
    }
    QCOMPARE(matching("*4"), (QStringList{"0415", "1234"}));
    window.filterEdit()->clear();

    // In the tally's range only: 2 to 3 files.
    window.SetInput(Input(paths, StatType::Direct, {2, 3}));
    QVERIFY(window.rangeOnlyBox()->isChecked());
    QCOMPARE(ShownCodes(window), (QStringList{"0415"}));
    window.rangeOnlyBox()->setChecked(false);
    QCOMPARE(ShownCodes(window).size(), held);
  }

  void codeMatchesAsDocumented() {
    const struct {
      const char* code;
      const char* pattern;
      bool matches;
    } cases[] = {
        {"1234", "", true},    {"1234", "12", true},  {"0012", "12", true},
        {"1034", "12", false}, {"0415", "*4", true},  {"4015", "*4", false},
        {"04*5", "4*", true},  {"04*5", "4*5", true}, {"1234", "12345", false},
    };
    for (const auto& c : cases) {
      QCOMPARE(CodeMatches(QString::fromLatin1(c.code), QString::fromLatin1(c.pattern)), c.matches);
    }
  }

  void whichFilesAndTheMarkedText() {
    ScratchFolder folder;
    const std::vector<std::string> paths = WriteFiles(folder);
    RecordingPrompter prompter;
    AnalysisWindow window(prompter);
    window.show();
    window.SetInput(Input(paths, StatType::Direct, {1, 100}));
    const std::vector<std::string> texts = Texts(paths);

    for (const std::string code : {"0415", "1234", "1111"}) {
      SelectCode(window, QString::fromStdString(code));
      // The files the reference finds the code in, in load order.
      QStringList expected;
      for (std::size_t f = 0; f < paths.size(); ++f) {
        if (testing::ReferenceCounts({texts[f]}, {code})[0] > 0) {
          expected.append(PathForDisplay(paths[f]));
        }
      }
      QStringList listed;
      for (int row = 0; row < window.whichFiles()->count(); ++row) {
        listed.append(window.whichFiles()->item(row)->text());
      }
      QCOMPARE(listed, expected);

      // Each shown file marks exactly the code, as often as it occurs by the rule.
      for (int row = 0; row < window.whichFiles()->count(); ++row) {
        window.whichFiles()->setCurrentRow(row);
        const QList<QTextEdit::ExtraSelection> marks = window.fileText()->extraSelections();
        QVERIFY(!marks.isEmpty());
        for (const QTextEdit::ExtraSelection& mark : marks) {
          QCOMPARE(mark.cursor.selectedText(), QString::fromStdString(code));
          QCOMPARE(mark.format.background().color(), window.palette().color(QPalette::Highlight));
        }
      }
    }
    // "11111" holds 1111 twice, overlapping; a.txt 0415 twice; c.txt's
    // hidden 0415 is not listed.
    SelectCode(window, QStringLiteral("1111"));
    window.whichFiles()->setCurrentRow(0);
    QCOMPARE(window.fileText()->extraSelections().size(), 2);
    SelectCode(window, QStringLiteral("0415"));
    QCOMPARE(window.whichFiles()->count(), 2);
    window.whichFiles()->setCurrentRow(0);
    QCOMPARE(window.fileText()->extraSelections().size(), 2);

    // A file gone since the tally is told, not shown.
    std::filesystem::remove(paths[0]);
    window.whichFiles()->setCurrentRow(1);
    window.whichFiles()->setCurrentRow(0);
    QCOMPARE(prompter.messages.size(), 1u);
    QVERIFY(prompter.messages[0].find(PathForDisplay(paths[0]).toStdString()) != std::string::npos);
  }

  void marksLandOnTheirBytesWhateverTheEncoding() {
    const struct {
      const char* name;
      std::string bytes;
      std::vector<std::size_t> offsets;
      QString text;
    } cases[] = {
        {"GBK",
         "\xB5\xDA"
         "0415\xC6\xDA",
         {2},
         QStringLiteral("第0415期")},
        {"UTF-8 and CR LF",
         "\xE5\x87\xBA\r\n"
         "1234",
         {5},
         QStringLiteral("出\n1234")},
        {"overlapping", "11111", {0, 1}, QStringLiteral("11111")},
        {"stray byte before",
         "\xFF"
         "0415",
         {1},
         QString()},
    };
    for (const auto& c : cases) {
      const MarkedText marked = MarkForDisplay(c.bytes, c.offsets, 4);
      if (!c.text.isNull()) QCOMPARE(marked.text, c.text);
      QCOMPARE(marked.marks.size(), c.offsets.size());
      for (std::size_t m = 0; m < c.offsets.size(); ++m) {
        QCOMPARE(marked.text.mid(marked.marks[m].start, marked.marks[m].length),
                 QString::fromLatin1(c.bytes.substr(c.offsets[m], 4)));
      }
    }
  }

  void chartShowsTheGroupSizesAndTheMarks() {
    ScratchFolder folder;
    const std::vector<std::string> paths = WriteFiles(folder);
    RecordingPrompter prompter;
    AnalysisWindow window(prompter);
    window.resize(800, 500);
    window.show();
    window.rangeOnlyBox()->setChecked(false);
    window.SetInput(Input(paths, StatType::Direct, {1, 100}));

    // Sizes per count from the reference, 1 to 4 files.
    const std::vector<std::uint32_t> counts =
        testing::ReferenceCounts(Texts(paths), BuildPatterns(StatType::Direct));
    std::map<std::uint32_t, std::size_t> sizes;
    for (const std::uint32_t count : counts) ++sizes[count];
    const std::vector<BarChart::Bar>& bars = window.chart()->bars();
    QCOMPARE(bars.size(), 4u);
    for (const BarChart::Bar& bar : bars) QCOMPARE(bar.value, sizes[bar.key]);
    QCOMPARE(bars.front().key, 1u);
    QCOMPARE(bars.back().key, 4u);  // 1234, in every file

    QCOMPARE(bars[2].value, 0u);  // no code is in three files: a gap, not a missing bar

    SelectCode(window, QStringLiteral("0415"));  // in two files
    window.pages()->setCurrentIndex(1);
    QTRY_VERIFY(window.chart()->isVisible());
    const QPoint middle = window.chart()->BarRect(1).center();
    QCOMPARE(window.chart()->ToolTipAt(middle), QStringLiteral("出现于 2 个文件：1 个号码"));
    QVERIFY(window.chart()->ToolTipAt(QPoint(0, 0)).isEmpty());
    // The keys step through the same figures, never past either end.
    window.chart()->setFocus();
    const std::pair<Qt::Key, std::size_t> steps[] = {{Qt::Key_Left, 0}, {Qt::Key_Right, 1},
                                                     {Qt::Key_End, 3},  {Qt::Key_Right, 3},
                                                     {Qt::Key_Home, 0}, {Qt::Key_Left, 0}};
    for (const auto& [key, bar] : steps) {
      QTest::keyClick(window.chart(), key);
      QCOMPARE(window.chart()->keyBar(), std::optional<std::size_t>(bar));
      QCOMPARE(window.chart()->KeyBarText(),
               window.chart()->ToolTipAt(window.chart()->BarRect(bar).center()));
    }
    QCOMPARE(window.chart()->accessibleDescription(),
             QStringLiteral("出现于 1 个文件：%1 个号码").arg(bars[0].value));
    // The selected code's bar has the palette's highlight.
    const QImage picture = window.chart()->grab().toImage();
    const QPoint inside = window.chart()->BarRect(1).bottomLeft() + QPoint(1, -1);
    QCOMPARE(picture.pixelColor(inside * picture.devicePixelRatio()),
             window.chart()->palette().color(QPalette::Highlight));

    // PNG export: the chart's picture, read back.
    prompter.saveAnswers.push_back(folder / "chart.png");
    window.ExportChartPng();
    QImage saved;
    QVERIFY(saved.load(PathForQt(folder / "chart.png"), "PNG"));
    QCOMPARE(saved.size(), picture.size());
    QVERIFY(prompter.messages.empty());
  }

  // Tab goes through each page's controls in reading order, and each tells a
  // screen reader its name.
  void tabReachesEveryControlByName() {
    RecordingPrompter prompter;
    AnalysisWindow window(prompter);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // From the page tabs round to them again: the draw box comes last, on
    // the pages it serves.
    auto namesOnTheTabPath = [&window] {
      QWidget* tabs = window.pages()->tabBar();
      tabs->setFocus();
      QStringList names;
      for (int step = 0; step < 40; ++step) {
        names.append(QApplication::focusWidget()->accessibleName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == tabs) break;
      }
      return names;
    };
    const QStringList drawBox = {QStringLiteral("开奖号码"), QStringLiteral("核对")};
    const QStringList tablePage =
        QStringList{"分页",        "筛选",         "只列次数范围内", "号码表",  "复制",
                    "导出 CSV...", "导出 XLSX...", "含此号码的文件", "文件内容"} +
        drawBox;
    QCOMPARE(namesOnTheTabPath(), tablePage);
    window.pages()->setCurrentIndex(1);
    const QStringList chartPage =
        QStringList{"分页", "分布图", "对数刻度", "导出 PNG..."} + drawBox;
    QCOMPARE(namesOnTheTabPath(), chartPage);
    window.pages()->setCurrentIndex(2);
    const QStringList filterPage = {"分页",    "打开...", "保存...",  "清空条件", "应用到统计结果",
                                    "容错 从", "容错 到", "添加条件", "缩水条件"};
    QCOMPARE(namesOnTheTabPath(), filterPage);
    window.pages()->setCurrentIndex(3);
    // 取消 is skipped: it waits, disabled, for a run.
    const QStringList backtestPage = {
        "分页",           "期文件夹所在目录", "选择期文件夹所在目录",
        "开奖号码文件",   "选择开奖号码文件", "统计类型",
        "前几组",         "开始回测",         "每注价格",
        "中一注得",       "回测结论",         "各级开奖号码与随机期望",
        "最佳号码所在组", "预测者排行",       "各期结果",
        "回测说明"};
    QCOMPARE(namesOnTheTabPath(), backtestPage);
  }

  void drawCheckMarksTheCandidates() {
    ScratchFolder folder;
    const std::vector<std::string> paths = WriteFiles(folder);
    RecordingPrompter prompter;
    AnalysisWindow window(prompter);
    window.show();
    window.rangeOnlyBox()->setChecked(false);
    window.SetInput(Input(paths, StatType::ThreeFixed, {1, 100}));

    window.drawEdit()->setText(QStringLiteral("0415"));
    QTest::keyClick(window.drawEdit(), Qt::Key_Return);
    // Four forms with one "*"; only 04*5 is in a file (b.txt).
    QTreeWidget* result = window.drawResult();
    QVERIFY(!result->isHidden());
    QCOMPARE(result->topLevelItemCount(), 4);
    QStringList lines;
    for (int i = 0; i < 4; ++i) lines.append(result->topLevelItem(i)->text(0));
    QVERIFY2(lines[2].startsWith(QStringLiteral("04*5  出现于 1 个文件  第 1 组（共 1 个号码）")),
             qPrintable(lines[2]));
    QCOMPARE(result->topLevelItem(2)->childCount(), 1);
    QCOMPARE(result->topLevelItem(2)->child(0)->text(0), PathForDisplay(paths[1]));
    QCOMPARE(result->topLevelItem(0)->childCount(), 0);

    const CodeTableModel& model = window.tableModel();
    const int row = model.RowOf("04*5");
    QVERIFY(model.index(row, 0).data(Qt::BackgroundRole).isValid());
    for (int other = 0; other < model.rowCount(); ++other) {
      if (other != row) QVERIFY(!model.index(other, 0).data(Qt::BackgroundRole).isValid());
    }
    QCOMPARE(window.chart()->bars().size(), 1u);  // 04*5 is the only code of three-fixed here
    // The chart marks the counts of the four candidates.
    QCOMPARE(window.chart()->markedKeys(), (std::vector<std::uint32_t>{0, 0, 1, 0}));

    // Not four digits: said so, nothing marked.
    window.CheckDraw(QStringLiteral("041"));
    QCOMPARE(result->topLevelItemCount(), 1);
    QCOMPARE(result->topLevelItem(0)->text(0), QStringLiteral("开奖号码须为四位数字"));
    QVERIFY(!model.index(row, 0).data(Qt::BackgroundRole).isValid());
    QVERIFY(window.chart()->markedKeys().empty());
    window.CheckDraw(QStringLiteral("0415"));

    // Another tally keeps the draw checked; clearing the box clears the marks.
    window.SetInput(Input(paths, StatType::ThreeFixed, {1, 100}));
    QVERIFY(model.index(model.RowOf("04*5"), 0).data(Qt::BackgroundRole).isValid());
    window.drawEdit()->clear();
    window.CheckDraw(QString());
    QVERIFY(result->isHidden());
    QVERIFY(!model.index(model.RowOf("04*5"), 0).data(Qt::BackgroundRole).isValid());
  }

  void copyAndExportsReadBack() {
    ScratchFolder folder;
    const std::vector<std::string> paths = WriteFiles(folder);
    RecordingPrompter prompter;
    AnalysisWindow window(prompter);
    window.show();
    window.SetInput(Input(paths, StatType::Direct, {1, 100}));
    QCOMPARE(ShownCodes(window), (QStringList{"1234", "0415", "1111", "5678", "9999"}));

    // Ctrl+C in the table: the selected rows in view order, tab-separated.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.table()->setFocus();
    window.table()->selectionModel()->select(
        window.table()->model()->index(2, 0),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    window.table()->selectionModel()->select(
        window.table()->model()->index(0, 0),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(window.table(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("1234\t4\t100.0\t1\n1111\t1\t25.0\t3\n"));

    // The exports hold the table as shown: filtered and sorted.
    window.filterEdit()->setText(QStringLiteral("*4"));
    const QStringList header = {"号码", "文件数", "占比(%)", "组"};
    const QList<QStringList> rows = {{"1234", "4", "100.0", "1"}, {"0415", "2", "50.0", "2"}};

    prompter.saveAnswers.push_back(folder / "table.csv");
    window.ExportCsv();
    std::string csv = ReadBytes(folder / "table.csv");
    QVERIFY(csv.starts_with("\xEF\xBB\xBF"));
    QStringList expected = {header.join(',')};
    for (const QStringList& row : rows) expected.append(row.join(','));
    QCOMPARE(QString::fromUtf8(csv.substr(3)), expected.join("\r\n") + "\r\n");

    prompter.saveAnswers.push_back(folder / "table.xlsx");
    window.ExportXlsx();
    const std::map<QString, QString> cells = XlsxCells(folder / "table.xlsx");
    const QStringList columns = {"A", "B", "C", "D"};
    for (int c = 0; c < 4; ++c) QCOMPARE(cells.at(columns[c] + "1"), header[c]);
    for (int r = 0; r < rows.size(); ++r) {
      QCOMPARE(cells.at(columns[0] + QString::number(r + 2)), rows[r][0]);  // text
      for (int c = 1; c < 4; ++c) {                                         // numbers
        QCOMPARE(cells.at(columns[c] + QString::number(r + 2)).toDouble(), rows[r][c].toDouble());
      }
    }
    QCOMPARE(cells.size(), std::size_t{4 * 3});

    // A folder that cannot be written: told with the path; a cancel says nothing.
    prompter.saveAnswers.push_back(folder / "missing/table.csv");
    window.ExportCsv();
    QCOMPARE(prompter.messages.size(), 1u);
    QVERIFY(prompter.messages[0].find("missing/table.csv") != std::string::npos);
    window.ExportXlsx();
    QCOMPARE(prompter.messages.size(), 1u);
  }

  void backtestPageMatchesTheCore() {
    ScratchFolder root;
    root.Write("p1/" + kLaoWang + ".txt", "0415 1234");
    root.Write("p1/li.txt", "5678");
    root.Write("p2/" + kLaoWang + ".txt", "9999");
    root.Write("p2/li.txt", "1234");
    root.Write("p3/li.txt", "0000");
    const std::string draws = root.Write("draws.txt", "p1 0415\np2,1234\nbad line here\np9 1111\n");
    RecordingPrompter prompter;
    AnalysisWindow window(prompter);
    window.show();
    BacktestView& page = *window.backtest();
    page.rootEdit()->setText(PathForDisplay(root.path()));
    page.drawsEdit()->setText(PathForDisplay(draws));
    QSignalSpy finished(&page, &BacktestView::finished);
    page.Start();
    QVERIFY(page.IsRunning() || finished.count() == 1);
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(!page.IsRunning());
    QCOMPARE(page.progressBar()->value(), page.progressBar()->maximum());

    const BacktestResult core = RunBacktest(
        root.path(), {{"p1", "0415"}, {"p2", "1234"}, {"p9", "1111"}}, {StatType::Direct});
    QTableWidget* periods = page.periodTable();
    QCOMPARE(periods->rowCount(), 2);
    for (int r = 0; r < 2; ++r) {
      const CandidateStanding& hit = core.periods[r].candidates[0];
      QCOMPARE(periods->item(r, 0)->text(), QString::fromStdString(core.periods[r].period));
      QCOMPARE(periods->item(r, 3)->text().toUInt(), core.periods[r].picked);
      QCOMPARE(periods->item(r, 4)->text().toUInt(), core.periods[r].winning);
      QCOMPARE(periods->item(r, 5)->text(), QString::fromStdString(hit.candidate));
      QCOMPARE(periods->item(r, 6)->text().toUInt(), hit.files);
      QCOMPARE(periods->item(r, 7)->text().toInt(), hit.groupRank);
    }
    QTableWidget* forecasters = page.forecasterTable();
    QCOMPARE(forecasters->rowCount(), 2);
    for (int r = 0; r < 2; ++r) {
      QCOMPARE(forecasters->item(r, 0)->text(), PathForDisplay(core.forecasters[r].name));
      QCOMPARE(forecasters->item(r, 2)->text().toInt(), core.forecasters[r].hits);
    }
    QCOMPARE(page.rankChart()->bars().size(), core.rankHistogram.size());

    // Ctrl+C in a result table copies its selected rows; its menu exports the
    // whole table as CSV, as the table shows it.
    auto cellsOf = [](const QTableWidget& table, int row) {
      QStringList cells;
      for (int c = 0; c < table.columnCount(); ++c) cells.append(table.item(row, c)->text());
      return cells;
    };
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.pages()->setCurrentWidget(&page);
    periods->setFocus();
    periods->selectRow(1);
    QTest::keyClick(periods, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), cellsOf(*periods, 1).join('\t') + "\n");
    QList<QAction*> menu = forecasters->actions();
    QCOMPARE(menu.size(), 2);
    prompter.saveAnswers.push_back(root / "forecasters.csv");
    menu[1]->trigger();
    QStringList expected = {QStringLiteral("预测者,期数,命中,命中率,随机期望,提升倍数,校正后 p")};
    for (int r = 0; r < forecasters->rowCount(); ++r)
      expected.append(cellsOf(*forecasters, r).join(','));
    const std::string csv = ReadBytes(root / "forecasters.csv");
    QVERIFY(csv.starts_with("\xEF\xBB\xBF"));
    QCOMPARE(QString::fromUtf8(csv.substr(3)), expected.join("\r\n") + "\r\n");
    QVERIFY(prompter.messages.empty());

    const QString notes = page.notes()->toPlainText();
    QVERIFY2(notes.contains(QStringLiteral("第 3 行")), qPrintable(notes));
    QVERIFY(notes.contains(QStringLiteral("期 p3 没有开奖号码")));
    QVERIFY(notes.contains(QStringLiteral("期 p9 没有文件夹")));

    // A missing draws file is told in the notes; the page is ready again.
    page.drawsEdit()->setText(PathForDisplay(root / "none.txt"));
    page.Start();
    QTRY_COMPARE(finished.count(), 2);
    QVERIFY(page.notes()->toPlainText().contains(PathForDisplay(root / "none.txt")));
    QCOMPARE(periods->rowCount(), 0);
  }

  // Rates as the command line shows them, notes of one kind capped, and a root
  // that cannot be listed told once, with no report.
  void backtestPageRoundsCapsAndTellsARootOnce() {
    ScratchFolder root;
    std::string draws;
    for (int p = 10; p < 26; ++p) {
      const std::string period = "p" + std::to_string(p);
      root.Write("periods/" + period + "/li.txt", p == 10 ? "0415" : "1234");
      draws += period + " 0415\n";
    }
    for (int p = 10; p < 35; ++p) draws += "d" + std::to_string(p) + " 0415\n";
    root.Write("draws.txt", draws);
    RecordingPrompter prompter;
    AnalysisWindow window(prompter);
    BacktestView& page = *window.backtest();
    page.rootEdit()->setText(PathForDisplay(root / "periods"));
    page.drawsEdit()->setText(PathForDisplay(root / "draws.txt"));
    QSignalSpy finished(&page, &BacktestView::finished);
    page.Start();
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(page.forecasterTable()->rowCount(), 1);
    QCOMPARE(page.forecasterTable()->item(0, 3)->text(), QStringLiteral("6.3%"));  // 1 of 16
    QString notes = page.notes()->toPlainText();
    QCOMPARE(notes.count(QStringLiteral("没有文件夹，未计入")), 21);
    QVERIFY2(notes.contains(QStringLiteral("另有 5 期开奖号码没有文件夹，未计入")),
             qPrintable(notes));

    const QString missing = PathForDisplay(root / "none");
    page.rootEdit()->setText(missing);
    page.Start();
    QTRY_COMPARE(finished.count(), 2);
    notes = page.notes()->toPlainText();
    QCOMPARE(notes.count(missing), 1);
    QVERIFY2(!notes.contains(QStringLiteral("没有文件夹")), qPrintable(notes));
    QVERIFY2(!notes.contains(QStringLiteral("期有开奖号码")), qPrintable(notes));
    QCOMPARE(page.periodTable()->rowCount(), 0);
    QCOMPARE(page.forecasterTable()->rowCount(), 0);
    QVERIFY(page.rankChart()->bars().empty());
  }

  // The sentences above the results say, word for word, what the command
  // line's text leads with, for the same run and stake.
  void backtestSentencesSayWhatTheCommandLineSays() {
    const struct {
      const char* name;
      std::vector<std::pair<std::string, std::string>> files;
      StatType type;
      int pick;
      QString price;
      QString payout;
    } cases[] = {
        {"forecasters better than chance, with money",
         {},  // the evidence tree
         StatType::Direct,
         1,
         "2",
         "9000"},
        {"three-fixed, top two groups, no one better than chance, no stake",
         {{"p1/a.txt", "11*1 2*22"},
          {"p1/b.txt", "11*1"},
          {"p2/a.txt", "4*44"},
          {"draws.txt", "p1 3333\np2 5555\n"}},
         StatType::ThreeFixed,
         2,
         "",
         ""},
        {"price without payout: no money",
         {{"p1/a.txt", "1234"}, {"draws.txt", "p1 1234\n"}},
         StatType::Direct,
         1,
         "2",
         ""},
        {"no period with a readable file",
         {{"p1/readme.md", "1234"}, {"draws.txt", "p1 1234\n"}},
         StatType::Direct,
         1,
         "2",
         "9000"},
    };
    for (const auto& c : cases) {
      ScratchFolder root;
      std::string draws = root / "draws.txt";
      if (c.files.empty()) draws = WriteEvidenceTree(root);
      for (const auto& [name, bytes] : c.files) root.Write(name, bytes);
      RecordingPrompter prompter;
      AnalysisWindow window(prompter);
      BacktestView& page = *window.backtest();
      page.rootEdit()->setText(PathForDisplay(root.path()));
      page.drawsEdit()->setText(PathForDisplay(draws));
      page.SetType(c.type);
      page.pickBox()->setValue(c.pick);
      page.priceEdit()->setText(c.price);
      page.payoutEdit()->setText(c.payout);
      QVERIFY2(RunToTheEnd(page), c.name);

      std::optional<Stake> stake;
      if (!c.price.isEmpty() && !c.payout.isEmpty()) {
        stake = Stake{c.price.toDouble(), c.payout.toDouble()};
      }
      const BacktestResult core = CoreBacktest(root.path(), draws, {c.type, c.pick});
      QCOMPARE(page.sentences()->text() + '\n',
               QString::fromStdString(EvidenceSentences(c.type, core, stake)));
      QVERIFY2(page.outOfDateNote()->isHidden(), c.name);
    }
  }

  // The strategy's figures, the leaderboard's chance columns and the
  // calibration chart hold the core's figures as the core formats them; the
  // stake turns into money at once, without a run; another top groups needs
  // one, and says so until it is made.
  void backtestEvidenceFollowsTheCoreStakeAndPick() {
    ScratchFolder root;
    const std::string draws = WriteEvidenceTree(root);
    RecordingPrompter prompter;
    AnalysisWindow window(prompter);
    window.resize(1000, 800);
    window.show();
    window.pages()->setCurrentWidget(window.backtest());
    BacktestView& page = *window.backtest();
    page.rootEdit()->setText(PathForDisplay(root.path()));
    page.drawsEdit()->setText(PathForDisplay(draws));
    QVERIFY(RunToTheEnd(page));
    BacktestResult core = CoreBacktest(root.path(), draws, {StatType::Direct, 1});

    const auto figure = [&page](StrategyFigure f) { return page.strategyFigure(f)->text(); };
    const auto strategyShown = [&](const StrategyFigures& strategy) {
      QCOMPARE(figure(StrategyFigure::Tickets), QString::number(strategy.tickets));
      QCOMPARE(figure(StrategyFigure::WinningTickets), QString::number(strategy.winningTickets));
      QCOMPARE(figure(StrategyFigure::HitPeriods), QString::number(strategy.hitPeriods));
      QCOMPARE(figure(StrategyFigure::ExpectedWinningTickets),
               Shown(ExpectedText(strategy.expectedWinningTickets)));
      QCOMPARE(figure(StrategyFigure::PValue), Shown(PValueText(strategy.pValue)));
    };
    strategyShown(core.strategy);
    QCOMPARE(core.strategy.tickets, 3u);  // 0415, 2024 and 1111
    const QString none = QStringLiteral("\u2014");
    const StrategyFigure moneyFigures[] = {StrategyFigure::Cost, StrategyFigure::Returned,
                                           StrategyFigure::Net, StrategyFigure::ExpectedNet,
                                           StrategyFigure::Roi};
    for (const StrategyFigure f : moneyFigures) QCOMPARE(figure(f), none);

    // The leaderboard: expected, lift (none without an expectation) and the
    // adjusted p, as the core formats them.
    QTableWidget* forecasters = page.forecasterTable();
    QCOMPARE(forecasters->rowCount(), static_cast<int>(core.forecasters.size()));
    bool someWithoutLift = false;
    for (int r = 0; r < forecasters->rowCount(); ++r) {
      const ForecasterRecord& f = core.forecasters[static_cast<std::size_t>(r)];
      QCOMPARE(forecasters->item(r, 0)->text(), PathForDisplay(f.name));
      QCOMPARE(forecasters->item(r, 4)->text(), Shown(ExpectedText(f.chance.expected)));
      QCOMPARE(forecasters->item(r, 5)->text(),
               f.chance.lift ? Shown(LiftText(*f.chance.lift)) : none);
      QCOMPARE(forecasters->item(r, 6)->text(), Shown(PValueText(f.pAdjusted)));
      someWithoutLift |= !f.chance.lift;
    }
    QVERIFY(someWithoutLift);  // zhang.txt holds nothing

    // The calibration chart: observed beside expected per level, the levels a
    // draw fell on marked; the keys step through the same figures.
    BarChart& chart = *page.calibrationChart();
    QCOMPARE(chart.bars().size(), core.calibration.size());
    std::vector<std::uint32_t> drawLevels;
    for (std::size_t i = 0; i < core.calibration.size(); ++i) {
      const CalibrationRow& row = core.calibration[i];
      QCOMPARE(chart.bars()[i].key, row.files);
      QCOMPARE(chart.bars()[i].value, row.observed);
      QCOMPARE(chart.bars()[i].reference, std::optional<double>(row.expected));
      if (row.observed > 0) drawLevels.push_back(row.files);
    }
    QCOMPARE(chart.markedKeys(), drawLevels);
    QCOMPARE(drawLevels, (std::vector<std::uint32_t>{0, 2}));  // p3; p1 and p2
    QTRY_VERIFY(chart.isVisible());
    chart.setFocus();
    QTest::keyClick(&chart, Qt::Key_End);
    const CalibrationRow& top = core.calibration.back();
    QCOMPARE(chart.KeyBarText(),
             QStringLiteral("出现于 %1 个文件：开奖号码落在此 %2 个，随机期望 %3 个")
                 .arg(top.files)
                 .arg(top.observed)
                 .arg(Shown(ExpectedText(top.expected))));
    QCOMPARE(chart.KeyBarText(), chart.ToolTipAt(chart.BarRect(chart.bars().size() - 1).center()));
    // Observed and expected side by side, in two colours.
    const QImage picture = chart.grab().toImage();
    const auto colourIn = [&](const QRect& bar) {
      return picture.pixelColor((bar.bottomLeft() + QPoint(1, -1)) * picture.devicePixelRatio())
          .rgb();
    };
    QVERIFY(chart.BarRect(0).right() < chart.ReferenceRect(0).left());
    QCOMPARE(colourIn(chart.BarRect(0)), chart.palette().color(QPalette::Link).rgb());
    QCOMPARE(colourIn(chart.ReferenceRect(0)), chart.palette().color(QPalette::Mid).rgb());

    QVERIFY2(page.notes()->toPlainText().contains(
                 QStringLiteral("期 p4 没有可读的文件，未计入与随机的比较")),
             qPrintable(page.notes()->toPlainText()));

    // A stake typed: the money at once, no run started.
    QSignalSpy runs(&page, &BacktestView::finished);
    QTest::keyClicks(page.priceEdit(), QStringLiteral("2"));
    QVERIFY(!page.sentences()->text().contains(QStringLiteral("每注")));
    QTest::keyClicks(page.payoutEdit(), QStringLiteral("9000"));
    const StrategyMoney money = MoneyOf(core.strategy, {2, 9000});
    QCOMPARE(figure(StrategyFigure::Cost), Shown(MoneyText(money.cost)));
    QCOMPARE(figure(StrategyFigure::Returned), Shown(MoneyText(money.returned)));
    QCOMPARE(figure(StrategyFigure::Net), Shown(MoneyText(money.net)));
    QCOMPARE(figure(StrategyFigure::ExpectedNet), Shown(MoneyText(money.expectedNet)));
    QCOMPARE(figure(StrategyFigure::Roi), Shown(RoiText(*money.roi)) + '%');
    QVERIFY(page.sentences()->text().contains(
        QStringLiteral("投入 %1").arg(Shown(MoneyText(money.cost)))));
    QVERIFY(!page.IsRunning());
    QCOMPARE(runs.count(), 0);

    // What is no amount of 0 or more cannot be typed.
    const struct {
      const char* typed;
      const char* kept;
    } typing[] = {{"-5", "5"}, {"abc", ""}, {"1e3", "13"}, {"2.505", "2.50"}, {"0,5", "05"}};
    for (const auto& t : typing) {
      page.priceEdit()->clear();
      QTest::keyClicks(page.priceEdit(), QString::fromLatin1(t.typed));
      QCOMPARE(page.priceEdit()->text(), QString::fromLatin1(t.kept));
    }
    // Nothing spent: no return on it.
    page.priceEdit()->setText(QStringLiteral("0"));
    QCOMPARE(figure(StrategyFigure::Cost), QStringLiteral("0.00"));
    QCOMPARE(figure(StrategyFigure::Roi), none);
    // The payout gone: no money at all.
    page.payoutEdit()->clear();
    for (const StrategyFigure f : moneyFigures) QCOMPARE(figure(f), none);
    QVERIFY(!page.sentences()->text().contains(QStringLiteral("每注")));

    // Another top groups: the figures are said to be the last run's until
    // the next run, which gives the core's strategy for it.
    const QString before = page.sentences()->text();
    page.pickBox()->setValue(2);
    QVERIFY(page.outOfDateNote()->isVisible());
    QVERIFY(page.outOfDateNote()->text().contains(QStringLiteral("前 1 组")));
    QVERIFY(!page.strategyFigure(StrategyFigure::Tickets)->isEnabled());
    QCOMPARE(page.sentences()->text(), before);
    page.pickBox()->setValue(1);
    QVERIFY(page.outOfDateNote()->isHidden());
    page.pickBox()->setValue(2);
    QVERIFY(RunToTheEnd(page));
    QVERIFY(page.outOfDateNote()->isHidden());
    QVERIFY(page.strategyFigure(StrategyFigure::Tickets)->isEnabled());
    core = CoreBacktest(root.path(), draws, {StatType::Direct, 2});
    strategyShown(core.strategy);
    QCOMPARE(core.strategy.tickets, 7u);  // p1 adds 1234 and 5678, p2 1234 and 9999
    QCOMPARE(page.periodTable()->item(0, 3)->text(), QString::number(core.periods[0].picked));
  }

  // Closing the window for good (as its owner, the main window, does when it
  // goes) while a run goes on stops the run and waits for it: by the time the
  // window is gone the worker must have ended, and whatever it sent is shown
  // by no one.
  void closingDuringABacktestWaitsForIt() {
    constexpr int kPeriods = 1000;
    ScratchFolder root;
    std::string draws;
    for (int p = 0; p < kPeriods; ++p) {
      const std::string period = "p" + std::to_string(1000 + p);
      root.Write(period + "/a.txt", "0415 1234");
      draws += period + " 0415\n";
    }
    root.Write("draws.txt", draws);
    RecordingPrompter prompter;
    bool workerEnded = false;
    auto window = std::make_unique<AnalysisWindow>(prompter);
    window->show();
    BacktestView& page = *window->backtest();
    page.rootEdit()->setText(PathForDisplay(root.path()));
    page.drawsEdit()->setText(PathForDisplay(root / "draws.txt"));
    QSignalSpy shown(&page, &BacktestView::finished);
    // Direct: emitted on the worker's thread as it ends, which the window's
    // destruction waits for.
    const BackgroundTask& worker = page.worker();
    QObject::connect(
        &worker, &QThread::finished, &worker, [&] { workerEnded = true; }, Qt::DirectConnection);

    page.Start();
    // Nothing the worker sends is delivered before the event loop runs, so the
    // run is going on for the window whether or not the worker is done.
    QVERIFY(page.IsRunning());
    window.reset();
    QVERIFY(workerEnded);
    // Anything queued for the page would be delivered now, to a freed page.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(shown.count(), 0);
  }

  // Esc stops a running backtest and leaves the window open; with nothing
  // running it closes the window.
  void escapeStopsABacktestThenCloses() {
    ScratchFolder root;
    std::string draws;
    for (int p = 0; p < 500; ++p) {
      const std::string period = "p" + std::to_string(1000 + p);
      root.Write(period + "/a.txt", "0415 1234");
      draws += period + " 0415\n";
    }
    root.Write("draws.txt", draws);
    RecordingPrompter prompter;
    AnalysisWindow window(prompter);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    BacktestView& page = *window.backtest();
    page.rootEdit()->setText(PathForDisplay(root.path()));
    page.drawsEdit()->setText(PathForDisplay(root / "draws.txt"));
    QSignalSpy finished(&page, &BacktestView::finished);
    bool runningAtEscape = false;
    // Esc at the first period done, while hundreds are still to come.
    connect(page.progressBar(), &QProgressBar::valueChanged, &window, [&] {
      if (runningAtEscape || !page.IsRunning()) return;
      runningAtEscape = true;
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    page.Start();
    QTRY_COMPARE(finished.count(), 1);

    QVERIFY(runningAtEscape);
    QVERIFY(window.isVisible());
    QVERIFY(page.notes()->toPlainText().contains(QStringLiteral("回测已取消。")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!window.isVisible());
  }

  // The backtest's tables sort by each column's figures (10 after 9, p10
  // after p9), each row naming its period; the indicator points up while
  // ascending; rows are as tall as their contents and no column is stretched.
  void backtestTablesSortByTheirFigures() {
    ScratchFolder root;
    // p2, p9 and p10 have 2, 9 and 10 files, each holding its period's draw.
    const std::pair<const char*, int> periods[] = {{"p2", 2}, {"p9", 9}, {"p10", 10}};
    const std::map<std::string, std::string> draws = {
        {"p2", "5678"}, {"p9", "1234"}, {"p10", "0415"}};
    for (const auto& [period, files] : periods) {
      for (int f = 0; f < files; ++f) {
        root.Write(std::string(period) + "/f" + std::to_string(f) + ".txt", draws.at(period));
      }
    }
    const std::string drawsFile = root.Write("draws.txt", "p2 5678\np9 1234\np10 0415\n");
    RecordingPrompter prompter;
    AnalysisWindow window(prompter);
    window.resize(1400, 800);
    window.show();
    window.pages()->setCurrentWidget(window.backtest());
    BacktestView& page = *window.backtest();
    page.rootEdit()->setText(PathForDisplay(root.path()));
    page.drawsEdit()->setText(PathForDisplay(drawsFile));
    QVERIFY(RunToTheEnd(page));
    QTableWidget& table = *page.periodTable();
    QCOMPARE(PeriodColumn(table), (QStringList{"p10", "p2", "p9"}));  // the run's own order

    const struct {
      int column;  // 期号, 开奖号码, 文件数, 出现文件数
      Qt::SortOrder order;
      QStringList periods;
    } cases[] = {
        {0, Qt::AscendingOrder, {"p2", "p9", "p10"}},
        {0, Qt::DescendingOrder, {"p10", "p9", "p2"}},
        {1, Qt::AscendingOrder, {"p10", "p9", "p2"}},
        {2, Qt::AscendingOrder, {"p2", "p9", "p10"}},
        {2, Qt::DescendingOrder, {"p10", "p9", "p2"}},
        {6, Qt::AscendingOrder, {"p2", "p9", "p10"}},
    };
    for (const auto& c : cases) {
      table.sortByColumn(c.column, c.order);
      QCOMPARE(PeriodColumn(table), c.periods);
      QCOMPARE(IndicatorPointsUp(*table.horizontalHeader(), c.column),
               std::optional(c.order == Qt::AscendingOrder));
    }
    // Forecaster f9 has one period, f2 to f8 two, f0 and f1 three.
    QTableWidget& forecasters = *page.forecasterTable();
    forecasters.sortByColumn(1, Qt::AscendingOrder);
    QCOMPARE(forecasters.item(0, 0)->text(), QStringLiteral("f9"));
    forecasters.sortByColumn(0, Qt::DescendingOrder);
    QCOMPARE(forecasters.item(0, 0)->text(), QStringLiteral("f9"));
    QCOMPARE(forecasters.item(forecasters.rowCount() - 1, 0)->text(), QStringLiteral("f0"));

    // A new run keeps the order chosen.
    QVERIFY(RunToTheEnd(page));
    QCOMPARE(PeriodColumn(table), (QStringList{"p2", "p9", "p10"}));  // 出现文件数, ascending

    QVERIFY(table.item(0, 2)->textAlignment() & Qt::AlignRight);
    QVERIFY(forecasters.item(0, 3)->textAlignment() & Qt::AlignRight);  // 命中率
    QAbstractItemView& view = table;  // its hints are public there
    QCOMPARE(table.rowHeight(0), view.sizeHintForRow(0));
    QVERIFY(table.rowHeight(0) < QTableWidget().verticalHeader()->defaultSectionSize());
    const int last = table.columnCount() - 1;
    QCOMPARE(
        table.horizontalHeader()->sectionSize(last),
        std::max(view.sizeHintForColumn(last), table.horizontalHeader()->sectionSizeHint(last)));
  }

  // Ticks at 1, 2 or 5 x 10^k over the keys shown, ending on the largest;
  // a log scale by default where the group sizes span over two decades.
  void chartTicksAndScale() {
    const struct {
      std::uint32_t first, last;
      std::size_t most;
      std::vector<std::uint32_t> ticks;
    } ranges[] = {
        {1, 4, 10, {1, 2, 3, 4}},
        {1, 4, 2, {2, 4}},
        {7, 7, 5, {7}},
        {0, 1, 5, {0, 1}},
        {3, 97, 10, {10, 20, 30, 40, 50, 60, 70, 80, 90, 97}},
        {1, 400, 8, {50, 100, 150, 200, 250, 300, 350, 400}},
        {1, 23, 3, {10, 23}},  // 20 gives way to 23
        {1, 9999, 6, {2000, 4000, 6000, 8000, 9999}},
        {120, 130, 1, {130}},
    };
    for (const auto& r : ranges) {
      QCOMPARE(NiceTicks(r.first, r.last, r.most), r.ticks);
    }
    const struct {
      std::vector<double> values;
      bool spans;
    } spans[] = {
        {{1, 100}, false}, {{1, 101}, true}, {{0, 3, 50}, false}, {{0, 2, 201}, true}, {{}, false},
    };
    for (const auto& c : spans) QCOMPARE(SpansMoreThanTwoDecades(c.values), c.spans);

    // 150 numbers in one file, 9999 in two: groups of 150 and 1.
    ScratchFolder folder;
    std::string many;
    for (int n = 1000; n < 1150; ++n) many += std::to_string(n) + " ";
    const std::vector<std::string> wide = {folder.Write("a.txt", many + "9999"),
                                           folder.Write("b.txt", "9999")};
    const std::vector<std::string> narrow = {folder.Write("c.txt", "1234 5678"),
                                             folder.Write("d.txt", "1234")};
    RecordingPrompter prompter;
    AnalysisWindow window(prompter);
    window.show();
    window.rangeOnlyBox()->setChecked(false);
    BarChart& chart = *window.chart();
    window.SetInput(Input(wide, StatType::Direct, {1, 2}));
    QVERIFY(window.logScaleBox()->isChecked());
    QVERIFY(chart.logScale());
    QCOMPARE(chart.ValueTicks(), (std::vector<double>{1, 10, 100, 1000}));
    window.SetInput(Input(narrow, StatType::Direct, {1, 2}));
    QVERIFY(!chart.logScale());
    QCOMPARE(chart.ValueTicks(), (std::vector<double>{0, 1}));
    QCOMPARE(chart.KeyTicks().back(), 2u);
    // Once the user chooses, the choice holds.
    window.pages()->setCurrentWidget(chart.parentWidget());
    QTRY_VERIFY(window.logScaleBox()->isVisible());
    QTest::mouseClick(window.logScaleBox(), Qt::LeftButton, {},
                      QStyle::visualRect(window.logScaleBox()->layoutDirection(),
                                         window.logScaleBox()->rect(), QRect(2, 2, 8, 8))
                          .center());
    QVERIFY(chart.logScale());
    window.SetInput(Input(narrow, StatType::Direct, {1, 2}));
    QVERIFY(chart.logScale());
  }

  // However many keys share the width and whatever the scale, the draw's
  // candidates' and the selected code's bars are 3 px wide, drawn over
  // their neighbours, and answer the pointer; the legend shows their colours.
  void markedBarsStayVisible() {
    BarChart chart(QStringLiteral("files"), QStringLiteral("codes"),
                   [](const BarChart::Bar& bar) { return QString::number(bar.key); });
    chart.SetMarkLegend(QStringLiteral("selected"), QStringLiteral("draw"));
    std::vector<BarChart::Bar> bars;
    for (std::uint32_t key = 1; key <= 1000; ++key) bars.push_back({key, 1000 / key, std::nullopt});
    chart.SetBars(bars);
    chart.SetMarkedKeys({500, 501});
    chart.SetSelectedKey(700);
    chart.resize(420, 260);
    chart.show();
    QCOMPARE(chart.KeyTicks().back(), 1000u);
    for (const bool logScale : {false, true}) {
      chart.SetLogScale(logScale);
      QVERIFY(chart.BarRect(10).width() < 3);
      const QImage picture = chart.grab().toImage();
      const auto colourAt = [&](const QPoint& point) {
        return picture.pixelColor(point * picture.devicePixelRatio());
      };
      const std::pair<std::size_t, QPalette::ColorRole> standingOut[] = {
          {499, QPalette::Link}, {500, QPalette::Link}, {699, QPalette::Highlight}};
      for (const auto& [bar, role] : standingOut) {
        const QRect shown = chart.BarRect(bar);
        QVERIFY2(shown.width() >= 3, qPrintable(QString::number(bar)));
        QCOMPARE(colourAt(shown.bottomLeft()), chart.palette().color(role));
        QCOMPARE(colourAt(shown.bottomRight()), chart.palette().color(role));
      }
      QCOMPARE(chart.ToolTipAt(chart.BarRect(699).bottomRight()), QStringLiteral("700"));
      QCOMPARE(colourAt(chart.LegendSwatch(0).center()), chart.palette().color(QPalette::Link));
      QCOMPARE(colourAt(chart.LegendSwatch(1).center()),
               chart.palette().color(QPalette::Highlight));
    }
  }

  // While the main window's result no longer matches its files, so says
  // this window: greyed, with the reason above the tally's pages.
  void staleTallyIsMarkedHere() {
    ScratchFolder folder;
    WriteFiles(folder);
    ScratchFolder more;
    more.Write("e.txt", "1234");
    RecordingPrompter prompter;
    CTallyDlg dlg(prompter);
    dlg.show();
    const auto load = [&](const std::string& path) {
      prompter.folderAnswers.push_back(path);
      dlg.OnBrowse();
      QVERIFY(QTest::qWaitFor([&dlg] { return !dlg.IsLoading(); }, 20000));
    };
    load(folder.path());
    dlg.OnTally();
    dlg.OnAnalysis();
    AnalysisWindow& window = *dlg.analysisWindow();
    const QColor plain = window.table()->palette().color(QPalette::Text);
    QVERIFY(!window.IsStale());
    QVERIFY(window.staleNote()->isHidden());

    load(more.path());
    QVERIFY(!dlg.StaleReason().isEmpty());
    QVERIFY(window.IsStale());
    QCOMPARE(window.staleNote()->text(), dlg.StaleReason());
    QVERIFY(window.staleNote()->isVisible());
    QVERIFY(window.windowTitle().endsWith(dlg.StaleReason()));
    for (QWidget* output :
         QList<QWidget*>{window.table(), window.whichFiles(), window.fileText()}) {
      QCOMPARE(output->palette().color(QPalette::Text),
               output->palette().color(QPalette::Disabled, QPalette::Text));
    }
    QVERIFY(window.chart()->muted());
    // The reason goes with the tally line, off the backtest page.
    window.pages()->setCurrentWidget(window.backtest());
    QVERIFY(window.staleNote()->isHidden());
    QVERIFY(window.tallyLine()->isHidden());
    QVERIFY(window.drawBox()->isHidden());
    window.pages()->setCurrentWidget(window.filterPage());
    QVERIFY(window.staleNote()->isVisible());
    QVERIFY(window.drawBox()->isHidden());

    dlg.OnTally();
    QVERIFY(!window.IsStale());
    QVERIFY(window.staleNote()->isHidden());
    QCOMPARE(window.table()->palette().color(QPalette::Text), plain);
    QVERIFY(!window.chart()->muted());
    QCOMPARE(window.windowTitle(), QStringLiteral("统计分析"));
  }

  // Opened while the result is out of date, the window says so at once.
  void openedOnAStaleTallyIsMarked() {
    ScratchFolder folder;
    WriteFiles(folder);
    RecordingPrompter prompter;
    CTallyDlg dlg(prompter);
    prompter.folderAnswers.push_back(folder.path());
    dlg.OnBrowse();
    QVERIFY(QTest::qWaitFor([&dlg] { return !dlg.IsLoading(); }, 20000));
    dlg.OnTally();
    dlg.OnClear();
    dlg.OnAnalysis();
    QVERIFY(dlg.analysisWindow()->IsStale());
    QCOMPARE(dlg.analysisWindow()->staleNote()->text(), dlg.StaleReason());
  }

  void mainWindowOpensTheLastTally() {
    ScratchFolder folder;
    WriteFiles(folder);
    RecordingPrompter prompter;
    CTallyDlg dlg(prompter);
    dlg.show();
    prompter.folderAnswers.push_back(folder.path());
    dlg.OnBrowse();
    QVERIFY(QTest::qWaitFor([&dlg] { return !dlg.IsLoading(); }, 20000));
    dlg.OnAnalysis();  // before a tally: open, and saying so
    AnalysisWindow* window = dlg.analysisWindow();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->tableModel().rowCount(), 0);

    dlg.OnTally();  // 4 to 4 files after the load: 1234
    QCOMPARE(ShownCodes(*window), (QStringList{"1234"}));
    QCOMPARE(window->tableModel().input()->paths.size(), 4u);
    dlg.findChild<QLineEdit*>(QLatin1String(vextora::tally_ids::kCountFrom))
        ->setText(QStringLiteral("1"));
    dlg.OnTally();
    QCOMPARE(ShownCodes(*window).size(), 5);

    // The menu offers it with its key, and Ctrl+T brings the same window forward.
    const std::unique_ptr<QMenu> menu = dlg.CreateContextMenu();
    QStringList entries;
    for (const QAction* action : menu->actions()) entries.append(action->text());
    QVERIFY(entries.contains(QStringLiteral("统计分析")));
    window->close();
    dlg.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QTest::keyClick(&dlg, Qt::Key_T, Qt::ControlModifier);
    QTRY_VERIFY(window->isVisible());
    QCOMPARE(dlg.analysisWindow(), window);
  }
};

QTEST_MAIN(AnalysisWindowTest)
#include "analysis_window_test.moc"
