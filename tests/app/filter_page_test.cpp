// The 缩水 page of the analysis window on real files, offscreen: what the form
// makes of edits against the core's evaluation, 容错 and groups, filter files
// saved and opened, faults told with their place, and the table and chart
// following the filter under 直码 only; applied to the main window's tally,
// its result saved as `vextora-cli tally --filter` writes it.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>
#include <functional>

#include "analysis/filter_file.h"
#include "app/analysis_input.h"
#include "app/analysis_window.h"
#include "app/bar_chart.h"
#include "app/condition_editors.h"
#include "app/condition_list_editor.h"
#include "app/filter_controls.h"
#include "app/filter_page.h"
#include "app/status_line.h"
#include "app/tally_dlg.h"
#include "app/tally_dlg_ids.h"
#include "app/type_titles.h"
#include "app/window_settings.h"
#include "engine/patterns.h"
#include "support/number_files.h"
#include "support/recording_prompter.h"
#include "support/scratch_folder.h"

using namespace vextora;
using vextora::testing::ReadBytes;
using vextora::testing::RecordingPrompter;
using vextora::testing::ScratchFolder;

namespace {

// Adds a condition as the user does, through 添加条件's menu entry of that title.
template <typename Editor>
Editor& AddFromMenu(ConditionListEditor& list, const QString& title) {
  // Triggering the action takes the same route as a click in the menu. The new condition is
  // expected in the last row, which is why the editor is fetched at conditionCount() - 1.
  for (QAction* action : list.addMenu()->actions()) {
    if (action->text() == title) {
      action->trigger();
      // Editor must be the class that the entry of this title creates: qobject_cast gives null for
      // another class, and the result is dereferenced at once.
      return *qobject_cast<Editor*>(list.editor(list.conditionCount() - 1));
    }
  }
  // qFatal ends the process, so no return value is needed here.
  qFatal("no menu entry %s", qPrintable(title));
}

// The reference answer the page is held against. A filter with a FileCount condition needs the
// tally's counts passed along; the others are evaluated with none.
NumberSet CorePassing(const NumberFilter& filter, const std::vector<std::uint32_t>& counts = {}) {
  return PassingNumbers(filter, counts).value();
}

// The same paths go in twice, as the list itself and as the code sets loaded from them, so the two
// describe the same files.
std::shared_ptr<const AnalysisInput> Input(const std::vector<std::string>& paths, StatType type,
                                           CountRange range) {
  return std::make_shared<const AnalysisInput>(MakeAnalysisInput(
      paths, std::make_shared<const FileCodeSets>(LoadFileCodeSets(paths)), type, range));
}

// Column 0 holds the code. Sorting makes comparisons independent of the table's row order, so an
// expected list must be sorted as well.
QStringList ShownCodes(const AnalysisWindow& window) {
  QStringList codes;
  const QAbstractItemModel& model = *window.table()->model();
  for (int row = 0; row < model.rowCount(); ++row) codes << model.index(row, 0).data().toString();
  codes.sort();
  return codes;
}

// Adds up the bars' values, which the tests compare with the number of codes listed in the table.
std::size_t ChartTotal(const BarChart& chart) {
  std::size_t total = 0;
  for (const BarChart::Bar& bar : chart.bars()) total += bar.value;
  return total;
}

// A filter with every kind of condition, a group within a group among them.
NumberFilter EveryKind() {
  // The first pair of a NumberFilter is its 容错, the number of conditions that may fail: {0, 1}
  // accepts a number that misses none or one of these three.
  const NumberFilter inner{{0, 1},
                           {ConsecutiveCondition{false}, KillCondition{"7"},
                            PatternCondition{PatternFeature::Route, {"0120", "2211"}}}};
  // A low end other than zero makes sure that both ends of a group's 容错 survive the form and the
  // file.
  const NumberFilter group{
      {1, 2},
      {RangeCondition{RangedFeature::Span, {2, 7}},
       RouteCountCondition{{ValueRange{0, 2}, ValueRange{1, 3}, ValueRange{0, 4}}},
       GroupCondition{inner}}};
  // FileCount is absent because this filter is evaluated without a tally's counts. The empty third
  // entry of the PositionCondition leaves that position open to any digit.
  return {{0, 2},
          {RangeCondition{RangedFeature::Sum, {8, 27}},
           ValueSetCondition{ListedFeature::SumTail, {0, 3, 7}},
           RangeCondition{RangedFeature::BigCount, {1, 3}},
           RangeCondition{RangedFeature::OddCount, {0, 2}},
           RangeCondition{RangedFeature::PrimeCount, {2, 4}},
           PatternCondition{PatternFeature::BigSmall, {"BSBB", "SSBB"}},
           PatternCondition{PatternFeature::OddEven, {"OEOE"}},
           PatternCondition{PatternFeature::PrimeComposite, {"PPCC"}},
           ValueSetCondition{ListedFeature::Form, {24, 6}}, GallCondition{"158", {1, 2}},
           PositionCondition{{"0123", "4567", "", "89"}}, GroupCondition{group}}};
}

// What `vextora-cli` writes for args: the result, and the 码数 it tells.
struct CliTally {
  // Standard output byte for byte, so that it can be compared with a saved file.
  std::string result;
  QString codeCount;
};

// VEXTORA_CLI must be defined by the build as a string literal with the program's path. The result
// is read from standard output and the 码数 from standard error, so the message never mixes with the
// compared bytes.
CliTally CommandLineTally(const QStringList& args) {
  QProcess cli;
  cli.start(QStringLiteral(VEXTORA_CLI), args);
  // waitForFinished is also false when the program could not be started, so this one check covers
  // a missing program, a run over 30 seconds and an error exit.
  if (!cli.waitForFinished(30000) || cli.exitCode() != 0) qFatal("vextora-cli failed");
  const QString told = QString::fromUtf8(cli.readAllStandardError());
  const QRegularExpressionMatch codes =
      QRegularExpression(QStringLiteral("码数: (\\d+)")).match(told);
  // Without a match captured(1) is an empty string, and the run is not stopped here; the caller's
  // comparison has to notice it.
  return {cli.readAllStandardOutput().toStdString(), codes.captured(1)};
}

}  // namespace

