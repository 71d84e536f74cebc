#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include "analysis/folder_pairs.h"
#include "app/display_text.h"
#include "app/tally_dlg.h"
#include "app/tally_dlg_ids.h"
#include "files/text_file.h"
#include "support/never_listed.h"
#include "support/recording_prompter.h"
#include "support/scratch_folder.h"
#include "tally_dlg_fixture.h"

using vextora::CTallyDlg;
using vextora::kFolderPairsDoneMessage;
using vextora::kStatTypes;
using vextora::StatType;
using vextora::testing::EveryCandidateBut;
using vextora::testing::NamesIn;
using vextora::testing::ReadBytes;
using vextora::testing::RecordingPrompter;
using vextora::testing::ScratchFolder;
using namespace vextora::tally_ids;

namespace {

const char* const kPairsCommands[] = {kBrowse, kTally, kFileList, kClear, kFolderPairs};

// A recorder that lets the test act while a message is up. The batch's worker
// waits for every message, so whatever onShow sees is the window mid-batch.
// With holdQuestions, a question stays open as a message box does, events
// and all, until the window withdraws it or the test releases it.
class PausingPrompter : public RecordingPrompter {
 public:
  std::function<void(const std::string& text)> onShow;
  bool holdQuestions = false;
  bool withdrawn = false;

  void Show(const std::string& text) override {
    RecordingPrompter::Show(text);
    if (onShow) onShow(text);
  }

  bool AskYesNo(const std::string& text) override {
    if (!holdQuestions) return RecordingPrompter::AskYesNo(text);
    questions.push_back(text);
    QEventLoop open;
    questionLoop_ = &open;
    open.exec();
    questionLoop_ = nullptr;
    return false;
  }

  void WithdrawQuestion() override {
    withdrawn = true;
    Release();
  }

  bool Asking() const { return questionLoop_ != nullptr; }

  // Ends the open question unanswered.
  void Release() {
    if (questionLoop_) questionLoop_->quit();
  }

 private:
  QEventLoop* questionLoop_ = nullptr;
};

// The message of X_Y.txt, which cannot be written because a folder has its name.
std::string WriteFailedOverFolder(const ScratchFolder& folder) {
  return "写入失败的原因是:" + vextora::CauseNumber(vextora::FileCauseFromErrno(EISDIR)) + "\n" +
         folder / "X_Y.txt" + ": Is a directory";
}

// The lines the batch appends to the result edit for these files of folder.
QString ResultLines(const ScratchFolder& folder, const std::vector<std::string>& names) {
  QString lines;
  for (const std::string& name : names) lines += vextora::PathForDisplay(folder / name) + "\n";
  return lines;
}

// Three sub-folders whose first pair, X_Y, cannot be written: a folder has
// taken its name. Its message holds the batch after the first pair.
void WriteThreeFoldersFirstPairBlocked(const ScratchFolder& folder) {
  folder.Write("X/x.txt", "1234");
  folder.Write("Y/y.txt", "1234");
  folder.Write("Z/z.txt", "1234");
  std::filesystem::create_directory(folder / "X_Y.txt");
}

// The window with a recorder that lets the test act mid-batch, and the
// batch's end signal counted.
struct Fixture : vextora::testing::DialogFixture<PausingPrompter> {
  QSignalSpy finished{&dlg, &CTallyDlg::folderPairsFinished};

  // Answers the chooser with folder, starts the batch and waits for its end.
  bool RunPairs(const std::string& folder) {
    prompter.folderAnswers.push_back(folder);
    dlg.OnFolderPairs();
    return WaitForEnd();
  }

  bool WaitForEnd() { return finished.count() > 0 || finished.wait(30000); }

  QString ResultText() { return Control<QPlainTextEdit>(kResultText)->toPlainText(); }

  QAction* MenuEntry(QMenu& menu) {
    for (QAction* action : menu.actions()) {
      if (action->text() == QStringLiteral("目录统计")) return action;
    }
    qFatal("menu entry missing");
  }

