#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

#include "engine/number_length.h"
#include "engine/stat_type.h"

namespace vextora {

// What the main window remembers between runs, in the application's QSettings
// (under the organization and application names CTallyApp sets; without an
// organization name nothing is read or written). Folders keep their bytes.
struct WindowSettings {
  static constexpr std::size_t kMaxRecentFolders = 10;

  std::vector<std::string> recentFolders;  // the last loaded first
  // The numbers' length (三位, 四位, 五位) and a type of that length.
  int digits = kDefaultDigits;
  StatType statType = StatType::Direct;
  QString countFrom = QStringLiteral("0");
  QString countTo = QStringLiteral("100");
  bool showCounts = false;
  QByteArray geometry;  // QWidget::saveGeometry's; empty before the first close
  // The analysis window's, empty until it was first opened: its geometry and
  // its code table's QHeaderView::saveState (column widths, order, sort).
  QByteArray analysisGeometry;
  QByteArray analysisColumns;
  // The backtest's strategy: its top groups, a ticket's price and a winning
  // ticket's payout as typed (empty when not).
  int backtestPick = 1;
  QString backtestPrice;
  QString backtestPayout;
  // The 缩水 filter file last opened or saved, its bytes; empty before one.
  std::string filterFile;
  // The 走势 page's draws file, its bytes; empty before one.
  std::string historyDrawsFile;
  // The 预测者 page's rule ("none", "best" or "weighted"), its K and its N.
  std::string forecasterRule = "none";
  int forecasterBest = 3;
  int forecasterWindow = 10;

  static WindowSettings Read();
  void Write() const;

  // folder moves to the front of recentFolders, once, the oldest beyond the
  // limit dropped.
  void AddRecentFolder(const std::string& folder);
};

}  // namespace vextora
