/*
 * Builds the program's picture from four bitmap sizes, and looks a named icon up in the desktop
 * theme before falling back on the application's style.
 */
#include "app/app_icon.h"

#include <QApplication>

namespace vextora {

QIcon AppIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 256}) {
    icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

QIcon ThemeIcon(const char* name, QStyle::StandardPixmap fallback) {
  const QString themed = QString::fromLatin1(name);
  if (QIcon::hasThemeIcon(themed)) return QIcon::fromTheme(themed);
  return QApplication::style()->standardIcon(fallback);
}

}  // namespace vextora
