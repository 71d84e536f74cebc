#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <filesystem>

#include "app/folder_picker.h"
#include "support/recording_prompter.h"
#include "support/scratch_folder.h"

using vextora::CFolderPicker;
using vextora::testing::RecordingPrompter;
using vextora::testing::ScratchFolder;

namespace {

// A chooser over a scratch folder, shown on the offscreen screen.
struct Fixture {
  ScratchFolder scratch;
  RecordingPrompter prompter;
  CFolderPicker picker{QStringLiteral("请选择目录"), QStringLiteral("选择配置文件目录"),
                       scratch.path(), nullptr, prompter};

  Fixture() { picker.show(); }

  QLineEdit* Box() { return picker.findChild<QLineEdit*>(QStringLiteral("14148")); }
  QTreeView* Tree() { return picker.findChild<QTreeView*>(QStringLiteral("tree")); }
  QPushButton* Ok() { return picker.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok); }
  void Type(const std::string& path) { Box()->setText(QString::fromStdString(path)); }
};

bool IsFolder(const std::string& path) { return std::filesystem::is_directory(path); }

}  // namespace

class FolderPickerTest : public QObject {
  Q_OBJECT

 private slots:
  void startsOnItsStartFolder() {
    Fixture f;
    QCOMPARE(f.picker.windowTitle(), QStringLiteral("请选择目录"));
    QCOMPARE(f.Box()->text().toStdString(), f.scratch.path());
    QVERIFY(f.Ok()->isEnabled());
  }

  void pathBoxSitsDirectlyAboveTheTreeAndAsWide() {
    Fixture f;
    const QRect box = f.Box()->geometry();
    const QRect tree = f.Tree()->geometry();
    QCOMPARE(box.left(), tree.left());
    QCOMPARE(box.width(), tree.width());
    QVERIFY(box.bottom() < tree.top());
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
    auto* model = qobject_cast<QFileSystemModel*>(f.Tree()->model());
    QVERIFY(model);
    f.Tree()->setCurrentIndex(model->index(QString::fromStdString(sub)));
    QCOMPARE(f.Box()->text().toStdString(), sub);
    f.Tree()->setCurrentIndex(model->index(QStringLiteral("/")));
    QCOMPARE(f.Box()->text(), QStringLiteral("/"));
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
    QCOMPARE(f.picker.focusWidget(), f.Box());
    QCOMPARE(f.Box()->text(), path);
  }

  void homeAndFinalSlashesAreTakenAsTheShellTakesThem_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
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
    QVERIFY(!IsFolder(f.scratch / "new"));

    f.prompter.yesNoAnswers.push_back(true);
    f.picker.OnOKButton();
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
    QCOMPARE(picker.findChild<QLineEdit*>(QStringLiteral("14148"))->text(), QDir::currentPath());
  }
};

QTEST_MAIN(FolderPickerTest)
#include "folder_picker_test.moc"
