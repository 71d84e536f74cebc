/*
 * Keeps the window's settings in QSettings between runs. Read starts from the struct's defaults
 * and replaces them with stored values, bringing some numbers into range; Write stores the fields
 * under the same keys. Both depend on the application's organization name, which must be set
 * before either is called. The length and the type belong together, because the type is stored as
 * a place in the list for that length. AddRecentFolder changes only the struct, so its effect
 * lasts beyond the run only if Write follows.
 */
#include "app/window_settings.h"

#include <QCoreApplication>
#include <QSettings>
#include <algorithm>

#include "app/type_titles.h"

namespace vextora {

namespace {

// Read and Write share these keys; changing one makes Read miss the value an earlier run stored
// and fall back to the default.
const QString kRecentFolders = QStringLiteral("folders/recent");
const QString kDigits = QStringLiteral("tally/digits");
const QString kStatType = QStringLiteral("tally/type");
const QString kCountFrom = QStringLiteral("tally/from");
const QString kCountTo = QStringLiteral("tally/to");
const QString kShowCounts = QStringLiteral("tally/headers");
const QString kGeometry = QStringLiteral("window/geometry");
const QString kAnalysisGeometry = QStringLiteral("analysis/geometry");
const QString kAnalysisColumns = QStringLiteral("analysis/columns");
const QString kBacktestPick = QStringLiteral("backtest/pick");
const QString kBacktestPrice = QStringLiteral("backtest/price");
const QString kBacktestPayout = QStringLiteral("backtest/payout");
const QString kFilterFile = QStringLiteral("filter/file");
const QString kHistoryDrawsFile = QStringLiteral("history/draws");
const QString kForecasterRule = QStringLiteral("forecasters/rule");
const QString kForecasterBest = QStringLiteral("forecasters/best");
const QString kForecasterWindow = QStringLiteral("forecasters/window");

// Only a program that names itself has settings of its own; another (a test,
// a benchmark) would otherwise share a file with every other such program.
bool HasOwnSettings() { return !QCoreApplication::organizationName().isEmpty(); }

}  // namespace

WindowSettings WindowSettings::Read() {
  WindowSettings settings;
  if (!HasOwnSettings()) return settings;
  // Built without arguments, QSettings finds its store from the application's organization and
  // application names.
  const QSettings stored;
  // Byte arrays, not strings: a folder name need not be UTF-8.
  for (const QVariant& folder : stored.value(kRecentFolders).toList()) {
    const QByteArray bytes = folder.toByteArray();
    // Empty entries are skipped and do not count towards the limit. The list is stored newest
    // first, so a longer one loses its oldest folders.
    if (!bytes.isEmpty() && settings.recentFolders.size() < kMaxRecentFolders) {
      settings.recentFolders.push_back(bytes.toStdString());
    }
  }
  // Text that is no number and a length IsNumberLength refuses both leave the default in place.
  // This must be settled before the type is read, since the same index can mean another type in
  // another length's list.
  bool isNumber = false;
  const int digits = stored.value(kDigits, kDefaultDigits).toInt(&isNumber);
  if (isNumber && IsNumberLength(digits)) settings.digits = digits;
  // The type's place in the list of its length, as runs before lengths kept it for four.
  settings.statType = TypeAtIndex(stored.value(kStatType, 0).toInt(), settings.digits);
  // The field still holds its initial value here and serves as the fallback, so a missing key
  // gives "0", and "100" for the upper end.
  settings.countFrom = stored.value(kCountFrom, settings.countFrom).toString();
  settings.countTo = stored.value(kCountTo, settings.countTo).toString();
  settings.showCounts = stored.value(kShowCounts, false).toBool();
  settings.geometry = stored.value(kGeometry).toByteArray();
  settings.analysisGeometry = stored.value(kAnalysisGeometry).toByteArray();
  settings.analysisColumns = stored.value(kAnalysisColumns).toByteArray();
  // toInt gives 0 for text that is no number, so a stored "abc", 0 or -5 all become 1.
  settings.backtestPick = std::max(stored.value(kBacktestPick, 1).toInt(), 1);
  settings.backtestPrice = stored.value(kBacktestPrice).toString();
  settings.backtestPayout = stored.value(kBacktestPayout).toString();
  settings.filterFile = stored.value(kFilterFile).toByteArray().toStdString();
  settings.historyDrawsFile = stored.value(kHistoryDrawsFile).toByteArray().toStdString();
  settings.forecasterRule =
      stored.value(kForecasterRule, QString::fromStdString(settings.forecasterRule))
          .toString()
          .toStdString();
  // A missing key keeps the default 3, while a stored 0 or unreadable text is raised to 1.
  settings.forecasterBest =
      std::max(stored.value(kForecasterBest, settings.forecasterBest).toInt(), 1);
  settings.forecasterWindow =
      std::max(stored.value(kForecasterWindow, settings.forecasterWindow).toInt(), 1);
  return settings;
}

// The changes are flushed to permanent storage at the latest when stored is destroyed at the end
// of this function.
void WindowSettings::Write() const {
  if (!HasOwnSettings()) return;
  QSettings stored;
  QVariantList folders;
  for (const std::string& folder : recentFolders) {
    // The explicit size copies the folder's bytes exactly, without a text conversion that could
    // alter a name that is not UTF-8.
    folders.append(QByteArray(folder.data(), static_cast<qsizetype>(folder.size())));
  }
  stored.setValue(kRecentFolders, folders);
  // Four, the default, is not written: a four-digit run leaves the file as it always did.
  if (digits == kDefaultDigits) {
    // Removing matters after a run with another length: a leftover 5 would make the next Read look
    // up the type in the five-digit list.
    stored.remove(kDigits);
  } else {
    stored.setValue(kDigits, digits);
  }
  // A type that the length does not have is stored as 0, the first in the list.
  stored.setValue(kStatType, IndexOfType(statType, digits));
  stored.setValue(kCountFrom, countFrom);
  stored.setValue(kCountTo, countTo);
  stored.setValue(kShowCounts, showCounts);
  stored.setValue(kGeometry, geometry);
  stored.setValue(kAnalysisGeometry, analysisGeometry);
  stored.setValue(kAnalysisColumns, analysisColumns);
  stored.setValue(kBacktestPick, backtestPick);
  stored.setValue(kBacktestPrice, backtestPrice);
  stored.setValue(kBacktestPayout, backtestPayout);
  stored.setValue(kFilterFile,
                  QByteArray(filterFile.data(), static_cast<qsizetype>(filterFile.size())));
  stored.setValue(kHistoryDrawsFile, QByteArray(historyDrawsFile.data(),
                                                static_cast<qsizetype>(historyDrawsFile.size())));
  stored.setValue(kForecasterRule, QString::fromStdString(forecasterRule));
  stored.setValue(kForecasterBest, forecasterBest);
  stored.setValue(kForecasterWindow, forecasterWindow);
}

// With a, b, c in the list, adding b gives b, a, c. Names are compared byte by byte, so two
// spellings of one folder count as two entries.
void WindowSettings::AddRecentFolder(const std::string& folder) {
  std::erase(recentFolders, folder);
  recentFolders.insert(recentFolders.begin(), folder);
  // Without the test, resize would pad a shorter list with empty names up to the limit.
  if (recentFolders.size() > kMaxRecentFolders) recentFolders.resize(kMaxRecentFolders);
}

}  // namespace vextora