  // Whether every command that uses the loaded set or the lists is enabled.
  bool PairsCommandsEnabled() {
    bool enabled = MenuEntry(*dlg.CreateContextMenu())->isEnabled();
    for (const char* name : kPairsCommands)
      enabled = enabled && Control<QWidget>(name)->isEnabled();
    return enabled;
  }
  // Whether every one of them is disabled.
  bool PairsCommandsDisabled() {
    bool disabled = !MenuEntry(*dlg.CreateContextMenu())->isEnabled();
    for (const char* name : kPairsCommands)
      disabled = disabled && !Control<QWidget>(name)->isEnabled();
    return disabled;
  }
};

}  // namespace

class FolderPairsDlgTest : public QObject {
  Q_OBJECT

 private slots:
  void workedExampleThroughTheWindow() {
    Fixture f;
    ScratchFolder folder;
    folder.Write("A/a.txt", "1234 5678");
    folder.Write("B/b.txt", "1234 0000");
    f.SetRange("1", "2");
    QVERIFY(f.RunPairs(folder.path()));

    QCOMPARE(ReadBytes(folder / "A_B.txt"), std::string("1234 0000 5678"));
    QCOMPARE(ReadBytes(folder / "all_code.txt"),
             EveryCandidateBut(StatType::Direct, {"0000", "1234", "5678"}));
    QCOMPARE(f.ResultText(), ResultLines(folder, {"A_B.txt"}));
    QCOMPARE(f.prompter.messages, std::vector<std::string>{kFolderPairsDoneMessage});
    auto* progress = f.Control<QProgressBar>(kProgress);
    QCOMPARE(progress->minimum(), 0);
    QCOMPARE(progress->maximum(), 1);
    QCOMPARE(progress->value(), 1);
    QVERIFY(!f.dlg.IsFolderPairsRunning());
    QVERIFY(f.PairsCommandsEnabled());
  }

  void pairsComeInNameOrderFirstNameEarlier() {
    Fixture f;
    ScratchFolder folder;
    for (const char* name : {"Z", "X", "Y"}) folder.Write(std::string(name) + "/n.txt", "1234");
    f.SetRange("2", "2");
    QVERIFY(f.RunPairs(folder.path()));

    QCOMPARE(f.ResultText(), ResultLines(folder, {"X_Y.txt", "X_Z.txt", "Y_Z.txt"}));
    for (const char* pair : {"X_Y.txt", "X_Z.txt", "Y_Z.txt"}) {
      QCOMPARE(ReadBytes(folder / pair), std::string("1234"));
    }
    QCOMPARE(f.Control<QProgressBar>(kProgress)->maximum(), 3);
    QCOMPARE(f.Control<QProgressBar>(kProgress)->value(), 3);
  }

