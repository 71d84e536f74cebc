/*
 * Lays out a small dialog of fixed size by hand, with its rectangles given in dialog units that
 * depend on the font.
 */
#include "app/about_box.h"

#include <QLabel>
#include <QPushButton>

#include "app/app_icon.h"
#include "app/dialog_units.h"
#include "app/version.h"

namespace vextora {

CAboutBox::CAboutBox(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(tr("关于 Vextora"));
  setFont(DialogFont());
  // The units are taken from font(), so the dialog's font has to be set before this; set later,
  // the text would no longer match the rectangles computed here.
  const DialogUnits du(font());

  auto* icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("icon"));
  const QRect iconRect = du.Rect(11, 17, 20, 20);
  icon->setGeometry(iconRect);
  icon->setPixmap(AppIcon().pixmap(iconRect.size()));

  auto* version = new QLabel(tr("Vextora %1 版").arg(QLatin1String(kShownVersion)), this);
  version->setObjectName(QStringLiteral("version"));
  version->setTextFormat(Qt::PlainText);
  version->setGeometry(du.Rect(40, 10, 119, 8));

  auto* rights = new QLabel(tr("版权所有 (C) 2026 Vextora 作者"), this);
  rights->setObjectName(QStringLiteral("rights"));
  rights->setTextFormat(Qt::PlainText);
  rights->setGeometry(du.Rect(40, 25, 119, 8));

  auto* ok = new QPushButton(tr("确定"), this);
  ok->setObjectName(QStringLiteral("1"));
  ok->setGeometry(du.Rect(178, 7, 50, 14));
  // As the default button it also answers Enter, and accept then closes the dialog.
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  setFixedSize(du.Size(235, 55));
}

}  // namespace vextora
