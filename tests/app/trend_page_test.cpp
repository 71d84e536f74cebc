// The 走势 page of the analysis window on real draws files, offscreen: the
// 走势图 and the event's figures against the core's, the window's choices as
// --last and --as-of make them, bad lines and warnings in the notes, the
// exported table, and the draws file remembered across runs.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <optional>

#include "analysis/evidence_text.h"
#include "analysis/history_text.h"
#include "app/analysis_window.h"
#include "app/app_translations.h"
#include "app/display_text.h"
#include "app/failure_text.h"
#include "app/history_table_model.h"
#include "app/trend_model.h"
#include "app/trend_page.h"
#include "app/window_settings.h"
#include "support/recording_prompter.h"
#include "support/scratch_folder.h"

using namespace vextora;
using vextora::testing::ReadBytes;
using vextora::testing::RecordingPrompter;
using vextora::testing::ScratchFolder;

namespace {

// Periods out of order and a comment: the chart is in period order.
const std::string kDraws =
    "# 历史\n"
    "p05 5678\n"
    "p01 1234\n"
    "p03 1234\n"
    "p02 0000\n"
    "p04 9090\n"
    "p06 1111\n";

// As a lottery site exports it: a header, quoted digits apart, more columns.
const std::string kSiteTable =
    "期号,开奖日期,开奖号码,销售额\n"
    "2024001,2024-01-01,\"0,4,1,5\",\"1,203,400\"\n"
    "2024002,2024-01-02,\"1,2,3,4\",\"1,187,250\"\n"
    "2024003,2024-01-03,\"9,9,8,1\",\"1,240,010\"\n"
    "2024004,2024-01-04,\"3,3,2,1\",\"1,199,870\"\n"
    "2024005,2024-01-05,\"5,6,7,8\",\"1,215,300\"\n"
    "2024006,2024-01-06,\"0,4,1,5\",\"1,230,120\"\n"
    "2024007,2024-01-07,\"7,2,0,9\",\"1,208,640\"\n"
    "2024008,2024-01-08,\"4,4,6,0\",\"1,221,980\"\n";

// Waits until no run is going on or asked for: the page shows the last.
bool Settled(const TrendPage& page) {
  return QTest::qWaitFor([&] { return !page.IsRunning(); });
}

void Open(TrendPage& page, const std::string& path) {
  page.drawsEdit()->setText(PathForQt(path));
  page.Load();
  QVERIFY(Settled(page));
}

void ChooseAsOf(TrendPage& page, const std::optional<std::string>& period) {
  QComboBox& box = *page.asOfBox();
  const int row = period ? box.findText(QString::fromStdString(*period)) : 0;
  QVERIFY2(row >= 0, period ? period->c_str() : "");
  box.setCurrentIndex(row);
}

WindowSelection CoreWindow(const std::string& path, const WindowChoice& choice) {
  return SelectWindow(ReadDrawsFile(path).list.draws, choice);
}

QString Cell(const QAbstractItemModel& model, int row, int column, int role = Qt::DisplayRole) {
  return model.index(row, column).data(role).toString();
}

bool Chinese(const QString& text) {
  return std::any_of(text.begin(), text.end(),
                     [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
}

// What the page shows in words once a file is read: its labels, names, boxes'
// items, the tables' headers and the figures' values and classes, its notes.
QStringList WordsOf(const TrendPage& page) {
  QStringList words = page.notes()->toPlainText().split('\n');
  for (QWidget* control : page.findChildren<QWidget*>()) {
    words << control->accessibleName() << control->toolTip();
    if (auto* label = qobject_cast<QLabel*>(control)) words << label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) words << edit->placeholderText();
    if (auto* spin = qobject_cast<QSpinBox*>(control)) words << spin->specialValueText();
    if (auto* box = qobject_cast<QComboBox*>(control)) {
      for (int i = 0; i < box->count() && i < 3; ++i) words << box->itemText(i);
    }
  }
  for (const QAbstractItemModel* model :
       {static_cast<const QAbstractItemModel*>(&page.trendModel()),
        static_cast<const QAbstractItemModel*>(&page.figuresModel())}) {
    for (int c = 0; c < model->columnCount(); ++c) {
      words << model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()
            << model->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString();
    }
  }
  for (int r = 0; r < page.figuresModel().rowCount(); ++r) {
    words << Cell(page.figuresModel(), r, HistoryTableModel::kValue)
          << Cell(page.figuresModel(), r, HistoryTableModel::kClass);
  }
  return words;
}

// A figure as the command line shows it in CSV: empty where not defined.
QStringList CoreCells(const EventValue& value, const ValueFigures& f) {
  return {QString::fromStdString(value.text),
          QString::number(f.count),
          QString::number(f.currentGap),
          f.lastGap ? QString::number(*f.lastGap) : QString(),
          QString::number(f.maxGap),
          QString::fromStdString(MeanGapText(f.meanGap)),
          f.due ? QString::fromStdString(DueText(*f.due)) : QString(),
          QString::fromStdString(ExpectedText(f.expected)),
          HistoryTableModel::HeatTitle(f.heat)};
}

}  // namespace

class TrendPageTest : public QObject {
  Q_OBJECT