// Each slot builds its own page or window with a RecordingPrompter in place of real dialogs: paths
// are queued before the call that asks for them, and messages pile up in a list to be checked.
// Expected filters are written out by hand, expected numbers come from the core or the command
// line program.
class FilterPageTest : public QObject {
  Q_OBJECT

 private slots:
  // Each kind edited through its controls: the form's filter is the one the
  // edit means, and the count is the core's for it.
  void editingAConditionCountsWhatTheCorePasses() {
    using Edit = std::function<void(ConditionListEditor&)>;
    // Each row runs on a new page, so its condition is at index 0 and the expected filter holds
    // just that one condition.
    const struct {
      const char* what;
      Edit edit;
      FilterCondition expected;
    } cases[] = {
        {"和值, the low end raised",
         [](ConditionListEditor& list) {
           AddFromMenu<RangeEditor>(list, QStringLiteral("和值")).boxes()->lowBox()->setValue(10);
           // The list was empty before, so editor(0) is the 和值 editor added by the line above.
           qobject_cast<RangeEditor*>(list.editor(0))->boxes()->highBox()->setValue(20);
         },
         RangeCondition{RangedFeature::Sum, {10, 20}}},
        {"跨度, the high end below the low one takes it along",
         [](ConditionListEditor& list) {
           RangeEditor& span = AddFromMenu<RangeEditor>(list, QStringLiteral("跨度"));
           span.boxes()->lowBox()->setValue(6);
           // With the low end at 6, a high end of 3 would reverse the range. The low end follows
           // down to 3, which gives {3, 3}.
           span.boxes()->highBox()->setValue(3);
         },
         RangeCondition{RangedFeature::Span, {3, 3}}},
        {"和尾, digits 0-6 toggled off",
         [](ConditionListEditor& list) {
           ValueSetEditor& tails = AddFromMenu<ValueSetEditor>(list, QStringLiteral("和尾"));
           // All ten digits start switched on, so clicking 0 to 6 leaves 7, 8 and 9.
           for (int d = 0; d <= 6; ++d)
             QTest::mouseClick(tails.toggles()->button(d), Qt::LeftButton);
         },
         ValueSetCondition{ListedFeature::SumTail, {7, 8, 9}}},
        {"形态, 组24 and 组4 off",
         [](ConditionListEditor& list) {
           ValueSetEditor& forms = AddFromMenu<ValueSetEditor>(list, QStringLiteral("形态"));
           // Buttons are addressed by place, not by form: 0 is 组24 and 3 is 组4. The forms 12, 6
           // and 1 stay on.
           QTest::mouseClick(forms.toggles()->button(0), Qt::LeftButton);
           QTest::mouseClick(forms.toggles()->button(3), Qt::LeftButton);
         },
         ValueSetCondition{ListedFeature::Form, {12, 6, 1}}},
        {"大小, typed in lower case and Chinese, a short pattern left out",
         [](ConditionListEditor& list) {
           PatternEditor& patterns = AddFromMenu<PatternEditor>(list, QStringLiteral("大小"));
           // A fifth letter without a space is refused.
           QTest::keyClicks(patterns.edit(), QStringLiteral("bs"));
           // keyClicks passes its characters through Latin-1, so 小 and the Chinese comma have to
           // be put in with insert().
           patterns.edit()->insert(QStringLiteral("小"));
           QTest::keyClicks(patterns.edit(), QStringLiteral("b"));
           patterns.edit()->insert(QStringLiteral("，"));
           QTest::keyClicks(patterns.edit(), QStringLiteral("ssbbs sb"));
           // Traced: b, s, 小, b become BSSB and the comma becomes a space. Of ssbbs the fifth
           // letter is dropped, leaving SSBB. SB stays in the text, but with two letters it is no
           // whole pattern, so the condition leaves it out and the note appears. A failed check
           // here returns from the lambda only; the loop below still runs its own checks.
           QCOMPARE(patterns.edit()->text(), QStringLiteral("BSSB SSBB SB"));
           QVERIFY(patterns.note()->isVisibleTo(&patterns));
         },
         PatternCondition{PatternFeature::BigSmall, {"BSSB", "SSBB"}}},
        {"012路个数, 0路 one or two",
         [](ConditionListEditor& list) {
           RouteCountEditor& routes =
               AddFromMenu<RouteCountEditor>(list, QStringLiteral("012路个数"));
           // Only the first pair of boxes, for 0路, is touched. The other two keep 0 to 4, which
           // any four-digit number meets.
           routes.boxes(0)->lowBox()->setValue(1);
           routes.boxes(0)->highBox()->setValue(2);
         },
         RouteCountCondition{{ValueRange{1, 2}, ValueRange{0, 4}, ValueRange{0, 4}}}},
        {"胆码 1 5 8, at least one of them",
         [](ConditionListEditor& list) {
           GallEditor& gall = AddFromMenu<GallEditor>(list, QStringLiteral("胆码"));
           // Clicked as 8, 1, 5 but expected as "158": the digits are kept in ascending order,
           // whatever the order of clicks. The range {1, 4} is what the editor starts with.
           for (int d : {8, 1, 5}) QTest::mouseClick(gall.digits()->button(d), Qt::LeftButton);
         },
         GallCondition{"158", {1, 4}}},
        {"杀码 0 and 9",
         [](ConditionListEditor& list) {
           KillEditor& kill = AddFromMenu<KillEditor>(list, QStringLiteral("杀码"));
           for (int d : {9, 0}) QTest::mouseClick(kill.digits()->button(d), Qt::LeftButton);
         },
         KillCondition{"09"}},
        {"定位, 千 0 or 1 and 个 9, the others any",
         [](ConditionListEditor& list) {
           PositionEditor& position = AddFromMenu<PositionEditor>(list, QStringLiteral("定位"));
           // digits(0) is 千 and digits(3) is 个. Positions without a click give empty strings,
           // which stand for any digit.
           QTest::mouseClick(position.digits(0)->button(1), Qt::LeftButton);
           QTest::mouseClick(position.digits(0)->button(0), Qt::LeftButton);
           QTest::mouseClick(position.digits(3)->button(9), Qt::LeftButton);
         },
         PositionCondition{{"01", "", "", "9"}}},
        {"连号, none wanted",
         [](ConditionListEditor& list) {
           ConsecutiveEditor& consecutive =
               AddFromMenu<ConsecutiveEditor>(list, QStringLiteral("连号"));
           QTest::mouseClick(consecutive.unwantedButton(), Qt::LeftButton);
         },
         ConsecutiveCondition{false}},
    };
    for (const auto& c : cases) {
      RecordingPrompter prompter;
      FilterPage page(prompter);
      page.show();
      c.edit(*page.conditions());
      const NumberFilter expected{{0, 0}, {c.expected}};
      // The filter is compared before the numbers, so a wrong edit is told apart from a wrong
      // evaluation. The row's title is the failure message, since all rows share these lines.
      QVERIFY2(page.Filter() == expected, c.what);
      QVERIFY2(page.passing() == CorePassing(expected), c.what);
      const QString count = QString::number(CorePassing(expected).count());
      // The label is only searched for the number, which leaves its wording free to change.
      QVERIFY2(page.countLabel()->text().contains(count), c.what);
    }
  }

