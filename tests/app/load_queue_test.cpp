// The window's queue of loads, driven as the window drives it: a load asked
// for while none runs starts at once; once a load has ended its failures are
// told, then the next one starts.
#include <QtTest>
#include <string>

#include "app/load_queue.h"

using vextora::LoadQueue;
using vextora::LoadRequest;

namespace {

// Runs steps, each one of: "+name" asks for the folder name, "stop", "ended"
// (the running load has ended), "next" (its failures told, the next starts),
// "stopped?". Tells each load started, "idle" when none was left, whether
// each stop had something to stop and what "stopped?" found.
QString Run(const QStringList& steps) {
  LoadQueue queue;
  QStringList told;
  const auto next = [&] {
    const LoadRequest* load = queue.StartNext();
    told << (load ? QString::fromStdString(load->folder) : QStringLiteral("idle"));
  };
  for (const QString& step : steps) {
    if (step.startsWith(u'+')) {
      if (queue.Add(LoadRequest::Folder(step.mid(1).toStdString()))) next();
    } else if (step == QStringLiteral("stop")) {
      told << (queue.Stop() ? QStringLiteral("stop") : QStringLiteral("nothing to stop"));
    } else if (step == QStringLiteral("ended")) {
      queue.Ended();
    } else if (step == QStringLiteral("next")) {
      next();
    } else if (step == QStringLiteral("stopped?")) {
      told << (queue.Stopped() ? QStringLiteral("stopped") : QStringLiteral("not stopped"));
    } else {
      qFatal("unknown step");
    }
  }
  return told.join(u' ');
}

}  // namespace

class LoadQueueTest : public QObject {
  Q_OBJECT

 private slots:
  void runsAsTheWindowDrivesIt_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("told");
    QTest::newRow("in the order asked for")
        << QStringList{"+a", "+b", "ended", "next", "+c", "ended", "next", "ended", "next"}
        << "a b c idle";
    QTest::newRow("a stop drops the loads waiting")
        << QStringList{"+a", "+b", "+c", "stop", "ended", "next"} << "a stop idle";
    QTest::newRow("and those asked for until the stopped load ends")
        << QStringList{"+a", "stop", "+b", "ended", "next"} << "a stop idle";
    QTest::newRow("not those asked for while its failures are told")
        << QStringList{"+a", "stop", "ended", "+b", "next", "ended", "next"} << "a stop b idle";
    QTest::newRow("a stop is forgotten once idle")
        << QStringList{"+a", "stop",     "stopped?", "ended", "next",
                       "+b", "stopped?", "+c",       "ended", "next"}
        << "a stop stopped idle b not stopped c";
    QTest::newRow("nothing to stop when idle")
        << QStringList{"stop", "+a", "stopped?", "+b", "ended", "next"}
        << "nothing to stop a not stopped b";
    QTest::newRow("a load runs until the next starts")
        << QStringList{"+a", "ended", "+b", "next", "ended", "next", "stop"}
        << "a b idle nothing to stop";
  }
  void runsAsTheWindowDrivesIt() {
    QFETCH(QStringList, steps);
    QFETCH(QString, told);
    QCOMPARE(Run(steps), told);
  }
};

QTEST_GUILESS_MAIN(LoadQueueTest)
#include "load_queue_test.moc"