 private slots:
  // Every cell of the chart is the core's TrendRows: the drawn digit marked
  // in the highlight, the others their 遗漏; the sum and span; the periods in
  // order.
  void chartShowsTheCoresRows() {
    ScratchFolder folder;
    const std::string path = folder.Write("draws.txt", kDraws);
    RecordingPrompter prompter;
    TrendPage page(prompter);
    Open(page, path);
    const WindowSelection core = CoreWindow(path, {});
    const std::vector<TrendRow> rows = TrendRows(core.window.numbers);
    const QAbstractItemModel& model = page.trendModel();
    QCOMPARE(model.rowCount(), 6);
    const QBrush highlight = QGuiApplication::palette().brush(QPalette::Highlight);
    for (int r = 0; r < model.rowCount(); ++r) {
      const TrendRow& row = rows[static_cast<std::size_t>(r)];
      QCOMPARE(Cell(model, r, TrendModel::kPeriod),
               QString::fromStdString(core.window.periods[static_cast<std::size_t>(r)]));
      QCOMPARE(Cell(model, r, TrendModel::kNumber),
               QStringLiteral("%1").arg(core.window.numbers[static_cast<std::size_t>(r)], 4, 10,
                                        QLatin1Char('0')));
      QCOMPARE(Cell(model, r, TrendModel::kSum), QString::number(row.sum));
      QCOMPARE(Cell(model, r, TrendModel::kSpan), QString::number(row.span));
      for (std::size_t p = 0; p < 4; ++p) {
        for (int d = 0; d < 10; ++d) {
          const int column = TrendModel::kFirstDigit + static_cast<int>(p) * 10 + d;
          const bool drawn = row.digits[p] == d;
          const QModelIndex cell = model.index(r, column);
          QCOMPARE(cell.data().toString(),
                   QString::number(drawn ? d : static_cast<int>(row.gaps[p * 10 + d])));
          QCOMPARE(cell.data(Qt::BackgroundRole).value<QBrush>() == highlight, drawn);
        }
      }
    }
    // By hand, at p03 (1234, the third row): 千0 came at p02, 千5 never yet.
    const struct {
      int column;
      const char* text;
    } third[] = {{TrendModel::kFirstDigit + 1, "1"},
                 {TrendModel::kFirstDigit + 0, "1"},
                 {TrendModel::kFirstDigit + 5, "3"},
                 {TrendModel::kFirstDigit + 10 + 0, "1"}};
    for (const auto& c : third) QCOMPARE(Cell(model, 2, c.column), QString::fromLatin1(c.text));
  }

