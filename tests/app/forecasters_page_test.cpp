// The 预测者 page on real period folders, offscreen: the leaderboard and its
// strips of marks against the core's backtest, each rule's strategy beside the
// plain consensus as the core works them out, the rule handed to the tally and
// remembered; and the tally under a rule against counts made by hand.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "analysis/backtest.h"
#include "analysis/draws_file.h"
#include "analysis/evidence_text.h"
#include "analysis/report.h"
#include "analysis/score_report.h"
#include "app/analysis_window.h"
#include "app/backtest_view.h"
#include "app/display_text.h"
#include "app/forecasters_page.h"
#include "app/rule_tally.h"
#include "app/series_strip_delegate.h"
#include "app/status_line.h"
#include "app/tally_dlg.h"
#include "app/tally_dlg_ids.h"
#include "app/type_titles.h"
#include "app/window_settings.h"
#include "cli/run_cli.h"
#include "engine/occurrence_counter.h"
#include "engine/patterns.h"
#include "support/recording_prompter.h"
#include "support/scratch_folder.h"

using namespace vextora;
using vextora::testing::RecordingPrompter;
using vextora::testing::ScratchFolder;

namespace {

const std::string kLaoWang = "\xC0\xCF\xCD\xF5";  // 老王 in GBK

// Five periods: 老王 hits, hits, misses, is away and hits; li misses but in
// p3; zhang comes in p4 and hits both. Nobody has a record in p1.
std::string WriteTree(const ScratchFolder& root) {
  root.Write("p1/" + kLaoWang + ".txt", "0415");
  root.Write("p1/li.txt", "1234 5678");
  root.Write("p2/" + kLaoWang + ".txt", "2024");
  root.Write("p2/li.txt", "1234");
  root.Write("p3/" + kLaoWang + ".txt", "1111");
  root.Write("p3/li.txt", "3333 1234");
  root.Write("p4/li.txt", "1234");
  root.Write("p4/zhang.txt", "7777 0415");
  root.Write("p5/" + kLaoWang + ".txt", "5555");
  root.Write("p5/li.txt", "1234");
  root.Write("p5/zhang.txt", "5555 0000");
  return root.Write("draws.txt", "p1 0415\np2 2024\np3 3333\np4 7777\np5 5555\n");
}

BacktestResult CoreBacktest(const std::string& root, const std::string& draws,
                            std::optional<ForecasterRule> rule) {
  BacktestSettings settings;
  settings.rule = rule;
  return RunBacktest(root, ReadDrawsFile(draws).list.draws, settings);
}

QString Shown(const std::string& text) { return QString::fromStdString(text); }

// The backtest page run over root, then the 预测者 page's own run, when it
// makes one, seen to its end.
bool RunBacktestPage(AnalysisWindow& window, const ScratchFolder& root, const std::string& draws,
                     bool pageRuns) {
  BacktestView& backtest = *window.backtest();
  backtest.rootEdit()->setText(PathForDisplay(root.path()));
  backtest.drawsEdit()->setText(PathForDisplay(draws));
  QSignalSpy backtestDone(&backtest, &BacktestView::finished);
  QSignalSpy pageDone(window.forecastersPage(), &ForecastersPage::finished);
  backtest.Start();
  return QTest::qWaitFor([&] { return backtestDone.count() == 1; }, 30000) &&
         (!pageRuns || QTest::qWaitFor([&] { return pageDone.count() == 1; }, 30000));
}

bool RunRule(ForecastersPage& page) {
  QSignalSpy done(&page, &ForecastersPage::finished);
  page.runButton()->click();
  return QTest::qWaitFor([&] { return done.count() == 1; }, 30000);
}

void ChooseRule(ForecastersPage& page, int choice, int best, int window) {
  page.ruleBox()->setCurrentIndex(choice);
  page.bestBox()->setValue(best);
  page.windowBox()->setValue(window);
}

// The figures of one side as the page shows them.
QStringList SideShown(const ForecastersPage& page, RuleSide side) {
  QStringList shown;
  for (const RuleFigure f : {RuleFigure::Periods, RuleFigure::Tickets, RuleFigure::WinningTickets,
                             RuleFigure::Expected, RuleFigure::PValue}) {
    shown.append(page.figure(side, f)->text());
  }
  return shown;
}

QStringList CoreFigures(const StrategyFigures& strategy) {
  return {QString::number(strategy.periods), QString::number(strategy.tickets),
          QString::number(strategy.winningTickets),
          Shown(ExpectedText(strategy.expectedWinningTickets)), Shown(PValueText(strategy.pValue))};
}

const QStringList kNoFigures(5, QStringLiteral("\u2014"));

// What the strip painted in each period's place, told by its middle pixel.
std::vector<std::optional<SeriesMark>> PaintedMarks(const QTableWidget& table, int row,
                                                    std::size_t periods) {
  const QImage image = table.viewport()->grab().toImage();
  const QRect cell = table.visualRect(table.model()->index(row, kForecasterSeries));
  QPalette palette = table.palette();
  palette.setCurrentColorGroup(table.isActiveWindow() ? QPalette::Active : QPalette::Inactive);
  std::vector<std::optional<SeriesMark>> painted;
  for (std::size_t i = 0; i < periods; ++i) {
    const QColor pixel = image.pixelColor(SeriesStripDelegate::MarkRect(cell, i, periods).center());
    std::optional<SeriesMark> mark;
    for (const SeriesMark m : {SeriesMark::Hit, SeriesMark::Miss, SeriesMark::Absent}) {
      if (pixel.rgb() == SeriesStripDelegate::MarkColor(m, palette, false).rgb()) mark = m;
    }
    painted.push_back(mark);
  }
  return painted;
}

std::optional<SeriesMark> MarkOf(const std::optional<bool>& period) {
  return !period ? SeriesMark::Absent : *period ? SeriesMark::Hit : SeriesMark::Miss;
}

// What `vextora-cli` prints for args, and the code count it tells, run in
// this process: a child forked from a process with threads running is more
// than ThreadSanitizer follows.
struct CliResult {
  std::string result;
  QString codeCount;
};

CliResult CommandLine(const QStringList& args) {
  std::vector<std::string> arguments;
  for (const QString& arg : args) arguments.push_back(arg.toStdString());
  std::ostringstream out;
  std::ostringstream err;
  if (RunCli(arguments, out, err) != 0) qFatal("vextora-cli failed: %s", err.str().c_str());
  const QRegularExpressionMatch codes =
      QRegularExpression(QStringLiteral("码数: (\\d+)")).match(QString::fromStdString(err.str()));
  return {out.str(), codes.captured(1)};
}

}  // namespace

