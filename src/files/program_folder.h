#pragma once

#include <string>

namespace vextora {

// The folder of the running executable, without a final "/".
std::string GetProgramFolder();

// Where the folder chooser starts: the program's folder when the user may
// write there (a portable copy kept beside its data), otherwise the home folder.
std::string ChooserStartFolder();

}  // namespace vextora
