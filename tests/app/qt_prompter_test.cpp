#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QtTest>

#include "app/qt_prompter.h"

using vextora::ApplicationCaption;
using vextora::QtPrompter;

class QtPrompterTest : public QObject {
  Q_OBJECT

 private slots:
  // A short message still leaves the title bar room for the whole caption,
  // drawn bold beside the bar's icon and three buttons.
  void messageBoxLeavesRoomForItsCaption() {
    QString caption;
    int width = 0;
    int room = 0;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return timer.start(0);  // not up yet: look again
      caption = box->windowTitle();
      width = box->width();
      QFont titleFont = box->font();
      titleFont.setBold(true);
      room = QFontMetrics(titleFont).horizontalAdvance(caption) +
             4 * box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box);
      box->button(QMessageBox::Ok)->click();
    });
    timer.start(0);
    QtPrompter().Show("好");
    QCOMPARE(caption, ApplicationCaption());
    QVERIFY2(width >= room, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(room)));
  }
};

QTEST_MAIN(QtPrompterTest)
#include "qt_prompter_test.moc"
