#pragma once

#include <string>
#include <vector>

#include "engine/file_code_sets.h"

namespace vextora {

// The files of sets for which keep is true, in their order, with their codes,
// their counts and their read failures (told by path: paths names sets'
// files in order). Removing a file from the loaded set, or leaving out files
// that are already loaded, leaves the rest as if they had been loaded alone.
FileCodeSets KeptFiles(const FileCodeSets& sets, const std::vector<std::string>& paths,
                       const std::vector<bool>& keep);

}  // namespace vextora