  // 容错 of the list and of a group within it, set in the form, and a
  // condition removed again.
  void errorsAndGroupsInTheForm() {
    RecordingPrompter prompter;
    FilterPage page(prompter);
    page.show();
    ConditionListEditor& top = *page.conditions();
    AddFromMenu<RangeEditor>(top, QStringLiteral("和值")).boxes()->highBox()->setValue(10);
    QTest::mouseClick(AddFromMenu<KillEditor>(top, QStringLiteral("杀码")).digits()->button(0),
                      Qt::LeftButton);
    // A group holds a ConditionListEditor of its own, the same class as the page's list, so
    // AddFromMenu and the 容错 boxes work on it in the same way.
    ConditionListEditor& group = *AddFromMenu<GroupEditor>(top, QStringLiteral("条件组")).list();
    AddFromMenu<RangeEditor>(group, QStringLiteral("跨度")).boxes()->highBox()->setValue(3);
    QTest::mouseClick(
        AddFromMenu<ConsecutiveEditor>(group, QStringLiteral("连号")).unwantedButton(),
        Qt::LeftButton);
    // The two 容错 ranges are independent. This one counts misses among the group's two conditions,
    // the next one misses among the three at the top, where the whole group counts as one.
    group.errorsBoxes()->highBox()->setValue(1);
    top.errorsBoxes()->highBox()->setValue(1);

    const NumberFilter inner{
        {0, 1}, {RangeCondition{RangedFeature::Span, {0, 3}}, ConsecutiveCondition{false}}};
    NumberFilter expected{
        {0, 1},
        {RangeCondition{RangedFeature::Sum, {0, 10}}, KillCondition{"0"}, GroupCondition{inner}}};
    QVERIFY(page.Filter() == expected);
    // 1234 shows the levels at work: its sum is 10, it has no 0 and its span is 3. It misses only
    // 连号 inside the group, which the group's {0, 1} allows, so at the top it has no miss at all.
    QCOMPARE(page.passing(), CorePassing(expected));

    // Every condition must hold again, then the group is removed.
    top.errorsBoxes()->highBox()->setValue(0);
    // Only the top range goes back to {0, 0}; the group inside expected keeps {0, 1}, just as in
    // the form.
    expected.errors = {0, 0};
    QCOMPARE(page.passing(), CorePassing(expected));
    // Row 2 is the group, the last of the three, so pop_back drops the same condition from
    // expected. Nothing below uses the reference group, whose row is gone.
    QTest::mouseClick(top.removeButton(2), Qt::LeftButton);
    expected.conditions.pop_back();
    QVERIFY(page.Filter() == expected);
    QCOMPARE(page.passing(), CorePassing(expected));
  }

