#pragma once

#include <QCoreApplication>
#include <QStringList>

namespace vextora {

// The statistic types as the window names them, in type index order, in the
// window's language; every view that names a type says it the same way.
inline QStringList TypeTitles() {
  return {QCoreApplication::translate("vextora::CTallyDlg", "直码"),
          QCoreApplication::translate("vextora::CTallyDlg", "三定"),
          QCoreApplication::translate("vextora::CTallyDlg", "二定")};
}

}  // namespace vextora
