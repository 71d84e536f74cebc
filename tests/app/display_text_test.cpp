/*
 * Checks how raw bytes become text for the screen. Valid UTF-8 must come through as it is, GBK
 * must be decoded, and CRLF line ends must become LF. Paths shown to the user get the same GBK
 * decoding, while a path handed to Qt must turn back into the same bytes.
 */
#include <QtTest>

#include "app/display_text.h"

using vextora::PathBytes;
using vextora::PathForDisplay;
using vextora::PathForQt;
using vextora::TextForDisplay;

class DisplayTextTest : public QObject {
  Q_OBJECT

 private slots:
  void decodes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ascii") << QByteArray("1234 5678") << QStringLiteral("1234 5678");
    QTest::newRow("utf-8") << QByteArray("号码 1234") << QStringLiteral("号码 1234");
    // BA cannot start a UTF-8 character, so these bytes only come out right by way of GBK. The
    // space ends the last hex escape.
    QTest::newRow("gbk") << QByteArray("\xBA\xC5\xC2\xEB 1234") << QStringLiteral("号码 1234");
    QTest::newRow("gbk header")
        << QByteArray("\xB3\xF6\xCF\xD6 2 \xB4\xCE\xB5\xC4\xBA\xC5\xC2\xEB\xD3\xD0:")
        << QStringLiteral("出现 2 次的号码有:");
    QTest::newRow("crlf") << QByteArray("a\r\nb\nc") << QStringLiteral("a\nb\nc");
    QTest::newRow("empty") << QByteArray() << QString();
  }
  void decodes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QCOMPARE(TextForDisplay(bytes.toStdString()), shown);
  }

  void pathsRoundTrip() {
    const std::string path = "/tmp/号码/a b.txt";
    QCOMPARE(PathForQt(path), QStringLiteral("/tmp/号码/a b.txt"));
    QCOMPARE(PathBytes(PathForQt(path)), path);
  }

  // Names unzipped from Windows archives are often GBK: they show decoded.
  void pathsShowLikeTexts() {
    QCOMPARE(PathForDisplay("/tmp/号码/a.txt"), QStringLiteral("/tmp/号码/a.txt"));
    QCOMPARE(PathForDisplay("/tmp/\xB2\xE2\xCA\xD4/a.txt"), QStringLiteral("/tmp/测试/a.txt"));
  }
};

QTEST_MAIN(DisplayTextTest)
#include "display_text_test.moc"