  // What 保存 writes is the core's JSON of the form's filter; opening it
  // shows the same filter again, in a page of its own, and the file is
  // remembered. A file whose digits come unsorted and repeated opens as the
  // same condition written plainly.
  void saveThenOpenGivesTheSameFilter() {
    ScratchFolder folder;
    const std::string path = folder / "缩水.json";
    RecordingPrompter prompter;
    FilterPage page(prompter);
    page.SetFilter(EveryKind());
    // Reading the filter back before saving shows that the form itself loses nothing, so a
    // difference in the file below must come from the writing.
    QVERIFY(page.Filter() == EveryKind());
    // The answer has to be queued first, because Save() asks the prompter for the path.
    prompter.saveAnswers.push_back(path);
    page.Save();
    QCOMPARE(ReadBytes(path), FilterJson(EveryKind()));
    WindowSettings settings;
    page.SaveSettings(settings);
    QCOMPARE(settings.filterFile, path);

    // A new page starts without conditions, so what it shows after OpenFile can only come from the
    // file.
    FilterPage reopened(prompter);
    QVERIFY(reopened.OpenFile(path));
    QVERIFY(reopened.Filter() == EveryKind());
    QCOMPARE(reopened.passing(), CorePassing(EveryKind()));

    // The text starts with a UTF-8 byte order mark, which the reader must accept. It names no
    // errors, which gives {0, 0}; "919" becomes "19" and [7, 0, 7] becomes {0, 7}.
    const std::string loose = folder.Write(
        "loose.json",
        "\xEF\xBB\xBF{\"conditions\": [{\"kill\": \"919\"}, {\"sum_tail\": [7, 0, 7]}]}");
    QVERIFY(reopened.OpenFile(loose));
    const NumberFilter plain{
        {0, 0}, {KillCondition{"19"}, ValueSetCondition{ListedFeature::SumTail, {0, 7}}}};
    QVERIFY(reopened.Filter() == plain);
    // Saving and both openings share this prompter, so one check at the end covers them all.
    QVERIFY(prompter.messages.empty());
  }

