#pragma once

#include <QString>
#include <string>
#include <vector>

namespace vextora {

// What the window's command line asks for: "vextora [FOLDER]...", or the help.
struct StartArguments {
  bool helpAsked = false;            // -h or --help before a "--"
  std::vector<std::string> folders;  // in order, bytes as the command line gave them
  QString error;                     // an option the window does not know; empty when none
};

// Reads the arguments that follow the program's name, once Qt has taken its
// own options out. A folder whose name starts with "-" goes after "--".
StartArguments ParseStartArguments(const std::vector<std::string>& arguments);

}  // namespace vextora
