#include "app/dialog_units.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

namespace vextora {

namespace {

constexpr int kDialogPointSize = 9;

QString ChineseFamily() {
  const QStringList families = QFontDatabase::families();
  for (const QString& wanted :
       {QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("WenQuanYi Micro Hei")}) {
    if (families.contains(wanted)) return wanted;
  }
  const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
  return chinese.isEmpty() ? QString() : chinese.first();
}

}  // namespace

QFont DialogFont() {
  QFont font;
  const QString family = ChineseFamily();
  if (!family.isEmpty()) font.setFamily(family);
  font.setPointSize(kDialogPointSize);
  return font;
}

DialogUnits::DialogUnits(const QFont& font) {
  // The average over the Latin letters, as dialog units have always been
  // measured; a Chinese character is about two of them wide.
  static const QString kLetters =
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  const QFontMetricsF metrics(font);
  averageCharWidth_ = metrics.horizontalAdvance(kLetters) / static_cast<qreal>(kLetters.size());
  charHeight_ = metrics.height();
}

int DialogUnits::X(int units) const { return qRound(units * averageCharWidth_ / 4.0); }

int DialogUnits::Y(int units) const { return qRound(units * charHeight_ / 8.0); }

QRect DialogUnits::Rect(int x, int y, int width, int height) const {
  // Both edges are converted, so neighbouring controls keep their gaps.
  const int left = X(x);
  const int top = Y(y);
  return QRect(left, top, X(x + width) - left, Y(y + height) - top);
}

QSize DialogUnits::Size(int width, int height) const { return QSize(X(width), Y(height)); }

}  // namespace vextora