  // A file that is no filter is told with its line, column and place, one
  // that cannot be read as the window tells such failures; either way the
  // form keeps what it had.
  void aFaultyFileIsToldWithItsPlace() {
    ScratchFolder folder;
    const struct {
      const char* name;
      std::string text;
      std::string told;
    } cases[] = {
        {"reversed.json", "{\"errors\": [0, 1],\n \"conditions\": [{\"span\": [6, 0]}]}",
         "第 2 行第 26 列，conditions[0].span：范围 [a, b] 的 a 大于 b"},
        {"syntax.json", "{\"conditions\": [\n  {\"sum\": [1, 2]},,\n]}", "第 2 行第 19 列："},
        {"lower.json", "{\"conditions\": [{\"big_small\": [\"BSbB\"]}]}",
         "conditions[0].big_small[0]：“b”应为大写"},
        {"group.json",
         "{\"conditions\": [{\"group\": {\"errors\": [0, 1], \"conditions\": [{\"kil\": "
         "\"0\"}]}}]}",
         "conditions[0].group.conditions[0].kil：不认识的名称“kil”"},
    };
    RecordingPrompter prompter;
    FilterPage page(prompter);
    // Set once before the loop. Each row then finds this filter still in place, so no failed
    // opening may have changed it.
    page.SetFilter(EveryKind());
    for (const auto& c : cases) {
      const std::string path = folder.Write(c.name, c.text);
      QVERIFY(!page.OpenFile(path));
      QCOMPARE(prompter.messages.size(), std::size_t{1});
      // A copy, because clearing the list on the next line would leave a reference to its front
      // dangling. Clearing lets the next row expect exactly one message again.
      const std::string told = prompter.messages.front();
      prompter.messages.clear();
      QVERIFY2(told.starts_with(path), told.c_str());
      QVERIFY2(told.find(c.told) != std::string::npos, told.c_str());
      QVERIFY(page.Filter() == EveryKind());
    }
    QVERIFY(!page.OpenFile(folder / "gone.json"));
    // The division binds before the plus, so the message's own words are simply part of the name
    // joined to the folder. The whole list is compared, which also shows that nothing else was
    // told.
    QCOMPARE(prompter.messages,
             std::vector<std::string>{folder / "gone.json不存在！\n" + std::strerror(ENOENT)});
  }

