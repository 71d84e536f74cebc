#pragma once

#include <QStringList>

namespace vextora {

// The statistic types as the window names them, in type index order.
inline QStringList TypeTitles() {
  return {QStringLiteral("直码"), QStringLiteral("三定"), QStringLiteral("二定")};
}

}  // namespace vextora