class ForecastersPageTest : public QObject {
  Q_OBJECT

 private slots:
  // Settings go to a file of this test's own.
  void initTestCase() {
    QVERIFY(settingsHome_.isValid());
    QCoreApplication::setOrganizationName(QStringLiteral("VextoraTest"));
    QCoreApplication::setApplicationName(QStringLiteral("forecasters"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsHome_.path());
    QSettings().clear();
  }

  // Each forecaster's row holds the core's figures, formatted as the core
  // formats them, and their strip paints the core's series, period by period.
  void leaderboardAndStripsFollowTheCore() {
    ScratchFolder root;
    const std::string draws = WriteTree(root);
    RecordingPrompter prompter;
    AnalysisWindow window(prompter);
    window.resize(1200, 700);
    window.show();
    window.pages()->setCurrentWidget(window.forecastersPage());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ForecastersPage& page = *window.forecastersPage();
    QCOMPARE(page.leaderboard()->rowCount(), 0);
    QVERIFY(RunBacktestPage(window, root, draws, false));

    const BacktestResult core = CoreBacktest(root.path(), draws, std::nullopt);
    QTableWidget& table = *page.leaderboard();
    QCOMPARE(table.rowCount(), 3);
    table.clearSelection();
    std::set<std::vector<std::optional<bool>>> seriesSeen;
    for (int r = 0; r < table.rowCount(); ++r) {
      const ForecasterRecord& f = core.forecasters[static_cast<std::size_t>(r)];
      const auto cell = [&](int column) { return table.item(r, column)->text(); };
      QCOMPARE(cell(kForecasterName), PathForDisplay(f.name));
      QCOMPARE(cell(kForecasterPeriods).toInt(), f.periods);
      QCOMPARE(cell(kForecasterHits).toInt(), f.hits);
      QCOMPARE(cell(kForecasterExpected), Shown(ExpectedText(f.chance.expected)));
      // Exact, in units of 1/10000, as the command line shows a record's.
      const double excess = f.hits - f.chance.expected;
      QCOMPARE(cell(kForecasterExcess),
               QString::fromStdString(SignedScoreText(std::llround(excess * 10000))));
      const QString streak = f.streak > 0   ? QStringLiteral("连中 %1").arg(f.streak)
                             : f.streak < 0 ? QStringLiteral("连空 %1").arg(-f.streak)
                                            : QStringLiteral("\u2014");
      QCOMPARE(cell(kForecasterStreak), streak);
      QCOMPARE(cell(kForecasterLongestHits).toInt(), f.longestHitRun);
      QCOMPARE(cell(kForecasterLongestMisses).toInt(), f.longestMissRun);
      QCOMPARE(cell(kForecasterPAdjusted), Shown(PValueText(f.pAdjusted)));

      QCOMPARE(f.series.size(), core.periods.size());
      std::vector<std::optional<SeriesMark>> expected;
      for (const std::optional<bool>& period : f.series) expected.push_back(MarkOf(period));
      QCOMPARE(PaintedMarks(table, r, f.series.size()), expected);
      seriesSeen.insert(f.series);
    }
    // The tree gives each forecaster a series of their own, hits, misses and
    // absences all among them, so a strip shown on the wrong row is seen.
    QCOMPARE(seriesSeen.size(), 3u);
    std::set<std::optional<bool>> periodsSeen;
    for (const auto& series : seriesSeen) periodsSeen.insert(series.begin(), series.end());
    QCOMPARE(periodsSeen.size(), 3u);

    // A selected row's marks stay apart from its highlight.
    table.selectRow(0);
    const QImage image = table.viewport()->grab().toImage();
    const QRect cell = table.visualRect(table.model()->index(0, kForecasterSeries));
    const QColor background = image.pixelColor(cell.topLeft() + QPoint(1, 1));
    for (std::size_t i = 0; i < core.periods.size(); ++i) {
      const QRect place = SeriesStripDelegate::MarkRect(cell, i, core.periods.size());
      QVERIFY(image.pixelColor(place.center()).rgb() != background.rgb());
    }
  }

  // Each rule, chosen before the backtest page runs or afterwards, shows the
  // core's strategy for it beside the plain consensus over the same periods
  // and the periods it left out; the tally is handed the rule and the
  // records after the last period while 应用到统计结果 is ticked.
  void eachRuleShowsTheCoresStrategyAndBaseline() {
    ScratchFolder root;
    const std::string draws = WriteTree(root);
    RecordingPrompter prompter;
    AnalysisWindow window(prompter);
    ForecastersPage& page = *window.forecastersPage();
    QSignalSpy applied(&window, &AnalysisWindow::appliedRuleChanged);
    page.applyToTallyBox()->setChecked(true);
    QCOMPARE(applied.count(), 1);
    QVERIFY(!window.AppliedRule());

    const struct {
      const char* name;
      int choice;
      ForecasterRule rule;
    } cases[] = {
        // Chosen before the backtest page runs: its run is followed at once.
        {"weighted over 3", 2, {RuleKind::Weighted, 1, 3}},
        {"best 1 over 2", 1, {RuleKind::Best, 1, 2}},
        {"best 2 over 1", 1, {RuleKind::Best, 2, 1}},
    };
    bool first = true;
    for (const auto& c : cases) {
      ChooseRule(page, c.choice, c.rule.best, c.rule.window);
      if (first) {
        QVERIFY2(RunBacktestPage(window, root, draws, true), c.name);
        first = false;
      } else {
        QVERIFY2(!page.outOfDateNote()->isHidden(), c.name);
        QVERIFY2(!page.outOfDateNote()->text().isEmpty(), c.name);
        QVERIFY2(RunRule(page), c.name);
      }
      const BacktestResult core = CoreBacktest(root.path(), draws, c.rule);
      QVERIFY2(core.baselineStrategy, c.name);
      QCOMPARE(SideShown(page, RuleSide::Rule), CoreFigures(core.strategy));
      QCOMPARE(SideShown(page, RuleSide::Plain), CoreFigures(*core.baselineStrategy));
      QVERIFY2(page.outOfDateNote()->isHidden(), c.name);
      const QString leftOut = page.leftOutLabel()->text();
      for (const std::string& period : core.periodsWithoutRecords) {
        QVERIFY2(leftOut.contains(Shown(period)), qPrintable(leftOut));
      }
      QCOMPARE(leftOut.contains(QStringLiteral("p1")), !core.periodsWithoutRecords.empty());

      const std::optional<RuleForTally> rule = window.AppliedRule();
      QVERIFY2(rule, c.name);
      QCOMPARE(rule->rule.kind, c.rule.kind);
      QCOMPARE(rule->rule.window, c.rule.window);
      QCOMPARE(rule->rule.best, c.rule.best);
      QCOMPARE(rule->records.size(), core.recordsAtEnd.size());
      for (const auto& [name, record] : core.recordsAtEnd) {
        const TrackRecord& shown = rule->records.at(name);
        QCOMPARE(std::tuple(shown.periods, shown.hits, shown.coveredDraws, shown.streak),
                 std::tuple(record.periods, record.hits, record.coveredDraws, record.streak));
      }
    }
    // Best leaves out p1, where nobody has a record; weighted counts every period.
    QVERIFY(!CoreBacktest(root.path(), draws, cases[1].rule).periodsWithoutRecords.empty());

    // Without a rule: the plain consensus alone, and nothing handed to the tally.
    const int changes = static_cast<int>(applied.count());
    page.ruleBox()->setCurrentIndex(0);
    page.runButton()->click();
    const BacktestResult plain = CoreBacktest(root.path(), draws, std::nullopt);
    QCOMPARE(SideShown(page, RuleSide::Plain), CoreFigures(plain.strategy));
    QCOMPARE(SideShown(page, RuleSide::Rule), kNoFigures);
    QVERIFY(!window.AppliedRule());
    QCOMPARE(applied.count(), changes + 1);
    page.applyToTallyBox()->setChecked(false);
    QCOMPARE(applied.count(), changes + 2);
  }

  // A backtest shown while the page still runs the rule over the one before
  // is run under the rule in its turn, and only its figures are shown.
  void aNewBacktestWhileTheRuleRunsIsFollowed() {
    ScratchFolder older;
    const std::string olderDraws = WriteTree(older);
    ScratchFolder newer;
    newer.Write("p1/a.txt", "1234");
    newer.Write("p2/a.txt", "1234 5678");
    newer.Write("p2/b.txt", "5678");
    const std::string newerDraws = newer.Write("draws.txt", "p1 1234\np2 5678\n");
    const auto source = [](const ScratchFolder& root, const std::string& draws) {
      auto run = std::make_shared<BacktestOutcome>();
      run->root = root.path();
      run->drawsPath = draws;
      run->result = CoreBacktest(root.path(), draws, std::nullopt);
      return std::shared_ptr<const BacktestOutcome>(std::move(run));
    };
    ForecastersPage page;
    ChooseRule(page, 1, 1, 1);
    QSignalSpy done(&page, &ForecastersPage::finished);
    page.SetSourceRun(source(older, olderDraws));
    QVERIFY(page.IsRunning());
    page.SetSourceRun(source(newer, newerDraws));
    QTRY_VERIFY(!page.IsRunning());
    QCOMPARE(done.count(), 1);
    const BacktestResult core = CoreBacktest(newer.path(), newerDraws, page.ChosenRule());
    QCOMPARE(SideShown(page, RuleSide::Rule), CoreFigures(core.strategy));
    QCOMPARE(SideShown(page, RuleSide::Plain), CoreFigures(*core.baselineStrategy));
    QCOMPARE(page.leaderboard()->rowCount(), 2);
  }

  // Tab goes through the page's controls by name, skipping the boxes the
  // rule chosen does not use.
  void tabReachesThePagesControlsByName() {
    RecordingPrompter prompter;
    AnalysisWindow window(prompter);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ForecastersPage& page = *window.forecastersPage();
    window.pages()->setCurrentWidget(&page);
    const struct {
      int choice;
      QStringList names;
    } cases[] = {
        {0, {"规则", "按规则回测", "应用到统计结果", "预测者战绩"}},
        {1, {"规则", "最佳 K 位", "近 N 期", "按规则回测", "应用到统计结果", "预测者战绩"}},
        {2, {"规则", "近 N 期", "按规则回测", "应用到统计结果", "预测者战绩"}},
    };
    for (const auto& c : cases) {
      page.ruleBox()->setCurrentIndex(c.choice);
      page.ruleBox()->setFocus();
      QStringList names;
      for (qsizetype step = 0; step < c.names.size(); ++step) {
        names.append(QApplication::focusWidget()->accessibleName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      }
      QCOMPARE(names, c.names);
    }
  }

  // The rule, K and N come back in the next window; a stored rule the page
  // does not know is none, a K or N below 1 is 1.
  void ruleIsRemembered() {
    RecordingPrompter prompter;
    {
      AnalysisWindow window(prompter);
      ChooseRule(*window.forecastersPage(), 2, 4, 7);
      WindowSettings settings;
      window.SaveLayout(settings);
      settings.Write();
    }
    AnalysisWindow again(prompter);
    again.RestoreLayout(WindowSettings::Read());
    ForecastersPage& page = *again.forecastersPage();
    QCOMPARE(page.ruleBox()->currentIndex(), 2);
    QCOMPARE(page.bestBox()->value(), 4);
    QCOMPARE(page.windowBox()->value(), 7);
    QCOMPARE(page.ChosenRule()->kind, RuleKind::Weighted);
    QVERIFY(!page.bestBox()->isEnabled());

    QSettings stored;
    stored.setValue(QStringLiteral("forecasters/rule"), QStringLiteral("everyone"));
    stored.setValue(QStringLiteral("forecasters/best"), 0);
    stored.setValue(QStringLiteral("forecasters/window"), -3);
    stored.sync();
    const WindowSettings odd = WindowSettings::Read();
    QCOMPARE(odd.forecasterBest, 1);
    QCOMPARE(odd.forecasterWindow, 1);
    page.RestoreSettings(odd);
    QVERIFY(!page.ChosenRule());
  }

  // The loaded files under a rule give the report the core gives for counts
  // or scores worked out here: a forecaster's files in two folders count
  // once, a file that could not be read not at all, a forecaster without a
  // record weighs 1 and is never among the best.
  void tallyUnderARuleMatchesCountsByHand() {
    ScratchFolder folder;
    const std::vector<std::string> paths = {
        folder.Write("one/a.txt", "0415 1234 04**"),
        folder.Write("two/a.txt", "1234 5678"),
        folder.Write("one/b.TXT", "0415 9999 04** 1*3*"),
        folder / "one/c.txt",  // never written: cannot be read
        folder.Write("one/d.txt", "0415 4321"),
    };
    const FileCodeSets sets = LoadFileCodeSets(paths);
    QCOMPARE(sets.errors().size(), 1u);
    // a: 3 hits of 4 where chance gave 1, weight 3; b: none of 2, weight 1;
    // c would lead every rule had its file been read; d has no record.
    const std::map<std::string, TrackRecord> records = {
        {"a", {4, 3, 10000, 2}}, {"b", {2, 0, 200, -2}}, {"c", {5, 5, 5, 5}}};
    const std::map<std::string, std::vector<std::size_t>> filesOf = {
        {"a", {0, 1}}, {"b", {2}}, {"d", {4}}};

    const struct {
      const char* name;
      ForecasterRule rule;
      StatType type;
      CountRange range;
      bool headers;
      std::map<std::string, std::uint64_t> weights;  // of those counted
    } cases[] = {
        {"best 1", {RuleKind::Best, 1, 5}, StatType::Direct, {1, 100}, true, {{"a", 1}}},
        {"best 5, 2 of 2",
         {RuleKind::Best, 5, 5},
         StatType::Direct,
         {2, 2},
         false,
         {{"a", 1}, {"b", 1}}},
        {"weighted",
         {RuleKind::Weighted, 1, 5},
         StatType::Direct,
         {1, 100},
         true,
         {{"a", 30000}, {"b", 10000}, {"d", 10000}}},
        {"weighted, scores 3 to 3",
         {RuleKind::Weighted, 1, 5},
         StatType::Direct,
         {3, 3},
         true,
         {{"a", 30000}, {"b", 10000}, {"d", 10000}}},
        {"weighted two-fixed",
         {RuleKind::Weighted, 1, 5},
         StatType::TwoFixed,
         {1, 100},
         true,
         {{"a", 30000}, {"b", 10000}, {"d", 10000}}},
        {"weighted, upper bound below 0",
         {RuleKind::Weighted, 1, 5},
         StatType::Direct,
         {-5, -1},
         true,
         {{"a", 30000}, {"b", 10000}, {"d", 10000}}},
    };
    for (const auto& c : cases) {
      const RuleTallyReport report = ReportByRule({c.rule, StatType::Direct, records}, paths, sets,
                                                  c.type, c.range, c.headers);
      const std::vector<std::string> candidates = BuildPatterns(c.type);
      std::vector<std::uint64_t> scores(candidates.size());
      for (std::size_t j = 0; j < candidates.size(); ++j) {
        for (const auto& [name, weight] : c.weights) {
          const auto& files = filesOf.at(name);
          if (std::any_of(files.begin(), files.end(), [&](std::size_t file) {
                return sets.Holds(file, CandidateCode(candidates[j]));
              })) {
            scores[j] += weight;
          }
        }
      }
      std::string text;
      int codeCount = 0;
      if (c.rule.kind == RuleKind::Best) {
        const TallyReport expected =
            BuildReport(candidates, std::vector<std::uint32_t>(scores.begin(), scores.end()),
                        c.weights.size(), c.range.lower, c.range.upper, c.headers);
        text = expected.text;
        codeCount = expected.codeCount;
      } else if (c.range.upper >= 0) {
        const ScoreReport expected =
            BuildScoreReport(candidates, scores, 10000 * static_cast<std::uint64_t>(c.range.lower),
                             10000 * static_cast<std::uint64_t>(c.range.upper), c.headers);
        text = expected.text;
        codeCount = expected.codeCount;
      }
      QCOMPARE(report.text, text);
      QCOMPARE(report.codeCount, codeCount);
      QCOMPARE(report.counted, c.weights.size());
      QVERIFY2(report.codeCount > 0 || c.range.upper < 0, c.name);
      std::vector<std::string> names;
      for (const ConsensusForecaster& f : report.forecasters) names.push_back(f.name);
      QCOMPARE(names, (std::vector<std::string>{"a", "b", "d"}));
    }
    // The first case by its bytes: 得分 and 出现 headers as a tally writes them.
    const RuleTallyReport weighted = ReportByRule({cases[2].rule, StatType::Direct, records}, paths,
                                                  sets, StatType::Direct, {1, 100}, true);
    QVERIFY(weighted.text.starts_with("\xB5\xC3\xB7\xD6 5.0000 "));
  }

  // The main window's result, 码数 and saved bytes under each rule applied
  // are what `vextora-cli consensus` gives over the same history and files.
  void theAppliedRuleShapesTheMainWindowsTally() {
    ScratchFolder root;
    const std::string draws = WriteTree(root);
    ScratchFolder coming;
    coming.Write(kLaoWang + ".txt", "0415 5555 7777");
    coming.Write("li.txt", "1234 7777");
    coming.Write("zhang.txt", "7777 0000 5555");
    coming.Write("new.txt", "8888 5555");
    RecordingPrompter prompter;
    CTallyDlg dlg(prompter);
    const auto edit = [&dlg](const char* name) {
      return dlg.findChild<QLineEdit*>(QString::fromLatin1(name));
    };
    prompter.folderAnswers.push_back(coming.path());
    dlg.OnBrowse();
    QVERIFY(QTest::qWaitFor([&dlg] { return !dlg.IsLoading(); }, 20000));
    edit(tally_ids::kCountFrom)->setText(QStringLiteral("1"));
    edit(tally_ids::kCountTo)->setText(QStringLiteral("3"));
    dlg.OnTally();
    dlg.OnAnalysis();
    AnalysisWindow& window = *dlg.analysisWindow();
    ForecastersPage& page = *window.forecastersPage();
    page.applyToTallyBox()->setChecked(true);

    const struct {
      const char* name;
      int choice;
      QStringList options;
    } cases[] = {
        {"best 2 over 2", 1, {"--best", "2", "--window", "2"}},
        {"weighted over 3", 2, {"--weighted", "--window", "3"}},
    };
    bool first = true;
    for (const auto& c : cases) {
      ChooseRule(page, c.choice, 2, c.choice == 1 ? 2 : 3);
      QVERIFY2(first ? RunBacktestPage(window, root, draws, true) : RunRule(page), c.name);
      first = false;
      const CliResult cli =
          CommandLine(QStringList{"consensus", "--history", Shown(root.path()), "--draws",
                                  Shown(draws), "--from", "1", "--to", "3"} +
                      c.options + QStringList{Shown(coming.path())});
      prompter.saveAnswers.push_back(root / "A.txt");
      dlg.OnSave();
      QCOMPARE(vextora::testing::ReadBytes(root / "A.txt"), cli.result);
      QCOMPARE(edit(tally_ids::kCodeCount)->text(), cli.codeCount);
      QCOMPARE(dlg.statusLine()->FilterText(), QStringLiteral("已按预测者战绩规则统计"));
    }

    // Records judged on 直码 hits do not rank a 三定 tally.
    dlg.findChild<QComboBox*>(QString::fromLatin1(tally_ids::kStatType))
        ->setCurrentIndex(IndexOfType(StatType::ThreeFixed));
    dlg.OnTally();
    QCOMPARE(dlg.statusLine()->FilterText(), QStringLiteral("战绩规则按直码判定：未应用"));
    page.applyToTallyBox()->setChecked(false);
    QVERIFY(dlg.statusLine()->FilterText().isEmpty());
  }

  void forecasterOfAPath() {
    const std::pair<std::string, std::string> cases[] = {
        {"/x/" + kLaoWang + ".txt", kLaoWang},
        {"/x/li.TXT", "li"},
        {"zhang.Txt", "zhang"},
        {"/x.txt/notes", "notes"},
        {"/x/.txt", ""},
    };
    for (const auto& [path, name] : cases) QCOMPARE(ForecasterOfPath(path), name);
  }

 private:
  QTemporaryDir settingsHome_;
};

QTEST_MAIN(ForecastersPageTest)
#include "forecasters_page_test.moc"