  // For every event, each value's figures are the core's, rounded by the
  // core's functions; the table starts hottest first; hot and cold rows show
  // in the palette's colours and say their class in words.
  void figuresAreTheCoresForEveryEvent_data() {
    QTest::addColumn<int>("event");
    for (std::size_t e = 0; e < kHistoryEvents.size(); ++e) {
      QTest::newRow(HistoryTableModel::EventTitle(kHistoryEvents[e]).toUtf8().constData())
          << static_cast<int>(e);
    }
  }
  void figuresAreTheCoresForEveryEvent() {
    QFETCH(int, event);
    ScratchFolder folder;
    const std::string path = folder.Write("draws.csv", kSiteTable);
    RecordingPrompter prompter;
    TrendPage page(prompter);
    page.eventBox()->setCurrentIndex(event);
    Open(page, path);
    const EventValues values(kHistoryEvents[static_cast<std::size_t>(event)]);
    const std::vector<ValueFigures> figures =
        HistoryFigures(values, CoreWindow(path, {}).window.numbers);
    const HistoryTableModel& model = page.figuresModel();
    QCOMPARE(model.rowCount(), static_cast<int>(values.size()));
    for (int r = 0; r < model.rowCount(); ++r) {
      const auto i = static_cast<std::size_t>(r);
      const QStringList expected = CoreCells(values.values()[i], figures[i]);
      for (int c = 0; c < HistoryTableModel::kColumnCount; ++c) {
        QCOMPARE(Cell(model, r, c, HistoryTableModel::kCsvRole), expected[c]);
      }
      const QModelIndex cell = model.index(r, HistoryTableModel::kCount);
      const bool hot =
          cell.data(Qt::BackgroundRole).value<QBrush>() == HistoryTableModel::HotBrush();
      const bool cold =
          cell.data(Qt::ForegroundRole).value<QBrush>() == HistoryTableModel::ColdBrush();
      QCOMPARE(hot, figures[i].heat == Heat::Hot);
      QCOMPARE(cold, figures[i].heat == Heat::Cold);
    }
    const QAbstractItemModel& shown = *page.figuresTable()->model();
    const std::vector<std::size_t> hottest = HottestFirst(figures);
    for (int r = 0; r < shown.rowCount(); ++r) {
      QCOMPARE(Cell(shown, r, HistoryTableModel::kValue),
               QString::fromStdString(values.values()[hottest[static_cast<std::size_t>(r)]].text));
    }
    QVERIFY(page.windowLabel()->text().contains(QStringLiteral("2024001 至 2024008，共 8 期")));
  }

  // The last N and the period the window ends before choose the draws as
  // the command line's --last and --as-of do; a window without a draw is told.
  void windowChoicesSelectAsTheCore() {
    ScratchFolder folder;
    const std::string path = folder.Write("draws.txt", kDraws);
    RecordingPrompter prompter;
    TrendPage page(prompter);
    page.eventBox()->setCurrentIndex(4);  // 数字: ten values, easy to compare
    Open(page, path);
    const struct {
      const char* what;
      int last;  // 0: all
      std::optional<std::string> asOf;
      int rows;
    } cases[] = {
        {"all", 0, std::nullopt, 6},
        {"the last three", 3, std::nullopt, 3},
        {"more than there are", 50, std::nullopt, 6},
        {"before p04", 0, "p04", 3},
        {"the last two before p04", 2, "p04", 2},
        {"before the first period", 0, "p01", 0},
        {"the last one before the newest", 1, "p06", 1},
    };
    for (const auto& c : cases) {
      page.lastBox()->setValue(c.last);
      ChooseAsOf(page, c.asOf);
      QVERIFY2(Settled(page), c.what);
      WindowChoice choice;
      if (c.last > 0) choice.last = static_cast<std::size_t>(c.last);
      choice.asOf = c.asOf;
      const WindowSelection core = CoreWindow(path, choice);
      QVERIFY2(page.trendModel().rowCount() == c.rows, c.what);
      QVERIFY2(page.figuresModel().rowCount() == (c.rows > 0 ? 10 : 0), c.what);
      const QString notes = page.notes()->toPlainText();
      if (c.rows == 0) {
        QVERIFY2(core.fault == WindowFault::NoDraw, c.what);
        QCOMPARE(notes, QStringLiteral("期 p01 之前没有开奖号码"));
        continue;
      }
      QVERIFY2(notes.isEmpty(), qPrintable(notes));
      for (int r = 0; r < c.rows; ++r) {
        QCOMPARE(Cell(page.trendModel(), r, TrendModel::kPeriod),
                 QString::fromStdString(core.window.periods[static_cast<std::size_t>(r)]));
      }
      const EventValues digits(HistoryEvent::Digit);
      const std::vector<ValueFigures> figures = HistoryFigures(digits, core.window.numbers);
      for (int r = 0; r < 10; ++r) {
        const auto i = static_cast<std::size_t>(r);
        QVERIFY2(Cell(page.figuresModel(), r, HistoryTableModel::kCurrentGap) ==
                     QString::number(figures[i].currentGap),
                 c.what);
        QVERIFY2(Cell(page.figuresModel(), r, HistoryTableModel::kCount) ==
                     QString::number(figures[i].count),
                 c.what);
      }
    }
  }

