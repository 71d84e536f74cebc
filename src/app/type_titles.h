#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/number_length.h"
#include "engine/stat_type.h"

namespace vextora {

// A statistic type as the window names it, in the window's language; every
// view that names a type says it the same way.
inline QString TypeTitle(StatType type) {
  switch (type) {
    case StatType::Direct:
      return QCoreApplication::translate("vextora::CTallyDlg", "直码");
    case StatType::FourFixed:
      return QCoreApplication::translate("vextora::CTallyDlg", "四定");
    case StatType::ThreeFixed:
      return QCoreApplication::translate("vextora::CTallyDlg", "三定");
    case StatType::TwoFixed:
      return QCoreApplication::translate("vextora::CTallyDlg", "二定");
  }
  return {};
}

// The types of numbers of `digits` characters as the window's type lists
// name them, in StatTypesOf order.
inline QStringList TypeTitles(int digits = kDefaultDigits) {
  QStringList titles;
  for (const StatType type : StatTypesOf(digits)) titles << TypeTitle(type);
  return titles;
}

// The type at index of the list of numbers of `digits` characters, which the
// stored choice keeps too; an index beyond the list takes the nearest end.
inline StatType TypeAtIndex(int index, int digits = kDefaultDigits) {
  const std::vector<StatType> types = StatTypesOf(digits);
  const int last = static_cast<int>(types.size()) - 1;
  return types[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

// The place of type in that list; the first (直码) where the length has no such type.
inline int IndexOfType(StatType type, int digits = kDefaultDigits) {
  const std::vector<StatType> types = StatTypesOf(digits);
  const auto found = std::ranges::find(types, type);
  return found == types.end() ? 0 : static_cast<int>(found - types.begin());
}

// A length as the window names it: 三位, 四位, 五位.
inline QString DigitsTitle(int digits) {
  switch (digits) {
    case 3:
      return QCoreApplication::translate("vextora::CTallyDlg", "三位");
    case 5:
      return QCoreApplication::translate("vextora::CTallyDlg", "五位");
    default:
      return QCoreApplication::translate("vextora::CTallyDlg", "四位");
  }
}

// A tally's type with its length ("五位 直码"); four digits, the default, go
// unnamed as they always did ("直码").
inline QString TypeTitle(StatType type, int digits) {
  if (digits == kDefaultDigits) return TypeTitle(type);
  return QStringLiteral("%1 %2").arg(DigitsTitle(digits), TypeTitle(type));
}

}  // namespace vextora
