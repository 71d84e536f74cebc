/*
 * Collects the paths of the files not kept, drops the read errors under those paths, and passes
 * the remaining errors to Selected with the flags.
 */
#include "app/kept_files.h"

#include <set>

namespace vextora {

FileCodeSets KeptFiles(const FileCodeSets& sets, const std::vector<std::string>& paths,
                       const std::vector<bool>& keep) {
  std::set<std::string> left;
  for (std::size_t file = 0; file < sets.fileCount() && file < keep.size(); ++file) {
    if (!keep[file] && file < paths.size()) left.insert(paths[file]);
  }
  std::vector<FileError> errors;
  for (const FileError& error : sets.errors()) {
    if (!left.contains(error.path)) errors.push_back(error);
  }
  return sets.Selected(keep, std::move(errors));
}

}  // namespace vextora