  // Under 直码 the table and the chart list only what passes, the file count
  // read from the tally; 应用到统计结果 hands the filter to the main window.
  void theTableAndChartFollowTheFilter() {
    ScratchFolder folder;
    // Seven different codes: 1234 is in three files, 0415 and 8802 in two, and 5678, 9902, 3175
    // and 6620 in one each. The figures below rest on these counts.
    const std::vector<std::string> paths = {folder.Write("a.txt", "0415 1234 5678 8802"),
                                            folder.Write("b.txt", "1234 0415 9902"),
                                            folder.Write("c.txt", "1234 8802 3175 6620")};
    const auto input = Input(paths, StatType::Direct, {1, 3});
    RecordingPrompter prompter;
    AnalysisWindow window(prompter);
    FilterPage& page = *window.filterPage();
    // Before SetInput there is no tally to read a file count from, so the entry cannot be used
    // yet.
    QVERIFY(!page.conditions()->addFilesAction()->isEnabled());
    window.SetInput(input);
    QVERIFY(page.form()->isEnabled());
    // 出现文件数 first takes every number: from none to all three files.
    RangeEditor& files = AddFromMenu<RangeEditor>(*page.conditions(), QStringLiteral("出现文件数"));
    QVERIFY(page.Filter() ==
            (NumberFilter{{0, 0}, {RangeCondition{RangedFeature::FileCount, {0, 3}}}}));
    // Range 0 to 3 also admits numbers that are in no file, so every number passes, not just the
    // seven in the files.
    QCOMPARE(page.passing()->count(), std::size_t(kNumberCount));
    files.boxes()->lowBox()->setValue(2);
    QCOMPARE(page.passing()->count(), std::size_t{3});  // 0415, 1234, 8802
    // A filter without conditions lets everything pass, so the table lists all seven codes again.
    page.SetFilter({});
    QCOMPARE(ShownCodes(window).size(), 7);

    QSignalSpy applied(&window, &AnalysisWindow::appliedFilterChanged);
    page.applyToTallyBox()->setChecked(true);
    // Ticking the box reports the filter at once, without waiting for an edit.
    QCOMPARE(applied.count(), 1);
    // The spy must exist before SetFilter, or it could miss the signal.
    QSignalSpy settled(&page, &FilterPage::filterChanged);
    const NumberFilter filter{{0, 1},
                              {RangeCondition{RangedFeature::Span, {0, 6}}, KillCondition{"8"},
                               RangeCondition{RangedFeature::FileCount, {2, 3}}}};
    page.SetFilter(filter);
    // wait() needs a signal that arrives while it runs, so filterChanged comes through the event
    // loop after SetFilter has returned. The checks on window, table and chart must come after it.
    QVERIFY(settled.wait());
    // One signal for the tick and one for the new filter.
    QCOMPARE(applied.count(), 2);
    QVERIFY(window.AppliedFilter() == filter);

    QStringList passing;
    const NumberSet core = CorePassing(filter, input->counts);
    for (std::size_t j = 0; j < input->candidates.size(); ++j) {
      // candidates, counts and the core's set share one index. The test for a count above zero is
      // needed because the core judges numbers in no file too: 1111 misses only FileCount and
      // passes, yet the table must not list it.
      if (input->counts[j] > 0 && core.test(j))
        passing << QString::fromStdString(input->candidates[j]);
    }
    passing.sort();
    // 0415 and 1234 miss nothing; 3175 and 6620 have a span of 6 and miss only FileCount, which 容错
    // allows. 5678 has an 8 and is in one file, 8802 has an 8 and a span of 8, and 9902 has a span
    // of 9 and is in one file: two misses each, so they are out.
    QCOMPARE(passing.size(), 4);
    QCOMPARE(ShownCodes(window), passing);
    QCOMPARE(ChartTotal(*window.chart()), static_cast<std::size_t>(passing.size()));

    page.applyToTallyBox()->setChecked(false);
    // Unticking withdraws the filter from the main window, though the form still holds its
    // conditions.
    QVERIFY(!window.AppliedFilter());
  }

