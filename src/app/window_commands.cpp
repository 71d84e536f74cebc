/*
 * Builds the main window's actions and the menu bar that shows them. CreateWindowCommands makes
 * the actions and returns them in a plain struct of pointers; CreateMenuBar takes that filled
 * struct and puts the same actions into menus, so it has to run second. No signal is connected
 * here, so an action does nothing when triggered until the window connects it. Window owns what is
 * made, directly or through the bar, and the struct only borrows it.
 */
#include "app/window_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "app/app_icon.h"

namespace vextora {

namespace {

// The text arrives in a variable, which Qt's string extractor cannot read, so callers wrap each
// literal in QT_TRANSLATE_NOOP with this same context.
QString Tr(const char* text) { return QCoreApplication::translate("vextora::CTallyDlg", text); }

QAction* Command(QWidget* window, const char* name, const QString& text,
                 const QList<QKeySequence>& keys, const QIcon& icon = QIcon()) {
  auto* action = new QAction(icon, text, window);
  action->setObjectName(QString::fromLatin1(name));
  // An empty list, as clear and about pass, leaves the action without a key.
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  // A shortcut only fires for an action that has been added to a widget; being window's child is
  // not enough.
  window->addAction(action);
  return action;
}

}  // namespace

WindowCommands CreateWindowCommands(QWidget* window) {
  WindowCommands c;
  c.load = Command(window, "load", Tr(QT_TRANSLATE_NOOP("vextora::CTallyDlg", "载入文件夹(&O)...")),
                   {QKeySequence(Qt::CTRL | Qt::Key_O)},
                   ThemeIcon("document-open", QStyle::SP_DirOpenIcon));
  c.clear = Command(window, "clear", Tr(QT_TRANSLATE_NOOP("vextora::CTallyDlg", "清空(&C)")), {},
                    ThemeIcon("edit-clear", QStyle::SP_DialogResetButton));
  c.save =
      Command(window, "save", Tr(QT_TRANSLATE_NOOP("vextora::CTallyDlg", "保存统计结果(&S)...")),
              {QKeySequence(Qt::CTRL | Qt::Key_S)},
              ThemeIcon("document-save", QStyle::SP_DialogSaveButton));
  c.quit = Command(window, "quit", Tr(QT_TRANSLATE_NOOP("vextora::CTallyDlg", "退出(&X)")),
                   {QKeySequence(Qt::CTRL | Qt::Key_Q)},
                   ThemeIcon("application-exit", QStyle::SP_DialogCloseButton));
  // Qt tells the main Return key from the keypad's Enter, so both are listed.
  c.tally =
      Command(window, "tally", Tr(QT_TRANSLATE_NOOP("vextora::CTallyDlg", "统计(&T)")),
              {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
  c.folderPairs =
      Command(window, "folderPairs", Tr(QT_TRANSLATE_NOOP("vextora::CTallyDlg", "目录统计(&B)...")),
              {QKeySequence(Qt::CTRL | Qt::Key_B)});
  // Esc is the window's own key (it also stops a batch, after asking); the
  // entry only names it, so that Esc in an open menu still closes the menu.
  c.stop =
      new QAction(ThemeIcon("process-stop", QStyle::SP_BrowserStop),
                  Tr(QT_TRANSLATE_NOOP("vextora::CTallyDlg", "停止(&P)")) + QStringLiteral("\t") +
                      QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText),
                  window);
  // This action bypasses Command, so it needs its name set here. The text after the tab appears in
  // the menu's shortcut column without registering a key.
  c.stop->setObjectName(QStringLiteral("stop"));
  c.analysis =
      Command(window, "analysis", Tr(QT_TRANSLATE_NOOP("vextora::CTallyDlg", "统计分析(&A)")),
              {QKeySequence(Qt::CTRL | Qt::Key_T)});
  c.about =
      Command(window, "about", Tr(QT_TRANSLATE_NOOP("vextora::CTallyDlg", "关于 Vextora(&A)...")),
              {}, ThemeIcon("help-about", QStyle::SP_MessageBoxInformation));
  c.recent = new QMenu(Tr(QT_TRANSLATE_NOOP("vextora::CTallyDlg", "最近的文件夹(&R)")), window);
  c.recent->setObjectName(QStringLiteral("recentFolders"));
  return c;
}

QMenuBar* CreateMenuBar(const WindowCommands& c, QWidget* window) {
  auto* bar = new QMenuBar(window);
  bar->setObjectName(QStringLiteral("menuBar"));
  QMenu* file = bar->addMenu(Tr(QT_TRANSLATE_NOOP("vextora::CTallyDlg", "文件(&F)")));
  file->addAction(c.load);
  // Adding an existing menu does not hand it to the file menu; it stays window's child.
  file->addMenu(c.recent);
  file->addAction(c.clear);
  file->addSeparator();
  file->addAction(c.save);
  file->addSeparator();
  file->addAction(c.quit);
  QMenu* tally = bar->addMenu(Tr(QT_TRANSLATE_NOOP("vextora::CTallyDlg", "统计(&S)")));
  tally->addAction(c.tally);
  tally->addAction(c.folderPairs);
  tally->addSeparator();
  tally->addAction(c.stop);
  QMenu* analysis = bar->addMenu(Tr(QT_TRANSLATE_NOOP("vextora::CTallyDlg", "分析(&A)")));
  analysis->addAction(c.analysis);
  QMenu* help = bar->addMenu(Tr(QT_TRANSLATE_NOOP("vextora::CTallyDlg", "帮助(&H)")));
  help->addAction(c.about);
  return bar;
}

}  // namespace vextora