  // A file read again keeps the period chosen when it still holds it, and
  // takes the latest when it does not.
  void readingAgainKeepsAPeriodStillThere() {
    ScratchFolder folder;
    const std::string path = folder.Write("draws.txt", kDraws);
    RecordingPrompter prompter;
    TrendPage page(prompter);
    Open(page, path);
    ChooseAsOf(page, "p05");
    QVERIFY(Settled(page));
    QCOMPARE(page.trendModel().rowCount(), 4);
    folder.Write("draws.txt", kDraws + "p07 2222\n");
    page.Load();
    QVERIFY(Settled(page));
    QCOMPARE(page.asOfBox()->currentText(), QStringLiteral("p05"));
    QCOMPARE(page.trendModel().rowCount(), 4);
    folder.Write("draws.txt", "p01 1234\np02 5678\n");
    page.Load();
    QVERIFY(Settled(page));
    QCOMPARE(page.asOfBox()->currentIndex(), 0);
    QCOMPARE(page.asOfBox()->count(), 3);
    QCOMPARE(page.trendModel().rowCount(), 2);
  }

  // What the notes say of a file: each bad line with its number and why, as
  // the backtest tells them, the rest read; names of digits of different
  // lengths; a file that cannot be read.
  void notesTellWhatWasNotRead() {
    ScratchFolder folder;
    const std::string bad = folder.Write("bad.txt", "p1 1234\np2 12a4\np3\np1 5678\np4 4321\n");
    const std::string lengths = folder.Write("lengths.txt", "999 1234\n1000 5678\n");
    const std::string missing = folder / "missing.txt";
    const QString shown = PathForDisplay(bad);
    const struct {
      std::string path;
      QStringList notes;
      int rows;
    } cases[] = {
        {bad,
         {shown + " 第 2 行：号码不是四位数字（p2 12a4）",
          shown + " 第 3 行：应为“期号 号码”（p3）", shown + " 第 4 行：期号重复（p1 5678）"},
         2},
        {lengths,
         {QStringLiteral(
             "注意：期号都是数字但位数不同，按名称排序（“999” 排在 “1000” 之后），不是按数值")},
         2},
        {missing, {QString::fromStdString(FailureText(*ReadDrawsFile(missing).error))}, 0},
    };
    for (const auto& c : cases) {
      RecordingPrompter prompter;
      TrendPage page(prompter);
      Open(page, c.path);
      QCOMPARE(page.notes()->toPlainText(), c.notes.join('\n'));
      QCOMPARE(page.trendModel().rowCount(), c.rows);
    }
  }