  void fewerThanTwoSubFoldersWriteOnlyEveryCandidate_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("none") << 0 << QStringList{};
    QTest::newRow("files only in the folder itself") << 1 << QStringList{"a.txt"};
    QTest::newRow("one sub-folder") << 2 << QStringList{"A/a.txt"};
    QTest::newRow("one sub-folder beside a dotted one") << 0 << QStringList{"A/a.txt", "b.c/b.txt"};
  }
  void fewerThanTwoSubFoldersWriteOnlyEveryCandidate() {
    QFETCH(int, type);
    QFETCH(QStringList, files);
    Fixture f;
    ScratchFolder folder;
    std::set<std::string> names = {"all_code.txt"};
    for (const QString& file : files) {
      folder.Write(file.toStdString(), "1234");
      names.insert(file.section('/', 0, 0).toStdString());
    }
    f.Control<QComboBox>(kStatType)->setCurrentIndex(type);
    QVERIFY(f.RunPairs(folder.path()));

    QCOMPARE(NamesIn(folder.path()), std::vector<std::string>(names.begin(), names.end()));
    QCOMPARE(ReadBytes(folder / "all_code.txt"),
             EveryCandidateBut(kStatTypes.at(static_cast<std::size_t>(type))));
    QVERIFY(f.ResultText().isEmpty());
    QCOMPARE(f.prompter.messages, std::vector<std::string>{kFolderPairsDoneMessage});
    auto* progress = f.Control<QProgressBar>(kProgress);
    QCOMPARE(progress->value(), progress->maximum());  // full, never a busy bar
  }

  void pairFileFollowsTheRange_data() {
    QTest::addColumn<bool>("emptyFolders");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<bool>("listsEverything");
    QTest::addColumn<QString>("pairText");
    QTest::newRow("empty sub-folders, range with 0") << true << "0"
                                                     << "100" << true << "";
    QTest::newRow("empty sub-folders, range without 0") << true << "1"
                                                        << "2" << false << "";
    QTest::newRow("range above every count") << false << "5"
                                             << "9" << false << "";
    QTest::newRow("lower above upper") << false << "2"
                                       << "1" << false << "";
    QTest::newRow("non-numeric upper") << false << "1"
                                       << "many" << false << "";
    QTest::newRow("both files only") << false << "2"
                                     << "2" << false << "1234";
  }
  void pairFileFollowsTheRange() {
    QFETCH(bool, emptyFolders);
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QFETCH(bool, listsEverything);
    QFETCH(QString, pairText);
    Fixture f;
    ScratchFolder folder;
    if (emptyFolders) {
      std::filesystem::create_directory(folder / "A");
      std::filesystem::create_directory(folder / "B");
    } else {
      folder.Write("A/a.txt", "1234 5678");
      folder.Write("B/b.txt", "1234 0000");
    }
    f.SetRange(lower, upper);
    QVERIFY(f.RunPairs(folder.path()));

    std::string expected = pairText.toStdString();
    if (listsEverything) {
      expected = EveryCandidateBut(StatType::Direct);
      expected.pop_back();  // no trailing space in a pair file
    }
    QCOMPARE(ReadBytes(folder / "A_B.txt"), expected);
    QVERIFY(std::filesystem::is_regular_file(folder / "A_B.txt"));
    QCOMPARE(ReadBytes(folder / "all_code.txt"),
             listsEverything ? std::string()
                             : EveryCandidateBut(StatType::Direct, {pairText.toStdString()}));
    QCOMPARE(f.ResultText(), ResultLines(folder, {"A_B.txt"}));
  }

  void aFolderNameWithADotIsNotPaired() {
    Fixture f;
    ScratchFolder folder;
    for (const char* file : {"A/a.txt", "B/b.txt", "old.data/o.txt", ".hidden/h.txt"}) {
      folder.Write(file, "1234");
    }
    QVERIFY(f.RunPairs(folder.path()));

    QCOMPARE(f.ResultText(), ResultLines(folder, {"A_B.txt"}));
    QCOMPARE(NamesIn(folder.path()), (std::vector<std::string>{".hidden", "A", "A_B.txt", "B",
                                                               "all_code.txt", "old.data"}));
    QCOMPARE(f.Control<QProgressBar>(kProgress)->maximum(), 1);
  }

  void collidingNamesGetANumberAndBothResultsCount() {
    Fixture f;
    ScratchFolder folder;
    // (a, b_c) and later (a_b, c) both join to a_b_c.
    folder.Write("a/n.txt", "1111");
    folder.Write("b_c/n.txt", "1111");
    folder.Write("a_b/n.txt", "2222");
    folder.Write("c/n.txt", "2222");
    f.SetRange("2", "2");
    QVERIFY(f.RunPairs(folder.path()));

    QCOMPARE(ReadBytes(folder / "a_b_c.txt"), std::string("1111"));
    QCOMPARE(ReadBytes(folder / "a_b_c(2).txt"), std::string("2222"));
    QCOMPARE(ReadBytes(folder / "all_code.txt"),
             EveryCandidateBut(StatType::Direct, {"1111", "2222"}));
    QCOMPARE(f.ResultText(), ResultLines(folder, {"a_a_b.txt", "a_b_c.txt", "a_c.txt",
                                                  "a_b_b_c.txt", "a_b_c(2).txt", "b_c_c.txt"}));
  }

  void anUnwritablePairFileIsToldAndTheBatchGoesOn() {
    Fixture f;
    ScratchFolder folder;
    WriteThreeFoldersFirstPairBlocked(folder);
    f.SetRange("2", "2");
    QVERIFY(f.RunPairs(folder.path()));

    QCOMPARE(f.prompter.messages,
             (std::vector<std::string>{WriteFailedOverFolder(folder), kFolderPairsDoneMessage}));
    QVERIFY(std::filesystem::is_directory(folder / "X_Y.txt"));
    QCOMPARE(ReadBytes(folder / "X_Z.txt"), std::string("1234"));
    QCOMPARE(ReadBytes(folder / "Y_Z.txt"), std::string("1234"));
    QCOMPARE(ReadBytes(folder / "all_code.txt"), EveryCandidateBut(StatType::Direct, {"1234"}));
    QCOMPARE(f.ResultText(), ResultLines(folder, {"X_Y.txt", "X_Z.txt", "Y_Z.txt"}));
  }

  // Every pair file of a batch lists the same range: a change of the edits
  // mid-batch (they are disabled, but a program may still set them) is not read.
  void theRangeIsTakenOnceAtTheStart() {
    Fixture f;
    ScratchFolder folder;
    WriteThreeFoldersFirstPairBlocked(folder);
    f.SetRange("2", "2");
    f.prompter.onShow = [&](const std::string& text) {
      if (text == WriteFailedOverFolder(folder)) f.SetRange("9", "9");
    };
    QVERIFY(f.RunPairs(folder.path()));

    QCOMPARE(ReadBytes(folder / "X_Z.txt"), std::string("1234"));
    QCOMPARE(ReadBytes(folder / "Y_Z.txt"), std::string("1234"));
    QCOMPARE(ReadBytes(folder / "all_code.txt"), EveryCandidateBut(StatType::Direct, {"1234"}));
  }

  void theLoadedSetAndTheLastResultSurviveTheBatch() {
    Fixture f;
    ScratchFolder folder;
    folder.Write("A/a.txt", "1234 5678");
    folder.Write("B/b.txt", "1234 0000");
    f.LoadExamples();
    f.SetRange("4", "4");
    f.dlg.OnTally();
    const std::vector<std::string> paths = f.dlg.LoadedPaths();
    const vextora::CodeCounts counts = f.dlg.LoadedCodeSets().counts();
    QCOMPARE(f.dlg.Result(), std::string("0415 1234 "));

    f.SetRange("1", "2");
    QVERIFY(f.RunPairs(folder.path()));

    QCOMPARE(ReadBytes(folder / "A_B.txt"), std::string("1234 0000 5678"));
    QCOMPARE(f.dlg.LoadedPaths(), paths);
    QCOMPARE(f.dlg.LoadedCodeSets().counts(), counts);
    QCOMPARE(f.Control<QListWidget>(kFileList)->count(), 4);
    QCOMPARE(f.dlg.Result(), std::string("0415 1234 "));
    QCOMPARE(f.Control<QLineEdit>(kCodeCount)->text(), QStringLiteral("2"));
    // The first path starts a line of its own after the tally's text.
    QCOMPARE(f.ResultText(), "0415 1234 \n" + ResultLines(folder, {"A_B.txt"}));

    f.prompter.saveAnswers.push_back(folder / "saved.txt");
    f.dlg.OnSave();
    QCOMPARE(ReadBytes(folder / "saved.txt"), std::string("0415 1234 "));
  }

  void commandsAreDisabledWhileTheBatchRuns() {
    Fixture f;
    ScratchFolder folder;
    WriteThreeFoldersFirstPairBlocked(folder);
    f.prompter.folderAnswers.push_back(folder.path());
    bool sawRunning = false;
    bool sawDisabled = false;
    bool secondStartIgnored = false;
    QString title;
    f.prompter.onShow = [&](const std::string& text) {
      if (text != WriteFailedOverFolder(folder)) return;
      sawRunning = f.dlg.IsFolderPairsRunning();
      sawDisabled = f.PairsCommandsDisabled();
      // The type, the range and the header box fed the batch; save did not.
      for (const char* name :
           {kCountFrom, kCountFromSpin, kCountTo, kCountToSpin, kShowCounts, kStatType}) {
        sawDisabled = sawDisabled && !f.Control<QWidget>(name)->isEnabled();
      }
      sawDisabled = sawDisabled && f.Control<QWidget>(kSave)->isEnabled();
      title = f.dlg.windowTitle();
      f.prompter.folderAnswers.push_back(folder.path());
      f.dlg.OnFolderPairs();
      secondStartIgnored = f.prompter.folderAnswers.size() == 1;
    };
    f.Control<QPushButton>(kFolderPairs)->click();
    QVERIFY(f.WaitForEnd());

    QVERIFY(sawRunning);
    QVERIFY(sawDisabled);
    QVERIFY(secondStartIgnored);
    // The pair being written, X_Y, is the first of three.
    QCOMPARE(title, QStringLiteral("号码Vextora统计 - 目录统计 第 1/3 对"));
    QCOMPARE(f.dlg.windowTitle(), QStringLiteral("号码Vextora统计"));
    for (const char* name : {kCountFrom, kCountTo, kShowCounts, kStatType}) {
      QVERIFY(f.Control<QWidget>(name)->isEnabled());
    }
    QVERIFY(!f.dlg.IsFolderPairsRunning());
    QVERIFY(f.PairsCommandsEnabled());
    QCOMPARE(f.finished.count(), 1);
    QVERIFY(f.Control<QWidget>(kFolderPairs)->isVisible());
  }

  void theMenuEntryRunsTheBatch() {
    Fixture f;
    ScratchFolder folder;
    folder.Write("A/a.txt", "1234");
    folder.Write("B/b.txt", "1234");
    f.SetRange("2", "2");
    f.prompter.folderAnswers.push_back(folder.path());
    const auto menu = f.dlg.CreateContextMenu();
    f.MenuEntry(*menu)->trigger();
    QVERIFY(f.WaitForEnd());
    QCOMPARE(ReadBytes(folder / "A_B.txt"), std::string("1234"));
    QCOMPARE(f.prompter.messages, std::vector<std::string>{kFolderPairsDoneMessage});
  }

  void aCancelledChooserChangesNothing() {
    Fixture f;
    f.Control<QComboBox>(kStatType)->setCurrentIndex(2);
    f.Control<QPlainTextEdit>(kResultText)->setPlainText(QStringLiteral("before"));
    f.dlg.OnFolderPairs();  // no answer queued: the chooser is cancelled
    QVERIFY(!f.dlg.IsFolderPairsRunning());
    QCoreApplication::processEvents();
    QCOMPARE(f.finished.count(), 0);
    QCOMPARE(f.ResultText(), QStringLiteral("before"));
    QCOMPARE(f.Control<QProgressBar>(kProgress)->value(), 0);
    QVERIFY(f.PairsCommandsEnabled());
    QVERIFY(f.prompter.messages.empty());
  }

  void closingDuringTheBatchStopsItThenCloses_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("close box") << QStringLiteral("close");
    QTest::newRow("退出") << QStringLiteral("quit");
  }
  void closingDuringTheBatchStopsItThenCloses() {
    QFETCH(QString, how);
    Fixture f;
    ScratchFolder folder;
    WriteThreeFoldersFirstPairBlocked(folder);
    f.prompter.yesNoAnswers.push_back(true);
    bool openWhileStopping = false;
    f.prompter.onShow = [&](const std::string& text) {
      if (text != WriteFailedOverFolder(folder)) return;
      if (how == "close") f.dlg.close();
      if (how == "quit") f.Control<QPushButton>(kQuit)->click();
      openWhileStopping = f.dlg.isVisible();
    };
    QVERIFY(f.RunPairs(folder.path()));

    QCOMPARE(f.prompter.questions, std::vector<std::string>{vextora::kStopPairsQuestion});
    QVERIFY(openWhileStopping);
    QVERIFY(!f.dlg.isVisible());
    QCOMPARE(f.dlg.result(), int(QDialog::Rejected));
    QVERIFY(!f.dlg.IsFolderPairsRunning());
    // Stopped once the pairs under way were in place (here every pair, since
    // they share one sync): no all_code.txt, and the user is told so.
    QCOMPARE(NamesIn(folder.path()),
             (std::vector<std::string>{"X", "X_Y.txt", "X_Z.txt", "Y", "Y_Z.txt", "Z"}));
    QCOMPARE(f.prompter.messages,
             (std::vector<std::string>{
                 WriteFailedOverFolder(folder),
                 "目录统计已停止：写出了 2 个目录对的结果文件，all_code.txt 未写出。"}));
  }

  // Esc asks the same; agreed, the batch stops after the pairs under way and
  // says so, and the window stays.
  void escapeStopsTheBatchAndKeepsTheWindow() {
    Fixture f;
    ScratchFolder folder;
    WriteThreeFoldersFirstPairBlocked(folder);
    f.prompter.yesNoAnswers.push_back(true);
    f.prompter.onShow = [&](const std::string& text) {
      if (text == WriteFailedOverFolder(folder)) QTest::keyClick(&f.dlg, Qt::Key_Escape);
    };
    QVERIFY(f.RunPairs(folder.path()));

    QCOMPARE(f.prompter.questions, std::vector<std::string>{vextora::kStopPairsQuestion});
    QVERIFY(f.dlg.isVisible());
    QVERIFY(!f.dlg.IsFolderPairsRunning());
    QVERIFY(f.PairsCommandsEnabled());
    QCOMPARE(NamesIn(folder.path()),
             (std::vector<std::string>{"X", "X_Y.txt", "X_Z.txt", "Y", "Y_Z.txt", "Z"}));
    QCOMPARE(f.prompter.messages,
             (std::vector<std::string>{
                 WriteFailedOverFolder(folder),
                 "目录统计已停止：写出了 2 个目录对的结果文件，all_code.txt 未写出。"}));
  }

  // A batch that ends while the question to stop it is open takes the
  // question with it: closing then closes the window; after Esc the end is
  // told as usual. Nothing is shown on top of the question.
  void theStopQuestionGoesWhenTheBatchEndsBehindIt_data() {
    QTest::addColumn<bool>("closing");
    QTest::newRow("close box") << true;
    QTest::newRow("Esc") << false;
  }
  void theStopQuestionGoesWhenTheBatchEndsBehindIt() {
    QFETCH(bool, closing);
    Fixture f;
    ScratchFolder folder;
    WriteThreeFoldersFirstPairBlocked(folder);
    f.prompter.holdQuestions = true;
    std::vector<std::string> shownWhileAsking;
    f.prompter.onShow = [&](const std::string& text) {
      if (f.prompter.Asking()) shownWhileAsking.push_back(text);
      if (text != WriteFailedOverFolder(folder)) return;
      // Handled after this message, before the batch's end, which the
      // worker reports later: the question opens while the batch runs.
      QMetaObject::invokeMethod(
          &f.dlg,
          [&] {
            if (closing) {
              f.dlg.close();
            } else {
              QTest::keyClick(&f.dlg, Qt::Key_Escape);
            }
          },
          Qt::QueuedConnection);
    };
    // Were the question left open, the test would wait on it for ever.
    connect(&f.dlg, &CTallyDlg::folderPairsFinished, [&] { f.prompter.Release(); });
    QVERIFY(f.RunPairs(folder.path()));

    QCOMPARE(f.prompter.questions, std::vector<std::string>{vextora::kStopPairsQuestion});
    QVERIFY(f.prompter.withdrawn);
    QCOMPARE(shownWhileAsking, std::vector<std::string>{});
    QVERIFY(std::filesystem::exists(folder / "all_code.txt"));
    QCOMPARE(f.dlg.isVisible(), !closing);
    QCOMPARE(f.finished.count(), 1);
    std::vector<std::string> expected = {WriteFailedOverFolder(folder)};
    if (!closing) expected.push_back(kFolderPairsDoneMessage);
    QCOMPARE(f.prompter.messages, expected);
  }

  void closingDeclinedLetsTheBatchRunToItsEnd() {
    Fixture f;
    ScratchFolder folder;
    WriteThreeFoldersFirstPairBlocked(folder);
    f.prompter.yesNoAnswers.push_back(false);
    f.prompter.onShow = [&](const std::string& text) {
      if (text == WriteFailedOverFolder(folder)) f.dlg.close();
    };
    QVERIFY(f.RunPairs(folder.path()));

    QCOMPARE(f.prompter.questions, std::vector<std::string>{vextora::kStopPairsQuestion});
    QVERIFY(f.dlg.isVisible());
    QVERIFY(std::filesystem::exists(folder / "all_code.txt"));
    QCOMPARE(f.prompter.messages,
             (std::vector<std::string>{WriteFailedOverFolder(folder), kFolderPairsDoneMessage}));
  }

  // While another batch writes into the folder, the window's does nothing
  // and says why.
  void aFolderAnotherBatchWritesInIsRefused() {
    Fixture f;
    ScratchFolder folder;
    folder.Write("A/a.txt", "1234");
    folder.Write("B/b.txt", "5678");
    bool ended = false;
    vextora::FolderPairsHooks hooks;
    hooks.onProgress = [&](std::int64_t, std::int64_t) {
      if (!ended) ended = f.RunPairs(folder.path());
    };
    vextora::RunFolderPairs(folder.path(), StatType::Direct, {1, 1}, hooks);

    QVERIFY(ended);
    QCOMPARE(f.prompter.messages, std::vector<std::string>{"另一个目录统计正在向" + folder.path() +
                                                           "写入结果，请等它结束后再试！"});
    QCOMPARE(f.ResultText(), QString());
    QVERIFY(f.PairsCommandsEnabled());
    QCOMPARE(ReadBytes(folder / "A_B.txt"), std::string("1234 5678"));  // the other batch's
  }

  void destroyingTheWindowDuringTheBatchEndsIt() {
    PausingPrompter prompter;
    auto dlg = std::make_unique<CTallyDlg>(prompter);
    dlg->show();
    ScratchFolder folder;
    WriteThreeFoldersFirstPairBlocked(folder);
    bool destroyed = false;
    prompter.onShow = [&](const std::string&) {
      dlg.reset();  // stops the batch and waits for its thread
      destroyed = true;
    };
    prompter.folderAnswers.push_back(folder.path());
    dlg->OnFolderPairs();
    QTRY_VERIFY_WITH_TIMEOUT(destroyed, 30000);

    // The worker has ended with the window: what it had queued never runs,
    // and nothing after the pairs under way was written.
    QCoreApplication::processEvents();
    QCOMPARE(NamesIn(folder.path()),
             (std::vector<std::string>{"X", "X_Y.txt", "X_Z.txt", "Y", "Y_Z.txt", "Z"}));
    QCOMPARE(prompter.messages, std::vector<std::string>{WriteFailedOverFolder(folder)});
  }
};

QTEST_MAIN(FolderPairsDlgTest)
#include "folder_pairs_dlg_test.moc"
