#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstddef>

#include "engine/stat_type.h"

namespace vextora {

// The statistic types as the window names them, in kStatTypes order, in the
// window's language; every view that names a type says it the same way.
inline QStringList TypeTitles() {
  return {QCoreApplication::translate("vextora::CTallyDlg", "直码"),
          QCoreApplication::translate("vextora::CTallyDlg", "三定"),
          QCoreApplication::translate("vextora::CTallyDlg", "二定")};
}

// The type at index of the window's type lists, which the stored choice keeps
// too; an index beyond them takes the nearest end.
inline StatType TypeAtIndex(int index) {
  const int last = static_cast<int>(kStatTypes.size()) - 1;
  return kStatTypes[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

inline int IndexOfType(StatType type) {
  return static_cast<int>(std::ranges::find(kStatTypes, type) - kStatTypes.begin());
}

inline QString TypeTitle(StatType type) { return TypeTitles().value(IndexOfType(type)); }

}  // namespace vextora