  // Applied under 直码, the filter shapes the main window's result, 码数 and
  // 保存 at once and in later tallies, byte for byte as `vextora-cli tally
  // --filter` with the same file, range and headers; under 三定 it is left
  // out. The status bar says which.
  void theAppliedFilterShapesTheMainWindowsTally() {
    ScratchFolder folder;
    // The number files have a folder of their own, so filter.json and A.txt, written beside it
    // later, are not counted as input. 04*5 is the one 三定 code in it and gives the last part of
    // the test something to list.
    folder.Write("numbers/a.txt", "0415 1234 5678 8802");
    folder.Write("numbers/b.txt", "1234 0415 9902");
    folder.Write("numbers/c.txt", "1234 8802 3175 6620 04*5");
    const QString numbers = QString::fromStdString(folder / "numbers");
    RecordingPrompter prompter;
    CTallyDlg dlg(prompter);
    dlg.show();
    // Finds a control by its object name. The result is null if there is none, so the names must
    // match those the dialog sets.
    const auto control = [&dlg](const char* name) {
      return dlg.findChild<QWidget*>(QString::fromLatin1(name));
    };
    prompter.folderAnswers.push_back(folder / "numbers");
    dlg.OnBrowse();
    // Loading goes on after OnBrowse returns. qWaitFor keeps the event loop running until it ends,
    // and the tally must not start before that.
    QVERIFY(QTest::qWaitFor([&dlg] { return !dlg.IsLoading(); }, 20000));
    // These settings must match the --from, --to and --headers given to the command line below, or
    // the byte comparison cannot hold.
    qobject_cast<QLineEdit*>(control(tally_ids::kCountFrom))->setText(QStringLiteral("1"));
    qobject_cast<QLineEdit*>(control(tally_ids::kCountTo))->setText(QStringLiteral("3"));
    qobject_cast<QCheckBox*>(control(tally_ids::kShowCounts))->setChecked(true);
    dlg.OnTally();
    const std::string unfiltered = dlg.Result();
    // The analysis window is fetched right after this call and dereferenced, so it has to be
    // opened first.
    dlg.OnAnalysis();
    AnalysisWindow& window = *dlg.analysisWindow();
    FilterPage& page = *window.filterPage();
    // 出现文件数 reads the tally's counts, as the command line reads its own.
    page.SetFilter({{0, 1},
                    {RangeCondition{RangedFeature::Span, {0, 6}}, KillCondition{"8"},
                     RangeCondition{RangedFeature::FileCount, {2, 3}}}});
    // Conditions in the form alone do not touch the main window; the status bar stays empty until
    // the box is ticked.
    QVERIFY(dlg.statusLine()->FilterText().isEmpty());
    page.applyToTallyBox()->setChecked(true);
    // No OnTally call comes between, so the tick itself must have remade the result.
    QVERIFY(dlg.Result() != unfiltered);
    QCOMPARE(dlg.statusLine()->FilterText(), QStringLiteral("已应用缩水条件"));

    prompter.saveAnswers.push_back(folder / "filter.json");
    // The command line gets the very file the page writes, so both sides work from one filter.
    page.Save();
    const QStringList range = {QStringLiteral("--from"), QStringLiteral("1"),
                               QStringLiteral("--to"), QStringLiteral("3"),
                               QStringLiteral("--headers")};
    const CliTally filtered =
        CommandLineTally(QStringList{QStringLiteral("tally"), QStringLiteral("--filter"),
                                     QString::fromStdString(folder / "filter.json")} +
                         range + QStringList{numbers});
    // Queues a path for each save and reads the file back, so what is compared is what the user
    // would find on disk. Each call writes over the same A.txt.
    const auto savedResult = [&] {
      prompter.saveAnswers.push_back(folder / "A.txt");
      dlg.OnSave();
      return ReadBytes(folder / "A.txt");
    };
    QCOMPARE(savedResult(), filtered.result);
    QCOMPARE(qobject_cast<QLineEdit*>(control(tally_ids::kCodeCount))->text(), filtered.codeCount);
    dlg.OnTally();
    // The first comparison saw the result remade by the tick; this one sees a full tally run with
    // the filter already applied.
    QCOMPARE(savedResult(), filtered.result);

    auto* type = qobject_cast<QComboBox*>(control(tally_ids::kStatType));
    type->setCurrentIndex(IndexOfType(StatType::ThreeFixed));
    dlg.OnTally();
    // The box is still ticked, but this run gets no --filter: equal bytes show that the filter was
    // left out under 三定.
    const CliTally three = CommandLineTally(
        QStringList{QStringLiteral("tally"), QStringLiteral("--type"), QStringLiteral("three")} +
        range + QStringList{numbers});
    QCOMPARE(savedResult(), three.result);
    QCOMPARE(dlg.statusLine()->FilterText(), QStringLiteral("缩水条件只用于直码：未应用"));
    page.applyToTallyBox()->setChecked(false);
    // The notice depends on the tick, not only on the type: once the box is off there is nothing
    // left to report.
    QVERIFY(dlg.statusLine()->FilterText().isEmpty());
    QVERIFY(prompter.messages.empty());
  }