  // The exported table and the copied rows are the table as shown, each
  // figure rounded as the command line rounds it, empty where not defined.
  void exportsHoldTheFiguresAsShown() {
    ScratchFolder folder;
    // The worked check: 1234 counts 2, current gap 1, last 1, largest 1, mean 2/3.
    const std::string path = folder.Write("draws.txt", "1 1234\n2 5678\n3 1234\n4 0000\n");
    RecordingPrompter prompter;
    TrendPage page(prompter);
    Open(page, path);
    const QString expected = QString::fromStdString(ExpectedText(4.0 / 10000));
    const QStringList hottest = {
        "1234,2,1,1,1,0.67,1.50," + expected + ",热",
        "0000,1,0,,3,1.50,0.00," + expected + ",热",
        "5678,1,2,,2,1.50,1.33," + expected + ",热",
    };
    prompter.saveAnswers.push_back(folder / "figures.csv");
    page.ExportCsv();
    const std::string csv = ReadBytes(folder / "figures.csv");
    QVERIFY(csv.starts_with("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(csv.substr(3)).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 10000 + 2);  // the header, every number, the last line end
    QCOMPARE(lines[0], QStringLiteral("直码,出现次数,当前遗漏,上次遗漏,最大遗漏,平均遗漏,当前/"
                                      "平均,随机期望,冷热"));
    QCOMPARE(lines.mid(1, 3), hottest);
    QCOMPARE(lines[4], "0001,0,4,,4,4.00,1.00," + expected + ",温");

    page.figuresTable()->selectRow(0);
    page.CopySelectedRows();
    QCOMPARE(QApplication::clipboard()->text(), QString(hottest[0]).replace(',', '\t') + '\n');
  }

  // The draws file is remembered in the settings and read once the page is
  // first looked at, not when the analysis window opens.
  void theDrawsFileIsRememberedAndReadWhenShown() {
    QTemporaryDir settingsHome;
    QVERIFY(settingsHome.isValid());
    QCoreApplication::setOrganizationName(QStringLiteral("VextoraTest"));
    QCoreApplication::setApplicationName(QStringLiteral("trend"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsHome.path());
    ScratchFolder folder;
    // 开奖 in GBK: a name that is not UTF-8 comes back as its bytes.
    const std::string path = folder.Write("\xBF\xAA\xBD\xB1.txt", kDraws);
    WindowSettings stored;
    stored.historyDrawsFile = path;
    stored.Write();

    RecordingPrompter prompter;
    AnalysisWindow window(prompter);
    window.RestoreLayout(WindowSettings::Read());
    TrendPage& page = *window.trendPage();
    QCOMPARE(page.drawsEdit()->text(), PathForDisplay(path));
    QVERIFY(page.drawsEdit()->text().endsWith(QStringLiteral("开奖.txt")));
    window.show();
    QVERIFY(!page.IsRunning());
    QCOMPARE(page.trendModel().rowCount(), 0);
    window.pages()->setCurrentWidget(&page);
    QVERIFY(Settled(page));
    QCOMPARE(page.trendModel().rowCount(), 6);

    const std::string other = folder.Write("other.txt", "p1 1234\n");
    page.drawsEdit()->setText(PathForQt(other));
    WindowSettings saved;
    window.SaveLayout(saved);
    saved.Write();
    QCOMPARE(WindowSettings::Read().historyDrawsFile, other);
    QCoreApplication::setOrganizationName(QString());
  }

  // In English nothing the page says is left in Chinese: positions, classes,
  // the window, bad lines, the period warning.
  void englishLeavesNoChineseText() {
    AppTranslations translations;
    QVERIFY(translations.Install(QLocale(QStringLiteral("en_US"))));
    ScratchFolder folder;
    const std::string path = folder.Write("draws.txt", "999 1234\n1000 5678\n1001 56\n");
    RecordingPrompter prompter;
    TrendPage page(prompter);
    page.eventBox()->setCurrentIndex(3);  // 定位: values named by their position
    Open(page, path);
    QCOMPARE(page.figuresModel().rowCount(), 40);
    QCOMPARE(Cell(page.figuresModel(), 13, HistoryTableModel::kValue), QStringLiteral("100s=3"));
    QVERIFY(page.windowLabel()->text().startsWith(QStringLiteral("By place: periods 1000 to 999")));
    QCOMPARE(page.notes()->toPlainText().count('\n'), 1);
    for (const QString& text : WordsOf(page)) QVERIFY2(!Chinese(text), qPrintable(text));
    ChooseAsOf(page, "1000");
    QVERIFY(Settled(page));
    QCOMPARE(page.notes()->toPlainText().split('\n').last(),
             QStringLiteral("No draw before period 1000"));
    for (const QString& text : WordsOf(page)) QVERIFY2(!Chinese(text), qPrintable(text));
  }
};

QTEST_MAIN(TrendPageTest)
#include "trend_page_test.moc"
