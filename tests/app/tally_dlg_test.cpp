#include <unistd.h>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include "app/about_box.h"
#include "app/analysis_window.h"
#include "app/count_spin.h"
#include "app/dialog_units.h"
#include "app/display_text.h"
#include "app/file_list.h"
#include "app/status_line.h"
#include "app/tally_dlg.h"
#include "app/tally_dlg_ids.h"
#include "engine/patterns.h"
#include "engine/reference_count.h"
#include "files/program_folder.h"
#include "support/number_files.h"
#include "support/recording_prompter.h"
#include "support/scratch_folder.h"
#include "tally_dlg_fixture.h"

using vextora::CTallyDlg;
using vextora::testing::ExampleFiles;
using vextora::testing::Fixture;
using vextora::testing::kExamples;
using vextora::testing::ReadBytes;
using vextora::testing::RecordingPrompter;
using vextora::testing::ScratchFolder;
using vextora::testing::WriteNumberFiles;
using namespace vextora::tally_ids;

namespace {

// The GBK bytes of "出现 c 次的号码有:" and its line end.
std::string Header(long long count) {
  return "\xB3\xF6\xCF\xD6 " + std::to_string(count) +
         " \xB4\xCE\xB5\xC4\xBA\xC5\xC2\xEB\xD3\xD0:\r\n";
}

struct ExpectedTally {
  std::string text;
  int codeCount = 0;
};

// The tally of the files at paths as the naive count makes it: from the
// highest count in the range (no more than the number of files) down to the
// lowest, each count's codes in candidate order, each followed by a space;
// with headers, each count under its own, a line end before every header but
// the first. type is the index of the window's type box, which lists
// kStatTypes in order.
ExpectedTally ReferenceTally(const std::vector<std::string>& paths, int type, int lower, int upper,
                             bool headers) {
  std::vector<std::string> texts;
  for (const std::string& path : paths) texts.push_back(ReadBytes(path));
  const std::vector<std::string> candidates =
      vextora::BuildPatterns(vextora::kStatTypes.at(static_cast<std::size_t>(type)));
  const std::vector<std::uint32_t> counts = vextora::testing::ReferenceCounts(texts, candidates);
  ExpectedTally tally;
  const long long highest = std::min<long long>(static_cast<long long>(texts.size()), upper);
  for (long long count = highest; count >= std::max(lower, 0); --count) {
    if (headers) tally.text += (count == highest ? "" : "\r\n") + Header(count);
    for (std::size_t j = 0; j < candidates.size(); ++j) {
      if (counts[j] != count) continue;
      tally.text += candidates[j] + " ";
      ++tally.codeCount;
    }
  }
  return tally;
}

// The system's reason for errno value error, as the messages quote it.
std::string Reason(int error) { return std::strerror(error); }

// The first entry of the popup menu that action opens; the menu is closed again.
QString FirstEntryOfMenuOpenedBy(const std::function<void()>& action) {
  QString entry;
  bool looked = false;
  auto look = [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      entry = menu->actions().value(0)->text();
      menu->close();
    }
    looked = true;
  };
  // A menu that runs its own loop is seen from inside it; one that pops up and
  // returns, right after. The timer goes with this function's locals.
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, look);
  timer.start(0);
  action();
  if (!looked && QApplication::activePopupWidget()) look();
  return QTest::qWaitFor([&] { return looked; }) ? entry : QString();
}

// The sizes of the controls that take the room a larger window gains.
QMap<QString, QSize> GrowingControlSizes(const CTallyDlg& dlg) {
  QMap<QString, QSize> sizes;
  for (const char* name : {kFileList, kNumbersText, kResultText}) {
    sizes[name] = dlg.findChild<QWidget*>(QString::fromLatin1(name))->size();
  }
  return sizes;
}

}  // namespace

class TallyDlgTest : public QObject {
  Q_OBJECT

 private slots:
  void startsInItsInitialState() {
    Fixture f;
    QCOMPARE(f.dlg.windowTitle(), QStringLiteral("号码Vextora统计"));
    QVERIFY(!f.dlg.windowIcon().isNull());
    const vextora::DialogUnits du(f.dlg.font());
    QCOMPARE(f.dlg.size(), du.Size(470, 330));
    QCOMPARE(f.dlg.minimumSize(), du.Size(442, 290));

    auto* combo = f.Control<QComboBox>(kStatType);
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(0), QStringLiteral("直码"));
    QCOMPARE(combo->itemText(1), QStringLiteral("三定"));
    QCOMPARE(combo->itemText(2), QStringLiteral("二定"));
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(combo->currentText(), QStringLiteral("直码"));
    QCOMPARE(f.Control<QLineEdit>(kCountFrom)->text(), QStringLiteral("0"));
    QCOMPARE(f.Control<QLineEdit>(kCountTo)->text(), QStringLiteral("100"));
    for (const char* edit : {kFolder, kCodeCount})
      QVERIFY(f.Control<QLineEdit>(edit)->text().isEmpty());
    for (const char* edit : {kNumbersText, kResultText})
      QVERIFY(f.Control<QPlainTextEdit>(edit)->toPlainText().isEmpty());
    QVERIFY(!f.Control<QCheckBox>(kShowCounts)->isChecked());
    QCOMPARE(f.Control<QListWidget>(kFileList)->count(), 0);
    QCOMPARE(f.Control<QProgressBar>(kProgress)->value(), 0);
    // The outputs are read and selected, never typed into; the type is a choice.
    QVERIFY(f.Control<QLineEdit>(kCodeCount)->isReadOnly());
    for (const char* output : {kNumbersText, kResultText}) {
      auto* text = f.Control<QPlainTextEdit>(output);
      QVERIFY(text->isReadOnly());
      QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    }
    QVERIFY(!combo->isEditable());
    // Empty, the window says what to do.
    QCOMPARE(f.Control<vextora::FileList>(kFileList)->PlaceholderText(),
             QStringLiteral("拖入文件夹或按 Ctrl+O 载入号码文件"));
    QCOMPARE(f.dlg.statusLine()->FilesText(), QStringLiteral("未载入文件"));
    QCOMPARE(f.dlg.statusLine()->StateText(), QStringLiteral("尚未统计"));
    QVERIFY(f.dlg.StaleReason().isEmpty());

