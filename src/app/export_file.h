#pragma once

#include <string>

#include "files/prompter.h"

namespace vextora {

// Writes bytes to a file the user chooses through the prompter, as the main
// window saves: a cancel says nothing, a failure names the file and the
// system's reason.
void SaveExport(Prompter& prompter, const std::string& bytes, const std::string& proposedName,
                const std::string& filter);

}  // namespace vextora
