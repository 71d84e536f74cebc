// The window's loads, backtests and pair batches where no thread can be started (a
// container's process limit, under which QThread::start only warns): each
// job is done on the window's own thread, with the signals a thread would
// send, in the same order. Not a Qt Test program: QtTest's watchdog is a
// thread, and it cannot start there either.

#include <sys/stat.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <any>
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/background_task.h"
#include "app/backtest_job.h"
#include "app/folder_pairs_job.h"
#include "app/load_job.h"
#include "engine/occurrence_counter.h"
#include "engine/patterns.h"
#include "support/backtest_shown.h"
#include "support/child_checks.h"
#include "support/child_process.h"
#include "support/number_files.h"
#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;

std::string Shown(const FileError& error) {
  return "failure " + std::to_string(static_cast<int>(error.failure)) + " " + error.path +
         " errno " + std::to_string(error.error) + "\n";
}

// A part's paths, failures and, per code any file holds, the files holding it.
std::string Shown(const LoadPart& part) {
  std::string shown =
      "partLoaded " + std::to_string(part.done) + "/" + std::to_string(part.total) + "\n";
  if (part.listError) shown += Shown(*part.listError);
  for (const std::string& path : part.paths) shown += path + "\n";
  for (int code = 0; code < kCodeSpace; ++code) {
    const std::vector<std::size_t> files = part.codeSets.FilesHolding(code);
    if (files.empty()) continue;
    shown += "code " + std::to_string(code) + " in";
    for (const std::size_t file : files) shown += " " + std::to_string(file);
    shown += "\n";
  }
  for (const FileError& error : part.codeSets.errors()) shown += Shown(error);
  return shown;
}

std::string Shown(const BacktestOutcome& outcome) {
  std::string shown = "outcomeReady " + outcome.root + " " + outcome.drawsPath +
                      (outcome.cancelled ? " cancelled\n" : "\n");
  if (outcome.drawsError) shown += Shown(*outcome.drawsError);
  for (const DrawLineError& error : outcome.drawLineErrors) {
    shown += "line " + std::to_string(error.line) + ": " + error.text + "\n";
  }
  if (!outcome.result) return shown + "no result\n";
  const BacktestResult& result = *outcome.result;
  if (result.rootFailure) shown += Shown(*result.rootFailure);
  shown += testing::ShownPeriodsAndForecasters(result);
  for (const FileError& failure : result.failures) shown += Shown(failure);
  return shown;
}

enum class Threads { Any, None };

// Rounds of the event loop a request may take. Where no thread can start,
// each round handles only the events already posted, without waiting, so a
// request that is never done fails the case instead of hanging it.
constexpr int kRounds = 1000;

void WaitFor(const bool& done, Threads threads) {
  const auto flags =
      threads == Threads::Any ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents;
  for (int round = 0; round < kRounds && !done; ++round) QCoreApplication::processEvents(flags);
}

// Drives a real task through load jobs, each started from the last one's end
// as the window starts its next load, then through a backtest job, and tells
// every signal they sent, in order.
std::string Drive(const std::vector<LoadRequest>& loads, const std::string& root,
                  const std::string& draws, Threads threads) {
  int argc = 1;
  char name[] = "window_without_threads_test";
  char* argv[] = {name, nullptr};
  const QCoreApplication app(argc, argv);
  QObject window;  // receives as the window does: queued from a thread
  std::string told;

  BackgroundTask loader;
  std::size_t next = 0;
  bool inLoadEnded = false;
  bool loadsEnded = false;
  const auto nested = [&] { return inLoadEnded ? std::string("(inside loadEnded) ") : ""; };
  QObject::connect(&loader, &BackgroundTask::progressed, &window, [&](const std::any& part) {
    told += nested() + Shown(*std::any_cast<std::shared_ptr<LoadPart>>(part));
  });
  QObject::connect(&loader, &BackgroundTask::ended, &window, [&] {
    told += nested() + "loadEnded\n";
    inLoadEnded = true;
    if (next < loads.size()) {
      loader.Start(LoadJob(loads[next++]));
    } else {
      loadsEnded = true;
    }
    inLoadEnded = false;
  });
  loader.Start(LoadJob(loads[next++]));
  WaitFor(loadsEnded, threads);
  if (!loadsEnded) told += "the loads never ended\n";

  BackgroundTask backtest;
  bool outcomeCame = false;
  QObject::connect(&backtest, &BackgroundTask::progressed, &window, [&](const std::any& progress) {
    const auto steps = std::any_cast<JobSteps>(progress);
    told += "progressed " + std::to_string(steps.done) + "/" + std::to_string(steps.total) + "\n";
  });
  QObject::connect(&backtest, &BackgroundTask::ended, &window, [&](const std::any& outcome) {
    told += Shown(*std::any_cast<std::shared_ptr<const BacktestOutcome>>(outcome));
    outcomeCame = true;
  });
  backtest.Start(BacktestJob(root, draws, {StatType::Direct}));
  WaitFor(outcomeCame, threads);
  return outcomeCame ? told : told + "the backtest never ended\n";
}

