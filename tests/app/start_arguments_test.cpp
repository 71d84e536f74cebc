/*
 * Runs ParseStartArguments on one argument list per data row and compares the help flag, the
 * folders and whether an error text came back.
 */
#include <QtTest>
#include <string>
#include <vector>

#include "app/start_arguments.h"

using vextora::ParseStartArguments;
using vextora::StartArguments;

namespace {

// Copies byte for byte with no decoding, so a name that is not valid UTF-8 reaches the parser, and
// the comparison, intact.
std::vector<std::string> Bytes(const QByteArrayList& texts) {
  std::vector<std::string> bytes;
  for (const QByteArray& text : texts) bytes.push_back(text.toStdString());
  return bytes;
}

}  // namespace

class StartArgumentsTest : public QObject {
  Q_OBJECT

 private slots:
  // Column names and types must match the QFETCH lines below, or the fetch fails at run time.
  void readsTheFoldersAndTheHelp_data() {
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<bool>("help");
    QTest::addColumn<QByteArrayList>("folders");
    QTest::addColumn<bool>("refused");
    using List = QByteArrayList;
    QTest::newRow("none") << List{} << false << List{} << false;
    // Neither sorted nor made unique: "/b" given twice is expected twice.
    QTest::newRow("folders in order")
        << List{"/b", "a", "/b"} << false << List{"/b", "a", "/b"} << false;
    QTest::newRow("-h") << List{"-h"} << true << List{} << false;
    QTest::newRow("--help after a folder") << List{"/a", "--help"} << true << List{"/a"} << false;
    // Only the first "--" is consumed; the second comes back as a folder.
    QTest::newRow("after --, options are folders")
        << List{"/a", "--", "--help", "-h", "--"} << false << List{"/a", "--help", "-h", "--"}
        << false;
    QTest::newRow("a lone -") << List{"-"} << false << List{"-"} << false;
    // GBK 第 and a stray byte: the folder comes back as its bytes.
    QTest::newRow("bytes kept") << List{"/\xB5\xDA", "/caf\xE9"} << false
                                << List{"/\xB5\xDA", "/caf\xE9"} << false;
    // A refusal yields no folders, even with "/a" following.
    QTest::newRow("unknown option") << List{"-x", "/a"} << false << List{} << true;
    QTest::newRow("unknown long option") << List{"--version"} << false << List{} << true;
  }
  void readsTheFoldersAndTheHelp() {
    QFETCH(QByteArrayList, arguments);
    QFETCH(bool, help);
    QFETCH(QByteArrayList, folders);
    QFETCH(bool, refused);
    const StartArguments start = ParseStartArguments(Bytes(arguments));
    QCOMPARE(start.helpAsked, help);
    QCOMPARE(start.folders, Bytes(folders));
    // Only the presence of an error is checked, so its wording can change freely.
    QCOMPARE(!start.error.isEmpty(), refused);
  }
};

QTEST_GUILESS_MAIN(StartArgumentsTest)
#include "start_arguments_test.moc"
