/*
 * Drives a CFolderPicker over real folders on disk and checks what it shows, accepts and creates.
 * A test sets the path box or the tree's current index, then calls OnOKButton and reads the
 * result, GetFolderPath, the prompter's record and the disk. Answers to yes/no questions are
 * queued on the prompter before OK is pressed. Many tests share a Fixture that shows the picker on
 * its scratch folder; those that need another start folder or Browse build their own.
 */
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <filesystem>

#include "app/folder_picker.h"
#include "app/folder_tree_model.h"
#include "support/recording_prompter.h"
#include "support/scratch_folder.h"

using vextora::CFolderPicker;
using vextora::FolderTreeModel;
using vextora::testing::RecordingPrompter;
using vextora::testing::ScratchFolder;

namespace {

// 测试 in GBK: no UTF-8, so Qt's own file classes cannot name it.
const std::string kGbkName = "\xB2\xE2\xCA\xD4";

// A chooser over a scratch folder, shown on the offscreen screen.
struct Fixture {
  // Order matters: the picker takes the scratch path and a reference to the prompter, so both are
  // built before it and destroyed after it.
  ScratchFolder scratch;
  RecordingPrompter prompter;
  CFolderPicker picker{QStringLiteral("请选择目录"), QStringLiteral("选择配置文件目录"),
                       scratch.path(), nullptr, prompter};

  Fixture() { picker.show(); }

  // Found by object name, so a renamed box gives null, which the tests would dereference.
  QLineEdit* Box() { return picker.findChild<QLineEdit*>(QStringLiteral("14148")); }
  QTreeView* Tree() { return picker.findChild<QTreeView*>(QStringLiteral("tree")); }
  FolderTreeModel* Model() { return qobject_cast<FolderTreeModel*>(Tree()->model()); }
  QPushButton* Ok() { return picker.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok); }
  // The path is read as UTF-8, so a name in GBK bytes cannot be typed this way.
  void Type(const std::string& path) { Box()->setText(QString::fromStdString(path)); }

  // The names the tree shows under the scratch folder, once the user opened it.
  QStringList ShownInScratch() {
    // Relies on the start folder still being current, so call this before selecting anything else
    // in the tree.
    const QModelIndex folder = Tree()->currentIndex();
    // The rows are counted straight after this, with no event loop in between, so the children
    // must be there as soon as the folder is expanded.
    Tree()->expand(folder);
    QStringList names;
    for (int row = 0; row < Model()->rowCount(folder); ++row) {
      names << Model()->index(row, 0, folder).data().toString();
    }
    return names;
  }
};

// Goes by the raw bytes of the path, so GBK names work too; a missing path gives false.
bool IsFolder(const std::string& path) { return std::filesystem::is_directory(path); }

}  // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the table for
// its namesake, which then runs once per row.
class FolderPickerTest : public QObject {
  Q_OBJECT

 private slots:
  void startsOnItsStartFolder() {
    Fixture f;
    QCOMPARE(f.picker.windowTitle(), QStringLiteral("请选择目录"));
    QCOMPARE(f.Box()->text().toStdString(), f.scratch.path());
    QVERIFY(f.Ok()->isEnabled());
  }

  // Twenty folders before the start's branch push it well below the first
  // rows, and twenty after leave room to centre it.
  void deepStartFolderIsSelectedAndCentredOnceShown() {
    ScratchFolder scratch;
    for (int i = 0; i < 40; ++i) {
      std::filesystem::create_directory(scratch / QString::asprintf("d%02d", i).toStdString());
    }
    // d20 exists already, so only sub and deeper are added; the tree must open three levels below
    // the scratch folder to show the start.
    const std::string start = scratch / "d20/sub/deeper";
    std::filesystem::create_directories(start);
    RecordingPrompter prompter;
    CFolderPicker picker(QString(), QString(), start, nullptr, prompter);
    picker.show();
    auto* tree = picker.findChild<QTreeView*>(QStringLiteral("tree"));
    const QModelIndex current = tree->currentIndex();
    QCOMPARE(qobject_cast<FolderTreeModel*>(tree->model())->FolderBytes(current), start);
    QVERIFY(tree->selectionModel()->isSelected(current));
    const QRect item = tree->visualRect(current);
    QVERIFY(item.intersects(tree->viewport()->rect()));
    // One row of slack: with rows 20 pixels high, the item's centre may lie up to 20 pixels from
    // the viewport's.
    QVERIFY(qAbs(item.center().y() - tree->viewport()->rect().center().y()) <= item.height());
  }

