#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "files/file_descriptor.h"

namespace vextora {

// Saves many texts, each with the outcome SaveText (files/safe_save.h) gives
// it and the same safety after a crash at any moment: a replaced file holds
// its old or its new content, whole, and the temporary files are those that
// TemporaryFile (files/temporary_file.h) may leave. What
// differs is the cost: two syncs per file would bind a batch of thousands of
// files to the device's latency. Here every replacement is written to a file
// without a name, all of them reach the device in one sync per file system,
// only then does each take its target's place, and each folder touched is
// synced once; the files replaced are freed after that, many at a time.
// Files written in place are written, and synced, as they are added. Every pending replacement
// holds an open descriptor, so a caller commits every few hundred files.
class SaveBatch {
 public:
  SaveBatch();
  // Drops the replacements not committed: their targets keep the old content.
  ~SaveBatch();
  SaveBatch(const SaveBatch&) = delete;
  SaveBatch& operator=(const SaveBatch&) = delete;

  // Starts saving text at path; its outcome comes from Commit.
  void Add(std::string text, const std::string& path);

  // The saves added since the last Commit.
  std::size_t size() const { return saves_.size(); }

  // Completes every save added since the last Commit and gives each one's 0
  // or errno, in the order added.
  std::vector<int> Commit();

 private:
  struct Save;
  void Flush();
  void FlushEachAlone(std::vector<Save*>& group);
  bool TakeTargetsPlace(Save& save, std::vector<FileDescriptor>& replaced);

  std::vector<std::unique_ptr<Save>> saves_;
};

}  // namespace vextora