// Drives a pair batch as the window does: a task made for the batch, each
// failure shown while the batch waits for it, the task destroyed from its own
// end; and tells what the window saw, in order.
std::string DrivePairs(const std::string& folder, Threads threads) {
  int argc = 1;
  char name[] = "window_without_threads_test";
  char* argv[] = {name, nullptr};
  const QCoreApplication app(argc, argv);
  QObject window;
  std::string told;
  auto batch = std::make_unique<BackgroundTask>();
  bool ended = false;
  QObject::connect(
      batch.get(), &BackgroundTask::progressed, &window, [&](const std::any& progress) {
        if (const auto* written = std::any_cast<WrittenPair>(&progress)) {
          told += "written " + written->path + (written->error ? " failed\n" : "\n");
        } else {
          const auto steps = std::any_cast<JobSteps>(progress);
          told +=
              "progressed " + std::to_string(steps.done) + "/" + std::to_string(steps.total) + "\n";
        }
      });
  QObject::connect(batch.get(), &BackgroundTask::ended, &window, [&](const std::any& result) {
    const auto& outcome = std::any_cast<const FolderPairsOutcome&>(result);
    told += "ended " + std::to_string(outcome.pairsDone) + "/" +
            std::to_string(outcome.pairsTotal) + ", " + std::to_string(outcome.filesWritten) +
            " files written\n";
    batch.reset();
    ended = true;
  });
  batch->Start(FolderPairsJob(folder, StatType::Direct, CountRange{1, 100},
                              [&](const FileError& error) { told += "shown " + Shown(error); }));
  WaitFor(ended, threads);
  return ended ? told : told + "the batch never ended\n";
}

TEST(WindowWithoutThreads, LoadsAndBacktestSendWhatTheySendOnThreads) {
  if (!testing::CanActAsNobody()) GTEST_SKIP() << testing::kNeedsRoot;
  const ScratchFolder numbers;
  const ScratchFolder periods;
  const ScratchFolder out;  // the draws file and what each child told
  testing::WriteNumberFiles(numbers, 3);
  periods.Write("p0/alice.txt", "1234 5678");
  periods.Write("p0/bob.txt", "5678 0415");
  periods.Write("p1/alice.txt", "0415");
  periods.Write("p1/bob.txt", "1234 0415 9999");
  const std::string draws = out.Write("draws.txt", "p0 1234\np1 0415\nnot a draw\n");
  ::chmod(numbers.path().c_str(), 0755);
  ::chmod(periods.path().c_str(), 0755);
  ::chmod(out.path().c_str(), 0777);
  // A folder, named files one of which is missing, a folder that cannot be listed.
  const std::vector<LoadRequest> loads = {
      LoadRequest::Folder(numbers.path()),
      LoadRequest::Files({numbers / "0001.txt", numbers / "missing.txt"}),
      LoadRequest::Folder(numbers / "missing"),
  };
  const auto driveTo = [&](const std::string& file, Threads threads) {
    return [&, file, threads] {
      std::ofstream(out / file, std::ios::binary) << Drive(loads, periods.path(), draws, threads);
      return 0;
    };
  };

  ASSERT_EQ(testing::RunInChild(testing::RunAs::Nobody, driveTo("threads", Threads::Any)), 0);
  const std::string onThreads = ReadBytes(out / "threads");
  for (const std::string& shown :
       {numbers / "0002.txt\n", Shown(FileError{FileFailure::List, numbers / "missing", ENOENT}),
        std::string("partLoaded 3/3\n"), std::string("p1 0415 2:")}) {
    EXPECT_NE(onThreads.find(shown), std::string::npos) << shown << " not in:\n" << onThreads;
  }

  const auto oneThread = driveTo("one thread", Threads::None);
  EXPECT_TRUE(testing::ChecksWithoutThreads([&](testing::ChildChecks&) { oneThread(); }));
  EXPECT_EQ(ReadBytes(out / "one thread"), onThreads);
}

// A pair batch's failure is shown as it is met, before the batch goes on.
TEST(WindowWithoutThreads, PairBatchSendsWhatItSendsOnAThread) {
  if (!testing::CanActAsNobody()) GTEST_SKIP() << testing::kNeedsRoot;
  const ScratchFolder folder;
  const ScratchFolder out;
  folder.Write("X/x.txt", "1234");
  folder.Write("Y/y.txt", "1234");
  folder.Write("Z/z.txt", "1234");
  // A folder has taken the first pair file's name.
  std::filesystem::create_directory(folder / "X_Y.txt");
  ::chmod(folder.path().c_str(), 0777);
  ::chmod(out.path().c_str(), 0777);
  const auto driveTo = [&](const std::string& file, Threads threads) {
    return [&, file, threads] {
      std::ofstream(out / file, std::ios::binary) << DrivePairs(folder.path(), threads);
      return 0;
    };
  };

  ASSERT_EQ(testing::RunInChild(testing::RunAs::Nobody, driveTo("threads", Threads::Any)), 0);
  const std::string onThreads = ReadBytes(out / "threads");
  const std::string shown =
      "shown " + Shown(FileError{FileFailure::Write, folder / "X_Y.txt", EISDIR});
  const std::string failed = "written " + folder / "X_Y.txt" + " failed\n";
  EXPECT_NE(onThreads.find(shown + failed + "progressed 1/3\n"), std::string::npos) << onThreads;
  EXPECT_NE(onThreads.find("ended 3/3, 3 files written\n"), std::string::npos) << onThreads;

  const auto oneThread = driveTo("one thread", Threads::None);
  EXPECT_TRUE(testing::ChecksWithoutThreads([&](testing::ChildChecks&) { oneThread(); }));
  EXPECT_EQ(ReadBytes(out / "one thread"), onThreads);
}

}  // namespace
}  // namespace vextora