  void pathBoxSitsDirectlyAboveTheTreeAndAsWide() {
    Fixture f;
    const QRect box = f.Box()->geometry();
    const QRect tree = f.Tree()->geometry();
    QCOMPARE(box.left(), tree.left());
    QCOMPARE(box.width(), tree.width());
    QVERIFY(box.bottom() < tree.top());
    // QRect's bottom is its last row of pixels, so a box ending at 40 and a tree starting at 48
    // just pass, with 7 pixels between them.
    QVERIFY(tree.top() - box.bottom() <= 8);
  }

  void okIsEnabledOnlyForANonEmptyBox() {
    Fixture f;
    f.Box()->clear();
    QVERIFY(!f.Ok()->isEnabled());
    QTest::keyClick(f.Box(), Qt::Key_X);
    QVERIFY(f.Ok()->isEnabled());
    QTest::keyClick(f.Box(), Qt::Key_Backspace);
    QVERIFY(!f.Ok()->isEnabled());
  }

  void treeSelectionWritesItsPath() {
    Fixture f;
    const std::string sub = f.scratch / "数据";
    std::filesystem::create_directory(sub);
    // The folder was made after the picker was shown, so the model must also find folders that
    // appear later.
    f.Tree()->setCurrentIndex(f.Model()->IndexOf(sub));
    QCOMPARE(f.Box()->text().toStdString(), sub);
    f.Tree()->setCurrentIndex(f.Model()->IndexOf("/"));
    QCOMPARE(f.Box()->text(), QStringLiteral("/"));
  }

  void treeShowsVisibleFoldersAndLinksToThemInNameOrder() {
    Fixture f;
    for (const char* name : {"c", "B", "a", ".hidden"})
      std::filesystem::create_directory(f.scratch / name);
    f.scratch.Write("f.txt", "1");
    // A relative link target is resolved from the link's own folder, so this leads to the scratch
    // folder's B.
    std::filesystem::create_directory_symlink("B", f.scratch / "toB");
    std::filesystem::create_symlink("f.txt", f.scratch / "toFile");
    // Order ignores case: by bytes, B would come before a. The hidden folder, the file and the
    // link to a file are left out.
    QCOMPARE(f.ShownInScratch(), (QStringList{"a", "B", "c", "toB"}));
  }

  void gbkNamedFolderShowsDecodedAndIsChosenByItsBytes() {
    Fixture f;
    const std::string gbk = f.scratch / kGbkName;
    std::filesystem::create_directory(gbk);
    QCOMPARE(f.ShownInScratch(), QStringList{QStringLiteral("测试")});
    const QModelIndex folder = f.Tree()->currentIndex();
    f.Tree()->setCurrentIndex(f.Model()->index(0, 0, folder));
    QCOMPARE(f.Box()->text(), QString::fromStdString(f.scratch / "测试"));
    f.picker.OnOKButton();
    QCOMPARE(f.picker.result(), int(QDialog::Accepted));
    // The box holds the decoded name, which is not the name on disk; the result must carry the
    // original bytes.
    QCOMPARE(f.picker.GetFolderPath(), gbk);
  }

  // The folder loaded last may carry a GBK name; what is typed after it is new.
  void levelsTypedBelowAGbkNamedStartFolderGoBelowItsBytes() {
    ScratchFolder scratch;
    const std::string gbk = scratch / kGbkName;
    std::filesystem::create_directory(gbk);
    RecordingPrompter prompter;
    // The typed level does not exist yet, so OK will ask whether to create it.
    prompter.yesNoAnswers.push_back(true);
    CFolderPicker picker(QString(), QString(), gbk, nullptr, prompter);
    auto* box = picker.findChild<QLineEdit*>(QStringLiteral("14148"));
    QCOMPARE(box->text(), QString::fromStdString(scratch / "测试"));
    box->setText(box->text() + QStringLiteral("/新/"));
    picker.OnOKButton();
    // One path mixes both encodings: GBK bytes for the loaded folder, UTF-8 for the level typed
    // after it. The final slash is dropped.
    QCOMPARE(picker.GetFolderPath(), gbk + "/新");
    QVERIFY(IsFolder(gbk + "/新"));
  }

  void existingFolderIsAcceptedAsTyped() {
    Fixture f;
    f.Type(f.scratch.path());
    f.picker.OnOKButton();
    QCOMPARE(f.picker.result(), int(QDialog::Accepted));
    QCOMPARE(f.picker.GetFolderPath(), f.scratch.path());
    QVERIFY(f.prompter.messages.empty() && f.prompter.questions.empty());
  }

