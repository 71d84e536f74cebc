/*
 * Saves one file as a one-item batch.
 */
#include "files/safe_save.h"

#include "files/save_batch.h"

namespace vextora {

int SaveText(const std::string& text, const std::string& path) {
  SaveBatch batch;
  batch.Add(text, path);
  // One Add gives exactly one result.
  return batch.Commit().front();
}

}  // namespace vextora
