#include <QtTest>
#include <cerrno>
#include <cstring>

#include "app/failure_text.h"

using vextora::FailureText;
using vextora::FileError;
using vextora::FileFailure;

Q_DECLARE_METATYPE(FileFailure)

class FailureTextTest : public QObject {
  Q_OBJECT

 private slots:
  // The message, then the path where the message does not name it, and the
  // system's reason where there is one.
  void tellsTheMessageThePathAndTheReason_data() {
    QTest::addColumn<FileFailure>("failure");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("expected");
    const QString denied = QString::fromLocal8Bit(std::strerror(EACCES));
    const QString missing = QString::fromLocal8Bit(std::strerror(ENOENT));
    QTest::newRow("write") << FileFailure::Write << EACCES
                           << "写入失败的原因是:5\n/数据/A.txt: " + denied;
    QTest::newRow("read") << FileFailure::Read << EACCES
                          << "读取数据失败的原因是:5\n/数据/A.txt: " + denied;
    QTest::newRow("message names the path")
        << FileFailure::Open << ENOENT << "/数据/A.txt不存在！\n" + missing;
    QTest::newRow("no reason") << FileFailure::TooLarge << 0
                               << QStringLiteral("/数据/A.txt太大（超过64MB），未读取！");
    QTest::newRow("no reason, path not named")
        << FileFailure::Write << 0 << QStringLiteral("写入失败的原因是:1\n/数据/A.txt");
    QTest::newRow("folder gone") << FileFailure::List << ENOENT
                                 << "/数据/A.txt不存在！\n" + missing;
    QTest::newRow("folder unreadable")
        << FileFailure::List << EACCES << "/数据/A.txt无法读取！\n" + denied;
    // The message says it all; "Not a directory" would only repeat it.
    QTest::newRow("no folder") << FileFailure::List << ENOTDIR
                               << QStringLiteral("/数据/A.txt不是文件夹！");
  }
  void tellsTheMessageThePathAndTheReason() {
    QFETCH(FileFailure, failure);
    QFETCH(int, error);
    QFETCH(QString, expected);
    const FileError fileError{failure, "/数据/A.txt", error};
    QCOMPARE(QString::fromStdString(FailureText(fileError)), expected);
  }

  // The batch words its own message; the second line is made the same way.
  void takesTheCallersMessage() {
    const FileError error{FileFailure::List, "/数据/子目录", EACCES};
    QCOMPARE(FailureText(error, "/数据/子目录无法读取，未统计！"),
             "/数据/子目录无法读取，未统计！\n" + std::string(std::strerror(EACCES)));
    QCOMPARE(FailureText(error, "统计失败！"),
             "统计失败！\n/数据/子目录: " + std::string(std::strerror(EACCES)));
  }
};

QTEST_APPLESS_MAIN(FailureTextTest)
#include "failure_text_test.moc"