  // "@" stands for the scratch folder.
  void invalidPathWarnsAndStaysOpen_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("relative") << QStringLiteral("data/new");
    QTest::newRow("question mark") << QStringLiteral("@/what?");
    QTest::newRow("final dot") << QStringLiteral("@/v1.0.");
  }
  void invalidPathWarnsAndStaysOpen() {
    QFETCH(QString, path);
    Fixture f;
    path.replace(QStringLiteral("@"), QString::fromStdString(f.scratch.path()));
    f.Box()->setText(path);
    f.picker.OnOKButton();
    QVERIFY(f.picker.isVisible());
    QCOMPARE(f.prompter.messages.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(f.prompter.messages[0]).contains(QStringLiteral("invalid")));
    // Asks the picker for its own focus widget, which does not depend on the window being active.
    QCOMPARE(f.picker.focusWidget(), f.Box());
    QCOMPARE(f.Box()->text(), path);
  }

  void homeAndFinalSlashesAreTakenAsTheShellTakesThem_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    // Cleaned because the picker drops final slashes, while HOME may end in one.
    const QString home = QDir::cleanPath(qEnvironmentVariable("HOME"));
    QTest::newRow("home") << QStringLiteral("~") << home;
    QTest::newRow("home with slash") << QStringLiteral("~/") << home;
    QTest::newRow("slash") << QStringLiteral("@/") << QStringLiteral("@");
    QTest::newRow("slashes") << QStringLiteral("@//") << QStringLiteral("@");
  }
  void homeAndFinalSlashesAreTakenAsTheShellTakesThem() {
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    if (!QFileInfo(qEnvironmentVariable("HOME")).isDir()) QSKIP("HOME is no folder here");
    Fixture f;
    const QString scratch = QString::fromStdString(f.scratch.path());
    f.Box()->setText(typed.replace(QStringLiteral("@"), scratch));
    f.picker.OnOKButton();
    QCOMPARE(f.picker.result(), int(QDialog::Accepted));
    QCOMPARE(QString::fromStdString(f.picker.GetFolderPath()),
             chosen.replace(QStringLiteral("@"), scratch));
    QVERIFY(f.prompter.messages.empty() && f.prompter.questions.empty());
  }

  void missingFolderIsCreatedOnlyAfterYes() {
    Fixture f;
    const std::string missing = f.scratch / "new/level";
    f.Type(missing);
    f.prompter.yesNoAnswers.push_back(false);
    f.picker.OnOKButton();
    QCOMPARE(f.prompter.questions.size(), std::size_t{1});
    QVERIFY(f.picker.isVisible());
    // Checks the upper of the two missing levels, so a refusal must leave not even a parent
    // behind.
    QVERIFY(!IsFolder(f.scratch / "new"));

    f.prompter.yesNoAnswers.push_back(true);
    f.picker.OnOKButton();
    // The count includes the refused question: the second OK asks again.
    QCOMPARE(f.prompter.questions.size(), std::size_t{2});
    QVERIFY(IsFolder(missing));
    QCOMPARE(f.picker.result(), int(QDialog::Accepted));
    QCOMPARE(f.picker.GetFolderPath(), missing);
  }

  void browseReportsHowTheChooserEnded() {
    ScratchFolder scratch;
    RecordingPrompter prompter;
    for (bool accept : {true, false}) {
      CFolderPicker picker(QString(), QString(), scratch.path(), nullptr, prompter);
      // Queued before Browse, which returns only once the chooser has ended; the timer fires in
      // the event loop running meanwhile.
      QTimer::singleShot(0, &picker, [&picker, accept] {
        auto* buttons = picker.findChild<QDialogButtonBox*>();
        buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
      });
      QCOMPARE(picker.Browse(), accept ? 1 : -1);
      if (accept) QCOMPARE(picker.GetFolderPath(), scratch.path());
    }
  }

  void emptyStartFolderMeansTheCurrentDirectory() {
    RecordingPrompter prompter;
    CFolderPicker picker(QString(), QString(), std::string(), nullptr, prompter);
    // The picker is never shown here, so the box must be filled by the constructor.
    QCOMPARE(picker.findChild<QLineEdit*>(QStringLiteral("14148"))->text(), QDir::currentPath());
  }
};

QTEST_MAIN(FolderPickerTest)
#include "folder_picker_test.moc"