  // Under 三定 the page says why and takes no edits; the table lists every
  // candidate whatever the filter, and 出现文件数 cannot be added.
  void thePageIsDisabledUnderThreeFixed() {
    ScratchFolder folder;
    // "*" in a file is a literal: these hold 三定 codes as they are.
    const std::vector<std::string> paths = {folder.Write("a.txt", "04*5 12*4 0415"),
                                            folder.Write("b.txt", "12*4 8802")};
    RecordingPrompter prompter;
    AnalysisWindow window(prompter);
    window.show();
    FilterPage& page = *window.filterPage();
    // Killing all ten digits lets no number pass. If the filter had any effect under 三定, the table
    // would be empty, so the two rows expected below prove that it is ignored.
    page.SetFilter({{0, 0}, {KillCondition{"0123456789"}}});
    window.SetInput(Input(paths, StatType::ThreeFixed, {1, 2}));
    // isVisible() is true only when all parents are visible as well, so the window must be shown
    // and this page must be the current one before the note is checked.
    window.pages()->setCurrentWidget(&page);
    QVERIFY(!page.form()->isEnabled());
    QVERIFY(page.directOnlyNote()->isVisible());
    QVERIFY(!page.conditions()->addFilesAction()->isEnabled());
    // 12*4 is in both files and is listed once. 0415 and 8802 are not 三定 codes and do not appear.
    QCOMPARE(ShownCodes(window), (QStringList{QStringLiteral("04*5"), QStringLiteral("12*4")}));
    QCOMPARE(ChartTotal(*window.chart()), std::size_t{2});

    // Only the input changes here. The form is usable again and the filter it kept takes effect,
    // which empties the table.
    window.SetInput(Input(paths, StatType::Direct, {1, 2}));
    QVERIFY(page.form()->isEnabled());
    QVERIFY(!page.directOnlyNote()->isVisible());
    QCOMPARE(ShownCodes(window), QStringList());
  }
};

// The tests build widgets, so they need the application object this macro creates.
QTEST_MAIN(FilterPageTest)
#include "filter_page_test.moc"
