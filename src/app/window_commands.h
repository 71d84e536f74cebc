#pragma once

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace vextora {

// The main window's commands, each one action with its keys and icon. The
// actions belong to the window, so their keys work wherever its focus is and
// only while the action is enabled; the menu bar lists them all.
struct WindowCommands {
  QAction* load = nullptr;
  QAction* clear = nullptr;
  QAction* save = nullptr;
  QAction* quit = nullptr;
  QAction* tally = nullptr;
  QAction* folderPairs = nullptr;
  QAction* stop = nullptr;  // Esc, which the window itself answers
  QAction* analysis = nullptr;
  QAction* about = nullptr;
  QMenu* recent = nullptr;  // 最近的文件夹, filled by the window as it opens
};

// Makes the actions on window; the window connects them to what they do.
WindowCommands CreateWindowCommands(QWidget* window);

// 文件 / 统计 / 分析 / 帮助 over commands.
QMenuBar* CreateMenuBar(const WindowCommands& commands, QWidget* window);

}  // namespace vextora