    QVERIFY(f.dlg.LoadedPaths().empty() && f.dlg.LoadedCodeSets().fileCount() == 0);
    QVERIFY(f.dlg.Result().empty());
    QCOMPARE(f.dlg.focusWidget(), f.Control<QLineEdit>(kFolder));
  }

  // At its first size and larger, every control is inside the window, none
  // covers another, every text fits, and the gained room goes to the list,
  // 号码 and 统计结果; smaller than at first it does not get.
  void holdsEveryControlInsideTheWindowAtAnySize_data() {
    QTest::addColumn<double>("scale");
    QTest::newRow("first size") << 1.0;
    QTest::newRow("a little wider and taller") << 1.2;
    QTest::newRow("twice as large") << 2.0;
    QTest::newRow("asked smaller") << 0.5;
  }
  void holdsEveryControlInsideTheWindowAtAnySize() {
    QFETCH(double, scale);
    Fixture f;
    const QSize first = f.dlg.size();
    const QMap<QString, QSize> before = GrowingControlSizes(f.dlg);
    f.dlg.resize((QSizeF(first) * scale).toSize());
    QCoreApplication::processEvents();
    QCOMPARE(f.dlg.size(), scale < 1 ? f.dlg.minimumSize() : (QSizeF(first) * scale).toSize());

    const QStringList names = {
        kOk,         kQuit,          kFolderLabel,   kFolder,      kBrowse,
        kTally,      kFilesLabel,    kFileList,      kNumbersText, kNumbersLabel,
        kResultText, kSave,          kResultLabel,   kFrame,       kCountFromLabel,
        kCountFrom,  kCountFromSpin, kCountToLabel,  kCountTo,     kCountToSpin,
        kClear,      kFolderPairs,   kShowCounts,    kCodeCount,   kCodeCountLabel,
        kProgress,   kStatType,      kStatTypeLabel, "menuBar",    "status"};
    QMap<QString, QRect> placed;
    for (const QString& name : names) {
      auto* control = f.dlg.findChild<QWidget*>(name);
      QVERIFY2(control, qPrintable(name));
      const bool hidden = name == kOk;
      QCOMPARE(control->isVisible(), !hidden);
      if (hidden) continue;
      placed[name] = QRect(control->mapTo(&f.dlg, QPoint(0, 0)), control->size());
      QVERIFY2(f.dlg.rect().contains(placed[name]), qPrintable(name));
    }
    // No control covers another; the frame only surrounds those inside it.
    for (auto a = placed.cbegin(); a != placed.cend(); ++a) {
      for (auto b = std::next(a); b != placed.cend(); ++b) {
        if (a.key() == kFrame || b.key() == kFrame) continue;
        QVERIFY2(!a.value().intersects(b.value()), qPrintable(a.key() + " and " + b.key()));
      }
    }
    for (QLabel* label : f.dlg.findChildren<QLabel*>()) {
      QString shown = label->text();
      shown.remove(QLatin1Char('&'));  // a mnemonic's mark is not drawn
      QVERIFY2(label->fontMetrics().horizontalAdvance(shown) <= label->width(), qPrintable(shown));
    }
    const QMap<QString, QSize> after = GrowingControlSizes(f.dlg);
    for (const QString& name : after.keys()) {
      if (scale > 1) {
        QVERIFY2(after[name].width() > before[name].width(), qPrintable(name));
        QVERIFY2(after[name].height() > before[name].height(), qPrintable(name));
      } else if (scale == 1) {
        QCOMPARE(after[name], before[name]);
      }
    }
    // Every Chinese text renders: the dialog font can draw it.
    QVERIFY(QFontDatabase::families(QFontDatabase::SimplifiedChinese)
                .contains(QFontInfo(f.dlg.font()).family()));
  }

  // Tab goes in reading order: the folder row, the files, the options, the
  // result, then 码数 and the closing buttons, and round to the start.
  void tabsThroughTheControlsInReadingOrder() {
    Fixture f;
    QVERIFY(f.Activate());
    const QStringList order = {kFolder,     kBrowse,    kTally,       kAnalysis,   kFolderPairs,
                               kClear,      kFileList,  kNumbersText, kDigits,     kStatType,
                               kShowCounts, kCountFrom, kCountTo,     kResultText, kCodeCount,
                               kSave,       kQuit,      kFolder};
    f.Control<QWidget>(kFolder)->setFocus();
    for (const QString& next : order.mid(1)) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
  }

  // Alt and a label's letter go to its control; the menu bar's letters open
  // its menus, none taken twice.
  void altKeysGoToTheLabelledControls_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("control");
    const std::pair<Qt::Key, const char*> keys[] = {
        {Qt::Key_D, kFolder},     {Qt::Key_L, kFileList},  {Qt::Key_N, kNumbersText},
        {Qt::Key_R, kResultText}, {Qt::Key_Y, kStatType},  {Qt::Key_C, kCountFrom},
        {Qt::Key_T, kCountTo},    {Qt::Key_M, kCodeCount}, {Qt::Key_I, kShowCounts},
        {Qt::Key_W, kDigits}};
    for (const auto& [key, control] : keys)
      QTest::newRow(control) << int(key) << QString::fromLatin1(control);
  }
  void altKeysGoToTheLabelledControls() {
    QFETCH(int, key);
    QFETCH(QString, control);
    Fixture f;
    QVERIFY(f.Activate());
    f.Control<QWidget>(kQuit)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), control);

    QStringList letters;
    for (QLabel* label : f.dlg.findChildren<QLabel*>()) {
      if (label->buddy()) letters << QKeySequence::mnemonic(label->text()).toString();
    }
    letters << QKeySequence::mnemonic(f.Control<QCheckBox>(kShowCounts)->text()).toString();
    for (QAction* menu : f.dlg.menuBar()->actions())
      letters << QKeySequence::mnemonic(menu->text()).toString();
    QCOMPARE(letters.size(), 14);
    QVERIFY(!letters.contains(QString()));
    QCOMPARE(QSet<QString>(letters.begin(), letters.end()).size(), letters.size());
  }

  // Every command is in the menu bar with its keys; an entry runs only while
  // its command can run.
  void theMenuBarListsEveryCommand_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("keys");
    auto row = [](const char* menu, const char* entry, const char* text, const char* keys) {
      QTest::newRow(entry) << QString::fromUtf8(menu) << QString::fromLatin1(entry)
                           << QString::fromUtf8(text) << QKeySequence(QString::fromLatin1(keys));
    };
    row("文件(&F)", "load", "载入文件夹(&O)...", "Ctrl+O");
    row("文件(&F)", "clear", "清空(&C)", "");
    row("文件(&F)", "save", "保存统计结果(&S)...", "Ctrl+S");
    row("文件(&F)", "quit", "退出(&X)", "Ctrl+Q");
    row("统计(&S)", "tally", "统计(&T)", "Ctrl+Return");
    row("统计(&S)", "folderPairs", "目录统计(&B)...", "Ctrl+B");
    row("统计(&S)", "stop", "停止(&P)\tEsc", "");
    row("分析(&A)", "analysis", "统计分析(&A)", "Ctrl+T");
    row("帮助(&H)", "about", "关于 Vextora(&A)...", "");
  }
  void theMenuBarListsEveryCommand() {
    QFETCH(QString, menu);
    QFETCH(QString, entry);
    QFETCH(QString, text);
    QFETCH(QKeySequence, keys);
    Fixture f;
    QMenu* shown = nullptr;
    for (QAction* title : f.dlg.menuBar()->actions()) {
      if (title->text() == menu) shown = title->menu();
    }
    QVERIFY(shown);
    QAction* action = nullptr;
    for (QAction* candidate : shown->actions()) {
      if (candidate->objectName() == entry) action = candidate;
    }
    QVERIFY(action);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->shortcut(), keys);
    QCOMPARE(action->isEnabled(), entry != "stop");  // nothing runs to stop
    // The recent folders are among the files' entries.
    if (menu == "文件(&F)") {
      auto* recent = f.dlg.findChild<QMenu*>(QStringLiteral("recentFolders"));
      QVERIFY(recent && shown->actions().contains(recent->menuAction()));
    }
  }

  // A folder or file loaded already is left out, by whatever path it comes,
  // and the status bar says so; other files load as usual.
  void aFileLoadedAlreadyIsSkipped_data() {
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<int>("folders");
    QTest::addColumn<QString>("note");
    QTest::newRow("the same folder")
        << QStringLiteral("scratch/one") << 2 << 1 << QStringLiteral("%1/one 已载入，未再载入");
    QTest::newRow("with a final slash and a dot") << QStringLiteral("scratch/./one/") << 2 << 1
                                                  << QStringLiteral("%1/./one 已载入，未再载入");
    QTest::newRow("through a link")
        << QStringLiteral("scratch/link") << 2 << 1 << QStringLiteral("%1/link 已载入，未再载入");
    QTest::newRow("one of its files") << QStringLiteral("file:scratch/one/a.txt") << 2 << 1
                                      << QStringLiteral("跳过了 1 个已载入的文件");
    QTest::newRow("another folder") << QStringLiteral("examples") << 6 << 2 << QString();
    QTest::newRow("an empty folder") << QStringLiteral("scratch/empty") << 2 << 1
                                     << QStringLiteral("%1/empty 中没有号码文件（*.txt）");
  }
  void aFileLoadedAlreadyIsSkipped() {
    QFETCH(QString, second);
    QFETCH(int, loaded);
    QFETCH(int, folders);
    QFETCH(QString, note);
    ScratchFolder scratch;
    scratch.Write("one/a.txt", "1234");
    scratch.Write("one/b.txt", "1234 5678");
    std::filesystem::create_directory(scratch / "empty");
    std::filesystem::create_directory_symlink(scratch / "one", scratch / "link");
    Fixture f;
    f.Load(scratch / "one");
    std::string path = second.toStdString();
    const bool asFile = path.starts_with("file:");
    if (asFile) path = path.substr(5);
    if (path.starts_with("scratch")) path = scratch.path() + path.substr(7);
    if (path == "examples") path = kExamples;
    if (asFile) {
      f.dlg.LoadFiles({path});
      f.WaitForLoads();
    } else {
      f.Load(path);
    }
    QCOMPARE(int(f.dlg.LoadedPaths().size()), loaded);
    QCOMPARE(int(f.dlg.LoadedCodeSets().fileCount()), loaded);
    QCOMPARE(f.Control<QListWidget>(kFileList)->count(), loaded);
    QCOMPARE(f.dlg.statusLine()->FilesText(),
             QStringLiteral("%1 个文件（%2 个文件夹）").arg(loaded).arg(folders));
    QCOMPARE(f.dlg.statusLine()->currentMessage(),
             note.arg(QString::fromStdString(scratch.path())));
    QVERIFY(f.prompter.messages.empty());
    // 1234 is in every file, and no file counts twice.
    f.Tally(0, QString::number(loaded), "100", false);
    QCOMPARE(f.dlg.Result(), std::string("1234 "));
  }

  void loadsAFolderInByteOrder() {
    Fixture f;
    f.LoadExamples();
    const std::vector<std::string> files = ExampleFiles();
    QCOMPARE(files.size(), std::size_t{4});
    QCOMPARE(f.dlg.LoadedPaths(), files);
    QCOMPARE(f.ListedPaths(), files);
    QCOMPARE(f.ShownFolder(), kExamples);
    QCOMPARE(f.Control<QLineEdit>(kCountFrom)->text(), QStringLiteral("4"));
    QVERIFY(f.prompter.messages.empty());

    f.Control<QListWidget>(kFileList)->setCurrentRow(1);
    QCOMPARE(f.Control<QPlainTextEdit>(kNumbersText)->toPlainText(),
             vextora::TextForDisplay(ReadBytes(files[1])));
    QVERIFY(f.Control<QPlainTextEdit>(kNumbersText)
                ->toPlainText()
                .contains(QStringLiteral("第二期预测")));
  }

  void showsAUtf16FileAsItsChineseText() {
    Fixture f;
    ScratchFolder scratch;
    // "号码 1234\r\n" as Notepad saves it as "Unicode": UTF-16LE after its mark.
    scratch.Write("unicode.txt",
                  std::string("\xFF\xFE\xF7\x53\x01\x78\x20\x00\x31\x00\x32\x00\x33\x00\x34\x00"
                              "\x0D\x00\x0A\x00",
                              20));
    f.Load(scratch.path());
    auto* list = f.Control<QListWidget>(kFileList);
    QCOMPARE(list->count(), 1);
    list->setCurrentRow(0);
    QCOMPARE(f.Control<QPlainTextEdit>(kNumbersText)->toPlainText(), QStringLiteral("号码 1234\n"));
    QVERIFY(f.prompter.messages.empty());
  }

  // A load adds to the files loaded before and the range follows them all.
  void appendsEveryLoadAndCountsAllFiles() {
    Fixture f;
    ScratchFolder scratch;
    scratch.Write("z.txt", "1234");
    f.LoadExamples();
    f.Load(scratch.path());
    QCOMPARE(f.Control<QListWidget>(kFileList)->count(), 5);
    QCOMPARE(f.dlg.LoadedCodeSets().fileCount(), std::size_t{5});
    QCOMPARE(f.Control<QLineEdit>(kCountFrom)->text(), QStringLiteral("5"));
    QCOMPARE(f.dlg.LoadedPaths()[4], scratch / "z.txt");
  }

  void cancelledChooserChangesNothing() {
    Fixture f;
    f.LoadExamples();
    f.Control<QLineEdit>(kCountFrom)->setText(QStringLiteral("2"));
    f.Browse();  // no answer queued: the chooser is cancelled
    QCOMPARE(f.Control<QListWidget>(kFileList)->count(), 4);
    QCOMPARE(f.Control<QLineEdit>(kCountFrom)->text(), QStringLiteral("2"));
    QCOMPARE(f.ShownFolder(), kExamples);
  }

  // A folder whose files are unknown is told, never taken for an empty one,
  // and what was loaded before stays.
  void aFolderThatCannotBeListedIsToldAndAddsNothing() {
    Fixture f;
    ScratchFolder scratch;
    f.LoadExamples();
    f.Load(scratch / "vanished");
    QCOMPARE(f.prompter.messages,
             std::vector<std::string>{scratch / "vanished" + "不存在！\n" + Reason(ENOENT)});
    QCOMPARE(f.Control<QListWidget>(kFileList)->count(), 4);
  }

  // A file that lists but cannot be read keeps its place, and the message
  // says which file and why.
  void anUnreadableFileIsToldWithItsReason() {
    Fixture f;
    ScratchFolder scratch;
    scratch.Write("a.txt", "1234");
    QCOMPARE(::symlink("removed.txt", (scratch / "b.txt").c_str()), 0);
    f.Load(scratch.path());
    QCOMPARE(f.Control<QListWidget>(kFileList)->count(), 2);
    QCOMPARE(f.prompter.messages,
             std::vector<std::string>{scratch / "b.txt" + "不存在！\n" + Reason(ENOENT)});
  }

  void aSaveThatFailsNamesTheFileAndTheReason() {
    Fixture f;
    ScratchFolder scratch;
    f.Tally(0, "0", "0", false);
    f.prompter.saveAnswers.push_back(scratch / "missing/A.txt");
    f.dlg.OnSave();
    QCOMPARE(f.prompter.messages,
             std::vector<std::string>{"写入失败的原因是:3\n" +
                                      scratch / "missing/A.txt: " + Reason(ENOENT)});
  }

  // A load sets 次数 to the number of loaded files; 至 is raised to it where it
  // was lower, so the first tally after a big load is not empty.
  void loadSetsTheRangeToTheLoadedFiles_data() {
    QTest::addColumn<int>("files");
    QTest::addColumn<QString>("upperBefore");
    QTest::addColumn<QString>("upperAfter");
    QTest::newRow("fewer files than 至") << 4 << QStringLiteral("100") << QStringLiteral("100");
    QTest::newRow("as many as 至") << 100 << QStringLiteral("100") << QStringLiteral("100");
    QTest::newRow("more files than 至") << 101 << QStringLiteral("100") << QStringLiteral("101");
    QTest::newRow("至 above them") << 101 << QStringLiteral("400") << QStringLiteral("400");
    QTest::newRow("至 far above them") << 101 << QStringLiteral("5000") << QStringLiteral("5000");
    QTest::newRow("non-numeric 至") << 4 << QStringLiteral("many") << QStringLiteral("4");
  }
  void loadSetsTheRangeToTheLoadedFiles() {
    QFETCH(int, files);
    QFETCH(QString, upperBefore);
    QFETCH(QString, upperAfter);
    Fixture f;
    ScratchFolder scratch;
    WriteNumberFiles(scratch, files);
    f.Control<QLineEdit>(kCountTo)->setText(upperBefore);
    f.Load(scratch.path());
    QCOMPARE(f.Control<QLineEdit>(kCountFrom)->text(), QString::number(files));
    QCOMPARE(f.Control<QLineEdit>(kCountTo)->text(), upperAfter);

    f.dlg.OnTally();
    QCOMPARE(f.dlg.Result(), std::string("1234 "));
  }

  void secondLoadRaisesTheRangeToAllLoadedFiles() {
    Fixture f;
    ScratchFolder first, second;
    WriteNumberFiles(first, 60);
    WriteNumberFiles(second, 60);
    f.Load(first.path());
    QCOMPARE(f.Control<QLineEdit>(kCountTo)->text(), QStringLiteral("100"));
    f.Load(second.path());
    QCOMPARE(f.Control<QLineEdit>(kCountFrom)->text(), QStringLiteral("120"));
    QCOMPARE(f.Control<QLineEdit>(kCountTo)->text(), QStringLiteral("120"));
  }

  // A count as high as 100000 shows whole in 次数 and 至, not cut to its last digits.
  void boundEditsShowSixDigits() {
    Fixture f;
    for (const char* name : {kCountFrom, kCountTo}) {
      auto* edit = f.Control<QLineEdit>(name);
      QStyleOptionFrame option;
      option.initFrom(edit);
      option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
      const QRect contents =
          edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
      const int kTextMargin = 2;  // QLineEdit's own, on either side of the text
      const int room = contents.width() - edit->textMargins().left() - edit->textMargins().right() -
                       2 * kTextMargin;
      QVERIFY2(edit->fontMetrics().horizontalAdvance(QStringLiteral("100000")) <= room, name);
    }
  }

  // The list shows each file by its name in the folder loaded, the whole
  // path in its tooltip; a long name is elided in the middle, and the list
  // never scrolls sideways.
  void fileListShowsNamesAndTheWholePathInTheTooltip() {
    Fixture f;
    ScratchFolder scratch;
    const std::string folder = "deep/folder";
    const std::string name = "a-rather-long-file-name-with-more-words-in-it-than-the-list-fits";
    scratch.Write(folder + "/" + name + "-1.txt", "1234");
    scratch.Write(folder + "/" + name + "-2.txt", "5678");
    f.Load(scratch / folder);
    auto* list = f.Control<QListWidget>(kFileList);
    QCOMPARE(list->textElideMode(), Qt::ElideMiddle);
    QCOMPARE(list->count(), 2);
    QCOMPARE(f.ListedPaths(), f.dlg.LoadedPaths());
    for (int row = 0; row < list->count(); ++row) {
      const QListWidgetItem* item = list->item(row);
      QCOMPARE(item->text(), QString::fromStdString(name + "-" + std::to_string(row + 1) + ".txt"));
      QCOMPARE(item->toolTip(), vextora::PathForDisplay(f.dlg.LoadedPaths()[std::size_t(row)]));
      QVERIFY(list->fontMetrics().horizontalAdvance(item->text()) > list->viewport()->width());
      QVERIFY(list->visualItemRect(item).width() <= list->viewport()->width());
    }
    QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
  }

  // Each chooser starts at the folder loaded last in this run, one that could
  // not be listed not counting; before the first load, where it always did.
  void choosersStartAtTheFolderLoadedLast() {
    Fixture f;
    ScratchFolder scratch;
    f.LoadExamples();
    f.Browse();             // cancelled
    f.dlg.OnFolderPairs();  // cancelled
    f.Load(scratch / "vanished");
    f.Browse();
    f.Load(scratch.path());
    f.dlg.OnFolderPairs();
    const std::vector<std::string> expected = {vextora::ChooserStartFolder(),
                                               kExamples,
                                               kExamples,
                                               kExamples,
                                               kExamples,
                                               kExamples,
                                               scratch.path()};
    QCOMPARE(f.prompter.folderStarts, expected);
  }

  // A path typed into 文件夹 loads on Enter as if it had been chosen; a file
  // there is told as no folder, in one line. Enter on the path a load put
  // there loads nothing again.
  void typedFolderLoadsOnEnter() {
    Fixture f;
    ScratchFolder scratch;
    const std::string file = scratch.Write("plain.txt", "1234");
    auto* edit = f.Control<QLineEdit>(kFolder);
    auto typeAndEnter = [edit, &f](const std::string& path) {
      edit->selectAll();
      QTest::keyClicks(edit, vextora::PathForDisplay(path));
      QTest::keyClick(edit, Qt::Key_Return);
      f.WaitForLoads();
    };
    typeAndEnter(kExamples + "/");
    QCOMPARE(f.dlg.LoadedPaths(), ExampleFiles());
    QCOMPARE(edit->text().toStdString(), kExamples);
    QCOMPARE(f.Control<QLineEdit>(kCountFrom)->text(), QStringLiteral("4"));
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(!f.dlg.IsLoading());
    QCOMPARE(f.dlg.LoadedPaths().size(), std::size_t{4});
    QVERIFY(f.prompter.messages.empty());

    typeAndEnter(file);
    QCOMPARE(f.prompter.messages, std::vector<std::string>{file + "不是文件夹！"});
    QCOMPARE(f.dlg.LoadedPaths().size(), std::size_t{4});
    QVERIFY(f.dlg.isVisible());

    // "~" is the home folder, as in the chooser.
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QByteArray::fromStdString(scratch.path()));
    scratch.Write("sub/b.txt", "5678");
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("~/sub/"));
    QTest::keyClick(edit, Qt::Key_Return);
    f.WaitForLoads();
    qputenv("HOME", home);
    QCOMPARE(f.dlg.LoadedPaths().back(), scratch / "sub/b.txt");
  }

  // Each command's keys work wherever the focus is, and its button's tooltip names them.
  void shortcutsRunTheirCommands_data() {
    QTest::addColumn<QString>("focus");
    for (const char* focus : {kQuit, kFolder, kFileList, kResultText, kCountTo, kStatType})
      QTest::newRow(focus) << QString::fromLatin1(focus);
  }
  void shortcutsRunTheirCommands() {
    QFETCH(QString, focus);
    Fixture f;
    ScratchFolder scratch;
    QVERIFY(f.Activate());
    f.Control<QWidget>(focus)->setFocus();
    auto press = [](int key) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);
    };
    f.prompter.folderAnswers.push_back(kExamples);
    press(Qt::Key_O);
    f.WaitForLoads();
    QCOMPARE(f.dlg.LoadedPaths(), ExampleFiles());
    f.Control<QLineEdit>(kCountFrom)->setText(QStringLiteral("4"));
    press(Qt::Key_Return);
    QCOMPARE(f.dlg.Result(), std::string("0415 1234 "));
    f.prompter.saveAnswers.push_back(scratch / "A.txt");
    press(Qt::Key_S);
    QCOMPARE(ReadBytes(scratch / "A.txt"), f.dlg.Result());
    press(Qt::Key_B);  // the batch's chooser, cancelled
    QCOMPARE(f.prompter.folderStarts.size(), std::size_t{2});
    QVERIFY(f.prompter.messages.empty());

    QCOMPARE(f.Control<QPushButton>(kBrowse)->toolTip(), QStringLiteral("载入文件夹 (Ctrl+O)"));
    QCOMPARE(f.Control<QPushButton>(kTally)->toolTip(), QStringLiteral("统计 (Ctrl+Return)"));
    QCOMPARE(f.Control<QPushButton>(kSave)->toolTip(), QStringLiteral("保存统计结果 (Ctrl+S)"));
  }

  // The Menu key and Shift+F10 open the window's menu from any control, also
  // where the platform turns the Menu key into the control's own context
  // menu event; a right click on an edit keeps the edit's menu.
  void menuKeysOpenTheWindowsMenuAnywhere_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("how");
    enum { kMenuKey, kShiftF10, kKeyboardEvent, kRightClick };
    for (const char* focus : {kQuit, kFolder, kFileList, kResultText, kCountFrom, kStatType}) {
      const QString name = QString::fromLatin1(focus);
      QTest::addRow("Menu key in %s", focus) << name << int(kMenuKey);
      QTest::addRow("Shift+F10 in %s", focus) << name << int(kShiftF10);
      QTest::addRow("keyboard menu event in %s", focus) << name << int(kKeyboardEvent);
    }
    QTest::newRow("right click in 1000") << QString(kFolder) << int(kRightClick);
  }
  void menuKeysOpenTheWindowsMenuAnywhere() {
    QFETCH(QString, focus);
    QFETCH(int, how);
    Fixture f;
    QVERIFY(f.Activate());
    f.Control<QWidget>(focus)->setFocus();
    QWidget* target = QApplication::focusWidget();
    const QString entry = FirstEntryOfMenuOpenedBy([how, target] {
      const QPoint center = target->rect().center();
      if (how == 0) QTest::keyClick(target, Qt::Key_Menu);
      if (how == 1) QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier);
      if (how >= 2) {
        QContextMenuEvent event(how == 2 ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse,
                                center, target->mapToGlobal(center));
        QApplication::sendEvent(target, &event);
      }
    });
    QCOMPARE(entry == QStringLiteral("目录统计"), how != 3);
    QVERIFY(!entry.isEmpty());
  }

  // Over the examples, whatever the type, range and headers, the window shows
  // what the naive count of their texts calls for.
  void tallyAgreesWithTheNaiveCount_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("lowerText");
    QTest::addColumn<QString>("upperText");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addColumn<bool>("headers");
    QTest::newRow("直码, 1-4, headers")
        << 0 << QStringLiteral("1") << QStringLiteral("4") << 1 << 4 << true;
    QTest::newRow("直码, 1-4, plain")
        << 0 << QStringLiteral("1") << QStringLiteral("4") << 1 << 4 << false;
    QTest::newRow("直码, 0-0, headers")
        << 0 << QStringLiteral("0") << QStringLiteral("0") << 0 << 0 << true;
    QTest::newRow("三定, 1-100, headers")
        << 1 << QStringLiteral("1") << QStringLiteral("100") << 1 << 100 << true;
    QTest::newRow("二定, 0-400, plain")
        << 2 << QStringLiteral("0") << QStringLiteral("400") << 0 << 400 << false;
    QTest::newRow("a single count")
        << 0 << QStringLiteral("3") << QStringLiteral("3") << 3 << 3 << true;
  }
  void tallyAgreesWithTheNaiveCount() {
    QFETCH(int, type);
    QFETCH(QString, lowerText);
    QFETCH(QString, upperText);
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(bool, headers);
    Fixture f;
    f.LoadExamples();
    f.Tally(type, lowerText, upperText, headers);
    const ExpectedTally expected = ReferenceTally(ExampleFiles(), type, lower, upper, headers);
    QCOMPARE(f.dlg.Result(), expected.text);
    QCOMPARE(f.Control<QLineEdit>(kCodeCount)->text(), QString::number(expected.codeCount));
    QCOMPARE(f.Control<QPlainTextEdit>(kResultText)->toPlainText(),
             vextora::TextForDisplay(expected.text));
    auto* progress = f.Control<QProgressBar>(kProgress);
    QCOMPARE(progress->value(), progress->maximum());
  }

  // The report's bytes over the examples, by hand: 0415 and 1234 are in all
  // four files, 3175 in three; 三定's "12*4" and "5*78" are in one, as written.
  void tallyListsTheNumbersOfEveryFile_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<bool>("headers");
    QTest::addColumn<std::string>("result");
    QTest::addColumn<int>("codeCount");
    QTest::newRow("in every file")
        << 0 << QStringLiteral("4") << false << std::string("0415 1234 ") << 2;
    QTest::newRow("in every file, headers")
        << 0 << QStringLiteral("4") << true << Header(4) + "0415 1234 " << 2;
    QTest::newRow("two counts run on")
        << 0 << QStringLiteral("3") << false << std::string("0415 1234 3175 ") << 3;
    QTest::newRow("two counts, headers") << 0 << QStringLiteral("3") << true
                                         << Header(4) + "0415 1234 \r\n" + Header(3) + "3175 " << 3;
    QTest::newRow("empty counts keep their headers")
        << 1 << QStringLiteral("1") << true
        << Header(4) + "\r\n" + Header(3) + "\r\n" + Header(2) + "\r\n" + Header(1) + "12*4 5*78 "
        << 2;
  }
  void tallyListsTheNumbersOfEveryFile() {
    QFETCH(int, type);
    QFETCH(QString, lower);
    QFETCH(bool, headers);
    QFETCH(std::string, result);
    QFETCH(int, codeCount);
    Fixture f;
    f.LoadExamples();
    f.Tally(type, lower, "4", headers);
    QCOMPARE(f.dlg.Result(), result);
    QCOMPARE(f.Control<QLineEdit>(kCodeCount)->text(), QString::number(codeCount));
  }

  // The edit shows the GBK bytes decoded; the bar counted the 10000 candidates.
  void tallyShowsTheResultDecoded() {
    Fixture f;
    f.LoadExamples();
    f.Tally(0, "4", "4", true);
    QCOMPARE(f.Control<QPlainTextEdit>(kResultText)->toPlainText(),
             QStringLiteral("出现 4 次的号码有:\n0415 1234 "));
    QCOMPARE(f.Control<QProgressBar>(kProgress)->maximum(), 10000);
  }

  void emptyRangeGivesNoCodes_data() {
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::newRow("above every count") << QStringLiteral("5") << QStringLiteral("100");
    QTest::newRow("above every count, 至 beyond 400")
        << QStringLiteral("5") << QStringLiteral("999999");
  }
  void emptyRangeGivesNoCodes() {
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    Fixture f;
    f.LoadExamples();
    f.Tally(0, lower, upper, false);
    QVERIFY(f.dlg.Result().empty());
    QCOMPARE(f.Control<QLineEdit>(kCodeCount)->text(), QStringLiteral("0"));
    QVERIFY(f.Control<QPlainTextEdit>(kResultText)->toPlainText().isEmpty());
  }

  // 号码 showed a file of the set, so it goes with it; the result stays.
  void clearEmptiesTheLoadedSetAndItsShownText() {
    Fixture f;
    f.LoadExamples();
    f.Control<QListWidget>(kFileList)->setCurrentRow(0);
    QVERIFY(!f.Control<QPlainTextEdit>(kNumbersText)->toPlainText().isEmpty());
    f.Tally(0, "4", "4", false);
    f.Control<QPushButton>(kClear)->click();
    QCOMPARE(f.Control<QListWidget>(kFileList)->count(), 0);
    QVERIFY(f.dlg.LoadedPaths().empty() && f.dlg.LoadedCodeSets().fileCount() == 0);
    QVERIFY(f.Control<QPlainTextEdit>(kNumbersText)->toPlainText().isEmpty());
    QCOMPARE(f.Control<QLineEdit>(kFolder)->text().toStdString(), kExamples);
    QCOMPARE(f.dlg.Result(), std::string("0415 1234 "));
  }

  // After a load, 清空 or a file removed, the result no longer says what the
  // loaded files hold: it is greyed, a line and the status bar say why, and
  // the analysis window's title too, until the next tally. Before any tally
  // there is nothing to mark.
  void aChangedSetMarksTheResultOutOfDate_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a second load")
        << QStringLiteral("load") << QStringLiteral("结果已过期：载入了新文件");
    QTest::newRow("清空") << QStringLiteral("clear") << QStringLiteral("结果已过期：清空了文件");
    QTest::newRow("a file removed")
        << QStringLiteral("remove") << QStringLiteral("结果已过期：移除了文件");
  }
  void aChangedSetMarksTheResultOutOfDate() {
    QFETCH(QString, change);
    QFETCH(QString, reason);
    Fixture f;
    ScratchFolder scratch;
    scratch.Write("z.txt", "1234 3175");
    auto* result = f.Control<QPlainTextEdit>(kResultText);
    auto* line = f.Control<QLabel>(QStringLiteral("staleNote"));
    const QColor fresh = result->palette().color(QPalette::Active, QPalette::Text);
    f.LoadExamples();
    QVERIFY(f.dlg.StaleReason().isEmpty());  // no result yet
    f.Tally(0, "3", "5", false);
    f.dlg.OnAnalysis();
    QCOMPARE(f.dlg.statusLine()->StateText(), QStringLiteral("已统计"));
    QCOMPARE(f.dlg.statusLine()->TallyText(), QStringLiteral("直码，次数 3 至 5，码数 3"));
    QVERIFY(!line->isVisible());

    if (change == "load") f.Load(scratch.path());
    if (change == "clear") f.Control<QPushButton>(kClear)->click();
    if (change == "remove") {
      auto menu = f.Control<vextora::FileList>(kFileList)->CreateFileMenu(0);
      menu->findChild<QAction*>(QStringLiteral("removeFile"))->trigger();
    }
    QCOMPARE(f.dlg.StaleReason(), reason);
    QVERIFY(line->isVisible());
    QCOMPARE(line->text(), reason);
    QCOMPARE(f.dlg.statusLine()->StateText(), reason);
    QCOMPARE(result->palette().color(QPalette::Active, QPalette::Text),
             result->palette().color(QPalette::Disabled, QPalette::Text));
    QVERIFY(f.dlg.analysisWindow()->windowTitle().endsWith(reason));
    QCOMPARE(f.dlg.Result(), std::string("0415 1234 3175 "));  // what 保存 writes stays

    // The next tally counts the set as it is now, and is current again.
    f.Tally(0, "1", "100", false);
    QVERIFY(f.dlg.StaleReason().isEmpty());
    QVERIFY(!line->isVisible());
    QCOMPARE(result->palette().color(QPalette::Active, QPalette::Text), fresh);
    QCOMPARE(f.dlg.analysisWindow()->windowTitle(), QStringLiteral("统计分析"));
    QCOMPARE(f.dlg.statusLine()->StateText(), QStringLiteral("已统计"));
    const ExpectedTally expected = ReferenceTally(f.dlg.LoadedPaths(), 0, 1, 100, false);
    QCOMPARE(f.dlg.Result(), expected.text);
    QCOMPARE(f.ListedPaths(), f.dlg.LoadedPaths());
  }

  // A tally with nothing loaded says so; it still lists every candidate, in no file.
  void aTallyOfNothingSaysSo() {
    Fixture f;
    f.Tally(0, "0", "0", false);
    QCOMPARE(f.dlg.statusLine()->currentMessage(),
             QStringLiteral("尚未载入号码文件：统计的是 0 个文件"));
    QCOMPARE(f.Control<QLineEdit>(kCodeCount)->text(), QStringLiteral("10000"));
  }

  void saveWritesTheTallysBytes() {
    Fixture f;
    ScratchFolder scratch;
    f.LoadExamples();
    f.Tally(0, "1", "4", true);
    f.Control<QPlainTextEdit>(kResultText)->setPlainText(QStringLiteral("typed over"));
    f.prompter.saveAnswers.push_back(scratch / "A.txt");
    f.Control<QPushButton>(kSave)->click();
    QVERIFY(!f.dlg.Result().empty());
    QCOMPARE(ReadBytes(scratch / "A.txt"), f.dlg.Result());
    QVERIFY(f.prompter.messages.empty());
  }

  void saveBeforeAnyTallyWritesAnEmptyFile() {
    Fixture f;
    ScratchFolder scratch;
    const std::string path = scratch.Write("A.txt", "old content");
    f.prompter.saveAnswers.push_back(path);
    f.dlg.OnSave();
    QVERIFY(std::filesystem::exists(path));
    QCOMPARE(std::filesystem::file_size(path), std::uintmax_t{0});
  }

  void cancelledSaveSaysNothing() {
    Fixture f;
    f.Tally(0, "0", "0", false);
    f.dlg.OnSave();  // no answer queued: the save dialog is cancelled
    QVERIFY(f.prompter.messages.empty());
  }

  void spinStepsWithinItsRange_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    QTest::newRow("up from 0") << QString(kCountFrom) << QStringLiteral("0") << int(Qt::Key_Up)
                               << QStringLiteral("1");
    QTest::newRow("down stops at 0")
        << QString(kCountFrom) << QStringLiteral("0") << int(Qt::Key_Down) << QStringLiteral("0");
    QTest::newRow("up past 400") << QString(kCountTo) << QStringLiteral("400") << int(Qt::Key_Up)
                                 << QStringLiteral("401");
    QTest::newRow("up stops at six digits") << QString(kCountTo) << QStringLiteral("999999")
                                            << int(Qt::Key_Up) << QStringLiteral("999999");
    QTest::newRow("up to 400") << QString(kCountTo) << QStringLiteral("399") << int(Qt::Key_Up)
                               << QStringLiteral("400");
    QTest::newRow("down from 100")
        << QString(kCountTo) << QStringLiteral("100") << int(Qt::Key_Down) << QStringLiteral("99");
    // 至 after a load of 500 files: the arrows step from there, not from 400.
    QTest::newRow("down from beyond 400")
        << QString(kCountTo) << QStringLiteral("500") << int(Qt::Key_Down) << QStringLiteral("499");
    QTest::newRow("up from beyond 400")
        << QString(kCountTo) << QStringLiteral("500") << int(Qt::Key_Up) << QStringLiteral("501");
    QTest::newRow("non-numeric counts as 0")
        << QString(kCountFrom) << QStringLiteral("abc") << int(Qt::Key_Up) << QStringLiteral("1");
    QTest::newRow("leading number read") << QString(kCountFrom) << QStringLiteral("12abc")
                                         << int(Qt::Key_Up) << QStringLiteral("13");
  }
  void spinStepsWithinItsRange() {
    QFETCH(QString, edit);
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(QString, after);
    // Once by the arrow key in the edit, once by the spin's own arrow.
    for (bool byKey : {true, false}) {
      Fixture f;
      auto* line = f.Control<QLineEdit>(edit);
      line->setText(start);
      if (byKey) {
        QTest::keyClick(line, Qt::Key(key));
      } else {
        const char* spin = edit == kCountFrom ? kCountFromSpin : kCountToSpin;
        const char* arrow = key == Qt::Key_Up ? "up" : "down";
        f.Control<vextora::CountSpin>(spin)->findChild<QToolButton*>(arrow)->click();
      }
      QCOMPARE(line->text(), after);
    }
  }

  // 次数 and 至 take the digits typed and nothing else, six at most.
  void boundEditsTakeDigitsOnly_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("digits") << QStringLiteral("42") << QStringLiteral("42");
    QTest::newRow("trailing text") << QStringLiteral("500x") << QStringLiteral("500");
    QTest::newRow("letters") << QStringLiteral("abc") << QString();
    QTest::newRow("a sign") << QStringLiteral("-3") << QStringLiteral("3");
    QTest::newRow("a space") << QStringLiteral("12 34") << QStringLiteral("1234");
    QTest::newRow("seven digits") << QStringLiteral("1234567") << QStringLiteral("123456");
  }
  void boundEditsTakeDigitsOnly() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    Fixture f;
    for (const char* name : {kCountFrom, kCountTo}) {
      auto* edit = f.Control<QLineEdit>(name);
      edit->clear();
      QTest::keyClicks(edit, typed);
      QCOMPARE(edit->text(), kept);
    }
  }

  // A range that can list nothing, or bounds that are no numbers, hold 统计
  // and 目录统计 back and say why, until they are put right.
  void aRangeThatCannotListHoldsTheTallyBack_data() {
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("problem");
    QTest::newRow("次数 above 至") << QStringLiteral("3") << QStringLiteral("2")
                                   << QStringLiteral("次数大于至，改正后才能统计");
    QTest::newRow("empty 次数") << QString() << QStringLiteral("2")
                                << QStringLiteral("次数和至要填数字，才能统计");
    QTest::newRow("empty 至") << QStringLiteral("1") << QString()
                              << QStringLiteral("次数和至要填数字，才能统计");
    QTest::newRow("text set from elsewhere") << QStringLiteral("abc") << QStringLiteral("x7")
                                             << QStringLiteral("次数和至要填数字，才能统计");
  }
  void aRangeThatCannotListHoldsTheTallyBack() {
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QFETCH(QString, problem);
    Fixture f;
    f.LoadExamples();
    f.Tally(0, "4", "4", false);
    f.SetRange(lower, upper);
    auto* note = f.Control<QLabel>(QStringLiteral("rangeNote"));
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), problem);
    for (const char* command : {kTally, kFolderPairs})
      QVERIFY2(!f.Control<QPushButton>(command)->isEnabled(), command);
    f.dlg.OnTally();
    QCOMPARE(f.dlg.Result(), std::string("0415 1234 "));  // the last tally's, untouched
    QCOMPARE(f.dlg.statusLine()->currentMessage(), problem);

    f.SetRange(QStringLiteral("3"), QStringLiteral("3"));
    QVERIFY(!note->isVisible());
    QVERIFY(f.Control<QPushButton>(kTally)->isEnabled());
    f.Control<QPushButton>(kTally)->click();
    QCOMPARE(f.dlg.Result(), std::string("3175 "));
  }

  void enterNeverClosesTheWindow() {
    Fixture f;
    for (const char* name : {kFolder, kCountFrom, kCountTo, kCodeCount}) {
      QTest::keyClick(f.Control<QLineEdit>(name), Qt::Key_Return);
      QVERIFY2(f.dlg.isVisible(), name);
    }
    QTest::keyClick(f.Control<QListWidget>(kFileList), Qt::Key_Enter);
    f.Control<QPushButton>(kQuit)->setFocus();  // as at start
    QTest::keyClick(f.Control<QPushButton>(kQuit), Qt::Key_Return);
    QVERIFY(f.dlg.isVisible());
    QCOMPARE(f.dlg.result(), 0);
  }

  void enterPressesTheFocusedButton() {
    Fixture f;
    auto* tally = f.Control<QPushButton>(kTally);
    tally->setFocus();
    QTest::keyClick(tally, Qt::Key_Return);
    // Every candidate, in no file.
    QCOMPARE(f.Control<QLineEdit>(kCodeCount)->text(), QStringLiteral("10000"));
  }

  // Esc never closes the window, wherever the focus is, nor does a Space
  // typed at once; 退出, Ctrl+Q and the close box do.
  void onlyQuitAndTheCloseBoxClose_data() {
    QTest::addColumn<QString>("how");
    for (const char* how : {"退出", "Ctrl+Q", "close box"}) QTest::newRow(how) << QString(how);
  }
  void onlyQuitAndTheCloseBoxClose() {
    QFETCH(QString, how);
    Fixture f;
    QVERIFY(f.Activate());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    for (const char* name : {kFolder, kQuit, kFileList, kResultText, kCountFrom, kStatType}) {
      f.Control<QWidget>(name)->setFocus();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      QVERIFY2(f.dlg.isVisible(), name);
    }
    QCOMPARE(f.Control<QPushButton>(kQuit)->toolTip(), QStringLiteral("退出 (Ctrl+Q)"));

    if (how == "退出") f.Control<QPushButton>(kQuit)->click();
    if (how == "Ctrl+Q")
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    if (how == "close box") f.dlg.close();
    QVERIFY(!f.dlg.isVisible());
    QCOMPARE(f.dlg.result(), int(QDialog::Rejected));
  }

  void contextMenuOpensTheAboutBox() {
    Fixture f;
    const auto menu = f.dlg.CreateContextMenu();
    const QList<QAction*> actions = menu->actions();
    QCOMPARE(actions.size(), 5);
    QCOMPARE(actions[0]->text(), QStringLiteral("目录统计"));
    QCOMPARE(actions[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
    QCOMPARE(actions[1]->text(), QStringLiteral("统计分析"));
    QCOMPARE(actions[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    QVERIFY(actions[2]->menu());  // the recent folders, none yet in this run
    QVERIFY(!actions[2]->isEnabled());
    QVERIFY(actions[3]->isSeparator());
    QCOMPARE(actions[4]->text(), QStringLiteral("关于 Vextora(&A)..."));

    QString caption;
    QTimer::singleShot(0, [&caption] {
      if (auto* about = qobject_cast<vextora::CAboutBox*>(QApplication::activeModalWidget())) {
        caption = about->windowTitle();
        about->findChild<QPushButton*>(QStringLiteral("1"))->click();
      }
    });
    actions[4]->trigger();
    QCOMPARE(caption, QStringLiteral("关于 Vextora"));
  }

  void aboutBoxShowsNameAndVersion() {
    vextora::CAboutBox about;
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("version"))->text(),
             QStringLiteral("Vextora 1.0 版"));
    QVERIFY(!about.findChild<QLabel*>(QStringLiteral("rights"))->text().isEmpty());
    QVERIFY(!about.findChild<QLabel*>(QStringLiteral("icon"))->pixmap().isNull());
    QCOMPARE(about.findChild<QPushButton*>(QStringLiteral("1"))->text(), QStringLiteral("确定"));
  }
};

QTEST_MAIN(TallyDlgTest)
#include "tally_dlg_test.moc"
