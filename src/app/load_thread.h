#pragma once

#include <QThread>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/file_code_sets.h"
#include "files/file_error.h"

namespace vextora {

// What one load takes in: the "*.txt" files of a folder, or files named one by one.
struct LoadRequest {
  static LoadRequest Folder(std::string folder) { return {std::move(folder), {}}; }
  static LoadRequest Files(std::vector<std::string> files) { return {{}, std::move(files)}; }
  bool IsFolder() const { return !folder.empty(); }

  std::string folder;              // without a final "/"; empty for named files
  std::vector<std::string> files;  // the named files, in the order given
};

// A part of a load, handed over as soon as it is read: its files' paths and
// code sets in load order, never their texts.
struct LoadPart {
  std::vector<std::string> paths;
  FileCodeSets codeSets;  // the same files; its errors are those files' read failures
  FileResult listError;   // the folder could not be listed (then nothing else)
  std::size_t done = 0;   // files of the request read so far, these included
  std::size_t total = 0;  // files of the request
};

// Loads on a thread of its own, one request at a time, so the window stays
// responsive. Each part comes by a queued signal, then loadEnded; Cancel stops
// a load between two parts, and what was handed over stays handed over. A
// stopped load's last part, empty if need be, tells how far it came. Destroying the
// thread stops a load the same way and waits for it. Where the thread cannot
// be started, each load is done on the window's thread instead, from its
// event loop, with the same signals; Cancel cannot stop it there.
class LoadThread : public QThread {
  Q_OBJECT

 public:
  explicit LoadThread(QObject* parent = nullptr);
  ~LoadThread() override;

  // Starts request; a request still running must have ended (loadEnded) first.
  void Load(LoadRequest request);
  void Cancel();

 signals:
  void partLoaded(std::shared_ptr<LoadPart> part);
  void loadEnded();

 protected:
  void run() override;

 private:
  // The request Load left, on the window's thread: the thread could not start.
  void LoadHere();
  // Lists a folder's files if need be, loads them and ends the load.
  void Serve(LoadRequest& request);
  void LoadFiles(const std::vector<std::string>& paths);
  bool Stopping();

  // The standard library's, not Qt's: ThreadSanitizer sees a QWaitCondition
  // release and take back the mutex inside Qt, which is not built for it, and
  // would take every later lock for a second one.
  std::mutex mutex_;
  std::condition_variable condition_;
  std::optional<LoadRequest> request_;
  bool cancel_ = false;
  bool abort_ = false;
};

}  // namespace vextora
